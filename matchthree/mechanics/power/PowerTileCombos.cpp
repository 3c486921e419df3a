/*
 * Runs the joint effect of two combined power tiles. Dispatch picks a trigger by the record's
 * effect type, and the trigger lays out the whole sequence at once as delays counted from the
 * record's delayTime, without waiting for anything. Some triggers clear lines or an area around
 * the firing block through the board; others pick tiles elsewhere, send something flying to each,
 * and schedule a clear there, in most cases after turning the tile into a power tile. Effects and
 * sounds go through the handler. Where a trigger plays several charged effects, only the
 * combination effect may earn charge.
 */
#include "matchthree/mechanics/power/PowerTileCombos.h"

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/mechanics/power/BlockCell.h"
#include "matchthree/mechanics/power/PowerSounds.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/power/PowerTileTargets.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using T = EBlockType;
using E = EPowerTileEffectType;
using P = ParticleEffectType;

// An even split depends on the upper bound being excluded, so that the draw is 0 or 1.
bool CoinFlip() { return Engine::Random::Range(0, 2) == 0; }

// Candidates for conversion. Keeping to regular tiles means a combination does not overwrite
// another power tile.
std::vector<MatchThreeBlock*> RegularTiles(const MatchThreeBoard& board) {
  return PowerTileTargets::Collect(board, [](const MatchThreeBlock& b) { return b.blockType() == T::RegularTile; });
}

}  // namespace

MatchThreeBoard& PowerTileCombos::board() const { return handler_->board(); }

// True means a combination was run for the record. On false nothing has been touched, so the
// caller is free to handle the record in another way.
bool PowerTileCombos::Dispatch(MatchThreeBlock& block, const Record& record) {
  switch (record->effectType) {
    case E::RocketRocketCombo:
      TriggerRocketRocketCombo(block, record);
      return true;
    case E::RocketBoxCombo:
      TriggerRocketBoxCombo(block, record);
      return true;
    case E::RocketBookCombo:
      // The colour comes from the block here, whereas BoxBookCombo below takes it from the record.
      // Code that sets up a pair has to fill the right one.
      TriggerPowerUpColor(block, record, record->delayTime, block.targetColor);
      return true;
    case E::RocketTNTCombo:
      TriggerTNTandRocket(block, record);
      return true;
    case E::RocketSBombCombo:
      TriggerRocketSBombCombo(block, record);
      return true;
    case E::RocketBBombCombo:
      TriggerRocketBBombCombo(block, record);
      return true;
    case E::BoxBoxCombo:
      TriggerBoxBoxCombo(block, record, true);
      // A gift box keeps the combination, so the delayed box repeats the 5 x 5 blast.
      if (block.blockType() == T::PowerTileGiftbox)
        block.SetNextBlockType(T::PowerTileGiftboxDelay, block.ColorType(), E::BoxBoxCombo);
      else
        block.SetBlockType(T::None);
      return true;
    case E::BoxBookCombo:
      handler_->TriggerPowerTileRainbowBomb(block, record, record->targetColor, false);
      if (block.blockType() == T::PowerTileSpellbook) {
        // The colour must be handed to the delayed spell book before the next line resets it; in
        // the opposite order the delayed spell would get None.
        block.SetNextBlockType(T::PowerTileSpellbookDelay, block.targetColor, E::Normal);
        block.targetColor = EColorType::None;
      } else {
        block.SetBlockType(T::None);
      }
      return true;
    case E::BoxTNTCombo:
      TriggerTNTandBox(block, record);
      return true;
    case E::BookBookCombo:
      TriggerClearAllColors(block, record);
      return true;
    case E::BookTNTCombo:
      TriggerTNTandBook(block, record);
      return true;
    case E::SBombSBomCombo:
      TriggerSBombSBomCombo(block, record);
      return true;
    case E::BBombBBombCombo:
      TriggerBBombBBombCombo(block, record);
      return true;
    case E::FullBlastBoard:
      TriggerFullBlastBoard(block, record);
      return true;
    case E::RainbowPowersCombo:
      TriggerRainbowBombCombo(block, record);
      return true;
    case E::SBombBBombCombo:
      TriggerSBombBBombCombo(block, record);
      return true;
    default:
      return false;
  }
}

void PowerTileCombos::TriggerHorizontalTileMulti(MatchThreeBlock& block, const Record& record, int32_t extraLines,
                                                 float delay, bool noExtraCharge) {
  TriggerTileMulti(block, record, extraLines, delay, noExtraCharge, true);
}

void PowerTileCombos::TriggerVerticalTileMulti(MatchThreeBlock& block, const Record& record, int32_t extraLines,
                                               float delay, bool noExtraCharge) {
  TriggerTileMulti(block, record, extraLines, delay, noExtraCharge, false);
}

// Shared by both directions. One extra line gives three lines with the Big effect, two give five
// with the Big5 effect; a larger count would clear more lines but still show Big5.
void PowerTileCombos::TriggerTileMulti(MatchThreeBlock& block, const Record& record, int32_t extraLines, float delay,
                                       bool noExtraCharge, bool horizontal) {
  const bool five = extraLines >= 2;
  const P type = horizontal ? (five ? P::ParticleEffect_HorizontalBig5 : P::ParticleEffect_HorizontalBig)
                            : (five ? P::ParticleEffect_VerticalBig5 : P::ParticleEffect_VerticalBig);
  const EffectTiming p = EffectTiming::Of(type);
  const TileCoordinate cell = CellOf(block);
  // The effect starts at delay, while the clear below starts p.delay later, so the hits follow the
  // picture. Changing one start without the other pulls them apart.
  handler_->effects().WithCharge(type, cell, delay, &block, noExtraCharge);
  if (horizontal)
    board().ClearHorizontalMulti(record, cell.x(), cell.y(), extraLines, delay + p.delay, p.interval, true);
  else
    board().ClearVerticalMulti(record, cell.x(), cell.y(), extraLines, delay + p.delay, p.interval, true);
}

void PowerTileCombos::TriggerFullBlastBoardTile(MatchThreeBlock& block, const Record& record, float delay,
                                                float interval) {
  const TileCoordinate cell = CellOf(block);
  // Eight lines to each side are enough for a 9 x 9 board from any cell: from the corner at 0 they
  // reach 8, the far edge.
  board().ClearVerticalMulti(record, cell.x(), cell.y(), 8, delay, interval, false);
  board().ClearHorizontalMulti(record, cell.x(), cell.y(), 8, delay, interval, false);
  // Comes after both directions have been requested, so one call covers them together.
  board().ExecuteClearBlocks();
  handler_->effects().WithCharge(P::ParticleEffect_FullBlastBoard, cell, delay, &block, false);
}

// The orb leaves at delay + 1.5 and flies for r, the tile becomes a rocket on landing, and the
// clear follows half a second later. With delay 0 and r = 0.75 that is 1.5, 2.25 and 2.75. The
// conversion has to come before the clear, because it is the clear that fires the new rocket.
void PowerTileCombos::TriggerPowerUpColor(MatchThreeBlock& block, const Record& record, float delay, EColorType color) {
  const TileCoordinate from = CellOf(block);
  std::vector<MatchThreeBlock*> targets = PowerTileTargets::Collect(
      board(), [color](const MatchThreeBlock& b) { return b.ColorType() == color && b.blockType() == T::RegularTile; });
  while (MatchThreeBlock* target = PowerTileTargets::TakeRandom(targets)) {
    const TileCoordinate to = CellOf(*target);
    if (!board().IsBlockDestroyableByPowerTile(to)) continue;
    // Drawn once per target and used for conversion, clear, flight and transition alike; a second
    // draw would break their common landing time.
    const float r = Engine::Random::Range(0.5f, 1.0f);
    target->AlterBlock(CoinFlip() ? T::PowerTileVertical : T::PowerTileHorizontal, target->ColorType(),
                       r + delay + 1.5f);
    handler_->ClearAt(to, record, r + delay + 2.0f, T::TNT);
    handler_->effects().Fly(P::ParticleEffect_ProjectileOrb, from, to, delay + 1.5f, r);
    // At can return null, so the cell the orb came from is stored only when there is an effect to
    // hold it.
    if (PowerMoveEffect* t = handler_->effects().At(P::ParticleEffect_Transition, to, delay + 1.5f + r))
      t->paramPos = from;
  }
  handler_->effects().Sound(PowerSounds::powerSoundSpellBook, delay);
}

void PowerTileCombos::TriggerRocketRocketCombo(MatchThreeBlock& block, const Record& record) {
  const EffectTiming c = EffectTiming::Of(P::ParticleEffect_ComboRocket_Rocket);
  const EffectTiming h = EffectTiming::Of(P::ParticleEffect_Horizontal);
  const EffectTiming v = EffectTiming::Of(P::ParticleEffect_Vertical);
  const TileCoordinate cell = CellOf(block);
  const float d = record->delayTime;
  if (PowerMoveEffect* combo = handler_->effects().WithCharge(P::ParticleEffect_ComboRocket_Rocket, cell, d, &block,
                                                              false))
    combo->blockType = block.blockType();
  // The moment the combination animation is over; the sound and both line clears start here.
  const float e = d + c.total();
  handler_->effects().Sound(PowerSounds::powerSoundTNTExplode, e);
  board().ClearVertical(record, cell.x(), cell.y(), e, h.interval, true);
  board().ClearHorizontal(record, cell.x(), cell.y(), e, v.interval, true);
  // The combination effect above already earns the charge, so the two rocket effects are played
  // with noExtraCharge set. Otherwise one swap would be paid up to three times.
  handler_->effects().WithCharge(P::ParticleEffect_Horizontal, cell, e + d, &block, true);
  handler_->effects().WithCharge(P::ParticleEffect_Vertical, cell, e + d, &block, true);
  board().ExecuteClearBlocks();
}

// The three rows and three columns start together with the combination effect, at d, and not after
// it as in the two bomb versions below.
void PowerTileCombos::TriggerRocketBoxCombo(MatchThreeBlock& block, const Record& record) {
  const float d = record->delayTime;
  handler_->effects().WithCharge(P::ParticleEffect_ComboRocket_SmallBomb, CellOf(block), d, &block, false);
  TriggerHorizontalTileMulti(block, record, 1, d, true);
  TriggerVerticalTileMulti(block, record, 1, d, true);
}

// The lines wait until the combination effect has run its total time. Three rows and three columns
// cover at most 27 + 27 - 9 = 45 cells of a 9 x 9 board.
void PowerTileCombos::TriggerRocketSBombCombo(MatchThreeBlock& block, const Record& record) {
  const EffectTiming c = EffectTiming::Of(P::ParticleEffect_ComboRocket_SmallBomb);
  const float d = record->delayTime;
  handler_->effects().WithCharge(P::ParticleEffect_ComboRocket_SmallBomb, CellOf(block), d, &block, false);
  TriggerHorizontalTileMulti(block, record, 1, d + c.total(), true);
  TriggerVerticalTileMulti(block, record, 1, d + c.total(), true);
}

// Same sequence as with the small bomb, but two extra lines give five rows and five columns: at
// most 45 + 45 - 25 = 65 cells of a 9 x 9 board.
void PowerTileCombos::TriggerRocketBBombCombo(MatchThreeBlock& block, const Record& record) {
  const EffectTiming c = EffectTiming::Of(P::ParticleEffect_ComboRocket_BigBomb);
  const float d = record->delayTime;
  handler_->effects().WithCharge(P::ParticleEffect_ComboRocket_BigBomb, CellOf(block), d, &block, false);
  TriggerHorizontalTileMulti(block, record, 2, d + c.total(), true);
  TriggerVerticalTileMulti(block, record, 2, d + c.total(), true);
}

void PowerTileCombos::TriggerTNTandRocket(MatchThreeBlock& block, const Record& record) {
  const TileCoordinate from = CellOf(block);
  const float d = record->delayTime;
  // Three is an upper limit. With only two regular tiles on the board, two are converted.
  for (MatchThreeBlock* target : PowerTileTargets::PickDestroyable(board(), RegularTiles(board()), 3)) {
    // One flip decides both the flying effect and the rocket the tile becomes, so what lands
    // matches what was seen in the air.
    const bool vertical = CoinFlip();
    const P type = vertical ? P::ParticleEffect_FlyingPotVertical : P::ParticleEffect_FlyingPotHorizontal;
    const EffectTiming p = EffectTiming::Of(type);
    // Kept in a variable because flight, conversion and clear must share it. The clear comes one
    // second after the landing, when the tile is already a rocket and will fire.
    const float travel = p.random();
    const TileCoordinate to = CellOf(*target);
    target->AlterBlock(vertical ? T::PowerTileVertical : T::PowerTileHorizontal, target->ColorType(),
                       d + p.delay + travel);
    handler_->effects().Fly(type, from, to, d + p.delay, travel);
    handler_->ClearAt(to, record, d + p.delay + travel + 1.0f, T::TNT);
  }
  handler_->effects().Sound(PowerSounds::powerSoundTNTFling, d + 0.5f);
}

// No effect is played through the handler here; the effect type goes to ClearTiles along with the
// area. The caller decides whether the block's own cell is part of the blast.
void PowerTileCombos::TriggerBoxBoxCombo(MatchThreeBlock& block, const Record& record, bool includeCenter) {
  board().ClearTiles(E::BoxBoxCombo, P::ParticleEffect_GiftBoxBig, &block, record, includeCenter, 0.0f);
}

void PowerTileCombos::TriggerTNTandBox(MatchThreeBlock& block, const Record& record) {
  const EffectTiming p = EffectTiming::Of(P::ParticleEffect_FlyingGiftbox);
  const EffectTiming transition = EffectTiming::Of(P::ParticleEffect_Transition);
  const TileCoordinate from = CellOf(block);
  const float d = record->delayTime;
  for (MatchThreeBlock* target : PowerTileTargets::PickDestroyable(board(), RegularTiles(board()), 3)) {
    const float travel = p.random();
    const TileCoordinate to = CellOf(*target);
    // Conversion happens at this time and the clear one transition later, so the tile is a gift
    // box when it is hit. With d = 0, p.delay = 0.5, p.during = 0.25, travel = 0.5 and a
    // transition of 0.25, it turns at 1.25 and is cleared at 1.5.
    const float landed = d + p.delay + p.during + travel;
    target->AlterBlock(T::PowerTileGiftbox, target->ColorType(), landed);
    handler_->effects().Fly(P::ParticleEffect_FlyingGiftbox, from, to, d + p.delay, travel);
    handler_->ClearAt(to, record, landed + transition.during, T::TNT);
  }
  handler_->effects().Sound(PowerSounds::powerSoundTNTFling, d + 0.5f);
}

void PowerTileCombos::TriggerClearAllColors(MatchThreeBlock& block, const Record& record) {
  const TileCoordinate from = CellOf(block);
  const float d = record->delayTime;
  // Wider than the regular tiles used elsewhere: a power tile that has a colour is taken too.
  // Pieces whose property says IsNeedExit are left out, and a block without a piece or property
  // counts as an ordinary target.
  std::vector<MatchThreeBlock*> targets = PowerTileTargets::Collect(board(), [](const MatchThreeBlock& b) {
    const TileData::Data* property = b.PieceBase ? b.PieceBase->property() : nullptr;
    return b.ColorType() != EColorType::None && !(property != nullptr && property->IsNeedExit());
  });
  while (MatchThreeBlock* target = PowerTileTargets::TakeRandom(targets)) {
    const TileCoordinate to = CellOf(*target);
    if (!board().IsBlockDestroyableByPowerTile(to)) continue;
    // Nothing is converted here, so the clear, the transition and the breaking sound all fall on
    // the orb's landing, between 2.0 and 2.5 seconds after d. The random part staggers the tiles.
    const float r = Engine::Random::Range(0.5f, 1.0f);
    handler_->ClearAt(to, record, d + 1.5f + r, T::TNT, true);
    handler_->effects().Fly(P::ParticleEffect_ProjectileOrb, from, to, d + 1.5f, r);
    handler_->effects().At(P::ParticleEffect_Transition, to, d + 1.5f + r);
    handler_->effects().Sound(PowerSounds::blockBreakSound, d + 1.5f + r);
  }
  handler_->effects().Sound(PowerSounds::powerSoundSpellBook, d);
}

void PowerTileCombos::TriggerTNTandBook(MatchThreeBlock& block, const Record& record) {
  const TileCoordinate from = CellOf(block);
  const float d = record->delayTime;
  for (MatchThreeBlock* target : PowerTileTargets::PickDestroyable(board(), RegularTiles(board()), 3)) {
    // Unlike the other two TNT pairs, the flight does not use a timing row: the orb leaves a fixed
    // 1.5 seconds after d and flies for half a second to a second.
    const float r = Engine::Random::Range(0.5f, 1.0f);
    const TileCoordinate to = CellOf(*target);
    target->AlterBlock(T::TNT, target->ColorType(), d + 1.5f + r);
    handler_->ClearAt(to, record, d + 1.4f + r, T::TNT);
    handler_->effects().Fly(P::ParticleEffect_ProjectileOrb, from, to, d + 1.5f, r);
    handler_->effects().At(P::ParticleEffect_Transition, to, d + 1.5f + r);
  }
  handler_->effects().Sound(PowerSounds::powerSoundSpellBook, d);
}

// The three bomb pairs share this shape. A burst is placed at the end of the combination effect,
// and ClearTiles gets that same effect and the pair's effect type, with the centre cell included.
void PowerTileCombos::TriggerSBombSBomCombo(MatchThreeBlock& block, const Record& record) {
  const EffectTiming c = EffectTiming::Of(P::ParticleEffect_ComboSmallSmallbomb);
  handler_->effects().At(P::ParticleEffect_ExplosionCircle, CellOf(block), record->delayTime + c.total());
  board().ClearTiles(E::SBombSBomCombo, P::ParticleEffect_ComboSmallSmallbomb, &block, record, true, 0.0f);
}

void PowerTileCombos::TriggerBBombBBombCombo(MatchThreeBlock& block, const Record& record) {
  const EffectTiming c = EffectTiming::Of(P::ParticleEffect_ComboBigBigbomb);
  handler_->effects().At(P::ParticleEffect_ExplosionHeart, CellOf(block), record->delayTime + c.total());
  board().ClearTiles(E::BBombBBombCombo, P::ParticleEffect_ComboBigBigbomb, &block, record, true, 0.0f);
}

// A mixed pair has its own combination effect and clear type but ends in the same burst as two big
// bombs.
void PowerTileCombos::TriggerSBombBBombCombo(MatchThreeBlock& block, const Record& record) {
  const EffectTiming c = EffectTiming::Of(P::ParticleEffect_ComboSmallBigBomb);
  handler_->effects().At(P::ParticleEffect_ExplosionHeart, CellOf(block), record->delayTime + c.total());
  board().ClearTiles(E::SBombBBombCombo, P::ParticleEffect_ComboSmallBigBomb, &block, record, true, 0.0f);
}

void PowerTileCombos::TriggerFullBlastBoard(MatchThreeBlock& block, const Record& record) {
  // The full blast can also be run by a tile other than a rainbow bomb. It then has no effect of
  // its own, and the blast start below is taken from the timing of None.
  const P type = record->currBlock == T::PowerTileRainbowBomb ? P::ParticleEffect_RainbowBomb : P::ParticleEffect_None;
  const EffectTiming p = EffectTiming::Of(type);
  const float d = record->delayTime;
  handler_->effects().WithCharge(type, CellOf(block), d, &block, false);
  // Each step away from the block adds 0.02 seconds, columns and rows counted together. From the
  // centre of a 9 x 9 board a corner is 4 + 4 steps away and is hit 0.16 seconds after the centre.
  TriggerFullBlastBoardTile(block, record, d + p.total(), 0.02f);
}

// Sends an orb to each usable regular tile of the most common colour and turns it into the
// record's target block. Per tile the order is orb flight, transition, change of type, then the
// clear that sets off the new power tile.
void PowerTileCombos::TriggerRainbowBombCombo(MatchThreeBlock& block, const Record& record) {
  const EffectTiming rb = EffectTiming::Of(P::ParticleEffect_RainbowBomb);
  const EffectTiming orb = EffectTiming::Of(P::ParticleEffect_ProjectileOrb);
  const EffectTiming transition = EffectTiming::Of(P::ParticleEffect_Transition);
  const TileCoordinate from = CellOf(block);
  const float d = record->delayTime;
  const EBlockType kind = record->targetBlock;
  handler_->effects().WithCharge(P::ParticleEffect_RainbowBomb, from, d, &block, false);
  handler_->effects().Sound(PowerSounds::powerSoundSpellBook, d);
  std::vector<MatchThreeBlock*> targets = PowerTileTargets::FetchRandomTargetBlocks(
      board(), T::RegularTile, PowerTileTargets::FindMostCommonColor(board()));
  const float s = d + rb.delay + rb.during;
  while (MatchThreeBlock* target = PowerTileTargets::TakeRandom(targets)) {
    const TileCoordinate to = CellOf(*target);
    // A tile with a PieceFore is skipped even when a power tile could destroy it; this check is
    // found only in this combination.
    if (!board().IsBlockDestroyableByPowerTile(to) || target->PieceFore) continue;
    const float travel = orb.random();
    // For a rocket the direction is drawn anew for each tile, so a horizontal partner still yields
    // a mix of both. Any other kind is used as it is.
    EBlockType converted = kind;
    if (kind == T::PowerTileHorizontal || kind == T::PowerTileVertical)
      converted = CoinFlip() ? T::PowerTileVertical : T::PowerTileHorizontal;
    handler_->effects().Fly(P::ParticleEffect_ProjectileOrb, from, to, s, travel);
    const float a = s + travel;
    if (PowerMoveEffect* t = handler_->effects().At(P::ParticleEffect_Transition, to, a)) t->paramPos = from;
    // The type changes halfway through the transition, which hides the switch: with a transition
    // of 0.4 seconds, 0.2 after the orb lands. The clear waits for the transition's total time.
    target->AlterBlock(converted, block.ColorType(), a + transition.during * 0.5f);
    handler_->ClearAt(to, record, a + transition.total(), converted, true, true);
    // The rainbow effect has earned the charge for this combination. Without the flag each
    // converted tile would earn again on firing, 17 times over for 17 tiles.
    target->ignorePowerCharge = true;
    handler_->effects().Sound(PowerSounds::blockBreakSound, a + transition.delay + transition.during);
  }
}

}  // namespace Harrowind::TQV::MatchThree
