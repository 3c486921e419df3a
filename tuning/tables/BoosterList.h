#pragma once
// The boosters of the title data (key "BoosterList"): per booster type its names, the item class
// its inventory items carry, the level that unlocks it and the catalogue items that reward the
// unlock and sell it. Also the fixed item-class names by which store bundles sort their boosters
// into counted and timed ones.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"
#include "tuning/sheets/BoosterType.h"

namespace Harrowind::TQV {

class BoosterList {
 public:
  struct Data {
    TQV::BoosterType BoosterType = TQV::BoosterType::Eldermoss;
    std::string Name;
    std::string Description;
    std::string ItemClass;
    int32_t UnlockLevel = 0;
    std::string UnlockLevelName;
    std::string UnlockRewardItemId;
    std::string CatalogItemId;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("BoosterType", &Data::BoosterType), System::Field("Name", &Data::Name),
        System::Field("Description", &Data::Description), System::Field("ItemClass", &Data::ItemClass),
        System::Field("UnlockLevel", &Data::UnlockLevel), System::Field("UnlockLevelName", &Data::UnlockLevelName),
        System::Field("UnlockRewardItemId", &Data::UnlockRewardItemId),
        System::Field("CatalogItemId", &Data::CatalogItemId));
  };

  static inline const std::string preLevelBooster = "Pre_Level_Booster";
  static inline const std::string inLevelBooster = "In_Level_Booster";
  static inline const std::string RowBooster = "RowBooster";
  static inline const std::string ColumnBooster = "ColumnBooster";
  static inline const std::string SwapBooster = "SwapBooster";
  static inline const std::string HammerBooster = "HammerBooster";
  static inline const std::string AreaBombsBooster = "AreaBombsBooster";
  static inline const std::string ColorBombBooster = "ColorBombBooster";
  static inline const std::string RowColumnHomingBombsBooster = "RowColumnHomingBombsBooster";
  static inline const std::string UnlimitedLivesBooster = "UnlimitedLivesBooster";

  static inline const std::vector<std::string> LevelBoosters = {RowBooster, ColumnBooster, SwapBooster, HammerBooster};
  static inline const std::vector<std::string> PreLevelBoosters = {AreaBombsBooster, ColorBombBooster,
                                                                   RowColumnHomingBombsBooster};
  static inline const std::vector<std::string> TimedBoosters = {UnlimitedLivesBooster, AreaBombsBooster,
                                                                ColorBombBooster, RowColumnHomingBombsBooster};
  static inline const std::vector<std::string> CountBoosters = {RowBooster, ColumnBooster, SwapBooster, HammerBooster};

  std::map<BoosterType, Data> Items;
  // The rows' unlock levels in JSON order.
  std::vector<int32_t> boosterUnlockLevels;

  // Reads an array of rows. Bad JSON and two rows of one booster type raise.
  static std::shared_ptr<BoosterList> Create(std::string_view jsonPayload);
  // The row of the type, or nothing.
  const Data* GetData(BoosterType boosterType) const;
  // The row's name; the empty text without a row.
  std::string GetName(BoosterType boosterType) const;
};

}  // namespace Harrowind::TQV
