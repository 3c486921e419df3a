/*
 * Subscribes to the engine's log event for its own lifetime and stores each message with its
 * level, while console output is switched off.
 */
#pragma once
// Test support: collects the engine's log lines while it lives, so a test can check what was
// logged and at which level.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Application.h"

namespace Harrowind::Utilities::Testing {

class TestLogCapture {
 public:
  struct Line {
    std::string message;
    Engine::LogType type;
  };

  TestLogCapture() {
    Engine::Debug::SetConsoleOutput(false);
    token_ = Engine::Application::logMessageReceived.Add(
        [this](const std::string& message, const std::string&, Engine::LogType type) {
          lines.push_back({message, type});
        });
  }
  // The handler holds this object's address, so it has to be removed before the object goes.
  // Console output is then switched on, whatever it was before the capture.
  ~TestLogCapture() {
    Engine::Application::logMessageReceived.Remove(token_);
    Engine::Debug::SetConsoleOutput(true);
  }
  // A copy would share the token, and its destructor would remove the original's handler.
  TestLogCapture(const TestLogCapture&) = delete;
  TestLogCapture& operator=(const TestLogCapture&) = delete;

  // The whole message must match, not a part of it.
  bool Has(const std::string& message, Engine::LogType type) const {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Line& l) { return l.message == message && l.type == type; });
  }
  size_t Count(Engine::LogType type) const {
    return static_cast<size_t>(
        std::count_if(lines.begin(), lines.end(), [&](const Line& l) { return l.type == type; }));
  }

  std::vector<Line> lines;

 private:
  System::Event<const std::string&, const std::string&, Engine::LogType>::Token token_ = 0;
};

}  // namespace Harrowind::Utilities::Testing
