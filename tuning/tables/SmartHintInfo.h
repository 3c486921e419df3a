#pragma once
// The smart hint's thresholds (title-data key "SmartHint"): the attempts before any booster hint,
// the boosters the player must own, the levels that must pass since the last hint or booster use,
// and, in a level, the progress window and the moves left at which the hint opens.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

struct SmartHintInfo {
  int32_t TriggerAttempts = 4;
  int32_t TotalPreBoosters = 5;
  int32_t minLevelPastShownPrebooster = 5;
  int32_t minLevelPastUsedPrebooster = 5;
  float rangeMin = 0.6f;
  float rangeMax = 0.85f;
  int32_t TotalIngameBoosters = 5;
  int32_t minLevelPastShownIngamebooster = 5;
  int32_t minLevelPastUsedIngamebooster = 5;
  int32_t TriggerMoves = 5;

  static constexpr auto Schema = System::Record<SmartHintInfo>(
      System::Field("TriggerAttempts", &SmartHintInfo::TriggerAttempts),
      System::Field("TotalPreBoosters", &SmartHintInfo::TotalPreBoosters),
      System::Field("minLevelPastShownPrebooster", &SmartHintInfo::minLevelPastShownPrebooster),
      System::Field("minLevelPastUsedPrebooster", &SmartHintInfo::minLevelPastUsedPrebooster),
      System::Field("rangeMin", &SmartHintInfo::rangeMin), System::Field("rangeMax", &SmartHintInfo::rangeMax),
      System::Field("TotalIngameBoosters", &SmartHintInfo::TotalIngameBoosters),
      System::Field("minLevelPastShownIngamebooster", &SmartHintInfo::minLevelPastShownIngamebooster),
      System::Field("minLevelPastUsedIngamebooster", &SmartHintInfo::minLevelPastUsedIngamebooster),
      System::Field("TriggerMoves", &SmartHintInfo::TriggerMoves));

  // Never fails: a text that gives nothing or does not read keeps the defaults.
  static std::shared_ptr<SmartHintInfo> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
