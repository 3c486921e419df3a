/*
 * Turns title-data JSON into the leaderboard, notification and survey tables through the
 * TableReading helpers, and answers lookups with null or an empty optional when nothing matches.
 */
#include "tuning/tables/LeaderboardsData.h"

#include "tuning/titledata/TableReading.h"
#include "tuning/titledata/TuningData.h"

namespace Harrowind::TQV {

std::shared_ptr<LeaderboardsData> LeaderboardsData::Create(std::string_view jsonPayload) {
  return TableReading::ReadRecord<LeaderboardsData>(jsonPayload, "LeaderboardsData");
}

const std::vector<LeaderboardsData::Reward>* LeaderboardsData::GetLeaderboardRewards(const std::string& leaderboardName) const {
  const Data* data = GetLeaderboardData(leaderboardName);
  // Null means an unknown leaderboard; a known one without rewards gives a pointer to an empty
  // vector.
  return data ? &data->Rewards : nullptr;
}

const LeaderboardsData::Data* LeaderboardsData::GetLeaderboardData(const std::string& statisticName) const {
  const auto it = Leaderboards.find(statisticName);
  return it == Leaderboards.end() ? nullptr : &it->second;
}

std::shared_ptr<NotificationData::List> NotificationData::Create(std::string_view jsonPayload) {
  return TableReading::ReadRecord<List>(jsonPayload, "NotificationData");
}

std::optional<NotificationData> NotificationData::GetNotificationData(const std::string& uniqueId) {
  const TuningData* store = TuningData::InstanceOrNull();
  // The local pointer keeps the list alive during the scan, and a match is returned by value, so
  // the result does not depend on the store afterwards.
  const auto list = store ? store->Get<List>() : nullptr;
  if (!list) return std::nullopt;
  // If an id repeats, the first record wins. A record with an empty id never matches, even when
  // uniqueId is empty too.
  for (const NotificationData& n : *list)
    if (!n.UniqueId.empty() && n.UniqueId == uniqueId) return n;
  return std::nullopt;
}

std::shared_ptr<SurveyData> SurveyData::Create(std::string_view jsonPayload) {
  return TableReading::ReadRows(&SurveyData::surveydataList, jsonPayload, "SurveyData");
}

}  // namespace Harrowind::TQV
