#pragma once
// The bonus levels (title-data key "BonusLevels"), each tied to a level number.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"
#include "tuning/tables/CustomLevel.h"

namespace Harrowind::TQV {

class BonusLevels : public CustomLevel {
 public:
  class Data : public CustomLevel::_Data {};

  std::vector<Info> items;

  static constexpr auto Schema = System::Record<BonusLevels>(System::Field("items", &BonusLevels::items));

  // Reads {"items": [entries]}. Bad JSON raises FormatException.
  static std::shared_ptr<BonusLevels> Create(std::string_view jsonPayload);
  bool hasBonusLevel(int32_t level) const;
  // The first entry of that level number, or nothing.
  const Info* FindBonusLevel(int32_t level) const;
};

}  // namespace Harrowind::TQV
