#pragma once
// Test support: collects the board's log lines while it lives and restores the previous sink.
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardLog.h"

namespace Harrowind::TQV::MatchThree {

class BoardLogCapture {
 public:
  BoardLogCapture()
      : previous_(BoardLog::SetSink([this](BoardLog::Level, std::string_view text) { lines.emplace_back(text); })) {}
  ~BoardLogCapture() { BoardLog::SetSink(std::move(previous_)); }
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
  BoardLog::Sink previous_;
};

}  // namespace Harrowind::TQV::MatchThree
