#pragma once
// Test support: collects the engine's log lines (the board logs through Engine::Debug) while it
// lives, keeping the console quiet meanwhile.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"

namespace Harrowind::TQV::MatchThree {

class BoardLogCapture {
 public:
  BoardLogCapture() {
    Engine::Debug::SetConsoleOutput(false);
    token_ = Engine::Application::logMessageReceived.Add(
        [this](const std::string& message, const std::string&, Engine::LogType) { lines.push_back(message); });
  }
  ~BoardLogCapture() {
    Engine::Application::logMessageReceived.Remove(token_);
    Engine::Debug::SetConsoleOutput(true);
  }
  BoardLogCapture(const BoardLogCapture&) = delete;
  BoardLogCapture& operator=(const BoardLogCapture&) = delete;

  bool Contains(std::string_view part) const {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }

  std::vector<std::string> lines;

 private:
  System::Event<const std::string&, const std::string&, Engine::LogType>::Token token_ = 0;
};

}  // namespace Harrowind::TQV::MatchThree
