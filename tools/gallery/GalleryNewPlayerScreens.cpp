// The shop as the gallery's fresh offline account answers it, opened by a tap on the menu's shop
// button: nothing canned, nothing filled in, what a new offline player gets.
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "store/StorePopup.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Dwimbles::Gallery {

namespace {

Harrowind::TQV::StorePopup* Shop() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  UISystem::UIBasePopup* top = popups != nullptr ? popups->getTopMostPopup(false) : nullptr;
  return top != nullptr ? top->gameObject()->GetComponent<Harrowind::TQV::StorePopup>() : nullptr;
}

Engine::Routine OpenShop(GalleryStage& stage, bool more) {
  Engine::GameObject* button = Engine::GameObject::Find("ShopButton");
  GalleryStage::Press(button != nullptr ? button->GetComponent<Engine::Button>() : nullptr);
  co_await stage.Until([] { return GalleryStage::TopPopupIs("StorePopup"); }, "the shop from the menu's shop button");
  co_await stage.Seconds(1.0f);
  if (more) {
    if (Harrowind::TQV::StorePopup* shop = Shop()) shop->OnMoreButtonClick();
    co_await stage.Seconds(1.0f);
  }
}

}  // namespace

void AddNewPlayerScreens(GalleryScreens& screens) {
  screens.Add({"new_player_shop", "A new offline player's shop, opened by the menu's shop button", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenShop(stage, false); }});
  screens.Add({"new_player_shop_more", "A new offline player's shop after its more button", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenShop(stage, true); }});
}

}  // namespace Dwimbles::Gallery
