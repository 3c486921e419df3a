#include "matchthree/play/analytics/LevelAnalytics.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/system/DateTime.h"
#include "platform/system/ObjectJson.h"
#include "platform/vendors/ProductAnalytics.h"
#include "session/account/AccountService.h"

namespace Harrowind::TQV::MatchThree {

namespace {

LevelAnalytics& Hub() {
  static LevelAnalytics hub;
  return hub;
}

bool Silent() { return !Vendors::ProductAnalytics::IsInitialized() || AccountService::KidSafeActive(); }

void ToSink(const std::string& name, LevelAnalytics::Properties properties) {
  if (Silent()) return;
  properties.try_emplace("event_time", System::DateTime::Now().ToString());
  Vendors::ProductAnalytics::LogEvent(name, System::PropertiesToJson(properties), false);
}

}  // namespace

LevelAnalytics& LevelAnalytics::Current() { return Hub(); }
void LevelAnalytics::Set(LevelAnalytics hub) { Hub() = std::move(hub); }

void LevelAnalytics::Add(Properties& properties, const std::string& key, System::Object value) {
  if (!properties.try_emplace(key, std::move(value)).second)
    Engine::Debug::LogWarning("[ LevelAnalytics ] property added twice, the first value is kept: " + key);
}

void LevelAnalytics::LogEvent(const std::string& name, Properties properties) {
  if (Hub().logEventWithinSession) {
    Hub().logEventWithinSession(name, std::move(properties));
    return;
  }
  ToSink(name, std::move(properties));
}

void LevelAnalytics::LogBooster(Properties properties) {
  if (Hub().logBoosterEvent) {
    Hub().logBoosterEvent(std::move(properties));
    return;
  }
  ToSink("Booster_Used", std::move(properties));
}

void LevelAnalytics::LogUA(const std::string& name, const Properties& properties) {
  if (Hub().logUAEvent) Hub().logUAEvent(name, properties);
}

void LevelAnalytics::LogLevelLoad(double seconds, int32_t level) {
  if (Hub().logLevelLoadEvent) Hub().logLevelLoadEvent(seconds, level);
}

void LevelAnalytics::AddCreatedPowerTiles(Properties& properties) {
  if (Hub().addCreatedPowerTiles) Hub().addCreatedPowerTiles(properties);
}

}  // namespace Harrowind::TQV::MatchThree
