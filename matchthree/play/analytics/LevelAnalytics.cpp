/*
 * Stores analytics properties in a map and reports a repeated key as a warning rather than an
 * error.
 */
#include "matchthree/play/analytics/LevelAnalytics.h"

#include <utility>

#include "platform/engine/Debug.h"

namespace Harrowind::TQV::MatchThree::LevelAnalytics {

void Add(Properties& properties, const std::string& key, System::Object value) {
  // try_emplace leaves an existing entry untouched and returns false in second.
  if (!properties.try_emplace(key, std::move(value)).second)
    Engine::Debug::LogWarning("[ LevelAnalytics ] property added twice, the first value is kept: " + key);
}

}  // namespace Harrowind::TQV::MatchThree::LevelAnalytics
