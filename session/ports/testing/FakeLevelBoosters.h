#pragma once
// Test support: a running level that records the prize wheel's grants; each fly-in lands at once.
#include <string>
#include <utility>
#include <vector>

#include "session/ports/LevelBoostersPort.h"

namespace Ports::Testing {

class FakeLevelBoosters : public NullLevelBoosters {
 public:
  void ToggleHudDim(bool top, bool bottom) override { dims.emplace_back(top, bottom); }
  void CreateMovesAdding(int32_t count, const std::string& id, std::function<void()> landed) override {
    flights.emplace_back(count, id);
    if (landed) landed();
  }
  void AddSpinMoves(int32_t moves) override { addedMoves += moves; }
  void WheelBoosterAdded(int32_t, const std::string& name, int32_t uses) override { shown.emplace_back(name, uses); }

  std::vector<std::pair<bool, bool>> dims;
  std::vector<std::pair<int32_t, std::string>> flights;
  int32_t addedMoves = 0;
  std::vector<std::pair<std::string, int32_t>> shown;
};

}  // namespace Ports::Testing
