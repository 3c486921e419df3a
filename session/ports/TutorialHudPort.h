#pragma once
// The in-level HUD as the tutorials drive it: its booster buttons, the booster tip's close button
// and the level panel. The level's screens answer it; a run without a HUD binds
// NullTutorialHud (no buttons to press).
#include "session/ports/Port.h"
#include "tuning/sheets/BoosterType.h"

class ITutorialHud {
 public:
  static constexpr const char* kPortName = "TutorialHud";
  virtual ~ITutorialHud() = default;

  // Clicks the booster's HUD button, as the player's tap would.
  virtual void PressBooster(Harrowind::TQV::BoosterType type) = 0;
  // Shows the booster's button as free or not; false when the HUD has no such button.
  virtual bool ShowBoosterFree(Harrowind::TQV::BoosterType type, bool free) = 0;
  // The booster tip can no longer be closed by its button.
  virtual void HideBoosterTipClose() = 0;
  // The level panel takes taps, or not while a tutorial speaks.
  virtual void EnableLevelPanel(bool enabled) = 0;
};

class NullTutorialHud : public ITutorialHud {
 public:
  void PressBooster(Harrowind::TQV::BoosterType) override {}
  bool ShowBoosterFree(Harrowind::TQV::BoosterType, bool) override { return false; }
  void HideBoosterTipClose() override {}
  void EnableLevelPanel(bool) override {}
};

namespace Ports {
inline ITutorialHud& TutorialHud() { return Port<ITutorialHud>::Get(); }
}  // namespace Ports
