#pragma once
// The HUD's answer to the tutorials: the booster panel's buttons and the level panel of the HUD
// in the scene; without them each request does nothing.
#include "session/ports/TutorialHudPort.h"

namespace Harrowind::TQV {

class TutorialHudService : public ITutorialHud {
 public:
  void PressBooster(BoosterType type) override;
  bool ShowBoosterFree(BoosterType type, bool free) override;
  void HideBoosterTipClose() override;
  void EnableLevelPanel(bool enabled) override;
};

}  // namespace Harrowind::TQV
