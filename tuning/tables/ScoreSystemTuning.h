#pragma once
// The skill score's extra moves per mode (title-data key "ScoreSystemTuning"): for each mode the
// extra moves an easy, a medium and a hard level gets. The first entry of a mode wins.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

class ScoreSystemTuning {
 public:
  DW_NESTED_ENUM(ScoreSystemType, int32_t, Easy, Medium, Hard)

  struct ScoreSystemModes {
    std::string Mode;
    int32_t Min_Points = 0;
    int32_t Max_Points = 0;
    std::vector<int32_t> Extramoves;
    static constexpr auto Schema = System::Record<ScoreSystemModes>(
        System::Field("Mode", &ScoreSystemModes::Mode), System::Field("Min_Points", &ScoreSystemModes::Min_Points),
        System::Field("Max_Points", &ScoreSystemModes::Max_Points),
        System::Field("Extramoves", &ScoreSystemModes::Extramoves));
  };

  std::vector<ScoreSystemModes> ScoreSystem;
  std::map<ScoreSystemType, ScoreSystemModes> scoretuning;

  static constexpr auto Schema =
      System::Record<ScoreSystemTuning>(System::Field("ScoreSystem", &ScoreSystemTuning::ScoreSystem));

  // Nothing for a JSON null (logged "Score system null"); an empty tuning for a text that does not read.
  static std::shared_ptr<ScoreSystemTuning> Create(std::string_view jsonPayload);
  const ScoreSystemModes* Find(ScoreSystemType mode) const;
};

}  // namespace Harrowind::TQV
