/*
 * Runs a shop button's command when a touch is released on the current button and that button is
 * on this manager's layer.
 */
#include "store/ShopUI.h"

#include "platform/engine/GameObject.h"
#include "session/hub/GameData.h"

namespace Harrowind::TQV {

void ShopUI::TouchUp(Engine::Vector2 inputPos) {
  SpriteButton* hit = HitObject(inputPos);
  if (hit != nullptr && hit == currentButton.get() && hit->ButtonLayer == ButtonLayer) {
    hit->ButtonUp();
    if (auto* shopButton = hit->GetComponent<ShopUIButton>()) ExecuteCommand(shopButton->Command);
  }
  // Reached on a miss too, so each release ends the press.
  TouchCancel();
}

void ShopUI::ExecuteCommand(EShopButtons command) {
  if (command != EShopButtons::BackToMap) return;
  if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform("WorldMap");
}

}  // namespace Harrowind::TQV
