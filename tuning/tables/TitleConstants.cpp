/*
 * Builds the game's constants in steps: Create reads JSON over the defaults and limits the level
 * cap, and LoadOverrides then replaces chosen members from a map of texts. LoadDwimbleWheelLimit
 * copies the Android wheel limits into the two general ones, so calling it after LoadOverrides
 * replaces the wheel limits set there.
 */
#include "tuning/tables/TitleConstants.h"

#include <algorithm>

#include "platform/system/Format.h"
#include "platform/system/Number.h"
#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

std::shared_ptr<TitleConstants> TitleConstants::Create(std::string_view jsonPayload) {
  TuningLog::Info(" TuningData :: Create TitleConstants");
  auto table = std::make_shared<TitleConstants>();
  System::FromJson(System::Json::parse(jsonPayload), *table);
  // The lower cap wins: 500 in the JSON with 300 supported gives 300, while 200 stays 200.
  table->LevelCap = std::min(table->LevelCap, SupportedContent::Instance().LevelCap);
  return table;
}

namespace {

int32_t WholeOrZero(const std::string& text) {
  int32_t value = 0;
  return System::Number::TryParse(text, value) ? value : 0;
}

// Only the word true, in any case, turns a flag on; "1" gives false.
bool FlagOrFalse(const std::string& text) { return System::String::EqualsIgnoreCase(text, "true"); }

}  // namespace

void TitleConstants::LoadOverrides(const std::map<std::string, std::string>& payload) {
  TuningLog::Info(" TuningData :: LoadOverrides TitleConstants");
  // A key missing from the map leaves its field untouched. The whole and flag helpers go through
  // this one, so the rule holds for them too.
  const auto text = [&](const char* key, auto&& apply) {
    if (const auto it = payload.find(key); it != payload.end()) apply(it->second);
  };
  const auto whole = [&](const char* key, int32_t& field) {
    text(key, [&](const std::string& v) { field = WholeOrZero(v); });
  };
  const auto flag = [&](const char* key, bool& field) {
    text(key, [&](const std::string& v) { field = FlagOrFalse(v); });
  };
  text("DefaultCatalog", [&](const std::string& v) { DefaultCatalog = v; });
  text("HeartRefillCurrency", [&](const std::string& v) { HeartRefillCurrency = v; });
  whole("HeartRechargeRate", HeartRechargeRate);
  whole("HeartRefillCost", HeartRefillCost);
  whole("BaseLevelCoinReward", BaseLevelCoinReward);
  whole("NormalLevelBombCoinReward", NormalLevelBombCoinReward);
  whole("HardLevelBombCoinReward", HardLevelBombCoinReward);
  whole("SuperHardLevelBombCoinReward", SuperHardLevelBombCoinReward);
  text("LevelCap", [&](const std::string& v) {
    // Parsing into a local keeps an unreadable text from touching the current cap.
    int32_t cap = 0;
    if (System::Number::TryParse(v, cap)) LevelCap = cap;
  });
  text("HabitatCap", [&](const std::string& v) { HabitatCap = v; });
  whole("SpinAgainCost", SpinAgainCost);
  whole("SpinAgainCount", SpinAgainCount);
  flag("DailyLoginBonus", DailyLoginBonus);
  whole("DailyLoginBonusUnlockLevel", DailyLoginBonusUnlockLevel);
  flag("DwimbleWheel", DwimbleWheel);
  whole("DwimbleWheelUnlockLevel", DwimbleWheelUnlockLevel);
  whole("DwimbleWheelLevelFailureCounter", DwimbleWheelLevelFailureCounter);
  // The key has the Android prefix but the value goes to the general limit; the member named
  // Android_DwimbleWheelSessionLimit is not changed.
  whole("Android_DwimbleWheelSessionLimit", DwimbleWheelSessionLimit);
  whole("Android_DwimbleWheelLevelLimit", DwimbleWheelLevelLimit);
  whole("LeaderboardUnlockLevel", LeaderboardUnlockLevel);
  TuningLog::Info(System::Format("Dwimble Wheel Limit{0}:{1}", DwimbleWheelSessionLimit, DwimbleWheelLevelLimit));
}

void TitleConstants::LoadDwimbleWheelLimit() {
  DwimbleWheelSessionLimit = Android_DwimbleWheelSessionLimit;
  DwimbleWheelLevelLimit = Android_DwimbleWheelLevelLimit;
}

}  // namespace Harrowind::TQV
