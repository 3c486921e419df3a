#pragma once
// The timing of one particle effect, as its setting asset gives it. Level play adds the effect's
// template; the particle-effect sheet only links each row to the setting of the same name.
#include <memory>
#include <string>
#include <vector>

#include "platform/system/Record.h"
#include "tuning/sheets/ChainActionChunk.h"

namespace Harrowind::TQV {

struct PowerMoveEffectSetting {
  std::string name;  // the name of the ParticleEffectType it serves
  float delayTime = 0;
  float duringTime = 0;
  float postDelay = 0;
  float intervalTime = 0;
  float randomRange = 0;
  std::string fxPrefab;  // template name
  // Subtracted from a request's delay, so the effect starts that much sooner.
  float advancedTime = 0;
  // A multi-cell group's effect starts at the group's centre.
  bool autoCenter = false;
  ChainVector startOffSet;
  ChainVector endOffSet;
  // The scale the effect grows to while it plays; (1, 1) keeps it.
  float endScaleX = 1;
  float endScaleY = 1;
  // A Tweening::Ease value for the effect's travel; 0 is none (it scales in place).
  int32_t ease = 0;
  // Sound ids played when the effect starts (the first one), at `volume`.
  std::vector<std::string> audioClipContainer;
  float volume = 1;
  // The steps run on the effect object once it shows.
  std::vector<ChainActionChunk> actions;

  float TotalTime() const { return delayTime + duringTime + postDelay; }
  float TotalActionTime() const {
    float total = 0;
    for (const ChainActionChunk& step : actions) total += step.duringTime;
    return total;
  }

  static constexpr auto Schema = System::Record<PowerMoveEffectSetting>(
      System::Field("name", &PowerMoveEffectSetting::name),
      System::Field("delayTime", &PowerMoveEffectSetting::delayTime),
      System::Field("duringTime", &PowerMoveEffectSetting::duringTime),
      System::Field("postDelay", &PowerMoveEffectSetting::postDelay),
      System::Field("intervalTime", &PowerMoveEffectSetting::intervalTime),
      System::Field("randomRange", &PowerMoveEffectSetting::randomRange),
      System::Field("fxPrefab", &PowerMoveEffectSetting::fxPrefab),
      System::Field("advancedTime", &PowerMoveEffectSetting::advancedTime),
      System::Field("autoCenter", &PowerMoveEffectSetting::autoCenter),
      System::Field("startOffSet", &PowerMoveEffectSetting::startOffSet),
      System::Field("endOffSet", &PowerMoveEffectSetting::endOffSet),
      System::Field("endScaleX", &PowerMoveEffectSetting::endScaleX),
      System::Field("endScaleY", &PowerMoveEffectSetting::endScaleY),
      System::Field("ease", &PowerMoveEffectSetting::ease),
      System::Field("audioClipContainer", &PowerMoveEffectSetting::audioClipContainer),
      System::Field("volume", &PowerMoveEffectSetting::volume),
      System::Field("actions", &PowerMoveEffectSetting::actions));
};

}  // namespace Harrowind::TQV
