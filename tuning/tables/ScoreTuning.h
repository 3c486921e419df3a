#pragma once
// Per level id, the total-score thresholds with which the skill-score system moves a player
// between its modes (title-data key "ScoreTuning"); a row holds for levels from its id on.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class ScoreTuning {
 public:
  struct Data {
    int32_t LevelId = 0;
    int32_t Hard = 0;
    int32_t Easy = 0;
    int32_t Skilled = 0;
    int32_t UnSkilled = 0;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("LevelId", &Data::LevelId), System::Field("Hard", &Data::Hard), System::Field("Easy", &Data::Easy),
        System::Field("Skilled", &Data::Skilled), System::Field("UnSkilled", &Data::UnSkilled));
  };

  int32_t maxThresholdId = 0;

  // Reads the JSON array of rows; the first row of a level id wins. Bad JSON raises.
  static std::shared_ptr<ScoreTuning> Create(std::string_view jsonPayload);
  // The row of that level id, or nothing.
  const Data* GetScorePoint(int32_t levelid) const;

 private:
  std::vector<Data> items;
  std::map<int32_t, Data> Details;
};

}  // namespace Harrowind::TQV
