#pragma once
// How power tiles time and request their board effects: the timing an effect's setting gives
// (delay, during, post, interval, the random travel time), and the requests for particle effects
// at a cell, flying between two cells, and sounds, all through the level's block effects. An
// effect requested "with charge" earns spell-book charge when it starts.
#include <optional>
#include <string>
#include <string_view>

#include "matchthree/board/cells/TileCoordinate.h"
#include "tuning/sheets/ParticleEffectType.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class PowerMoveEffect;
class PowerTileCharge;

// The timing of one effect type; all zero for a type without a setting.
struct EffectTiming {
  float delay = 0.0f;
  float during = 0.0f;
  float post = 0.0f;
  float interval = 0.0f;
  float randomRange = 0.0f;

  float total() const { return delay + during + post; }
  // A travel time: during, or a uniform draw from during to during + randomRange.
  float random() const;

  static EffectTiming Of(ParticleEffectType type);
};

class PowerEffects {
 public:
  explicit PowerEffects(PowerTileCharge& charge) : charge_(&charge) {}

  // The effect at the cell after the delay; null when the level shows no effects.
  PowerMoveEffect* At(ParticleEffectType type, const TileCoordinate& cell, float delay);
  // The same, its start earning charge unless the firing block ignores charge or noExtraCharge.
  PowerMoveEffect* WithCharge(ParticleEffectType type, const TileCoordinate& cell, float delay,
                              const MatchThreeBlock* firing, bool noExtraCharge);
  // An effect flying from one cell to another, starting after the delay and lasting travel.
  PowerMoveEffect* Fly(ParticleEffectType type, const TileCoordinate& from, const TileCoordinate& to, float delay,
                       float travel);
  void Sound(std::string_view clip, float delay);

  PowerTileCharge& charge() const { return *charge_; }

 private:
  PowerTileCharge* charge_;
  // The clip's name handed on, kept: the longer names would be made anew on the heap each time.
  std::string clip_;
};

}  // namespace Harrowind::TQV::MatchThree
