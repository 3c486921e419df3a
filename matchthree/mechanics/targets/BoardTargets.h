#pragma once
// The board's choices of what its flyers and spawners hit: a homing bomb's target by fixed rules
// and a priority score, the cells a spawned note, bee or paint may land on, the deploy cells of the
// boosters and bees, the blocks of one kind and colour, and the most common colour. Reads the board
// and changes nothing but the board's sort list; random draws come from Engine::Random.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "matchthree/board/blocks/MatchBaseBlock.h"
#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;
class MatchThreeBlock;

class BoardTargets {
 public:
  using BlockTest = std::function<bool(const MatchThreeBlock&)>;

  explicit BoardTargets(MatchThreeBoard& board) : board_(board) {}

  // ownerBackPiece is the back piece under the bomb's launch cell (none without one); the
  // reserved cells not yet handed out and the except cells are never chosen.
  std::optional<MatchTargetBlock> FindHomingBombTargetBlock(const std::optional<PuzzlePiece>& ownerBackPiece,
                                                            const std::vector<TileCoordinate>& except);
  // Covers, children, then the mid blocks not excluded, by ascending priority; ties shuffled.
  // Kept by the targets until the next call.
  const std::vector<MatchTargetBlock>& FetchHighPriorityTargetBlocks(const BlockTest& exclude);
  // Stores the score in target.priority (lower is more urgent) and returns it.
  int32_t SortFuncBlockPriorty(MatchTargetBlock& target) const;
  // The first destroyable block found below one of the blocks, shuffled in place, in its column.
  std::optional<MatchTargetBlock> PickRandomTarget(std::vector<MatchThreeBlock*>& foundBlocks) const;
  std::vector<MatchThreeBlock*> FetchRandomTargetBlocks(EBlockType blockType, EColorType color) const;
  // Regular tiles, in board order, that a booster or a bee may take.
  std::vector<MatchThreeBlock*> FetchBlocksForDeploy() const;
  EColorType FindMostCommonColor() const;
  // The scooter's cell: a random scooter target or fronted block a power tile can break, else a
  // random such regular tile; (-1, -1) when none.
  std::pair<int32_t, int32_t> PickLoggartTarget() const;
  bool CheckForLoggartTargets() const;

  bool IsCheckSpawnTarget(const MatchThreeBlock& block) const;
  bool IsCheckSpawnColor(const MatchThreeBlock& block, EColorType targetColor) const;
  bool HasTaskAt(const TileCoordinate& cell) const;

 private:
  std::optional<MatchTargetBlock> SpreadingTarget(const PuzzlePiece& ownerBackPiece,
                                                  const std::vector<TileCoordinate>& excluded) const;
  MatchBaseBlock* ExitBlockerBelow(const MatchThreeBlock& block) const;

  MatchThreeBoard& board_;
  // Emptied at the start of every priority search; kept to reuse its storage.
  std::vector<MatchTargetBlock> tempSortList_;
  // The homing bomb's search lists, kept likewise.
  std::vector<TileCoordinate> excluded_;
  std::vector<EBlockType> exitTypes_;
  std::vector<MatchThreeBlock*> candidates_;
};

}  // namespace Harrowind::TQV::MatchThree
