#pragma once
// The running level as the prize wheel's grants reach it: its booster buttons, its HUD's dim and
// fly-ins, its moves and the skill score's mode. Level play answers; without a level
// (NullLevelBoosters) the grants skip the level's side.
#include <cstdint>
#include <functional>
#include <string>

#include "session/ports/Port.h"

class ILevelBoosters {
 public:
  static constexpr const char* kPortName = "LevelBoosters";
  virtual ~ILevelBoosters() = default;

  // The in-level booster buttons work again.
  virtual void EnableLevelBoosters() = 0;
  virtual void ToggleHudDim(bool top, bool bottom) = 0;
  // Flies "+count" into the moves counter ("Move") or the button of the named booster; `landed`
  // runs once it arrives (at once without a HUD).
  virtual void CreateMovesAdding(int32_t count, const std::string& id, std::function<void()> landed) = 0;
  // Adds the moves with the cause Spin, counts them as advert moves and asks the level to go on.
  virtual void AddSpinMoves(int32_t moves) = 0;
  // One booster of the type came from the wheel: counted, and its button shows the uses left.
  virtual void WheelBoosterAdded(int32_t boosterType, const std::string& name, int32_t uses) = 0;
  // The skill-score system's current mode.
  virtual std::string CurrentSkillMode() = 0;
};

class NullLevelBoosters : public ILevelBoosters {
 public:
  void EnableLevelBoosters() override {}
  void ToggleHudDim(bool, bool) override {}
  void CreateMovesAdding(int32_t, const std::string&, std::function<void()> landed) override {
    if (landed) landed();
  }
  void AddSpinMoves(int32_t) override {}
  void WheelBoosterAdded(int32_t, const std::string&, int32_t) override {}
  std::string CurrentSkillMode() override { return {}; }
};

namespace Ports {
inline ILevelBoosters& LevelBoosters() { return Port<ILevelBoosters>::Get(); }
}  // namespace Ports
