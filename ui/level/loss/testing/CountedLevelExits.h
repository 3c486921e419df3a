#pragma once
// Test support: level play as the level's screens read it, with the loss screens' exits counted
// instead of taken.
#include <vector>

#include "ui/level/start/testing/ScreenLevelPlay.h"

namespace Harrowind::TQV::Testing {

class CountedLevelExits : public ScreenLevelPlay {
 public:
  void LevelFailure() override { ++failures; }
  void TryAgain() override { ++retries; }
  void ReturnToMap(ExitGame how) override { exits.push_back(how); }
  int failures = 0;
  int retries = 0;
  std::vector<ExitGame> exits;
};

}  // namespace Harrowind::TQV::Testing
