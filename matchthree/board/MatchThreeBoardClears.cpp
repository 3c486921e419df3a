// The clears of power-tile effects: rows and columns, one-way sweeps, the homing bomb's blast and
// the area patterns of bombs. They only queue clear requests (and hit fences of cells whose block
// cannot be cleared); the damage queue performs them.
#include <algorithm>
#include <cstdlib>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/board/patterns/MatchBlocksPatternHelper.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"
#include "tuning/sheets/PowerTileEffect.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using T = EBlockType;
constexpr ParticleEffectType kFlash = ParticleEffectType::ParticleEffect_TileFlash;
constexpr ParticleEffectType kDestroyed = ParticleEffectType::ParticleEffect_Destroyed;


// Gives null both when the effect has no row and when its row has no setting; callers read either
// case as zero delay.
std::shared_ptr<const PowerMoveEffectSetting> EffectSetting(ParticleEffectType effect) {
  const auto row = DataTable::Get<ParticleEffects::Data>(effect);
  return row ? row->setting : nullptr;
}

// A board without a game skips the flash, so the clears also work with no effects to play.
void Flash(const MatchThreeBoard& board, const TileCoordinate& cell, float t) {
  if (IMatchThreeGame* game = board.Game()) game->PlayParticleEffect(kFlash, cell, t, false);
}

// Keys of other kinds, and a null key, fail the cast and are left alone, so line and homing clears
// can pass whatever key they were given.
void AddRelevant(const std::shared_ptr<KeyId>& key, const TileCoordinate& cell) {
  if (auto* relevant = dynamic_cast<KeyIdRelevantBlocks*>(key.get())) relevant->AddRelevant(cell, 0.0f);
}

// The sweep marks a numbered block to go whole with its next hit.
void MarkSuperRemove(MatchThreeBlock* block) {
  // The piece base is tested before its property is read, since a cell may hold no piece. Group,
  // unnumbered and indestructible pieces keep their flag as it was.
  if (block == nullptr || !block->PieceBase) return;
  const TileData::Data* property = block->PieceBase->property();
  if (property != nullptr && !property->IsGroupType() && property->IsNumbered() && property->IsDestroyable())
    block->isSuperRemove = true;
}

EColorType ColorAt(const MatchThreeBoard& board, int32_t x, int32_t y) {
  const MatchThreeBlock* block = board.GetBlock(x, y);
  return block ? block->ColorType() : EColorType::None;
}
}  // namespace

// Hits the fence during this call instead of waiting for ExecuteClearBlocks; t only travels along
// inside the param. The param is borrowed from the handler's pool, so it must go back after the
// hit and must not be used once returned.
void MatchThreeBoard::HitFenceNow(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float t,
                                  EBlockType destroyer) {
  ClearBlockParam& param = clearHandler->RequestNewParam();
  param.SetParam(cell, key, t, destroyer, EColorType::None, kDestroyed, false);
  OnDamageOnFenceGrid(&cell, param);
  clearHandler->ReturnParam(param);
}

// One cell of a line or sweep. Flash and key link depend only on the block not being a grid type,
// so a block that power tiles cannot destroy still gets both. Cells off the board are dropped
// here, which lets callers pass coordinates unchecked.
void MatchThreeBoard::ClearLineCell(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float t,
                                    EBlockType destroyer, EColorType affectedColor) {
  if (!isRangeGrid(x, y)) return;
  const TileCoordinate cell(x, y);
  MatchThreeBlock* block = GetBlock(x, y);
  if (block != nullptr && !block->IsGridType()) {
    Flash(*this, cell, t);
    AddRelevant(key, cell);
  }
  // An empty cell is queued too, unlike in the homing blast. The fence branch is an else because a
  // queued cell has its fence dealt with when the queue hits it; a cell with no block at all can
  // still reach that branch.
  if (block != nullptr && (block->IsDestroyableByPowerTile() || block->IsEmpty())) {
    clearHandler->PendingClearBlock(cell, key, t, destroyer, affectedColor, kDestroyed, false);
  } else if (IsFenceBlock(x, y)) {
    HitFenceNow(cell, key, t, destroyer);
  }
}

// Queues a full column or row and leaves running the queue to the caller. With 5 rows, y = 2,
// delay 0.5 and interval 0.1, both directions give rows 0 to 4 the delays 0.7, 0.6, 0.5, 0.6, 0.7,
// while one way gives 0.5 up to 0.9.
void MatchThreeBoard::ClearLine(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime,
                                float intervalTime, bool isBothDir, bool vertical) {
  // Read once at the source cell, so every request of the line carries the same affected colour.
  const EColorType color = ColorAt(*this, x, y);
  const int32_t source = vertical ? y : x;
  for (int32_t i = 0; i < (vertical ? gridY : gridX); ++i) {
    // One way, the delay grows with the index from 0, wherever the source lies.
    const int32_t d = isBothDir ? std::abs(i - source) : i;
    ClearLineCell(key, vertical ? x : i, vertical ? i : y, static_cast<float>(d) * intervalTime + delayTime,
                  vertical ? T::PowerTileVertical : T::PowerTileHorizontal, color);
  }
}

void MatchThreeBoard::ClearVertical(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime,
                                    float intervalTime, bool isBothDir) {
  ClearLine(key, x, y, delayTime, intervalTime, isBothDir, true);
}

void MatchThreeBoard::ClearHorizontal(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime,
                                      float intervalTime, bool isBothDir) {
  ClearLine(key, x, y, delayTime, intervalTime, isBothDir, false);
}

// Spreads outward from column x, each step starting one interval later. On a 3-wide board with x =
// 0, y = 2, extraLine 1, no delay and interval 0.1, column 0 starts at 0, column 1 at 0.1, and
// column -1 is skipped; cell (1, 0) then gets 0.1 + 2 * 0.1 = 0.3. Each column takes its affected
// colour from its own cell in row y.
void MatchThreeBoard::ClearVerticalMulti(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, int32_t extraLine,
                                         float delayTime, float intervalTime, bool isExecuteClear) {
  for (int32_t i = 0; i <= extraLine; ++i) {
    const float t = delayTime + static_cast<float>(i) * intervalTime;
    if (x + i >= 0 && x + i < gridX) ClearVertical(key, x + i, y, t, intervalTime, true);
    // At i = 0 both sides are the same column; without the i > 0 test it would be queued twice.
    if (i > 0 && x - i >= 0 && x - i < gridX) ClearVertical(key, x - i, y, t, intervalTime, true);
  }
  // Pass false to queue several clears and run them together later.
  if (isExecuteClear) ExecuteClearBlocks();
}

void MatchThreeBoard::ClearHorizontalMulti(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, int32_t extraLine,
                                           float delayTime, float intervalTime, bool isExecuteClear) {
  for (int32_t i = 0; i <= extraLine; ++i) {
    const float t = delayTime + static_cast<float>(i) * intervalTime;
    // With 5 rows, y = 4 and extraLine 2, rows 5 and 6 are skipped and rows 4, 3 and 2 are queued.
    if (y + i >= 0 && y + i < gridY) ClearHorizontal(key, x, y + i, t, intervalTime, true);
    if (i > 0 && y - i >= 0 && y - i < gridY) ClearHorizontal(key, x, y - i, t, intervalTime, true);
  }
  if (isExecuteClear) ExecuteClearBlocks();
}

// Walks from startPint to the board's edge in the direction of step, which must not be 0 or the
// loop would not end. The source (x, y) fixes the line, the colour and the two-way distances, and
// may differ from startPint.
void MatchThreeBoard::ClearSweep(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t step, bool vertical,
                                 int32_t x, int32_t y, float delayTime, float intervalTime, bool isBothDir) {
  const int32_t length = vertical ? gridY : gridX;
  const int32_t source = vertical ? y : x;
  const EBlockType destroyer = vertical ? T::PowerTileVertical : T::PowerTileHorizontal;
  const EColorType color = ColorAt(*this, x, y);
  // Only the side the sweep comes from is clamped: on length 5, a start of 7 going down becomes 4
  // and a start of -2 going up becomes 0. A start beyond the far edge gives no cells.
  for (int32_t i = step > 0 ? std::max(startPint, 0) : std::min(startPint, length - 1); i >= 0 && i < length;
       i += step) {
    const int32_t cx = vertical ? x : i;
    const int32_t cy = vertical ? i : y;
    // Set while queueing, so the flag is in place before the queue's hit reaches the block.
    MarkSuperRemove(GetBlock(cx, cy));
    // One way, the delay follows the index, not the steps walked: a leftward sweep from column 3
    // with delay 0.05 and interval 0.1 gives column 3 0.35 and column 0 0.05, so the edge goes
    // first.
    const int32_t d = isBothDir ? std::abs(i - source) : i;
    ClearLineCell(key, cx, cy, static_cast<float>(d) * intervalTime + delayTime, destroyer, color);
  }
}

// Up means growing y, so this runs from startPint to the top row.
void MatchThreeBoard::ClearCustomVertical_UP(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t x,
                                             int32_t y, float delayTime, float intervalTime, bool isBothDir) {
  ClearSweep(key, startPint, 1, true, x, y, delayTime, intervalTime, isBothDir);
}

void MatchThreeBoard::ClearCustomVertical_Down(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t x,
                                               int32_t y, float delayTime, float intervalTime, bool isBothDir) {
  ClearSweep(key, startPint, -1, true, x, y, delayTime, intervalTime, isBothDir);
}

void MatchThreeBoard::ClearCustomHorizontal_Left(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t x,
                                                 int32_t y, float delayTime, float intervalTime, bool isBothDir) {
  ClearSweep(key, startPint, -1, false, x, y, delayTime, intervalTime, isBothDir);
}

void MatchThreeBoard::ClearCustomHorizontal_Right(const std::shared_ptr<KeyId>& key, int32_t startPint, int32_t x,
                                                  int32_t y, float delayTime, float intervalTime, bool isBothDir) {
  ClearSweep(key, startPint, 1, false, x, y, delayTime, intervalTime, isBothDir);
}

void MatchThreeBoard::DestroyLogCar(int32_t x, int32_t y, const BlockObject* /*blockObject*/) {
  const MatchThreeBlock* car = GetBlock(x, y);
  if (car == nullptr) return;
  // Done before the piece and direction are looked at, so a car lacking either still leaves the
  // list.
  logcars.Remove(car);
  if (!car->PieceBase) return;
  const auto setting = EffectSetting(ParticleEffectType::ParticleEffect_Logcar);
  const float delay = setting ? setting->delayTime : 0.0f;
  const float interval = setting ? setting->intervalTime : 0.0f;
  // One fresh key is shared by all cells of this sweep.
  const std::shared_ptr<KeyId> key = KeyId::NewKey();
  // The sweep starts on the car's own cell, so that cell is included. A car without a direction
  // queues nothing, but the queue is still run below.
  switch (car->PieceBase->piece().tagType) {
    case ETagType::Leftward:
      ClearCustomHorizontal_Left(key, x, x, y, delay, interval, false);
      break;
    case ETagType::Upward:
      ClearCustomVertical_UP(key, y, x, y, delay, interval, false);
      break;
    case ETagType::Rightward:
      ClearCustomHorizontal_Right(key, x, x, y, delay, interval, false);
      break;
    case ETagType::Downward:
      ClearCustomVertical_Down(key, y, x, y, delay, interval, false);
      break;
    default:
      break;
  }
  ExecuteClearBlocks();
}

// Blasts the pattern's cells with one common delay and runs the queue itself. Without a pattern,
// the centre's fence is still hit and the queue still run.
void MatchThreeBoard::ClearHomingBombArea(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime,
                                          EBlockType destroyType, EPowerTileEffectType pattern, bool isFlashTwice) {
  const TileCoordinate centre(x, y);
  if (const AreaPattern* area = MatchBlocksPatternHelper::FindPattern(pattern)) {
    MatchBlocksPatternHelper::ForEachCoveredCell(centre, *area, gridX, gridY, [&](const TileCoordinate& at) {
      MatchThreeBlock* block = GetBlock(at);
      if (block == nullptr || block->tilePos() == nullptr) return;
      const TileCoordinate cell(block->tilePos()->x(), block->tilePos()->y());
      if (!block->IsGridType()) {
        Flash(*this, cell, delayTime);
        AddRelevant(key, cell);
      }
      // Comes after the flash and the link, so an empty cell gets both but no request. In a small
      // bomb's cross of 5 with one empty cell, that makes 4 * 2 + 1 = 9 flashes and 4 requests.
      if (!block->IsDestroyableByPowerTile()) return;
      clearHandler->PendingClearBlock(cell, key, delayTime, destroyType, EColorType::None, kDestroyed, false);
      if (isFlashTwice) Flash(*this, cell, delayTime);
    });
  }
  // Applies to the centre alone, even if it was queued above, and comes before the queue runs; the
  // queue's later hit with the same key then leaves that fence alone.
  if (IsFenceBlock(x, y)) HitFenceNow(centre, key, delayTime, destroyType);
  ExecuteClearBlocks();
}

void MatchThreeBoard::ClearSingleHomingBomb(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime,
                                            EBlockType destroyType) {
  ClearHomingBombArea(key, x, y, delayTime, destroyType, EPowerTileEffectType::HomingBomb, true);
}

void MatchThreeBoard::ClearBigHomingBomb(const std::shared_ptr<KeyId>& key, int32_t x, int32_t y, float delayTime,
                                         EBlockType destroyType) {
  ClearHomingBombArea(key, x, y, delayTime, destroyType, EPowerTileEffectType::BigHomingBomb, false);
}

// Clears an area pattern around the block and runs the queue. A missing block, pattern or effect
// row ends it before anything is queued or played.
void MatchThreeBoard::ClearTiles(EPowerTileEffectType effectType, ParticleEffectType particleEffect,
                                 MatchThreeBlock* block, const std::shared_ptr<KeyIdPowerTile>& key, bool includeCenter,
                                 float delayTimeDriven) {
  if (block == nullptr || block->tilePos() == nullptr) return;
  const AreaPattern* area = MatchBlocksPatternHelper::FindPattern(effectType);
  if (area == nullptr) return;
  PowerTileEffect::Data effectRow;
  if (!DataTable::TryGet<PowerTileEffect::Data>(effectType, effectRow)) return;
  const EBlockType destroyer = effectRow.triggerBlockType;
  const TileCoordinate centre(block->tilePos()->x(), block->tilePos()->y());

  const auto setting = EffectSetting(particleEffect);
  const float keyDelay = key ? key->delayTime : 0.0f;
  // Clears wait for the effect's total time on top of the delays, while the effect itself starts
  // without it: key delay 0.25 and driven delay 0.5 play it at 0.75 and clear at 0.75 plus the
  // total.
  const float t = keyDelay + (setting ? setting->TotalTime() : 0.0f) + delayTimeDriven;
  // Converted once, so the calls per cell need no temporary pointer to the base type.
  const std::shared_ptr<KeyId> baseKey = key;
  // Cell by cell, without a list: a blast runs many times a cascade.
  MatchBlocksPatternHelper::ForEachCoveredCell(centre, *area, gridX, gridY, [&](const TileCoordinate& at) {
    MatchThreeBlock* target = GetBlock(at);
    if (target == nullptr || target->tilePos() == nullptr) return;
    const TileCoordinate cell(target->tilePos()->x(), target->tilePos()->y());
    if (!target->IsGridType()) Flash(*this, cell, t);
    const bool clearable = target->IsDestroyableByPowerTile() || target->IsEmpty();
    // A spared centre falls through to the fence branch, so its fence is hit even though its block
    // stays.
    if (clearable && (includeCenter || !(cell == centre))) {
      // Passes each target's own colour, where the line clears pass the source's.
      clearHandler->PendingClearBlock(cell, baseKey, t, destroyer, target->ColorType(), kDestroyed, false);
    } else if (IsFenceBlock(cell.x(), cell.y())) {
      HitFenceNow(cell, baseKey, t, destroyer);
    }
  });
  ExecuteClearBlocks();
  // Uses the centre copied at the start, as the queue has already run and may have changed the
  // block.
  if (IMatchThreeGame* game = Game())
    game->PlayParticleEffect(particleEffect, centre, keyDelay + delayTimeDriven, key ? key->isNoExtraCharge : false);
}

void MatchThreeBoard::ResetRuningClearBlocks() {
  clearHandler->ResetRuningClearBlocks();
}

}  // namespace Harrowind::TQV::MatchThree
