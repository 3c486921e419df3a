/*
 * Answers the board's build requests by passing each to the class that does the work: a
 * short-lived LevelBoard for colours, one lasting LevelHintHandler for hints, and new group
 * objects for cells. The board is held by reference and must outlive this object.
 */
#include "matchthree/mechanics/hints/LevelBuildSupport.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "matchthree/mechanics/groups/TileBlockObject.h"
#include "matchthree/mechanics/hints/LevelBoard.h"

namespace Harrowind::TQV::MatchThree {

// The search gets its settings here, so the board's Setting has to be in place beforehand; without
// one the default handler is used.
LevelBuildSupport::LevelBuildSupport(const MatchThreeBoard& board)
    : board_(board), search_(board.Setting ? LevelHintHandler(*board.Setting) : LevelHintHandler()) {}

Grid2D<PuzzlePiece> LevelBuildSupport::ColourLevel(const LevelData& level) {
  LevelBoard fill(level);
  fill.Makeup(Levels::PuzzleBlockSettings::Config().coloredTypes);
  return fill.Pieces();
}

std::optional<HintData> LevelBuildSupport::FindHint() {
  // The search writes into hint_, and the caller receives a copy.
  if (!search_.FindHint(board_, hint_)) return std::nullopt;
  return hint_;
}

std::shared_ptr<BlockObjectLinked> LevelBuildSupport::CreateGroupMember(int32_t x, int32_t y,
                                                                        const PuzzlePiece& piece) {
  return std::make_shared<GroupBlockObject>(x, y, piece);
}

std::shared_ptr<BlockObjectLinked> LevelBuildSupport::CreateTileBlock(int32_t x, int32_t y, const PuzzlePiece& piece) {
  return std::make_shared<TileBlockObject>(x, y, piece);
}

bool LevelBuildSupport::IsTileBlock(const BlockObject& cell) const {
  return dynamic_cast<const TileBlockObject*>(&cell) != nullptr;
}

}  // namespace Harrowind::TQV::MatchThree
