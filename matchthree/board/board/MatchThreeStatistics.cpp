#include "matchthree/board/board/MatchThreeStatistics.h"

namespace Harrowind::TQV::MatchThree {

void MatchThreeStatistics::IncClearBlockCount(const PuzzlePiece& piece, const BlockObject* pos, bool notifyClear) {
  ++ClearedBlocks[{piece.blockType, piece.colorType}];
  if (notifyClear) onClearBlock.Invoke(piece, pos);
}

int32_t MatchThreeStatistics::GetClearedBlockCount(EBlockType type, EColorType color) const {
  const auto it = ClearedBlocks.find({type, color});
  return it == ClearedBlocks.end() ? 0 : it->second;
}

}  // namespace Harrowind::TQV::MatchThree
