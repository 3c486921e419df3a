// What the board counts for the objectives, the boss bar, the score and the refill: cleared blocks
// (with the blocks a flying object has already claimed), the blocks standing on the board, the
// spore list and the per-cell score and coin totals.
#include <algorithm>
#include <string>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "platform/engine/Debug.h"
#include "matchthree/board/level/LevelData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// An empty grid gives 0.
int32_t Sum(const Grid2D<int32_t>& grid) {
  int32_t total = 0;
  for (int32_t x = 0; x < grid.Width(); ++x)
    for (int32_t y = 0; y < grid.Height(); ++y) total += grid(x, y);
  return total;
}

}  // namespace

// The game is passed along as it stands and may be null; notifyClear decides whether the listeners
// of onClearBlock hear of the clear.
void MatchThreeBoard::IncClearBlockCount(const PuzzlePiece& piece, const BlockObject* pos, bool notifyClear) {
  statistics.IncClearBlockCount(piece, pos, notifyClear, Game());
}

// Targeted blocks are counted by claim, not by block. With three blue tiles cleared and one more
// claimed by two attackers, the result is 5 with includeTargeted and 3 without.
int32_t MatchThreeBoard::GetClearedBlockCount(EBlockType type, EColorType color, bool includeTargeted) const {
  int32_t count = statistics.GetClearedBlockCount(type, color);
  if (includeTargeted)
    count += static_cast<int32_t>(std::count_if(targettedList.begin(), targettedList.end(), [&](const TargetInfo& t) {
      return t.type == type && t.color == color;
    }));
  return count;
}

int32_t MatchThreeBoard::GetClearedBlockCount(const PuzzlePiece& piece, bool includeTargetted) const {
  return GetClearedBlockCount(piece.blockType, piece.colorType, includeTargetted);
}

int32_t MatchThreeBoard::GetRemainBlockCount(EUIObjectiveTypes otype, const PuzzlePiece& piece) const {
  const IMatchThreeGame* game = Game();
  const std::optional<int32_t> goal = game ? game->ActiveObjectiveGoal(otype) : std::nullopt;
  // Nothing remains of an objective the level does not have.
  if (!goal) return 0;
  // Claimed blocks do not lower the remainder, and it is not held at zero: a goal of 10 with 3
  // cleared leaves 7, and with 12 cleared it gives -2.
  return *goal - GetClearedBlockCount(piece, false);
}

// Both outputs are zeroed before anything is checked, so a caller that ignores a false result
// reads 0 of 0.
bool MatchThreeBoard::TryGetBossHealth(int32_t& curr, int32_t& max) const {
  curr = 0;
  max = 0;
  const IMatchThreeGame* game = Game();
  const int32_t index = game ? game->BossObjectiveIndex() : -1;
  // The index comes from the game and the conditions from the level, so it is checked against the
  // list before use; -1 stands for no boss.
  if (index < 0 || !activeLevel || index >= static_cast<int32_t>(activeLevel->victoryConditions.size())) return false;
  const VictoryCondition& boss = activeLevel->victoryConditions[static_cast<size_t>(index)];
  max = boss.numValue;
  // Health is the goal less what was cleared, held at zero: 5 with 2 cleared leaves 3, and 7
  // cleared leaves 0.
  curr = std::max(max - statistics.GetClearedBlockCount(boss.piece.blockType, boss.piece.colorType), 0);
  return true;
}

int32_t MatchThreeBoard::GetGridTotalScore() const { return Sum(scoreGrid); }
int32_t MatchThreeBoard::GetGridTotalCoin() const { return Sum(coinGrid); }

// Counts from scratch, so the tables and the spore list are emptied first. Rows run from the
// highest y down and columns from left to right, which fixes the order of the spore list. Colours
// with a standing basket can be removed only after the whole board is counted, and that loop walks
// a copy because RemoveSpore changes the list.
void MatchThreeBoard::RefreshBlockTypeCount(bool isSaveOrigin) {
  statistics.ClearBlockCounts();
  refill.ClearSpores();
  for (int32_t y = gridY - 1; y >= 0; --y) {
    for (int32_t x = 0; x < gridX; ++x) {
      if (const MatchBaseBlock* back = GetBackBlock(x, y); back && MatchThreeStatistics::InTypeTable(back->blockType()))
        ++statistics.blockTypeCount[static_cast<size_t>(back->blockType())];
      const MatchThreeBlock* mid = GetBlock(x, y);
      // The back block above has been counted by now, so a cell without a mid block still adds its
      // back type. Back blocks go into the type table only, not into the one by colour.
      if (!mid) continue;
      const EBlockType type = mid->blockType();
      const EColorType color = mid->ColorType();
      // The enum value is used directly as an index, so a type outside the table is logged and
      // left out; the check by type and colour below does the same for the second table.
      if (MatchThreeStatistics::InTypeTable(type)) {
        ++statistics.blockTypeCount[static_cast<size_t>(type)];
      } else {
        Engine::Debug::LogError("Error Bad Block Type: " + std::to_string(x) + "," + std::to_string(y) + " " +
                           System::Enum::ToString(type));
      }
      if (MatchThreeStatistics::InTypeColorTable(type, color)) {
        ++statistics.blockTypeColorCount[static_cast<size_t>(type)][static_cast<size_t>(color)];
      } else {
        Engine::Debug::LogError("Error Bad Block Type 2: " + System::Enum::ToString(type));
      }
      if (type == EBlockType::Flowers) refill.AddSpore(color);
    }
  }
  // A flower colour whose basket already stands needs no other.
  for (const EColorType c : std::vector<EColorType>(sporeList))
    if (statistics.BlockTypeColorCount(EBlockType::Basket, c) > 0) refill.RemoveSpore(c);
  refill.ResetPerMove();
  // The starting counts are replaced only on request; other recounts leave them as they were, so
  // the present board can be compared with them.
  if (isSaveOrigin) originalBlockTypeCount = statistics.blockTypeCount;
}

}  // namespace Harrowind::TQV::MatchThree
