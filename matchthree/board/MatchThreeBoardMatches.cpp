// The board as match detection sees it, and the power tiles that matches make: which tile a shape
// makes on its spawn cell, the merge of the matched tiles into it, the forwarders to the
// power-tile handler and the flowers that a pair of mushrooms removes.
#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/matching/MatchGrid.h"
#include "matchthree/board/matching/MatchGridReader.h"
#include "matchthree/board/matching/PowerMoveTable.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/power/MatchLogicSweeps.h"
#include "matchthree/mechanics/power/MatchLogicTravelBlocks.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/swap/BlockTravelController.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {
namespace {


// Used while the particle-effect sheet gives the merge effect no timing.
constexpr float kDefaultMergeTime = 0.3f;

// The cells of the last swap, when the travel controller holds both of its blocks.
void ReadSwapCells(const BlockTravelController& travel, MatchGrid& grid) {
  // Cleared first because a grid can be read into again. When it stays false, swapFirst and
  // swapSecond may still hold cells of an earlier read and must not be used.
  grid.travelFull = false;
  if (!travel.IsFull()) return;
  const MatchThreeBlock* first = travel.travelBlock(0);
  const MatchThreeBlock* second = travel.travelBlock(1);
  // A full controller is not enough: both tiles must still exist and have a position before either
  // cell is written, so the pair is never half filled.
  if (first && second && first->tilePos() && second->tilePos()) {
    grid.travelFull = true;
    grid.swapFirst = first->tilePos()->ToVector2Int();
    grid.swapSecond = second->tilePos()->ToVector2Int();
  }
}

}  // namespace

// Builds a new handler with its four extra sweeps and stores it on the board. Calling it again
// destroys the previous handler, so a reference from an earlier call must not be kept.
MatchLogicHandler& MatchThreeBoard::CreateMatchLogicHandler() {
  matchLogicHandler = std::make_unique<MatchLogicHandler>(*this);
  matchLogicHandler->Register(std::make_unique<MatchLogicTravelBlocks>(*this));
  matchLogicHandler->Register(std::make_unique<MatchLogicDelayedPowerTiles>(*this));
  matchLogicHandler->Register(std::make_unique<MatchLogicPairOfMusrooms>(*this));
  matchLogicHandler->Register(std::make_unique<MatchLogicExitTiles>(*this));
  return *matchLogicHandler;
}

// Reserves the power tile that a shape makes on its spawn cell. It returns false, with nothing
// changed or reported, when there is no block or the table has no result for this shape on this
// tile.
bool MatchThreeBoard::GeneratePowerMove(PowerMove pMove, const TileCoordinate& spawnPos, float /*delayTime*/) {
  MatchThreeBlock* block = GetBlock(spawnPos);
  if (block == nullptr) return false;
  // The tile already on the cell matters: five in a row on a gift box makes a small bomb, but on a
  // spell book it makes nothing.
  const std::optional<PowerMoveOutcome> outcome = PowerMoveTable::Resolve(pMove, block->blockType());
  if (!outcome) return false;

  // This sets the next type, not the present one. It comes before the game is asked for, so the
  // tile is made even when no game is attached.
  block->SetNextBlockType(outcome->newType, EColorType::None, EPowerTileEffectType::Normal);
  if (IMatchThreeGame* game = Game()) {
    if (!outcome->creationSound.empty()) game->PlayPowerTileCreateSound(outcome->creationSound);
    if (outcome->questObjective != EUIObjectiveTypes::None &&
        game->IsValidEventInLevel(EventSystem::TQVEventType::DailyQuest))
      game->ObjectiveItemCreated(outcome->questObjective, 1);
    // Zero means that this tile is not counted.
    if (outcome->analyticsCount != 0) game->BoosterCreated(outcome->analyticsCount);
    game->PlayParticleEffect(ParticleEffectType::ParticleEffect_Transition, spawnPos, 0.0f, false);
  }
  return true;
}

// Fires the power tile at once, unlike PendingPowerTile, which queues it until
// ExecutePowerTileBlocks runs.
void MatchThreeBoard::ExecutePowerTile(const std::shared_ptr<KeyIdPowerTile>& info) {
  powrTileHandler->ExecutePowerTile(info);
}

void MatchThreeBoard::PendingPowerTile(const std::shared_ptr<KeyIdPowerTile>& info) {
  powrTileHandler->PendingPowerTile(info);
}

// Queues a clear for each flower of the given colour, without running the queue; that is left to
// the caller.
void MatchThreeBoard::RemoveAllMushrooms(EColorType colorType) {
  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      const MatchThreeBlock* block = GetBlock(x, y);
      if (block == nullptr || block->blockType() != EBlockType::Flowers || block->ColorType() != colorType) continue;
      PendingClearBlock(TileCoordinate(x, y), nullptr, 0.0f, EBlockType::Flowers, EColorType::None,
                        ParticleEffectType::ParticleEffect_Destroyed, false);
    }
  }
  // Counted as a basket already dropped this move.
  refill.CountBasket();
}

void MatchThreeBoard::ReadMatchGrid(MatchGrid& grid) const {
  ReadSwapCells(*travelController, grid);
  MatchGridReader::Read(*this, grid);
}

// Fills the grid through ReadKeys instead of the full Read. The swap cells are needed in both
// cases, so they are read the same way.
bool MatchThreeBoard::ReadMatchKeys(MatchGrid& grid) const {
  ReadSwapCells(*travelController, grid);
  MatchGridReader::ReadKeys(*this, grid);
  return true;
}

void MatchThreeBoard::ResetDelayedClear(const TileCoordinate& cell) {
  if (MatchThreeBlock* block = GetBlock(cell)) block->delayedClear = false;
}

void MatchThreeBoard::PendingClearBlock(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float delay,
                                        EBlockType destroyer, EColorType affectedColor, ParticleEffectType effect,
                                        bool suppressSound) {
  clearHandler->PendingClearBlock(cell, key, delay, destroyer, affectedColor, effect, suppressSound);
}

// The time comes from the effect sheet if the row, its setting and a duration above zero are all
// there; otherwise the default of 0.3 seconds is used.
float MatchThreeBoard::PowerUpMergeTime() const {
  const auto row = DataTable::Get<ParticleEffects::Data>(ParticleEffectType::ParticleEffect_MatchPowerUps);
  if (row && row->setting && row->setting->duringTime > 0.0f) return row->setting->duringTime;
  return kDefaultMergeTime;
}

// Sends one matched tile flying toward the spawn cell while its own cell is cleared. The flight is
// started by the game, and the board's tile is hidden at once so that it is not seen twice.
void MatchThreeBoard::MergeIntoPowerTile(const TileCoordinate& cell, const TileCoordinate& spawn,
                                         const std::shared_ptr<KeyId>& key, float mergeTime) {
  MatchThreeBlock* block = GetBlock(cell);
  if (block == nullptr) return;
  const EBlockType type = block->blockType();
  if (IMatchThreeGame* game = Game()) game->PlayPowerUpMerge(cell, spawn, mergeTime, type, block->ColorType());
  // The tile counts as its own destroyer, and no destroy effect is asked for because the flight
  // takes its place.
  PendingClearBlock(cell, key, 0.0f, type, EColorType::None, ParticleEffectType::ParticleEffect_None, false);
  // With a merge time of 0.3 the tile goes to zero now and waits 0.4 seconds.
  block->FadeTo(0.0f);
  // The cell stays up until the tile has flown into the new power tile.
  block->SetFadeWaitTime(mergeTime + 0.1f);
}

void MatchThreeBoard::SetCollectBlock(const TileCoordinate& pos, bool flag) {
  grids.SetCollect(pos.x(), pos.y(), flag);
}

// Adds the score of a match at its spawn cell, but only in levels with the collect objective. A
// count of zero or less is ignored.
void MatchThreeBoard::AddCollectScore(const TileCoordinate& spawn, int32_t count) {
  if (count <= 0) return;
  IMatchThreeGame* game = Game();
  if (game && game->IsValidEventInLevel(EventSystem::TQVEventType::CollectObjective))
    game->TryCreateScoredBlock(spawn, 0.0f, count);
}

void MatchThreeBoard::HidePowerTileUntilMerged(const TileCoordinate& spawn, float mergeTime) {
  MatchThreeBlock* block = GetBlock(spawn);
  if (block == nullptr) return;
  // The tasks run later, when the tile may be gone, so they hold a Ref and check it instead of
  // keeping the bare pointer.
  const Engine::Ref<MatchThreeBlock> tile(block);
  const auto fadeTo = [tile](float alpha) {
    return [tile, alpha](TaskInfo&) {
      if (MatchThreeBlock* b = tile.get()) b->FadeTo(alpha);
    };
  };
  // Hidden at time 0 and shown again at mergeTime, when the merging tiles arrive. Both run as
  // tasks of the tile itself.
  block->AddTimedTask(FadeTask(spawn, 0.0f, fadeTo(0.0f)));
  block->AddTimedTask(FadeTask(spawn, mergeTime, fadeTo(1.0f)));
}

// Hands out a fade task, reusing an old one where possible to save allocations.
TaskInfoPtr MatchThreeBoard::FadeTask(const TileCoordinate& cell, float delay, TaskInfo::TimedTask callback) {
  TaskInfoPtr* slot = nullptr;
  for (TaskInfoPtr& kept : fadeTasks_) {
    // A count of one means that only fadeTasks_ still holds the task, so no tile is waiting for
    // it. A task still queued on a tile has a higher count and is left alone.
    if (kept.use_count() == 1) {
      slot = &kept;
      break;
    }
  }
  if (slot == nullptr) slot = &fadeTasks_.emplace_back(std::make_shared<TaskInfo>());
  // A reused task carries the values of its last run, so all the fields below are set again,
  // including the terminated flag and the piece.
  TaskInfo& task = **slot;
  task.type = TaskInfo::Type::General;
  task.tilePos = cell;
  task.isTerminated = false;
  task.delayTime = delay;
  task.callback = std::move(callback);
  task.piece.reset();
  return *slot;
}

// Fills the charge when one move is left and at least three quarters are reached. With a full
// value of 100, 75 to 99 points become 100, while 74 stays and 100 needs no change.
void MatchThreeBoard::TopUpChargeOnLastMove() {
  if (!activeLevel || activeLevel->setting.limitType != ELimitType::MoveLimit) return;
  const IMatchThreeGame* game = Game();
  if (game == nullptr || game->RemainingLimit() != 1) return;
  const int32_t full = PowerTileChargeFullValue();
  // Without a positive full value there is no level to fill up to.
  if (full <= 0) return;
  const float percent = PowerTileChargePercent();
  if (percent < 0.75f || percent >= 1.0f) return;
  turn.SetChargePoints(full);
  // The percentage is read again because the value above is from before the top-up.
  RaningbowBombChargeListener(PowerTileChargePercent());
}

}  // namespace Harrowind::TQV::MatchThree
