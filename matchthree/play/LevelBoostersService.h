#pragma once
// Level play's answer to the prize wheel's grants: the running level and its HUD take them;
// without a running level or HUD each grant skips the level's side.
#include "session/ports/LevelBoostersPort.h"

namespace Harrowind::TQV::MatchThree {

class LevelBoostersService : public ILevelBoosters {
 public:
  void EnableLevelBoosters() override;
  void ToggleHudDim(bool top, bool bottom) override;
  void CreateMovesAdding(int32_t count, const std::string& id, std::function<void()> landed) override;
  void AddSpinMoves(int32_t moves) override;
  void WheelBoosterAdded(int32_t boosterType, const std::string& name, int32_t uses) override;
  std::string CurrentSkillMode() override;
};

}  // namespace Harrowind::TQV::MatchThree
