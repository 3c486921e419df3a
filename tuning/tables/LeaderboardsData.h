/*
 * Defines record types that mirror title-data JSON, each described by a Schema constant that pairs
 * JSON field names with members. The static Create functions build the shared tables from text.
 * Leaderboard lookups then return pointers into their table, so the caller has to keep that table
 * alive while using them, whereas a notification lookup reads the store's current list and returns
 * a copy.
 */
#pragma once
// The countries with a country leaderboard and each leaderboard's rank rewards (title-data key
// "Leaderboards"), the local notifications the game schedules ("LocalNotifications"), and the
// surveys it may offer ("SurveyData").
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/Record.h"

namespace Harrowind::TQV {

class LeaderboardsData {
 public:
  struct Reward {
    std::string CatalogItemId;
    // Schema has to stand below the members it names, because the initializer of a static member
    // sees only what is declared above it. A new member also needs its own Field here to be part
    // of the record.
    static constexpr auto Schema = System::Record<Reward>(System::Field("CatalogItemId", &Reward::CatalogItemId));
  };
  struct Data {
    std::string Title;
    std::vector<Reward> Rewards;  // Rewards[r - 1] is the reward of rank r
    static constexpr auto Schema =
        System::Record<Data>(System::Field("Title", &Data::Title), System::Field("Rewards", &Data::Rewards));
  };
  std::vector<std::string> Countries;
  // Both lookups below search this map with the same key, although one parameter is called
  // leaderboardName and the other statisticName.
  std::map<std::string, Data> Leaderboards;
  static constexpr auto Schema = System::Record<LeaderboardsData>(
      System::Field("Countries", &LeaderboardsData::Countries), System::Field("Leaderboards", &LeaderboardsData::Leaderboards));

  static std::shared_ptr<LeaderboardsData> Create(std::string_view jsonPayload);
  const std::vector<Reward>* GetLeaderboardRewards(const std::string& leaderboardName) const;
  // The pointer stays valid until the entry is erased or the table is destroyed, since a std::map
  // does not move its elements.
  const Data* GetLeaderboardData(const std::string& statisticName) const;
};

class NotificationData {
 public:
  std::string UniqueId;
  int32_t SystemId = 0;
  int32_t Id = 0;
  std::string Title_Id;
  std::string Message_Id;
  // The delay is spread over four fields, and one positive field is enough for AutoScheduled: 0
  // days, 0 hours, 30 minutes and 0 seconds counts. With the defaults of 0 it returns false.
  int32_t Days = 0;
  int32_t Hours = 0;
  int32_t Minutes = 0;
  int32_t Seconds = 0;
  static constexpr auto Schema = System::Record<NotificationData>(
      System::Field("UniqueId", &NotificationData::UniqueId), System::Field("SystemId", &NotificationData::SystemId),
      System::Field("Id", &NotificationData::Id), System::Field("Title_Id", &NotificationData::Title_Id),
      System::Field("Message_Id", &NotificationData::Message_Id), System::Field("Days", &NotificationData::Days),
      System::Field("Hours", &NotificationData::Hours), System::Field("Minutes", &NotificationData::Minutes),
      System::Field("Seconds", &NotificationData::Seconds));

  using List = std::vector<NotificationData>;
  // The store holds the array as one table.
  static std::shared_ptr<List> Create(std::string_view jsonPayload);
  // Fires by itself after its delay.
  bool AutoScheduled() const { return Days > 0 || Hours > 0 || Minutes > 0 || Seconds > 0; }
  // The store's notification of that id, or none.
  static std::optional<NotificationData> GetNotificationData(const std::string& uniqueId);
};

class SurveyData {
 public:
  struct Data {
    std::string SurveyId, SurveyName, Condition, AppVersion, SurveyUrl, TitleInfo_1, Desc_1, TitleInfo_2, Desc_2, RewardId;
    bool IsReward = false;
    bool Status = false;
    int32_t ConditionValue = 0;
    static constexpr auto Schema = System::Record<Data>(
        System::Field("SurveyId", &Data::SurveyId), System::Field("SurveyName", &Data::SurveyName),
        System::Field("Condition", &Data::Condition), System::Field("AppVersion", &Data::AppVersion),
        System::Field("SurveyUrl", &Data::SurveyUrl), System::Field("TitleInfo_1", &Data::TitleInfo_1),
        System::Field("Desc_1", &Data::Desc_1), System::Field("TitleInfo_2", &Data::TitleInfo_2),
        System::Field("Desc_2", &Data::Desc_2), System::Field("RewardId", &Data::RewardId),
        System::Field("IsReward", &Data::IsReward), System::Field("Status", &Data::Status),
        System::Field("ConditionValue", &Data::ConditionValue));
  };
  // Create passes this member to the row reader as the destination of the JSON rows, which is why
  // only the nested Data has a Schema.
  std::vector<Data> surveydataList;

  static std::shared_ptr<SurveyData> Create(std::string_view jsonPayload);
};

}  // namespace Harrowind::TQV
