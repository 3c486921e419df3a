#pragma once
// The skill score's weights and level ranges (title-data key "ScoreSystem"): points per kind of
// help event, the length of a computed range and the ranges the tuning lists by threshold id. A
// level's threshold id names the range it belongs to; past the listed ranges they are computed.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>

#include "platform/system/Event.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

class ScoreSystemData {
 public:
  static constexpr int32_t DefaultInterval = 20;

  struct weights {
    int32_t levelStart = 0, levelRetry = 0, streak1 = 0, streak2 = 0, streak3 = 0, colorbomb = 0, rockets = 0,
            bombs = 0, hammer = 0, swap = 0, rowblast = 0, colblast = 0, extraMoves1 = 0, extraMoves2 = 0,
            extraMoves3 = 0, adPreBooster = 0, adIngameBooster = 0, adMoves = 0, streak4 = 0, streak5 = 0;
    static constexpr auto Schema = System::Record<weights>(
        System::Field("levelStart", &weights::levelStart), System::Field("levelRetry", &weights::levelRetry),
        System::Field("streak1", &weights::streak1), System::Field("streak2", &weights::streak2),
        System::Field("streak3", &weights::streak3), System::Field("colorbomb", &weights::colorbomb),
        System::Field("rockets", &weights::rockets), System::Field("bombs", &weights::bombs),
        System::Field("hammer", &weights::hammer), System::Field("swap", &weights::swap),
        System::Field("rowblast", &weights::rowblast), System::Field("colblast", &weights::colblast),
        System::Field("extraMoves1", &weights::extraMoves1), System::Field("extraMoves2", &weights::extraMoves2),
        System::Field("extraMoves3", &weights::extraMoves3), System::Field("adPreBooster", &weights::adPreBooster),
        System::Field("adIngameBooster", &weights::adIngameBooster), System::Field("adMoves", &weights::adMoves),
        System::Field("streak4", &weights::streak4), System::Field("streak5", &weights::streak5));
  };

  // A level range, inclusive; the check-point part runs from checkPoint to end.
  struct Threshold {
    int32_t begin = 0;
    int32_t checkPoint = 0;
    int32_t end = 0;
    bool Contains(int32_t level) const { return begin <= level && level <= end; }
    bool InCheckPoint(int32_t level) const { return checkPoint <= level && level <= end; }
    bool operator==(const Threshold&) const = default;
    static constexpr auto Schema = System::Record<Threshold>(
        System::Field("begin", &Threshold::begin), System::Field("checkPoint", &Threshold::checkPoint),
        System::Field("end", &Threshold::end));
  };

  int32_t interval = DefaultInterval;
  int32_t offet = 10;
  ScoreSystemData::weights weights;
  std::map<int32_t, Threshold> thresholds;

  static constexpr auto Schema = System::Record<ScoreSystemData>(
      System::Field("interval", &ScoreSystemData::interval), System::Field("offet", &ScoreSystemData::offet),
      System::Field("weights", &ScoreSystemData::weights), System::Field("thresholds", &ScoreSystemData::thresholds));

  // Never fails: a text that gives nothing or does not read gives the defaults.
  static std::shared_ptr<ScoreSystemData> Create(std::string_view jsonPayload);

  // The largest listed id, 0 without ranges.
  int32_t ThresholdCap() const { return thresholds.empty() ? 0 : thresholds.rbegin()->first; }
  // The range length in use: an interval of 0 or less falls back to the default (logged once).
  int32_t Interval() const;
  // The threshold id of a 1-based level number (0 below 1) and its range.
  int32_t GetTresholdId(int32_t level, Threshold* range = nullptr) const;
};

// Raised each time a load puts a new "ScoreSystem" table in use; the skill score starts with it.
System::Event<const ScoreSystemData*>& ScoreSystemDataUpdated();

}  // namespace Harrowind::TQV
