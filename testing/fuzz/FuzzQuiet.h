#pragma once
// A fuzz target feeds millions of inputs; the log line of every bad one would bury the report.
#include "platform/engine/Debug.h"

namespace Testing::Fuzz {

// Switches the console log off the first time a target runs.
inline void QuietConsole() {
  static const bool quiet = [] {
    Engine::Debug::SetConsoleOutput(false);
    return true;
  }();
  (void)quiet;
}

}  // namespace Testing::Fuzz
