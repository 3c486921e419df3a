#pragma once
// How many prize-wheel offers one run of the app and one level may have, per country (title-data
// key "WatchVideoLimit"): a second pair past a level threshold, a weekday on which the country's
// row gives way to the "Default" one, and a cap for one player segment. The limits in force start
// from the country row when the table is made and change when the menu starts a level and once the
// player's segments are known.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/DateTime.h"
#include "platform/system/Record.h"

namespace Harrowind::TQV {

class WatchVideoLimit {
 public:
  static constexpr const char* DefalutCountry = "Default";

  struct Data {
    std::string Country_Code;
    std::string Country;
    int32_t Android_DwimbleWheelSessionLimit = 0;
    int32_t Android_DwimbleWheelLevelLimit = 0;
    int32_t IOS_DwimbleWheelSessionLimit = 0;
    int32_t IOS_DwimbleWheelLevelLimit = 0;
    int32_t PastLevel = 0;
    int32_t Android_100_level_DwimbleWheelSessionLimit = 0;
    int32_t Android_100_level_DwimbleWheelLevelLimit = 0;
    int32_t IOS_100_level_DwimbleWheelSessionLimit = 0;
    int32_t IOS_100_level_DwimbleWheelLevelLimit = 0;
    int32_t IgnoreDay = -1;  // 0 Sunday to 6 Saturday; -1 none
    static constexpr auto Schema = System::Record<Data>(
        System::Field("Country_Code", &Data::Country_Code), System::Field("Country", &Data::Country),
        System::Field("Android_DwimbleWheelSessionLimit", &Data::Android_DwimbleWheelSessionLimit),
        System::Field("Android_DwimbleWheelLevelLimit", &Data::Android_DwimbleWheelLevelLimit),
        System::Field("IOS_DwimbleWheelSessionLimit", &Data::IOS_DwimbleWheelSessionLimit),
        System::Field("IOS_DwimbleWheelLevelLimit", &Data::IOS_DwimbleWheelLevelLimit),
        System::Field("PastLevel", &Data::PastLevel),
        System::Field("Android_100_level_DwimbleWheelSessionLimit", &Data::Android_100_level_DwimbleWheelSessionLimit),
        System::Field("Android_100_level_DwimbleWheelLevelLimit", &Data::Android_100_level_DwimbleWheelLevelLimit),
        System::Field("IOS_100_level_DwimbleWheelSessionLimit", &Data::IOS_100_level_DwimbleWheelSessionLimit),
        System::Field("IOS_100_level_DwimbleWheelLevelLimit", &Data::IOS_100_level_DwimbleWheelLevelLimit),
        System::Field("IgnoreDay", &Data::IgnoreDay));
  };

  // What the table asks of the session above it; each may be empty.
  struct Hooks {
    std::function<bool()> isLevelEditorEnabled;
    std::function<std::string()> countryCode;                        // the account's country
    std::function<std::optional<System::DateTime>()> loginServerTime;  // the backend's time at login
    // The player's segments when the reply is already held.
    std::function<std::optional<std::map<std::string, std::string>>()> heldSegments;
    // Asks the backend for the player's segments and answers with them.
    std::function<void(std::function<void(const std::map<std::string, std::string>&)>)> requestSegments;
    std::function<void(const std::string& name, std::map<std::string, std::string>& properties)> logEvent;
  };
  static void SetHooks(Hooks hooks);

  std::vector<Data> data;
  std::map<std::string, Data> countryData;
  // The limits in force; assigned, never read from JSON.
  mutable int32_t DwimbleWheelSessionLimit = 0;
  mutable int32_t DwimbleWheelLevelLimit = 0;

  // Reads the JSON array of rows, keys them by country and assigns the limits of the player's
  // country. Bad JSON, two rows of one country, or no row for the player and no "Default" row
  // raise, so the table does not load.
  static std::shared_ptr<WatchVideoLimit> Create(std::string_view jsonPayload);

  // The country's row unless it is the row's ignore day (by the login time); else the "Default"
  // row. Without one it raises ArgumentException.
  const Data& GetCountryLimit(const std::optional<std::string>& countryCode) const;
  // The country row's limits; nothing while the level editor is on.
  void AssaigDwimbleWheelLimit() const;
  // The menu's start for the player's next level: past the row's PastLevel the 100-level pair
  // applies. A country the table cannot answer is logged and the limits stay.
  void AssaignDwimbleWheelLevelLimit(int32_t level) const;
  // With the title variables' RemoveAdCap on, the cap applies to the players of its segment.
  void CheckRemoveAdCapacity() const;
  void AssaignAdCap(const std::map<std::string, std::string>& segments) const;

 private:
  void LogLimits(const std::string& country, const Data* row) const;
};

// The prize wheel's rewards with their two weight columns, made into ranges (key "WatchRewards"):
// in each column a reward covers (PriorityMin, PriorityMax], the columns meant to add up to 100.
class WatchRewards {
 public:
  struct Data {
    std::string Id;
    std::string ItemId;
    int32_t Priority1 = 0;
    int32_t Priority2 = 0;
    int32_t PriorityMin1 = 0;
    int32_t PriorityMax1 = 0;
    int32_t PriorityMin2 = 0;
    int32_t PriorityMax2 = 0;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("Id", &Data::Id), System::Field("ItemId", &Data::ItemId), System::Field("Priority1", &Data::Priority1),
        System::Field("Priority2", &Data::Priority2), System::Field("PriorityMin1", &Data::PriorityMin1),
        System::Field("PriorityMax1", &Data::PriorityMax1), System::Field("PriorityMin2", &Data::PriorityMin2),
        System::Field("PriorityMax2", &Data::PriorityMax2));
  };

  std::vector<Data> Rewards;
  static constexpr auto Schema = System::Record<WatchRewards>(System::Field("Rewards", &WatchRewards::Rewards));

  static std::shared_ptr<WatchRewards> Create(std::string_view jsonPayload);
  void CalculatePriority();
};

}  // namespace Harrowind::TQV
