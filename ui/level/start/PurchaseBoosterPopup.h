#pragma once
// Buys one booster item with coins through the backend catalogue. Opened by the pre-level booster
// slots when a booster has none left and by the in-level HUD; after a purchase it writes
// "Purchase" 1 and "BoosterBought" (the pre-level slot + 1, 0 for other boosters) into its bundle
// and closes, calling "OnClose" with the bundle.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/BoosterInfo.h"
#include "ui/framework/popups/AnimatorClosedPopup.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace PlayFab::ClientModels {
struct CatalogItem;
}

namespace Harrowind::TQV {

class PurchaseBoosterPopup : public AnimatorClosedPopup {
 public:
  PurchaseBoosterPopup() : AnimatorClosedPopup(-1.0f, true) {}

  Engine::Ref<Engine::Button> buyButton;
  Engine::Ref<Engine::Text> titleText, descriptionText, costText, usageCostText, coinsText;
  Engine::Ref<Engine::Button> moreCoinsButton;
  Engine::Ref<Engine::Image> icon;
  std::shared_ptr<SpritesContainer> boosterSprites;

  BoosterInfo::BoosterType boosterType() const { return _boosterType; }
  void SetBoosterType(BoosterInfo::BoosterType value);

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override;

  void InitializePopup();
  void OnBuyClick();
  void BuyBooster(BoosterInfo::BoosterType type);
  void BoosterUseAmplitudeEvent(BoosterInfo::BoosterType type);
  // The level-start slot of the sold booster plus 1; 0 for the others.
  int32_t ConvertToArray() const;
  void OnCoinsButtonClick();
  void DestroyPanel() override;

 private:
  const PlayFab::ClientModels::CatalogItem* CatalogItem() const;

  BoosterInfo::BoosterType _boosterType = BoosterInfo::BoosterType::Eldermoss;
};

}  // namespace Harrowind::TQV
