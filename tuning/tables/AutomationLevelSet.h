#pragma once
// The sequence of difficulty names ("Easy", "Medium", "Hard") that the generated levels past the
// designed sequence follow in turn (title-data key "AutomationLevelSet").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class AutomationLevelSet {
 public:
  struct Data {
    int32_t Level = 0;
    std::optional<std::string> LevelType;
    static constexpr auto Schema = System::Record<Data>(System::Field("Level", &Data::Level),
                                                        System::Field("LevelType", &Data::LevelType));
  };

  std::vector<Data> dataList;
  // One entry per row, in row order; a row without a type gives an absent entry.
  std::vector<std::optional<std::string>> levelDiff;

  // Reads the JSON array of rows and fills levelDiff. Bad JSON raises FormatException.
  static std::shared_ptr<AutomationLevelSet> Create(std::string_view json);
  void ParseDataList();
};

}  // namespace Harrowind::TQV
