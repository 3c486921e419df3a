#pragma once
// The board's log is the engine's (Engine::Debug); these forwarders remain only for the work in
// progress that still calls them (mechanics/power, mechanics/difficulty). New code calls Debug.
#include <string_view>

#include "platform/engine/Debug.h"

namespace Harrowind::TQV::MatchThree::BoardLog {

inline void Log(std::string_view text) { Engine::Debug::Log(text); }
inline void LogWarning(std::string_view text) { Engine::Debug::LogWarning(text); }
inline void LogError(std::string_view text) { Engine::Debug::LogError(text); }

}  // namespace Harrowind::TQV::MatchThree::BoardLog
