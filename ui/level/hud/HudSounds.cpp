/*
 * Finds the clip table and the popup manager anew at each call. A sound asked for without a
 * session or its clip table is silently dropped.
 */
#include "ui/level/hud/HudSounds.h"

#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

void PlayHudSound(EAudioClips clip) {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip, 0);
}

UISystem::UIPopupManager* HudPopups() {
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) return app->popupManager.get();
  return UISystem::UIPopupManager::Instance();
}

}  // namespace Harrowind::TQV
