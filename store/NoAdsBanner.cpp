/*
 * Wires the badge's button to a message box on enable, unwires it on disable, and polls the game
 * state each frame so that a remove-ads purchase made elsewhere still hides the badge. Hiding
 * deactivates the object, which runs OnDisable and so drops the tap listener.
 */
#include "store/NoAdsBanner.h"

#include "platform/engine/GameObject.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace KTZ::TQV::Store {

void NoAdsBanner::Awake() { m_button = Engine::Ref<Engine::Button>(GetComponent<Engine::Button>()); }

void NoAdsBanner::OnEnable() {
  if (m_button) m_button->onClick.AddListener([this] { OnClick(); });
}

void NoAdsBanner::OnDisable() {
  // Pairs with the add in OnEnable: without it, every hide and show would leave one more listener,
  // and a tap would open several boxes.
  if (m_button) m_button->onClick.RemoveAllListeners();
}

void NoAdsBanner::Update() {
  const GameManager* app = GameManager::Instance();
  if (app != nullptr && app->showRemoveAdSale == GameManager::RemoveAdSaleBought) gameObject()->SetActive(false);
}

void NoAdsBanner::OnClick() {
  using UISystem::PopupTemplates::Localized;
  Harrowind::TQV::MessageBoxHelper::RequestParams request;
  request.title = Localized(_infoPopupTitleLocId, "NO ADS\nafter any purchase");
  request.message = Localized(_infoPopupMessageLocId,
                              "No interstitial ads will be shown while you play. You can still choose to view ads for extra rewards!");
  Harrowind::TQV::MessageBoxHelper::Show(request);
}

void NoAdsBanner::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_button); }

}  // namespace KTZ::TQV::Store
