#pragma once
// The pools of existing level numbers, one per difficulty, whose level files the generated levels
// past the designed sequence reuse (title-data key "AutomationLevelList"). A row names up to one
// level of each difficulty; 0 or less means none.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class AutomationLevelList {
 public:
  struct Data {
    int32_t Easy = 0;
    int32_t Medium = 0;
    int32_t Hard = 0;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("Easy", &Data::Easy), System::Field("Medium", &Data::Medium), System::Field("Hard", &Data::Hard));
  };

  std::vector<Data> dataList;
  std::vector<int32_t> easyLevels;
  std::vector<int32_t> mediumLevels;
  std::vector<int32_t> hardLevels;

  // Reads the JSON array of rows and fills the three pools. Bad JSON raises FormatException.
  static std::shared_ptr<AutomationLevelList> Create(std::string_view json);
  // Appends each row's positive numbers to their pools (the pools are not cleared first).
  void ParseDataList();
};

}  // namespace Harrowind::TQV
