/*
 * Puts new pieces on a running board: thrown pieces alter a mid block, layer pieces fill the back
 * or cover grid, and roots overwrite a neighbour. A spawn that has to wait becomes a task on the
 * board, and the task builds a new BoardSpawner when it runs. The spawner holds nothing but its
 * board reference, so it may be a temporary, while the board has to outlive its tasks. Spawn
 * statistics are raised outside the waiting and retrying steps, so one request is counted once.
 */
#include "matchthree/mechanics/spawn/BoardSpawner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "foundation/data/Facade.h"
#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/mechanics/damage/ClearBlockParam.h"
#include "matchthree/mechanics/targets/BoardTargets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/Format.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using PE = ParticleEffectType;

// Null both for an effect without a row and for a row without a setting; callers then use zero
// times.
std::shared_ptr<const PowerMoveEffectSetting> SettingOf(PE effect) {
  const auto row = DataTable::Get<ParticleEffects::Data>(effect);
  return row ? row->setting : nullptr;
}

// The block must have a tilePos; callers check it first.
TileCoordinate CellOf(const MatchThreeBlock& block) { return TileCoordinate(block.tilePos()->x(), block.tilePos()->y()); }

}  // namespace

float BoardSpawner::EffectDelay(ParticleEffectType effect) const {
  const auto setting = SettingOf(effect);
  return setting ? setting->delayTime : 0.0f;
}

// Here duringTime is seconds per cell of straight-line distance, and randomRange is added in full,
// with no draw. With 0.1 and 0, a flight from (0,0) to (3,4) covers 5 cells and takes 0.5 s.
float BoardSpawner::TravelTime(ParticleEffectType effect, const TileCoordinate& a, const TileCoordinate& b) const {
  const auto setting = SettingOf(effect);
  if (!setting) return 0.0f;
  const float dx = static_cast<float>(a.x() - b.x()), dy = static_cast<float>(a.y() - b.y());
  return (setting->duringTime + setting->randomRange) * std::sqrt(dx * dx + dy * dy);
}

void BoardSpawner::SpawnMusicalNoteBlock(const TileCoordinate& src, float delayTime) {
  // Counted at the request, ahead of any delay or retry, so that later attempts leave the
  // statistic alone.
  board_.statistics.IncSpawnCount(EBlockType::MusicalNote, EColorType::Blue);
  SpawnThrown(Thrown::Note, src, EColorType::Blue, delayTime);
}

void BoardSpawner::SpawnBeesBlock(const TileCoordinate& src, float delayTime) {
  board_.statistics.IncSpawnCount(EBlockType::Bees, EColorType::Blue);
  SpawnThrown(Thrown::Bee, src, EColorType::None, delayTime);
}

void BoardSpawner::SpawnColorTiles(const TileCoordinate& src, EColorType targetColor, float delayTime) {
  // Paint adds nothing to the spawn statistics, unlike notes and bees.
  SpawnThrown(Thrown::Paint, src, targetColor, delayTime);
}

void BoardSpawner::SpawnThrown(Thrown kind, const TileCoordinate& src, EColorType color, float delayTime) {
  if (delayTime > 0.0f) {
    MatchThreeBoard* board = &board_;
    // The target is chosen when the delay runs out, from the board as it is then. The lambda keeps
    // the board pointer rather than this, since the spawner may be gone by that time, and passes a
    // delay of 0 so the wait is not served twice.
    board_.AddTimedTask(TaskInfo::Create(delayTime, [board, kind, src, color](TaskInfo&) {
      BoardSpawner(*board).SpawnThrownRandom(kind, src, color, 0.0f);
    }));
    return;
  }
  SpawnThrownRandom(kind, src, color, 0.0f);
}

// Looks for a target in three steps, each tried only if the one before gave none: the debug
// reservation, the board's reserved cell, then a random block among those that pass. Without a
// target it schedules itself again with the same arguments and changes no block.
void BoardSpawner::SpawnThrownRandom(Thrown kind, const TileCoordinate& src, EColorType color, float delayTime) {
  IMatchThreeGame* game = board_.Game();
  if (game != nullptr && kind != Thrown::Paint) game->TriggerTutorialSpawn(kind == Thrown::Note ? "MusicalNote" : "Bees");
  BoardTargets targets(board_);
  const auto passes = [&](const MatchThreeBlock& block) {
    return kind == Thrown::Paint ? targets.IsCheckSpawnColor(block, color) : targets.IsCheckSpawnTarget(block);
  };

  MatchThreeBlock* target = nullptr;
  if (!board_.ReservedDebug.empty()) {
    const auto [x, y] = board_.ReservedDebug.front();
    // A debug cell that fails the test stays at the front of the queue for a later spawn; it is
    // dropped only once it is used.
    if (MatchThreeBlock* debug = board_.GetBlock(x, y); debug != nullptr && passes(*debug)) {
      target = debug;
      board_.turn.DropFirstDebugReservation();
    }
  }
  if (target == nullptr) {
    // A reserved cell is taken as it is.
    if (std::pair<int32_t, int32_t> reserved; board_.TryGetReservedPos(reserved))
      target = board_.GetBlock(reserved.first, reserved.second);
  }
  if (target == nullptr) {
    std::vector<MatchThreeBlock*> free;
    for (MatchThreeBlock* block : board_.BlockGridAll())
      if (passes(*block)) free.push_back(block);
    if (!free.empty()) target = free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(free.size())))];
  }
  // A target without a tilePos has no cell to aim the effect at, so it is treated like no target.
  if (target == nullptr || target->tilePos() == nullptr) {
    MatchThreeBoard* board = &board_;
    board_.AddScheduleTask([board, kind, src, color, delayTime] {
      BoardSpawner(*board).SpawnThrownRandom(kind, src, color, delayTime);
    }, System::Format("[ Spawn ] retry from {0}", src.ToString()));
    return;
  }

  const PE effect = kind == Thrown::Note  ? PE::ParticleEffect_Throw_MusicalNote
                    : kind == Thrown::Bee ? PE::ParticleEffect_Throw_Bee
                                          : PE::ParticleEffect_ColorSpalsh;
  const auto setting = SettingOf(effect);
  const float start = delayTime + (setting ? setting->delayTime : 0.0f);
  const float travel = setting ? setting->duringTime : 0.0f;
  // The moment of landing, shared by the block change, the listener and the match check. With no
  // delay passed in, a setting of delayTime 0.2 and duringTime 0.5 gives start 0.2 and t 0.7.
  // Unlike in TravelTime, duringTime is the whole flight here, whatever the distance.
  const float t = start + travel;
  const EBlockType type = kind == Thrown::Note ? EBlockType::MusicalNote
                          : kind == Thrown::Bee ? EBlockType::Bees
                                                : EBlockType::RegularTile;
  const EColorType newColor = kind == Thrown::Note ? EColorType::Blue : kind == Thrown::Bee ? EColorType::None : color;
  const TileCoordinate cell = CellOf(*target);
  target->AlterBlock(type, newColor, t);
  if (kind == Thrown::Bee) target->isNewlySpawn = true;
  board_.BlockSpawnedLisntener(PuzzlePiece(type, 0, newColor, ETagType::None, 0, 0), cell, t);
  MatchThreeBoard* board = &board_;
  // The piece that lands can complete a match, so the board is sent to CheckMatches at that same
  // time.
  board_.AddTimedTask(TaskInfo::Create(cell, t, [board](TaskInfo&) { board->ChangeState(MatchThreeState::CheckMatches); }));
  // Only the visual depends on the game; without one the block still changes at t.
  if (game != nullptr) game->PlayThrowEffect(effect, src, cell, start, travel, newColor);
}

bool BoardSpawner::SpawnBlock(const TileCoordinate& cell, EBlockType btype, EColorType ctype, float delayTime) {
  MatchThreeBlock* block = board_.GetBlock(cell);
  // These checks come before the count and the change, so a refused spawn leaves both the
  // statistics and the block as they were.
  if (block == nullptr || !board_.IsBlockDestroyableByPowerTile(cell) || block->IsAlterBlock()) {
    Engine::Debug::LogError(System::Format("Failed to spawn : {0} | {1} -> {2}", btype, ctype, delayTime));
    return false;
  }
  board_.statistics.IncSpawnCount(btype, ctype);
  block->AlterBlock(btype, ctype, delayTime);
  board_.BlockSpawnedLisntener(PuzzlePiece(btype, 0, ctype, ETagType::None, 0, 0), cell, delayTime);
  if (IMatchThreeGame* game = board_.Game())
    game->PlayParticleEffect(ParticleEffectType::ParticleEffect_Transition, cell, delayTime, false);
  return true;
}

bool BoardSpawner::DelayLayerSpawn(LayerSpawn spawn, const TileCoordinate& cell, const PuzzlePiece& piece,
                                   float delayTime, const std::function<void()>& callback, bool isWIP) {
  // Counted before the delay is looked at, so immediate and delayed spawns both count. A spawn
  // with delay 0.7 is counted here and leaves a task; the task calls back with delay 0 and isWIP
  // true, which skips the count, returns false below and lets the caller place the piece.
  if (!isWIP) board_.statistics.IncSpawnCount(piece.blockType, piece.colorType);
  if (delayTime <= 0.0f) return false;
  MatchThreeBoard* board = &board_;
  auto task = TaskInfo::Create(cell, TaskInfo::Type::Spawn, delayTime, [board, spawn, cell, piece, callback](TaskInfo&) {
    (BoardSpawner(*board).*spawn)(cell, piece, 0.0f, callback, true);
  });
  task->piece = std::make_shared<WrapPuzzlePiece>(piece);
  board_.AddTimedTask(task);
  return true;
}

// Runs up to twice for a delayed spawn: first to leave the task, then from the task to place the
// piece. The callback runs only after the piece is placed, not when the task is made.
void BoardSpawner::SpawnBackBlock(const TileCoordinate& cell, const PuzzlePiece& piece, float delayTime,
                                  std::function<void()> callback, bool isWIP) {
  if (DelayLayerSpawn(&BoardSpawner::SpawnBackBlock, cell, piece, delayTime, callback, isWIP)) return;
  MatchBaseBlock* back = board_.GetBackBlock(cell);
  // A back block still alive is cleared through the damage path first, before its piece is
  // overwritten.
  if (back != nullptr && !back->cleared()) {
    ClearBlockParam blank;
    blank.pos = cell;
    board_.OnDamageOnBackBlock(DamageType::Cleared, back, blank, true);
  }
  // An existing block object is reused, even a cleared one; a new one is made only where the cell
  // has none.
  if (back == nullptr)
    back = board_.CreateBackBlock(ELayerZ::BackGrid, cell, piece);
  else
    back->SetPuzzlePiece(piece);
  if (back == nullptr) return;
  board_.AssignBlockToArray(EBlockLayer::Back, &cell, back);
  // A positive delay has already returned above, so the listener gets zero or less here: the piece
  // is in place now.
  board_.BlockSpawnedLisntener(piece, cell, delayTime);
  if (callback) callback();
}

void BoardSpawner::SpawnCoverBlock(const TileCoordinate& cell, const PuzzlePiece& piece, float delayTime,
                                   std::function<void()> callback, bool isWIP) {
  if (DelayLayerSpawn(&BoardSpawner::SpawnCoverBlock, cell, piece, delayTime, callback, isWIP)) return;
  // A cell outside the cover grid ends the call without a cover and without running the callback.
  if (!board_.CoverGrid.Contains(cell.x(), cell.y())) return;
  MatchBaseBlock* cover = board_.GetCoverBlock(cell);
  // As in the back layer, a live cover takes its damage before the new piece replaces it.
  if (cover != nullptr && !cover->cleared()) board_.OnDamageOnCoverGrid(cell.x(), cell.y(), nullptr, 0.0f);
  if (cover == nullptr)
    cover = board_.CreateCoverBlock(ELayerZ::CoverGrid, cell, piece);
  else
    cover->SetPuzzlePiece(piece);
  if (cover == nullptr) return;
  board_.grids.SetCover(cell.x(), cell.y(), cover);
  if (callback) callback();
}

bool BoardSpawner::IsDefaultBackTarget(const MatchThreeBlock& block) const {
  const BlockObject* pos = block.tilePos();
  // The position is tested first because the lookups need it. A back block object rules the cell
  // out even when it is cleared.
  if (pos == nullptr || board_.GetBackBlock(*pos) != nullptr) return false;
  if (!(block.IsPowerTile() || block.blockType() == EBlockType::RegularTile)) return false;
  // A delayed back spawn puts no back block in the cell until it lands, so the task test is what
  // keeps a second random spawn off a cell already waiting for one.
  return block.IsDestroyableByPowerTile() && !block.IsHold() && !block.IsTargetted() &&
         !BoardTargets(board_).HasTaskAt(*pos);
}

void BoardSpawner::SpawnBackBlockRandom(const TileCoordinate& src, const PuzzlePiece& piece,
                                        const BlockTest& targetFilter, ParticleEffectType deployEffect,
                                        float delayTime) {
  MatchThreeBlock* target = nullptr;
  // A reserved cell is used without asking the filter; the filter, or IsDefaultBackTarget when it
  // is empty, applies only to the random choice.
  if (std::pair<int32_t, int32_t> reserved; board_.TryGetReservedPos(reserved))
    target = board_.GetBlock(reserved.first, reserved.second);
  if (target == nullptr) {
    std::vector<MatchThreeBlock*> free;
    for (MatchThreeBlock* block : board_.BlockGridAll())
      if (targetFilter ? targetFilter(*block) : IsDefaultBackTarget(*block)) free.push_back(block);
    if (!free.empty()) target = free[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(free.size())))];
  }
  if (target == nullptr || target->tilePos() == nullptr) {
    MatchThreeBoard* board = &board_;
    board_.AddScheduleTask([board, src, delayTime] { BoardSpawner(*board).SpawnRedRubbleBlockRandom(src, delayTime); },
                           System::Format("[ Spawn ] back retry from {0}", src.ToString()));
    return;
  }
  const TileCoordinate cell = CellOf(*target);
  const float start = delayTime + EffectDelay(deployEffect);
  const float travel = TravelTime(deployEffect, src, cell);
  // The piece is placed as the effect arrives: start 0.2 and travel 0.5 put it down at 0.7. Travel
  // grows with the distance from src, and the count is taken in this call.
  SpawnBackBlock(cell, piece, start + travel, nullptr, false);
  if (IMatchThreeGame* game = board_.Game()) game->PlayThrowEffect(deployEffect, src, cell, start, travel, piece.colorType);
}

void BoardSpawner::SpawnRedRubbleBlockRandom(const TileCoordinate& src, float delayTime) {
  SpawnBackBlockRandom(src, PuzzlePiece(EBlockType::RedRubble, 1, EColorType::None, ETagType::None, 0, 0), nullptr,
                       PE::ParticleEffect_FlyingCupcake, delayTime);
}

void BoardSpawner::SpawnHoneyTile(const TileCoordinate& src, float delayTime) {
  if (board_.GetBlock(src) == nullptr) return;
  // Source and target are the same cell, so the distance and the travel time are 0 and only the
  // delays remain.
  const float t = delayTime + EffectDelay(PE::ParticleEffect_None) + TravelTime(PE::ParticleEffect_None, src, src);
  SpawnBackBlock(src, PuzzlePiece(EBlockType::HoneyTile, 1, EColorType::None, ETagType::None, 0, 0), t, nullptr, false);
}

void BoardSpawner::SpawnCloud(const TileCoordinate& src, float delayTime) {
  if (board_.GetBlock(src) == nullptr) return;
  // Travel is 0 here too, as the cloud appears on src itself.
  const float t = delayTime + EffectDelay(PE::ParticleEffect_None) + TravelTime(PE::ParticleEffect_None, src, src);
  SpawnCoverBlock(src, PuzzlePiece(EBlockType::Clouds, 0, EColorType::None, ETagType::None, 0, 0), t, nullptr, false);
}

// Looks at the four side neighbours, not the diagonals, so the result lies between 0 and 4.
int32_t BoardSpawner::AdjacentWithBlockTypeCount(int32_t x, int32_t y, EBlockType blockType) const {
  constexpr std::array<std::pair<int32_t, int32_t>, 4> kNext = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  int32_t count = 0;
  for (const auto& [dx, dy] : kNext)
    if (board_.IsBlockMatchesGivenType(x + dx, y + dy, blockType)) ++count;
  return count;
}

// Repeats the source conditions of RootsSpread for Ants and Flood together; a change to one must
// be made in the other, or spreads could be skipped or tried for nothing.
bool BoardSpawner::AnyRootSource() const {
  const auto& grid = board_.BlockGrid;
  for (int32_t x = 0; x < grid.Width(); ++x) {
    for (int32_t y = 0; y < grid.Height(); ++y) {
      const MatchThreeBlock* block = grid(x, y).get();
      if (block == nullptr || block->cleared()) continue;
      const EBlockType type = block->blockType();
      if (type == EBlockType::Whirlpool) return true;
      if ((type == EBlockType::Ants || type == EBlockType::Flood) && block->ForeType() == EBlockType::None) return true;
    }
  }
  return false;
}

// Tries the sources in random order, and the directions of each in random order, and stops at the
// first neighbour that can take a root. One call therefore adds at most one cell.
void BoardSpawner::RootsSpread(EBlockType rootBlockType, bool ignoreSpawners) {
  std::vector<MatchThreeBlock*> sources;
  // Read in place, in BlockGridAll's order: most boards have no roots, and this runs every move.
  const auto& grid = board_.BlockGrid;
  for (int32_t x = 0; x < grid.Width(); ++x) {
    for (int32_t y = 0; y < grid.Height(); ++y) {
      MatchThreeBlock* block = grid(x, y).get();
      if (block == nullptr || block->cleared()) continue;
      // A root under a fore piece cannot spread. The whirlpool below is a source for Flood only,
      // and its fore piece is not looked at.
      if (block->blockType() == rootBlockType && block->ForeType() == EBlockType::None) sources.push_back(block);
      else if (rootBlockType == EBlockType::Flood && block->blockType() == EBlockType::Whirlpool) sources.push_back(block);
    }
  }
  // left, right, down, up
  constexpr std::array<std::pair<int32_t, int32_t>, 4> kDirs = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
  bool passedSpawner = false;
  while (!sources.empty()) {
    const auto pick = static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(sources.size())));
    const MatchThreeBlock* source = sources[pick];
    // Each source is drawn once and removed, which bounds the loop by the number of sources.
    sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(pick));
    const TileCoordinate at = CellOf(*source);
    // With all four neighbours already of this type there is nowhere to grow, so the shuffle is
    // spared.
    if (AdjacentWithBlockTypeCount(at.x(), at.y(), rootBlockType) > 3) continue;
    std::vector<int32_t> order = {0, 1, 2, 3};
    // A Fisher-Yates shuffle: slot 3 swaps with one of 0 to 3, slot 2 with one of 0 to 2, slot 1
    // with 0 or 1. Range leaves out its upper bound, hence i + 1.
    for (int32_t i = 3; i >= 1; --i) std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(Engine::Random::Range(0, i + 1))]);
    for (const int32_t d : order) {
      const int32_t x = at.x() + kDirs[static_cast<size_t>(d)].first;
      const int32_t y = at.y() + kDirs[static_cast<size_t>(d)].second;
      MatchThreeBlock* next = board_.isRangeGrid(x, y) ? board_.GetBlock(x, y) : nullptr;
      if (next == nullptr || !MatchBlockHelper::IsRootExpandable(*next)) continue;
      if (ignoreSpawners && board_.propertiesGrid.Contains(x, y) && board_.propertiesGrid(x, y).Has(EGridType::Spawner)) {
        // Remembers that a spawner cell could have taken the root, which is what makes a second
        // pass worthwhile.
        passedSpawner = true;
        continue;
      }
      next->SetPuzzlePiece(PuzzlePiece(rootBlockType, 1, EColorType::None, ETagType::None, 0, 0));
      // The source scans skip cleared blocks, so the flag must be down for the new root to spread
      // on a later call.
      next->SetClearFlag(false);
      return;
    }
  }
  // Reached only when no cell was taken. The second pass allows spawner cells, and since it passes
  // false it cannot recurse again.
  if (passedSpawner && ignoreSpawners) RootsSpread(rootBlockType, false);
}

}  // namespace Harrowind::TQV::MatchThree
