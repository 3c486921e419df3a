#pragma once
// What the level build of one board asks of the mechanics: the colour fill of the level's mid
// layer, the hint search on the live board, and the group objects of multi-cell pieces and tile
// chunks. InstallBoardMechanics makes one for the board as its hintHandler.
#include <memory>
#include <optional>

#include "matchthree/board/board/BoardServices.h"
#include "matchthree/mechanics/hints/LevelHintHandler.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

class LevelBuildSupport : public ILevelBuildSupport {
 public:
  explicit LevelBuildSupport(const MatchThreeBoard& board);

  Grid2D<PuzzlePiece> ColourLevel(const LevelData& level) override;
  std::optional<HintData> FindHint() override;
  std::shared_ptr<BlockObjectLinked> CreateGroupMember(int32_t x, int32_t y, const PuzzlePiece& piece) override;
  std::shared_ptr<BlockObjectLinked> CreateTileBlock(int32_t x, int32_t y, const PuzzlePiece& piece) override;
  bool IsTileBlock(const BlockObject& cell) const override;

 private:
  const MatchThreeBoard& board_;
  LevelHintHandler search_;
  HintData hint_;
};

}  // namespace Harrowind::TQV::MatchThree
