// The shop as the gallery's fresh offline account answers it, opened by a tap on the menu's shop
// button: nothing canned, nothing filled in, what a new offline player gets. On the first levels
// that is the beginner's short list, all of it at once; once past them, the player's segment layout
// with its more button.
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ScrollRect.h"
#include "store/StorePopup.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/SegmentShopDetails.h"

namespace Dwimbles::Gallery {

namespace {

Engine::Routine OpenShop(GalleryStage& stage) {
  Engine::GameObject* button = Engine::GameObject::Find("ShopButton");
  GalleryStage::Press(button != nullptr ? button->GetComponent<Engine::Button>() : nullptr);
  co_await stage.Until([] { return GalleryStage::TopPopupIs("StorePopup"); }, "the shop from the menu's shop button");
  co_await stage.Seconds(1.0f);
}

// The levels after which the beginner's short list gives way to the segment layout.
int32_t BeginnerLevels() {
  const auto shop = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::SegmentShopDetails>();
  return shop ? shop->FTUEStoreLevelMax : 0;
}

}  // namespace

void AddNewPlayerScreens(GalleryScreens& screens) {
  screens.Add({"new_player_shop", "A new offline player's shop, opened by the menu's shop button: the beginner's list, no more button",
               GalleryPlace::Menu, [](GalleryStage& stage) -> Engine::Routine { co_await OpenShop(stage); }});
  screens.Add({"new_player_shop_more", "A new offline player past the beginner's levels: the shop after its more button, at the list's end",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Past the last level of the beginner's list: the segment layout takes over.
                 GalleryStage::PlayAsPast(BeginnerLevels());
                 co_await OpenShop(stage);
                 Harrowind::TQV::StorePopup* shop = GalleryStage::Showing<Harrowind::TQV::StorePopup>();
                 // The button a player sees; pressed only when it shows, as a finger would.
                 if (shop != nullptr && shop->moreButton && shop->moreButton->gameObject()->activeInHierarchy())
                   GalleryStage::Press(shop->moreButton.get());
                 co_await stage.Seconds(1.0f);
                 // The list's end, which the first page never reaches: the larger packs and remove ads.
                 if (auto* scroll = shop != nullptr ? shop->gameObject()->GetComponentInChildren<Engine::ScrollRect>() : nullptr)
                   scroll->SetVerticalNormalizedPosition(0.0f);
                 co_await stage.Seconds(0.5f);
               },
               GalleryStage::RestoreProgress});
}

}  // namespace Dwimbles::Gallery
