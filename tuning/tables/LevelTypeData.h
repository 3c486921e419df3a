#pragma once
// Per level type, the in-level boosters a level of that type shows (title-data key
// "LevelTypeData"). The row at position i belongs to the level type of value i.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"
#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV {

class LevelTypeData {
 public:
  DW_NESTED_ENUM(ELevelType, int32_t, ScoreAttack, TimeAttack, Mud, Alchemy, GrowCrops, Feed, Collect, BossAttack, _Count)

  // The row in sheet form: booster names separated by "|".
  struct CSVData {
    ELevelType levelType = ELevelType::ScoreAttack;
    std::string gameBoosterTypes;
    int32_t background = 0;
    static constexpr auto Schema = System::Record<CSVData>(System::Field("levelType", &CSVData::levelType),
                                                           System::Field("gameBoosterTypes", &CSVData::gameBoosterTypes),
                                                           System::Field("background", &CSVData::background));
  };

  struct Data {
    ELevelType levelType = ELevelType::ScoreAttack;
    std::vector<BoosterType> gameBoosterTypes;
    int32_t background = 0;

    Data() = default;
    // Keeps the pieces of the sheet text that name a booster type (or give its number), in order.
    explicit Data(const CSVData& csvRow);

    static constexpr auto Schema = System::Record<Data>(System::Field("levelType", &Data::levelType),
                                                        System::Field("gameBoosterTypes", &Data::gameBoosterTypes),
                                                        System::Field("background", &Data::background));
  };

  std::vector<Data> Items;

  // Reads the JSON array of rows. Bad JSON, or a booster that names no booster type, raises.
  static std::shared_ptr<LevelTypeData> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
