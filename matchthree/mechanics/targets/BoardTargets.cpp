/*
 * Picks cells and blocks for bombs, spawners and the scooter by scanning the board, then
 * filtering, scoring or drawing from what it finds. A homing bomb's choice falls through three
 * stages: a cell with another back layer when the bomb comes from a spreading one, then a block
 * below an exit item, then the front of the scored list. That list gathers covers, children and
 * mid blocks, scores them, sorts them ascending and shuffles within each score. The search lists
 * are members reused between calls, so a new search overwrites the last one's list. Choosing marks
 * nothing as targeted.
 */
#include "matchthree/mechanics/targets/BoardTargets.h"

#include <algorithm>
#include <array>
#include <map>

#include "foundation/data/Facade.h"
#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/TileData.h"

namespace Harrowind::TQV::MatchThree {
namespace {

std::shared_ptr<const TileData::Data> TileRow(EBlockType type) { return DataTable::Get<TileData::Data>(type); }

bool OnCells(const MatchThreeBlock& block, const std::vector<TileCoordinate>& cells) {
  const BlockObject* pos = block.tilePos();
  // Only the cell part of the position is compared. A block without a position lies on no cell.
  return pos != nullptr && std::find(cells.begin(), cells.end(), static_cast<const TileCoordinate&>(*pos)) != cells.end();
}

bool HasForePiece(const MatchThreeBlock& block) { return block.ForeType() != EBlockType::None; }

}  // namespace

bool BoardTargets::HasTaskAt(const TileCoordinate& cell) const {
  // Null entries, terminated tasks and tasks without a cell do not hold a cell, even while they
  // are still in the list.
  return std::any_of(board_.timedTasks.begin(), board_.timedTasks.end(), [&](const TaskInfoPtr& task) {
    return task && !task->isTerminated && task->tilePos && *task->tilePos == cell;
  });
}

std::optional<MatchTargetBlock> BoardTargets::FindHomingBombTargetBlock(
    const std::optional<PuzzlePiece>& ownerBackPiece, const std::vector<TileCoordinate>& except) {
  // The lists are the targets' own, emptied here: a bomb looks again at every new target.
  std::vector<TileCoordinate>& excluded = excluded_;
  excluded.clear();
  // Reservations before indexReserved have been handed out and may be hit again. With index 1 and
  // three reservations, entries 1 and 2 are excluded. A negative index is raised to 0 first, since
  // casting it to size_t would give a huge start and skip them all.
  for (size_t i = static_cast<size_t>(std::max(0, board_.indexReserved)); i < board_.ReservedTargets.size(); ++i)
    excluded.emplace_back(board_.ReservedTargets[i].first, board_.ReservedTargets[i].second);
  excluded.insert(excluded.end(), except.begin(), except.end());

  if (ownerBackPiece) {
    const auto row = TileRow(ownerBackPiece->blockType);
    // A missing row or a back piece that does not spread goes on to the next stage, and so does a
    // spreading piece for which no cell is left.
    if (row && row->IsSpreadType()) {
      if (auto found = SpreadingTarget(*ownerBackPiece, excluded)) {
        Engine::Debug::Log("[HomingBomb] <color=red>Found None Spreading blocker</color>");
        return found;
      }
    }
  }

  std::vector<EBlockType>& exitTypes = exitTypes_;
  exitTypes.clear();
  IMatchThreeGame* game = board_.Game();
  // Without a level every objective counts as met, which is the exit-only case with no candidate.
  if (game == nullptr || game->UnmetExitObjectives(exitTypes)) {
    // The exit items themselves are collected here, but the bomb is sent to a block beneath one of
    // them. When none has such a block, the scored list decides.
    std::vector<MatchThreeBlock*>& candidates = candidates_;
    candidates.clear();
    board_.ForEachBlock([&](MatchThreeBlock* block) {
      if (std::find(exitTypes.begin(), exitTypes.end(), block->blockType()) != exitTypes.end())
        candidates.push_back(block);
    });
    if (auto found = PickRandomTarget(candidates)) {
      Engine::Debug::Log("[HomingBomb] <color=red>Found Exit Blocker</color>");
      return found;
    }
  }

  // The test returns true for a mid block to leave out: one a power tile cannot break, one already
  // targeted, one without a piece, or one that is delayed or on an excluded cell.
  const auto& list = FetchHighPriorityTargetBlocks([&](const MatchThreeBlock& block) {
    return !block.IsDestroyableByPowerTile() || block.IsTargetted() || !block.PieceBase || !block.IsAimTile() ||
           MatchBlockHelper::IsDelayedBlock(block) || OnCells(block, excluded);
  });
  if (list.empty()) return std::nullopt;
  // Lower scores sort first, so the front is the most urgent. It is a reference into the reused
  // list; the return copies it, so the caller's target outlives the next search.
  const MatchTargetBlock& best = list.front();
  // The text is built only when the log is heard, and only for a block that has a cell to print.
  if (const MatchBaseBlock* hit = best.block.get();
      hit != nullptr && hit->tilePos() != nullptr && Engine::Debug::IsHeard(Engine::LogType::Log))
    Engine::Debug::Log(System::Format("<color=cyan>[TRACE] Target : {0}, {1}, {2}, {3}</color>",
                                      hit->tilePos()->ToString(), hit->blockType(), best.priority,
                                      best.objectiveBlockType));
  return best;
}

std::optional<MatchTargetBlock> BoardTargets::SpreadingTarget(const PuzzlePiece& ownerBackPiece,
                                                              const std::vector<TileCoordinate>& excluded) const {
  std::vector<MatchThreeBlock*> candidates;
  for (MatchThreeBlock* block : board_.BlockGridAll()) {
    if (block->IsHold() || block->ColorType() == EColorType::None || block->IsTargetted() || !block->IsDestroyable())
      continue;
    // A cell that already has the bomb's own back type would gain nothing from the spread, so only
    // cells with a different back type, or none, remain.
    if (block->BackType() == ownerBackPiece.blockType || OnCells(*block, excluded)) continue;
    candidates.push_back(block);
  }
  if (candidates.empty()) return std::nullopt;
  Utilities::Facade::Shuffle(candidates);
  return MatchTargetBlock(candidates.front());
}

MatchBaseBlock* BoardTargets::ExitBlockerBelow(const MatchThreeBlock& block) const {
  const BlockObject* pos = block.tilePos();
  if (pos == nullptr) return nullptr;
  // Walks down the column towards row 0. An item at y = 2 looks at y = 1 and then y = 0; an item
  // at y = 0 has nothing below and gives null.
  for (int32_t y = pos->y() - 1; y >= 0; --y) {
    // A covered cell, a gap or an unbreakable block does not end the walk; the next cell down is
    // tried.
    if (board_.GetCoverBlock(pos->x(), y) != nullptr) continue;
    MatchThreeBlock* below = board_.GetBlock(pos->x(), y);
    if (below == nullptr || below->gap || below->IsTargetted() || !below->IsDestroyable()) continue;
    return below;
  }
  return nullptr;
}

std::optional<MatchTargetBlock> BoardTargets::PickRandomTarget(std::vector<MatchThreeBlock*>& foundBlocks) const {
  if (foundBlocks.empty()) return std::nullopt;
  Utilities::Facade::Shuffle(foundBlocks);
  // An item with nothing breakable below it passes the turn to the next one, so the result is
  // empty only when no item has a hit.
  for (const MatchThreeBlock* block : foundBlocks)
    if (block != nullptr)
      if (MatchBaseBlock* hit = ExitBlockerBelow(*block)) return MatchTargetBlock(hit);
  return std::nullopt;
}

const std::vector<MatchTargetBlock>& BoardTargets::FetchHighPriorityTargetBlocks(const BlockTest& exclude) {
  // Clearing keeps the capacity, so later searches on the same board need no new allocation.
  tempSortList_.clear();
  // A cover, a child and a block at most on each cell: room for all of them at the first search.
  tempSortList_.reserve(static_cast<size_t>(board_.gridX) * static_cast<size_t>(board_.gridY) * 3);
  for (int32_t x = 0; x < board_.gridX; ++x)
    for (int32_t y = 0; y < board_.gridY; ++y)
      if (MatchBaseBlock* cover = board_.GetCoverBlock(x, y);
          cover != nullptr && !cover->IsTargetted() && cover->blockType() != EBlockType::None)
        tempSortList_.emplace_back(cover);
  for (int32_t x = 0; x < board_.gridX; ++x)
    for (int32_t y = 0; y < board_.gridY; ++y)
      if (MatchBaseBlock* child = board_.GetChildBlock(x, y); child != nullptr && !child->IsTargetted() &&
                                                               !child->cleared() && child->blockType() != EBlockType::None)
        tempSortList_.emplace_back(child);
  board_.ForEachBlock([&](MatchThreeBlock* block) {
    if (exclude && exclude(*block)) return;
    const BlockObject* pos = block->tilePos();
    // A covered block cannot be listed beside its cover: the cover stands for the cell. A block
    // without a position is dropped too.
    if (pos == nullptr || board_.GetCoverBlock(*pos) != nullptr) return;
    // A targeted back layer takes the whole cell out for the mid block above it.
    if (const MatchBaseBlock* back = board_.GetBackBlock(*pos); back != nullptr && back->IsTargetted()) return;
    if (block->CurrBlockState == BlockState::Invincible) return;
    tempSortList_.emplace_back(block);
  });
  // The scores must be in place before the sort, which compares the stored priority and nothing
  // else.
  for (MatchTargetBlock& target : tempSortList_) SortFuncBlockPriorty(target);

  // Score by score, each score's candidates shuffled in listing order: a stable sort in place (a
  // homing bomb looks for a target many times a cascade) and then each score's run shuffled.
  for (size_t i = 1; i < tempSortList_.size(); ++i) {
    // Lifts one entry out and shifts the larger scores before it one place right. The strict
    // comparison stops at an equal score, which keeps listing order: -5, -50, -5 becomes -50, -5,
    // -5 with the first -5 still ahead of the second.
    MatchTargetBlock moving = std::move(tempSortList_[i]);
    size_t at = i;
    for (; at > 0 && moving.priority < tempSortList_[at - 1].priority; --at)
      tempSortList_[at] = std::move(tempSortList_[at - 1]);
    tempSortList_[at] = std::move(moving);
  }
  // Each pass covers one run of equal scores, so the shuffle cannot move a block past a more
  // urgent one. For -50, -5, -5 the runs have one and two entries.
  for (auto run = tempSortList_.begin(); run != tempSortList_.end();) {
    auto end = run;
    while (end != tempSortList_.end() && end->priority == run->priority) ++end;
    Utilities::Facade::Shuffle(run, end);
    run = end;
  }
  return tempSortList_;
}

// Starts at 0 and only goes down. An objective that is no regular tile gives -50, an own priority
// of 3 takes 2 * 3 + 5 = 11, a back priority of 1 takes 7 and being destroyable takes 5, which
// makes -73. A target without a block scores 0.
int32_t BoardTargets::SortFuncBlockPriorty(MatchTargetBlock& target) const {
  MatchBaseBlock* block = target.block.get();
  int32_t score = 0;
  const BlockObject* pos = block != nullptr ? block->tilePos() : nullptr;
  MatchBaseBlock* back = pos != nullptr ? board_.GetBackBlock(*pos) : nullptr;
  if (block != nullptr && pos != nullptr && block->blockType() != EBlockType::Invisible) {
    IMatchThreeGame* game = board_.Game();
    EBlockType objective = EBlockType::None;
    // The call fills in the objective's type and returns its index; a negative index, also used
    // when there is no game, means the cell serves no objective.
    const int32_t index = game != nullptr ? game->VictoryConditionNum(*pos, objective) : -1;
    const auto row = TileRow(objective);
    // A buried objective earns no bonus and leaves the target's objective fields alone. A type
    // without a row counts as not buried.
    if (index >= 0 && !(row && row->IsBuried())) {
      target.objectiveBlockType = objective;
      target.objectiveIdx = index;
      // When the objective is the back layer, the target also carries the back block of the cell.
      if (MatchBlockHelper::IsBackType(objective)) target.back = back;
      score = objective == EBlockType::RegularTile ? -45 : -50;
    }
  }
  if (block != nullptr) {
    // The two thresholds differ: an own priority of 1 adds nothing and 2 takes 9, while a back
    // priority of 1 already takes 7. A large priority can outrank an objective: 23 takes 51, more
    // than the -50 above.
    if (const int32_t p = block->Priority(); p > 1) score -= 2 * p + 5;
    if (back != nullptr)
      if (const int32_t q = back->Priority(); q > 0) score -= 2 * q + 5;
    if (block->IsDestroyable()) score -= 5;
  }
  target.priority = score;
  return score;
}

std::vector<MatchThreeBlock*> BoardTargets::FetchRandomTargetBlocks(EBlockType blockType, EColorType color) const {
  std::vector<MatchThreeBlock*> found;
  // The matches come back in board order and nothing is drawn here. A block without a piece or row
  // passes the exit test and stays in.
  for (MatchThreeBlock* block : board_.BlockGridAll()) {
    if (block->cleared() || block->blockType() != blockType || block->ColorType() != color) continue;
    const TileData::Data* row = block->PieceBase ? block->PieceBase->property() : nullptr;
    if (row != nullptr && row->IsNeedExit()) continue;
    found.push_back(block);
  }
  return found;
}

std::vector<MatchThreeBlock*> BoardTargets::FetchBlocksForDeploy() const {
  IMatchThreeGame* game = board_.Game();
  std::vector<MatchThreeBlock*> found;
  for (MatchThreeBlock* block : board_.BlockGridAll()) {
    if (block->blockType() != EBlockType::RegularTile || block->IsAlterBlock() || !block->IsDestroyable() ||
        HasForePiece(*block) || block->IsCovered())
      continue;
    // Without a game or a position the tutorial cannot reserve the cell, so the block is kept.
    if (game != nullptr && block->tilePos() != nullptr && game->IsTutorialReservedPos(*block->tilePos())) continue;
    found.push_back(block);
  }
  return found;
}

EColorType BoardTargets::FindMostCommonColor() const {
  constexpr int32_t kColors = static_cast<int32_t>(EColorType::Gem) + 1;
  std::array<int32_t, kColors> counts{};
  for (const MatchThreeBlock* block : board_.BlockGridAll()) {
    if (!block->IsAlive() || block->blockType() != EBlockType::RegularTile || !block->IsDestroyableByPowerTile())
      continue;
    const auto c = static_cast<int32_t>(block->ColorType());
    // The colour value is the array index, so a value outside 0 to Gem must be dropped before
    // counting.
    if (c >= 0 && c < kColors) ++counts[static_cast<size_t>(c)];
  }
  // With no tile counted the maximum is 0 and every colour ties at it, so a colour is still drawn.
  const int32_t most = *std::max_element(counts.begin(), counts.end());
  int32_t tied = static_cast<int32_t>(std::count(counts.begin(), counts.end(), most));
  EColorType result = EColorType::None;
  // Every tied colour draws, so a later one may replace an earlier hit; the last always hits.
  for (int32_t c = 0; c < kColors; ++c) {
    if (counts[static_cast<size_t>(c)] != most) continue;
    // Only a miss lowers tied. With two tied colours the first hits half the time; the second then
    // hits with 1/2 after a hit and surely after a miss, so it wins 1/4 + 1/2 = 3/4. If all
    // earlier ones miss, tied reaches 1 and the last must hit, so the result is a colour.
    if (Engine::Random::Range(0.0f, 1.0f) <= 1.0f / static_cast<float>(tied))
      result = static_cast<EColorType>(c);
    else
      --tied;
  }
  return result;
}

namespace {

bool IsLiveForScooter(const MatchThreeBlock& block) {
  return !block.cleared() && !block.delayedClear && !block.stageCleared;
}
bool IsScooterTarget(const MatchThreeBlock& block) {
  return MatchBlockHelper::IsLoggartTarget(block) || HasForePiece(block);
}

}  // namespace

std::pair<int32_t, int32_t> BoardTargets::PickLoggartTarget() const {
  std::vector<MatchThreeBlock*> targets;
  std::vector<MatchThreeBlock*> fallbacks;
  for (MatchThreeBlock* block : board_.BlockGridAll()) {
    if (!IsLiveForScooter(*block)) continue;
    if (IsScooterTarget(*block))
      targets.push_back(block);
    else if (block->blockType() == EBlockType::RegularTile)
      fallbacks.push_back(block);
  }
  // Regular tiles are drawn only after every scooter target has failed.
  for (std::vector<MatchThreeBlock*>* list : {&targets, &fallbacks}) {
    while (!list->empty()) {
      const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(list->size())));
      const BlockObject* pos = (*list)[pick]->tilePos();
      // The power-tile test runs only on drawn blocks. A failing one is erased, so each list ends
      // after at most as many draws as it has entries.
      if (pos != nullptr && board_.IsBlockDestroyableByPowerTile(*pos)) return {pos->x(), pos->y()};
      list->erase(list->begin() + static_cast<std::ptrdiff_t>(pick));
    }
  }
  return {-1, -1};
}

bool BoardTargets::CheckForLoggartTargets() const {
  // Asked a few times a move of every cell: the kind is a table look-up, and the front piece is
  // read only for a kind that is no target itself.
  static const std::array<bool, 256> kTargetKind = [] {
    // Filled once, on the first call, and kept for the whole run, so the answer for a type must
    // not depend on the board.
    std::array<bool, 256> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = MatchBlockHelper::IsLoggartTargetType(static_cast<EBlockType>(i));
    return table;
  }();
  // The 256 entries cover every value of a one-byte type. With a wider one, the cast to uint8_t
  // below would fold different types onto one entry.
  static_assert(sizeof(EBlockType) == 1);
  // Looks for scooter targets only, without the fallback tiles or the power-tile test, so after a
  // true answer PickLoggartTarget may still return a regular tile or (-1, -1).
  return board_.AnyBlock([](const MatchThreeBlock* block) {
    return IsLiveForScooter(*block) && (kTargetKind[static_cast<uint8_t>(block->blockType())] || HasForePiece(*block));
  });
}

bool BoardTargets::IsCheckSpawnTarget(const MatchThreeBlock& block) const {
  const BlockObject* pos = block.tilePos();
  // A pending task at the cell has claimed it, so a second spawn must not land there. A block
  // without a position is refused as well.
  if (pos == nullptr || HasTaskAt(*pos)) return false;
  return !block.IsHold() && !block.IsPowerTile() && !MatchBlockHelper::IsCannotUseToMatch(block) &&
         !MatchBlockHelper::IsDelayedBlock(block) && !HasForePiece(block) &&
         block.blockType() == EBlockType::RegularTile;
}

bool BoardTargets::IsCheckSpawnColor(const MatchThreeBlock& block, EColorType targetColor) const {
  return IsCheckSpawnTarget(block) && block.ColorType() != targetColor;
}

}  // namespace Harrowind::TQV::MatchThree
