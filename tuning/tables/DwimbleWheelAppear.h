#pragma once
// How many failures of a level are needed before the prize wheel or the booster advert is offered,
// by level range and difficulty (title-data keys "DwimbleWheelAppear" for players who never paid
// and "DwimbleWheelAppearBuyers" for paying ones; the same form). The last row holding the level
// wins; with none the caller's default stays.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "matchthree/board/cells/LevelEnums.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

class DwimbleWheelAppear {
 public:
  struct Data {
    int32_t MinLevel = 0;
    int32_t MaxLevel = 0;
    int32_t EasyMin = 0, EasyMax = 0, MediumMin = 0, MediumMax = 0, HardMin = 0, HardMax = 0;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("MinLevel", &Data::MinLevel), System::Field("MaxLevel", &Data::MaxLevel),
        System::Field("EasyMin", &Data::EasyMin), System::Field("EasyMax", &Data::EasyMax),
        System::Field("MediumMin", &Data::MediumMin), System::Field("MediumMax", &Data::MediumMax),
        System::Field("HardMin", &Data::HardMin), System::Field("HardMax", &Data::HardMax));
  };

  std::vector<Data> dataList;

  // Reads the JSON array of rows. Bad JSON raises FormatException.
  static std::shared_ptr<DwimbleWheelAppear> Create(std::string_view jsonPayload);
  bool GetFailureCount(int32_t currentLevel, ::ELevelDifficulty difficulty, int32_t& minFailCounter,
                       int32_t& maxFailCounter) const;
  bool GetFailureCount(int32_t currentLevel, ::ELevelDifficulty difficulty, int32_t& minFailCounter) const;
};

// The paying players' table: a type of its own so that the store keeps both.
class DwimbleWheelAppearBuyers : public DwimbleWheelAppear {
 public:
  static std::shared_ptr<DwimbleWheelAppearBuyers> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
