/*
 * Looks the popup manager up afresh on each call and keeps no pointer to it between calls.
 */
#include "ui/level/hud/HudPopups.h"

#include "session/hub/GameManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

UISystem::UIPopupManager* HudPopups() {
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) return app->popupManager.get();
  return UISystem::UIPopupManager::Instance();
}

}  // namespace Harrowind::TQV
