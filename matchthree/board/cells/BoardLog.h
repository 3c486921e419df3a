#pragma once
// The board's log lines: each goes to the installed sink, by default the engine's log (Debug), and
// tests install their own to read what was logged.
#include <functional>
#include <string>
#include <string_view>

namespace Harrowind::TQV::MatchThree::BoardLog {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

// Installs a sink and returns the previous one; an empty sink restores the default.
Sink SetSink(Sink sink);

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

}  // namespace Harrowind::TQV::MatchThree::BoardLog
