/*
 * Passes each board log line with its level to one replaceable sink shared by the whole process,
 * which writes to the engine's log until SetSink installs another.
 */
#include "matchthree/board/cells/BoardLog.h"

#include <utility>

#include "platform/engine/Debug.h"

namespace Harrowind::TQV::MatchThree::BoardLog {

namespace {
void DefaultSink(Level level, std::string_view text) {
  switch (level) {
    case Level::Error:
      Engine::Debug::LogError(text);
      break;
    case Level::Warning:
      Engine::Debug::LogWarning(text);
      break;
    case Level::Info:
      Engine::Debug::Log(text);
      break;
  }
}

// Built on first use, so logging from another file's static initialiser finds a ready sink.
Sink& Current() {
  static Sink sink = DefaultSink;
  return sink;
}
}  // namespace

Sink SetSink(Sink sink) {
  Sink previous = std::move(Current());
  // An empty sink selects the default, so the log calls below have a target.
  Current() = sink ? std::move(sink) : Sink(DefaultSink);
  return previous;
}

void Log(std::string_view text) { Current()(Level::Info, text); }
void LogWarning(std::string_view text) { Current()(Level::Warning, text); }
void LogError(std::string_view text) { Current()(Level::Error, text); }

}  // namespace Harrowind::TQV::MatchThree::BoardLog
