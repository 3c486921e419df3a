/*
 * Looks up the booster panel and the HUD at the time of each request and keeps no pointer between
 * calls, so a scene change needs no notice here.
 */
#include "ui/level/hud/TutorialHudService.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "ui/level/hud/BoosterPanel.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/hud/LevelHudPanel.h"
#include "ui/level/start/BoosterButton.h"

namespace Harrowind::TQV {

namespace {

BoosterButton* HudBooster(BoosterType type) {
  BoosterPanel* panel = BoosterPanel::Instance();
  return panel != nullptr ? panel->GetBooster(type) : nullptr;
}

}  // namespace

void TutorialHudService::PressBooster(BoosterType type) {
  BoosterButton* booster = HudBooster(type);
  // Goes through the button's own click event, so a tutorial press runs the same listeners as a
  // player's tap.
  if (booster != nullptr && booster->button) booster->button->onClick.Invoke();
}

bool TutorialHudService::ShowBoosterFree(BoosterType type, bool free) {
  BoosterButton* booster = HudBooster(type);
  // Tells the caller that no such button exists, so nothing was marked.
  if (booster == nullptr) return false;
  booster->SetIsFree(free);
  return true;
}

void TutorialHudService::HideBoosterTipClose() {
  BoosterPanel* panel = BoosterPanel::Instance();
  Engine::Button* close = panel != nullptr ? panel->boosterTipCloseBtn.get() : nullptr;
  if (close == nullptr) return;
  // The listeners are dropped for good, not just hidden: showing the button again would need them
  // added anew.
  close->onClick.RemoveAllListeners();
  close->gameObject()->SetActive(false);
}

void TutorialHudService::EnableLevelPanel(bool enabled) {
  if (GameHUDSF* hud = GameHUDSF::Instance())
    if (hud->levelHudPanel) hud->levelHudPanel->ToggleEnabled(enabled);
}

}  // namespace Harrowind::TQV
