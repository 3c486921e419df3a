/*
 * Reads effect timings from the particle sheet and passes requests to whichever block effects are
 * current at the moment of the call. Without current effects a request returns null or does
 * nothing, so callers must check the pointer. WithCharge builds on At and links the effect's start
 * to PowerTileCharge.
 */
#include "matchthree/mechanics/power/PowerEffects.h"

#include "matchthree/board/blocks/IBlockEffects.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/blocks/PowerMoveEffect.h"
#include "matchthree/mechanics/power/PowerTileCharge.h"
#include "platform/engine/Random.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"

namespace Harrowind::TQV::MatchThree {

float EffectTiming::random() const {
  // With during 0.4 and randomRange 0.2 the draw lies between 0.4 and 0.6. A zero range makes no
  // draw at all.
  return randomRange == 0.0f ? during : Engine::Random::Range(during, during + randomRange);
}

EffectTiming EffectTiming::Of(ParticleEffectType type) {
  const auto row = DataTable::Get<ParticleEffects::Data>(type);
  if (!row || !row->setting) return {};
  const PowerMoveEffectSetting& s = *row->setting;
  // The values are matched by position, so they must keep the field order of EffectTiming; being
  // all floats, a mix-up would still compile.
  return {s.delayTime, s.duringTime, s.postDelay, s.intervalTime, s.randomRange};
}

PowerMoveEffect* PowerEffects::At(ParticleEffectType type, const TileCoordinate& cell, float delay) {
  IBlockEffects* effects = IBlockEffects::Current();
  if (effects == nullptr) return nullptr;
  return effects->AddParticleEffect(type, cell, delay);
}

PowerMoveEffect* PowerEffects::WithCharge(ParticleEffectType type, const TileCoordinate& cell, float delay,
                                          const MatchThreeBlock* firing, bool noExtraCharge) {
  PowerMoveEffect* effect = At(type, cell, delay);
  if (effect == nullptr) return nullptr;
  effect->isNoExtraChargePoint = noExtraCharge;
  // The listener holds the charge pointer and not this object, which may be a short-lived local.
  // The charge itself must outlive the effect.
  PowerTileCharge* charge = charge_;
  effect->AddStartListener(firing, [charge](PowerMoveEffect& started) { charge->OnStartEffect(started); });
  return effect;
}

PowerMoveEffect* PowerEffects::Fly(ParticleEffectType type, const TileCoordinate& from, const TileCoordinate& to,
                                   float delay, float travel) {
  IBlockEffects* effects = IBlockEffects::Current();
  return effects != nullptr ? effects->AddParticleEffect(type, from, to, delay, travel) : nullptr;
}

void PowerEffects::Sound(std::string_view clip, float delay) {
  IBlockEffects* effects = IBlockEffects::Current();
  if (effects == nullptr) return;
  clip_.assign(clip);
  effects->PlayAudio(clip_, delay, 1.0f);
}

}  // namespace Harrowind::TQV::MatchThree
