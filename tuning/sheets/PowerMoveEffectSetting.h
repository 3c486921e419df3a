#pragma once
// The timing of one particle effect, as its setting asset gives it. Level play adds the effect's
// template; the particle-effect sheet only links each row to the setting of the same name.
#include <memory>
#include <string>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

struct PowerMoveEffectSetting {
  std::string name;  // the name of the ParticleEffectType it serves
  float delayTime = 0;
  float duringTime = 0;
  float postDelay = 0;
  float intervalTime = 0;
  float randomRange = 0;
  std::string fxPrefab;  // template name

  float TotalTime() const { return delayTime + duringTime + postDelay; }

  static constexpr auto Schema = System::Record<PowerMoveEffectSetting>(
      System::Field("name", &PowerMoveEffectSetting::name),
      System::Field("delayTime", &PowerMoveEffectSetting::delayTime),
      System::Field("duringTime", &PowerMoveEffectSetting::duringTime),
      System::Field("postDelay", &PowerMoveEffectSetting::postDelay),
      System::Field("intervalTime", &PowerMoveEffectSetting::intervalTime),
      System::Field("randomRange", &PowerMoveEffectSetting::randomRange),
      System::Field("fxPrefab", &PowerMoveEffectSetting::fxPrefab));
};

}  // namespace Harrowind::TQV
