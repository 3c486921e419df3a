#pragma once
// Where level play hands its analytics events. The application points the hub at the analytics
// services; without one the events go straight to the product-analytics client (its JSON-lines
// file), and nothing leaves while kid-safe mode is on.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/system/Object.h"

namespace Harrowind::TQV::MatchThree {

struct LevelAnalytics {
  using Properties = std::map<std::string, System::Object>;

  std::function<void(const std::string& name, Properties properties)> logEventWithinSession;
  // The same map again as "Booster_Used".
  std::function<void(Properties properties)> logBoosterEvent;
  std::function<void(const std::string& name, const Properties& properties)> logUAEvent;
  // The in-house service's level loading time.
  std::function<void(double seconds, int32_t level)> logLevelLoadEvent;
  // The power tiles made in the level, one key per analytics name.
  std::function<void(Properties& properties)> addCreatedPowerTiles;

  static LevelAnalytics& Current();
  static void Set(LevelAnalytics hub);

  // A key is added once: a second add keeps the first value and logs the key.
  static void Add(Properties& properties, const std::string& key, System::Object value);

  static void LogEvent(const std::string& name, Properties properties);
  static void LogBooster(Properties properties);
  static void LogUA(const std::string& name, const Properties& properties);
  static void LogLevelLoad(double seconds, int32_t level);
  static void AddCreatedPowerTiles(Properties& properties);
};

}  // namespace Harrowind::TQV::MatchThree
