#pragma once
// Level play's analytics properties, built key by key before they go to the analytics port.
#include <string>

#include "platform/system/Object.h"
#include "session/ports/AnalyticsPort.h"

namespace Harrowind::TQV::MatchThree::LevelAnalytics {

using Properties = Ports::IAnalytics::Properties;

// A key is added once: a second add keeps the first value and logs the key.
void Add(Properties& properties, const std::string& key, System::Object value);

}  // namespace Harrowind::TQV::MatchThree::LevelAnalytics
