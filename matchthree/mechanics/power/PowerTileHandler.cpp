/*
 * Queues power tiles as records and turns each record into clears, block changes, particles and
 * sounds on the board. A record is a snapshot taken when the tile is queued; firing looks up the
 * block now at the record's cell, branches on the effect type and, for a Normal effect, on the
 * recorded kind, and leaves the other types to the combinations object. The record then travels as
 * the key of the clears it causes, and its delay is the base time for everything the effect
 * schedules. Most effects only request clears, so ExecuteClearBlocks must run afterwards, as the
 * queue pass does after each record.
 */
#include "matchthree/mechanics/power/PowerTileHandler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "matchthree/board/IMatchThreeGame.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/mechanics/power/BlockCell.h"
#include "matchthree/mechanics/power/PowerSounds.h"
#include "matchthree/mechanics/power/PowerTileCombos.h"
#include "matchthree/mechanics/power/PowerTileTargets.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;
using E = EPowerTileEffectType;
using P = ParticleEffectType;

void LogNotFound(EPowerTileEffectType type) {
  ::Engine::Debug::LogError("Not found dispatch function : " + System::Enum::ToString(type));
}

}  // namespace

// Members initialise in declaration order, so charge is built before effects_ is handed it.
// combos_ receives a handler whose board_ and effects_ are ready but whose records_ and
// firingPending_ are not, so its constructor must not queue or fire anything.
PowerTileHandler::PowerTileHandler(MatchThreeBoard& board)
    : charge(board), board_(&board), effects_(charge), combos_(std::make_unique<PowerTileCombos>(*this)) {}

// Defined here because the header only forward-declares PowerTileCombos, and destroying the
// unique_ptr needs the complete type.
PowerTileHandler::~PowerTileHandler() = default;

PowerTileHandler::Record PowerTileHandler::Create(const MatchThreeBlock* block, float delayTime, bool isNoExtraCharge) {
  if (block == nullptr) return std::make_shared<KeyIdPowerTile>(nullptr);
  auto record = std::make_shared<KeyIdPowerTile>(CellOf(*block), block->EffectType, delayTime);
  Fill(*record, *block, isNoExtraCharge);
  return record;
}

// Both a new record and a reused one pass through here, so the two end up with the same fields set
// from the block.
void PowerTileHandler::Fill(KeyIdPowerTile& record, const MatchThreeBlock& block, bool isNoExtraCharge) {
  record.targetBlock = block.targetBlock;
  record.targetColor = block.targetColor;
  // FireNormal chooses by this stored kind, so a tile whose block changes kind while it waits
  // still fires as what it was when queued.
  record.currBlock = block.blockType();
  record.currColor = block.ColorType();
  record.isNoExtraCharge = isNoExtraCharge;
}

void PowerTileHandler::AddPendingPowerTile(MatchThreeBlock& block, float delayTime, bool isNoExtraCharge) {
  // An empty result means no kept record is free; a new one is then made and given to records_ as
  // well as to the queue. This method does not look for duplicates, so a caller that wants one
  // entry per cell asks IsPendingPowerTile first.
  Record record = records_.TakeFree();
  if (record) {
    record->Renew(CellOf(block), block.EffectType, delayTime);
    Fill(*record, block, isNoExtraCharge);
  } else {
    record = Create(&block, delayTime, isNoExtraCharge);
    records_.Keep(record);
  }
  powerTilesRemoval.push_back(std::move(record));
}

void PowerTileHandler::PendingPowerTile(const Record& info) {
  // Null must stay out of the queue, because IsPendingPowerTile dereferences its entries
  // unchecked.
  if (info) powerTilesRemoval.push_back(info);
}

// Records stay listed until the pass ends, so during a pass a cell that has already fired still
// counts as pending. A record without coordinates matches no cell.
bool PowerTileHandler::IsPendingPowerTile(const TileCoordinate& cell) const {
  return std::any_of(powerTilesRemoval.begin(), powerTilesRemoval.end(),
                     [&](const Record& r) { return r->coords && *r->coords == cell; });
}

// Searches the backup list, not the pending queue. The result shares its records with that list,
// so changing one changes it in both places.
std::vector<PowerTileHandler::Record> PowerTileHandler::Fetch(
    const std::function<bool(const KeyIdPowerTile&)>& predicate) const {
  std::vector<Record> found;
  for (const Record& r : powerTilesBackup)
    if (predicate(*r)) found.push_back(r);
  return found;
}

void PowerTileHandler::ExecutePendingPowerTiles() {
  // Records appended by the clears of a firing join the pass under way.
  if (firingPending_) return;
  firingPending_ = true;
  try {
    // The size is read again on each turn because clears may append records. An index is used
    // since push_back can reallocate the vector and would invalidate iterators.
    for (size_t i = 0; i < powerTilesRemoval.size(); ++i) {
      // Copying the pointer, rather than referring to the element, keeps the record valid if the
      // vector reallocates while it fires.
      const Record record = powerTilesRemoval[i];
      ExecutePowerTile(record);
      // Carries out the clears this record requested before the loop tests the size again, so
      // power tiles they break are fired in this same pass.
      board_->ExecuteClearBlocks();
    }
  } catch (...) {
    // If the flag stayed set after an exception, each later call would return at once and the
    // queue would never fire again.
    powerTilesRemoval.clear();
    firingPending_ = false;
    throw;
  }
  powerTilesRemoval.clear();
  firingPending_ = false;
}

void PowerTileHandler::ExecutePowerTile(const Record& info) {
  if (!info) return;
  // Looked up once, before any effect runs, so the reserved tasks at the end belong to this block
  // even if the effect has changed its kind.
  MatchThreeBlock* block = info->coords ? board_->GetBlock(*info->coords) : nullptr;
  // The two boosters come first because they work from the record's coordinates alone and can fire
  // with no block at the cell. The remaining types need a block and are dropped without one.
  switch (info->effectType) {
    case E::RowBooster:
      TriggerRowBooster(info);
      break;
    case E::ColumnBooster:
      TriggerColumnBooster(info);
      break;
    default:
      if (block == nullptr) return;
      switch (info->effectType) {
        case E::Normal:
          FireNormal(*block, info);
          break;
        case E::SBombSolo:
          TriggerSBombSolo(*block, info, true);
          break;
        case E::HomingBomb:
          TriggerHomingBomb(*block, info, T::None, 1);
          break;
        case E::BigHomingBomb:
          TriggerHomingBomb(*block, info, T::None, 2);
          break;
        case E::BBombSolo:
          TriggerBBombSolo(*block, info, true);
          break;
        case E::None:
          // The partner of a combination just disappears.
          block->SetBlockType(T::None);
          break;
        default:
          // A type that Dispatch does not know is only logged; the block's reserved tasks still
          // run below.
          if (!combos_->Dispatch(*block, info)) LogNotFound(info->effectType);
          break;
      }
      break;
  }
  if (block != nullptr) block->ExecuteTaskReserved();
}

// Kinds that are not listed do nothing and, unlike unknown effect types, log nothing.
void PowerTileHandler::FireNormal(MatchThreeBlock& block, const Record& record) {
  switch (record->currBlock) {
    case T::PowerTileHorizontal:
      TriggerPowerTileHorizontal(block, record);
      break;
    case T::PowerTileVertical:
      TriggerPowerTileVertical(block, record);
      break;
    case T::PowerTileGiftbox:
      TriggerBoxSolo(block, record, true);
      // Not removed: once its clear completes it is a delayed gift box that fires again.
      block.SetNextBlockType(T::PowerTileGiftboxDelay, block.ColorType(), E::Normal);
      break;
    case T::PowerTileGiftboxDelay:
      TriggerBoxSolo(block, record, true);
      // The second blast is the last: with its kind set to None the box is no longer a delayed
      // gift box that could be set off again.
      block.SetBlockType(T::None);
      break;
    case T::PowerTileSpellbook:
    case T::PowerTileSpellbookDelay:
    case T::PowerTileRainbowBomb:
      // The target colour is read from the block at firing time, while the homing bomb below takes
      // its target kind from the record's snapshot.
      TriggerPowerTileRainbowBomb(block, record, block.targetColor, true);
      break;
    case T::TNT:
      TriggerTNT(block, record, record->delayTime);
      break;
    case T::PowerTileHomingBomb:
      TriggerHomingBomb(block, record, record->targetBlock, 1);
      break;
    case T::PowerTileSmallBomb:
      TriggerSBombSolo(block, record, true);
      break;
    case T::PowerTileBigBomb:
      TriggerBBombSolo(block, record, true);
      break;
    default:
      break;
  }
}

void PowerTileHandler::ClearAt(const TileCoordinate& cell, const std::shared_ptr<KeyId>& key, float delay,
                               EBlockType destroyer, bool suppressSound, bool noExtraCharge,
                               ParticleEffectType particle) {
  if (!board_->clearHandler) return;
  // isNoExtraCharge is not among the arguments of PendingClearBlock, so it is set on the queued
  // request through the returned reference.
  ClearBlockParam& param =
      board_->clearHandler->PendingClearBlock(cell, key, delay, destroyer, EColorType::None, particle, suppressSound);
  param.isNoExtraCharge = noExtraCharge;
}

void PowerTileHandler::TriggerPowerTileHorizontal(MatchThreeBlock& block, const Record& record) {
  const EffectTiming h = EffectTiming::Of(P::ParticleEffect_Horizontal);
  const TileCoordinate cell = CellOf(block);
  const float d = record->delayTime;
  // The sweep spreads both ways from the rocket's own cell, one interval per column: with a delay
  // of 0.3 and an interval of 0.1, a tile four columns away is hit at 0.7. A rocket standing there
  // inherits that 0.7 as its own delay.
  board_->ClearHorizontal(record, cell.x(), cell.y(), d, h.interval, true);
  effects_.WithCharge(P::ParticleEffect_Horizontal, cell, d, &block, record->isNoExtraCharge);
  effects_.Sound(PowerSounds::rocketSound, d + h.delay);
  board_->ExecuteClearBlocks();
}

void PowerTileHandler::TriggerPowerTileVertical(MatchThreeBlock& block, const Record& record) {
  const EffectTiming v = EffectTiming::Of(P::ParticleEffect_Vertical);
  const TileCoordinate cell = CellOf(block);
  const float d = record->delayTime;
  board_->ClearVertical(record, cell.x(), cell.y(), d, v.interval, true);
  effects_.WithCharge(P::ParticleEffect_Vertical, cell, d, &block, false);
  effects_.Sound(PowerSounds::rocketSound, d + v.delay);
  board_->ExecuteClearBlocks();
}

// The area is selected by the E::BoxSolo argument, not by the record's effect, so a gift box
// queued as Normal still gets the box pattern.
void PowerTileHandler::TriggerBoxSolo(MatchThreeBlock& block, const Record& record, bool includeCenter) {
  board_->ClearTiles(E::BoxSolo, P::ParticleEffect_GiftBox, &block, record, includeCenter, 0.0f);
}

// Each orb leaves when the opening effect is over, lands after its own travel time and clears its
// target once the transition has played. Supposing a delay of 0.2, an opening of 1.0, a travel of
// 0.5 and a transition of 0.3, the orb leaves at 1.2, lands at 1.7 and the tile clears at 2.0.
void PowerTileHandler::CastSpell(MatchThreeBlock& block, const Record& record, ParticleEffectType opening,
                                 EBlockType kind, EColorType color, const std::string& sound) {
  const float d = record->delayTime;
  const TileCoordinate from = CellOf(block);
  effects_.At(opening, from, d);
  effects_.Sound(sound, d);
  const EffectTiming orb = EffectTiming::Of(P::ParticleEffect_BookProjectileOrb);
  const EffectTiming transition = EffectTiming::Of(P::ParticleEffect_Transition);
  const float b = d + EffectTiming::Of(opening).total();
  std::vector<MatchThreeBlock*> targets = PowerTileTargets::FetchRandomTargetBlocks(*board_, kind, color);
  // TakeRandom removes what it returns and gives null on an empty list, so a skipped target is not
  // drawn again and the loop ends.
  while (MatchThreeBlock* target = PowerTileTargets::TakeRandom(targets)) {
    const TileCoordinate to = CellOf(*target);
    if (!board_->IsBlockDestroyableByPowerTile(to)) continue;
    // Drawn once per target and shared by the clear, orb, transition and sound; separate draws
    // would pull them apart in time.
    const float travel = orb.random();
    // The clear's own sound is suppressed because the break sound is scheduled below for the
    // moment the orb lands.
    ClearAt(to, record, b + travel + transition.total(), T::TNT, true);
    effects_.Fly(P::ParticleEffect_BookProjectileOrb, from, to, b, travel);
    if (PowerMoveEffect* t = effects_.At(P::ParticleEffect_Transition, to, b + travel)) t->paramPos = from;
    effects_.Sound(PowerSounds::blockBreakSound, b + travel);
  }
  board_->ExecuteClearBlocks();
}

void PowerTileHandler::TriggerPowerTileRainbowBomb(MatchThreeBlock& block, const Record& record, EColorType color,
                                                   bool resetBlock) {
  EBlockType kind = block.targetBlock;
  // With neither colour nor kind set, the spell takes regular tiles of the most common colour. Nut
  // and StoneDiamond are targets without a colour, so they keep their kind and colour None is
  // passed on. A colour with a kind keeps both.
  if (color == EColorType::None && kind != T::Nut && kind != T::StoneDiamond) {
    color = PowerTileTargets::FindMostCommonColor(*board_);
    kind = T::RegularTile;
  } else if (kind == T::None) {
    // A hit gave the book its colour but no kind: it aims at the regular tiles of that colour.
    kind = T::RegularTile;
  }
  CastSpell(block, record, P::ParticleEffect_RainbowBomb, kind, color, PowerSounds::powerSoundSpellBook);
  if (resetBlock) block.SetBlockType(T::None);
}

int32_t PowerTileHandler::VictoryConditionNum(const TileCoordinate& cell, EBlockType& objectiveType) const {
  // Set first, so that the caller gets None and not an old value when there is no game to ask.
  objectiveType = T::None;
  const IMatchThreeGame* game = board_->Game();
  return game != nullptr ? game->VictoryConditionNum(cell, objectiveType) : -1;
}

// Sorts the uncleared blocks into preferred and general targets by level type, then throws at up
// to three of them, preferred ones first. The clears are only requested here; the queue pass or
// the caller has to execute them.
void PowerTileHandler::TriggerTNT(MatchThreeBlock& block, const Record& record, float delay) {
  const EffectTiming x = EffectTiming::Of(P::ParticleEffect_TNT);
  const TileCoordinate from = CellOf(block);
  // Without an active level the scan uses the default case below.
  const ELevelType levelType = board_->activeLevel ? board_->activeLevel->setting.levelType : ELevelType::ScoreAttack;
  EBlockType objectiveType = T::None;
  // Asked once, for the TNT's own cell, so the same answer applies to the whole scan.
  const bool objective = VictoryConditionNum(from, objectiveType) != -1;

  std::vector<MatchThreeBlock*> preferred;
  std::vector<MatchThreeBlock*> general;
  for (int32_t cx = 0; cx < board_->gridX; ++cx)
    for (int32_t cy = 0; cy < board_->gridY; ++cy) {
      MatchThreeBlock* b = board_->GetBlock(cx, cy);
      // Skipping cleared blocks also keeps a TNT that was broken by the hit that set it off from
      // picking itself.
      if (b == nullptr || b->cleared()) continue;
      const bool byPower = board_->IsBlockDestroyableByPowerTile(cx, cy);
      switch (levelType) {
        case ELevelType::Alchemy:
          if (objective) preferred.push_back(b);
          else if (byPower) general.push_back(b);
          break;
        case ELevelType::Mud: {
          const MatchBaseBlock* back = board_->GetBackBlock(cx, cy);
          if (back != nullptr && back->blockType() == T::Rubble) preferred.push_back(b);
          else if (byPower) general.push_back(b);
          break;
        }
        default:
          // The general list is wider here than in the two cases above: a block that is
          // destroyable in the ordinary way qualifies too.
          if (objective && b->BackType() == objectiveType) preferred.push_back(b);
          else if (byPower || board_->IsBlockDestroyable(cx, cy)) general.push_back(b);
          break;
      }
    }

  std::vector<MatchThreeBlock*> picks = PowerTileTargets::PickDestroyable(*board_, std::move(preferred), 3);
  // Fills up what the preferred list left open: one preferred pick leaves 3 - 1 = 2, three leave
  // 0. A block enters only one of the two lists, so none is picked twice. The cast keeps the
  // subtraction signed.
  const auto more = PowerTileTargets::PickDestroyable(*board_, std::move(general), 3 - static_cast<int32_t>(picks.size()));
  picks.insert(picks.end(), more.begin(), more.end());
  for (MatchThreeBlock* target : picks) {
    const TileCoordinate to = CellOf(*target);
    const float travel = x.random();
    const float hit = delay + x.delay + travel;
    ClearAt(to, record, hit, T::TNT, true);
    effects_.Fly(P::ParticleEffect_TNT, from, to, delay + x.delay, travel);
    effects_.Sound(PowerSounds::powerSoundTNTExplode, hit);
  }
  // Outside the loop, so the fling is heard once even when nothing could be picked.
  effects_.Sound(PowerSounds::powerSoundTNTFling, delay + 0.5f);
}

void PowerTileHandler::TriggerHomingBomb(MatchThreeBlock& block, const Record& record, EBlockType attachedBlock,
                                         int32_t size) {
  const TileCoordinate launch = CellOf(block);
  const float d = record->delayTime;
  // Set before the record is passed on as the key, so that the spawned bomb and the clears below
  // see the launch cell. Without a game no bomb is spawned, but the clears and effects still
  // follow.
  record->coords = launch;
  if (IMatchThreeGame* game = board_->Game()) game->SpawnHomingBomb(block, record, d, attachedBlock);
  if (size <= 1) board_->ClearSingleHomingBomb(record, launch.x(), launch.y(), d, block.blockType());
  else board_->ClearBigHomingBomb(record, launch.x(), launch.y(), d, block.blockType());
  effects_.At(P::ParticleEffect_ExplosionHoming, launch, d);
  effects_.WithCharge(P::ParticleEffect_HomingBomb, launch, d, &block, record->isNoExtraCharge);
}

void PowerTileHandler::TriggerSBombSolo(MatchThreeBlock& block, const Record& record, bool includeCenter) {
  const EffectTiming s = EffectTiming::Of(P::ParticleEffect_SmallBomb);
  effects_.Sound(PowerSounds::powerSoundTNTExplode, record->delayTime + s.total());
  board_->ClearTiles(E::SBombSolo, P::ParticleEffect_SmallBomb, &block, record, includeCenter, 0.0f);
}

void PowerTileHandler::TriggerBBombSolo(MatchThreeBlock& block, const Record& record, bool includeCenter) {
  const EffectTiming hb = EffectTiming::Of(P::ParticleEffect_HeartBomb);
  const TileCoordinate cell = CellOf(block);
  const float d = record->delayTime;
  effects_.At(P::ParticleEffect_HeartBomb, cell, d);
  effects_.At(P::ParticleEffect_ExplosionHeart, cell, d + hb.total());
  // The clears get the heart's full duration as their last argument, the same offset at which the
  // explosion starts, while the small bomb passes 0.
  board_->ClearTiles(E::BBombSolo, P::ParticleEffect_BigBomb, &block, record, includeCenter, hb.total());
}

void PowerTileHandler::TriggerRowBooster(const Record& record) {
  if (!record->coords) return;
  const EffectTiming bh = EffectTiming::Of(P::ParticleEffect_Booster_Horizontal);
  const int32_t y = record->coords->y();
  const float d = record->delayTime;
  // Starts at column 0 whatever column the record names; only its row counts. With a start delay
  // of 0.2 and an interval of 0.1, column 5 is hit at 0.2 + 0.5 = 0.7.
  board_->ClearHorizontal(record, 0, y, d + bh.delay, bh.interval, false);
  effects_.WithCharge(P::ParticleEffect_Booster_Horizontal, TileCoordinate(0, y), d,
                      board_->GetBlock(*record->coords), record->isNoExtraCharge);
  board_->ExecuteClearBlocks();
}

void PowerTileHandler::TriggerColumnBooster(const Record& record) {
  if (!record->coords) return;
  const EffectTiming bv = EffectTiming::Of(P::ParticleEffect_Booster_Vertical);
  const int32_t x = record->coords->x();
  const float d = record->delayTime;
  // The column counterpart of the row booster: the record's row is ignored and the sweep starts at
  // row 0.
  board_->ClearVertical(record, x, 0, d + bv.delay, bv.interval, false);
  effects_.WithCharge(P::ParticleEffect_Booster_Vertical, TileCoordinate(x, 0), d,
                      board_->GetBlock(*record->coords), record->isNoExtraCharge);
  board_->ExecuteClearBlocks();
}

// Shares the spell's timing but aims at regular tiles only and passes the colour on as given, with
// no search for the most common one.
void PowerTileHandler::TriggerTeslaCoilEffect(MatchThreeBlock& block, const Record& record, EColorType color,
                                              bool resetBlock) {
  CastSpell(block, record, P::ParticleEffect_TeslaCoil_Orb, T::RegularTile, color, PowerSounds::birdsFly);
  if (resetBlock) block.SetBlockType(T::None);
}

bool PowerTileHandler::TriggerFireworkBlocks() {
  std::vector<MatchThreeBlock*> fireworks = PowerTileTargets::Collect(
      *board_, [](const MatchThreeBlock& b) { return b.blockType() == T::Firework && b.IsDestroyable(); });
  // Noted before the loop, because drawing the fireworks empties the list.
  const bool found = !fireworks.empty();
  int32_t n = 0;
  while (MatchThreeBlock* firework = PowerTileTargets::TakeRandom(fireworks)) {
    ++n;
    const TileCoordinate cell = CellOf(*firework);
    // No record stands behind these clears, so each gets a new key. The count starts at 1, which
    // puts three fireworks at 0.75, 0.9 and 1.05. The caller must execute the requests.
    ClearAt(cell, KeyId::NewKey(cell), 0.6f + 0.15f * static_cast<float>(n), firework->blockType(), false, false,
            P::ParticleEffect_Sparkle);
  }
  return found;
}

// Converts tiles instead of clearing them: the targets become the given kind in the gift box's
// colour when their projectile lands. The most common colour is found once, before any target is
// altered.
void PowerTileHandler::TriggerGiftBox(MatchThreeBlock& block, const Record& record, EBlockType blockType) {
  const float d = record->delayTime;
  const TileCoordinate from = CellOf(block);
  std::vector<MatchThreeBlock*> targets =
      PowerTileTargets::FetchRandomTargetBlocks(*board_, T::RegularTile, PowerTileTargets::FindMostCommonColor(*board_));
  while (MatchThreeBlock* target = PowerTileTargets::TakeRandom(targets)) {
    const TileCoordinate to = CellOf(*target);
    if (!board_->IsBlockDestroyableByPowerTile(to)) continue;
    // One draw times the flight, the change and the sound: with a delay of 0.2 and a draw of 0.7
    // the tile changes at 0.9 and the sound follows at 2.4.
    const float r = Engine::Random::Range(0.5f, 1.0f);
    target->AlterBlock(blockType, block.ColorType(), d + r);
    target->delayedClear = true;
    effects_.Fly(P::ParticleEffect_GiftBox, from, to, d, r);
    effects_.At(P::ParticleEffect_Transition, to, d + r);
    effects_.Sound(PowerSounds::blockBreakSound, d + r + 1.5f);
  }
  effects_.Sound(PowerSounds::powerSoundSpellBook, d);
}

}  // namespace Harrowind::TQV::MatchThree
