#pragma once
// The logic of ordinary matches: it picks the chunks that form a match, clears the cells of each
// and makes its power tile (rocket, homing bomb, small or big bomb) on the cell the swap or the
// chunk's centre gives. Clears are only queued; the cycle performs them afterwards, so every
// chunk is judged on the board as it stood when the cycle began.
#include <vector>

#include "matchthree/board/matching/BaseMatchLogic.h"
#include "matchthree/board/matching/MatchChunk.h"
#include "matchthree/board/matching/MatchKeys.h"

namespace Harrowind::TQV::MatchThree {

class MatchLogicPuzzle : public BaseMatchLogic {
 public:
  // Working space for the chunk in hand: the union of both runs through its centre.
  std::vector<TileCoordinate> relevantBlocks;

  explicit MatchLogicPuzzle(IMatchBoard& board) : BaseMatchLogic(board) {}

  using BaseMatchLogic::CheckMatch;
  void OnReset() override {}
  bool CheckMatch(const CallbackPowerMoveMatch& callback) override;

  // Clears one match and makes its power tile; true when a power tile was made.
  bool HandlePowerMove(PowerMove pMove, MatchChunk& chunk, const std::vector<TileCoordinate>& cells,
                       const CallbackPowerMoveMatch& callback);

 private:
  std::vector<TileCoordinate> cells_;
  std::vector<TileCoordinate> longer_;
  KeptKeys<KeyIdRelevantBlocks> keys_;
};

}  // namespace Harrowind::TQV::MatchThree
