#include "tuning/tables/WatchVideoLimit.h"

#include <exception>
#include <utility>

#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/titledata/TableReading.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningLog.h"
#include "tuning/tables/TitleVariable.h"

namespace Harrowind::TQV {

namespace {

WatchVideoLimit::Hooks& CurrentHooks() {
  static WatchVideoLimit::Hooks hooks;
  return hooks;
}

std::string PlayerCountry() {
  const auto& country = CurrentHooks().countryCode;
  return country ? country() : std::string();
}

bool LevelEditorOn() {
  const auto& editor = CurrentHooks().isLevelEditorEnabled;
  return editor && editor();
}

}  // namespace

void WatchVideoLimit::SetHooks(Hooks hooks) { CurrentHooks() = std::move(hooks); }

std::shared_ptr<WatchVideoLimit> WatchVideoLimit::Create(std::string_view jsonPayload) {
  auto table = TableReading::ReadRows(&WatchVideoLimit::data, jsonPayload, "WatchVideoLimit");
  for (const Data& row : table->data) {
    if (!table->countryData.emplace(row.Country_Code, row).second)
      throw System::ArgumentException("WatchVideoLimit: the country " + row.Country_Code + " has two rows");
  }
  table->AssaigDwimbleWheelLimit();
  return table;
}

const WatchVideoLimit::Data& WatchVideoLimit::GetCountryLimit(const std::optional<std::string>& countryCode) const {
  if (countryCode) {
    if (const auto it = countryData.find(*countryCode); it != countryData.end()) {
      const auto& login = CurrentHooks().loginServerTime;
      const auto time = login ? login() : std::nullopt;
      const int32_t today = time ? static_cast<int32_t>(time->GetDayOfWeek()) : -1;
      TuningLog::Info("Present Day" + std::to_string(today) + "Ignore Day" + std::to_string(it->second.IgnoreDay));
      if (it->second.IgnoreDay < 0 || it->second.IgnoreDay != today) {
        TuningLog::Info("Present DayAdded");
        return it->second;
      }
      TuningLog::Info("Present DaySkipped");
    }
  }
  const auto fallback = countryData.find(DefalutCountry);
  if (fallback == countryData.end())
    throw System::ArgumentException("WatchVideoLimit: no row for " + countryCode.value_or("") + " and no Default row");
  return fallback->second;
}

void WatchVideoLimit::LogLimits(const std::string& country, const Data* row) const {
  std::string line = "Limits Are__" + country + "__" + std::to_string(DwimbleWheelSessionLimit) + "--" +
                     std::to_string(DwimbleWheelLevelLimit);
  if (row)
    line += "__IOS" + std::to_string(row->IOS_DwimbleWheelSessionLimit) + "__" + std::to_string(row->IOS_DwimbleWheelLevelLimit);
  TuningLog::Info(line);
}

void WatchVideoLimit::AssaigDwimbleWheelLimit() const {
  if (LevelEditorOn()) return;
  const std::string country = PlayerCountry();
  const Data& row = GetCountryLimit(country);
  DwimbleWheelSessionLimit = row.Android_DwimbleWheelSessionLimit;
  DwimbleWheelLevelLimit = row.Android_DwimbleWheelLevelLimit;
  LogLimits(country, &row);
}

void WatchVideoLimit::AssaignDwimbleWheelLevelLimit(int32_t level) const {
  const std::string country = PlayerCountry();
  const Data* row = nullptr;
  try {
    row = &GetCountryLimit(country);
  } catch (const std::exception& e) {
    // The menu keeps the limits it has rather than failing its start.
    TuningLog::Error(std::string("WatchVideoLimit: ") + e.what());
    return;
  }
  if (level > row->PastLevel) {
    DwimbleWheelSessionLimit = row->Android_100_level_DwimbleWheelSessionLimit;
    DwimbleWheelLevelLimit = row->Android_100_level_DwimbleWheelLevelLimit;
  }
  CheckRemoveAdCapacity();
  LogLimits(country, row);
}

void WatchVideoLimit::CheckRemoveAdCapacity() const {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto variables = store ? store->Get<TitleVariable>() : nullptr;
  if (!variables || !variables->RemoveAdCap) return;
  const auto& hooks = CurrentHooks();
  if (hooks.heldSegments) {
    if (const auto segments = hooks.heldSegments()) {
      AssaignAdCap(*segments);
      return;
    }
  }
  if (!hooks.requestSegments) return;
  // The table lives as long as the store holds it; a reply after a reload finds the new one.
  hooks.requestSegments([](const std::map<std::string, std::string>& segments) {
    const TuningData* now = TuningData::InstanceOrNull();
    const auto table = now ? now->Get<WatchVideoLimit>() : nullptr;
    const auto vars = now ? now->Get<TitleVariable>() : nullptr;
    if (table && vars && segments.contains(vars->RemoveAdCapSegmentId)) table->AssaignAdCap(segments);
  });
}

void WatchVideoLimit::AssaignAdCap(const std::map<std::string, std::string>& segments) const {
  const TuningData* store = TuningData::InstanceOrNull();
  const auto variables = store ? store->Get<TitleVariable>() : nullptr;
  if (!variables) return;
  if (segments.contains(variables->RemoveAdCapSegmentId)) {
    DwimbleWheelSessionLimit = DwimbleWheelLevelLimit = variables->AdCapacity;
    if (const auto& log = CurrentHooks().logEvent) {
      std::map<std::string, std::string> properties{{"Status", variables->RemoveAdCap ? "True" : "False"},
                                                    {"SegmentId", variables->RemoveAdCapSegmentId}};
      log("RemoveAd_Cap", properties);
    }
  }
  LogLimits(PlayerCountry(), nullptr);
}

std::shared_ptr<WatchRewards> WatchRewards::Create(std::string_view jsonPayload) {
  auto table = std::make_shared<WatchRewards>(System::FromJsonText<WatchRewards>(jsonPayload));
  table->CalculatePriority();
  return table;
}

void WatchRewards::CalculatePriority() {
  int32_t sum1 = 0;
  int32_t sum2 = 0;
  for (Data& reward : Rewards) {
    reward.PriorityMin1 = sum1;
    sum1 += reward.Priority1;
    reward.PriorityMax1 = sum1;
    reward.PriorityMin2 = sum2;
    sum2 += reward.Priority2;
    reward.PriorityMax2 = sum2;
  }
  for (const Data& reward : Rewards) {
    TuningLog::Info("My Priority " + reward.Id + std::to_string(reward.PriorityMin1) + "_" + std::to_string(reward.PriorityMax1));
    TuningLog::Info("My Priority " + reward.Id + std::to_string(reward.PriorityMin2) + "_" + std::to_string(reward.PriorityMax2));
  }
}

}  // namespace Harrowind::TQV
