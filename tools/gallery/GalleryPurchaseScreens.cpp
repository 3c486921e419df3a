// The purchase popups and the store's item views: a bundle tile with its slots, price and struck
// previous price beside a coin pack with the coupon doubling it, the processing popup, and the
// success and failure results.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "store/IAPCommonView.h"
#include "store/PurchasePopups.h"
#include "store/PurchaseTemplates.h"
#include "store/StoreManager.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "store/OfferPopups.h"
#include "store/StorePopup.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Dwimbles::Gallery {

namespace {

// Shows the shop, its offers and the results of a purchase, mostly by opening the game's own
// popups with prepared arguments. The shop entries first move the player's progress ahead and give
// it back afterwards. One screen opens no popup: it builds a board on its own canvas and fills it
// with two item views. That board is kept in a function-local static reference, written when it is
// built and emptied when the screen is left, so building and leaving must alternate. The coupon
// flag and the gold cart date are shared with the game as well, and the entries that set them also
// clear them.
Engine::Ref<Engine::GameObject>& Shown() {
  static Engine::Ref<Engine::GameObject> board;
  return board;
}

// Destroys the object before dropping the reference, since the reference is how this code finds
// the board. A second call finds it empty and destroys nothing. The coupon is switched off even
// when no board was built.
void Leave() {
  if (Shown()) Engine::Object::Destroy(Shown().get());
  Shown().reset();
  if (GameManager* app = GameManager::Instance()) app->CoinCoupon = false;
}

// A store page stand-in: the views on a panel above the menu.
Engine::RectTransform* Board() {
  Engine::RectTransform* root = Engine::CreateUiObject("GalleryStoreViews");
  // A canvas of its own with a high sorting order draws the board over the menu's lower ones.
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = 500;
  root->gameObject()->AddComponent<Engine::CanvasScaler>();
  Engine::RectTransform* panel = UISystem::BuildBox(root, "Panel", {0.0f, 0.0f}, {1040.0f, 1100.0f});
  UISystem::Sliced(panel->gameObject(), "popup_panel");
  // Keeps the root and not the panel, so that destroying it takes the canvas, the panel and the
  // views along. The panel is returned because the views are placed on it.
  Shown() = Engine::Ref<Engine::GameObject>(root->gameObject());
  return panel;
}

// Puts a bundle tile in the upper half of the board and a coin pack in the lower one. Without a
// store the panel stays empty, but the wait still runs.
Engine::Routine ShowItemViews(GalleryStage& stage) {
  GameData* hub = GameData::Instance();
  StoreManager* store = hub ? hub->StoreManager.get() : nullptr;
  Engine::RectTransform* panel = Board();
  if (store != nullptr) {
    auto* bundle = Engine::Object::Instantiate(PurchaseTemplates::BundleRegularViewTemplate)->GetComponent<BundleRegularView>();
    // Parented first and placed after, because the anchored position is measured against the
    // parent.
    bundle->transform()->SetParent(panel, false);
    static_cast<Engine::RectTransform*>(bundle->transform())->SetAnchoredPosition({0.0f, 240.0f});
    IAPCommonView::IAPCommonViewModel model;
    model.ItemId = "dwimbles.bundle.summer";
    model.SalePercent = 0.4f;
    model.BannerLocKey = "id_store_banner_bestvalue";
    if (const Bundle* contents = store->GetBundleByItemId(model.ItemId)) {
      Bundle shown = *contents;
      // Adds a booster to the items taken from the store's bundle, so that the tile has one more
      // slot to show. A bundle without an item list is shown as it is.
      if (shown.Items) shown.Items->push_back(BundleItem{"gallery.bombs", "AreaBombsBooster", 0, 7200});
      bundle->PopulateView(shown, model, false);
    }
    // The end lies 18,720 seconds ahead (5 * 3600 + 12 * 60). After the 2.5 seconds waited below,
    // the countdown stands at about 5 hours, 11 minutes and 57 seconds.
    bundle->SetEndDate(StoreManager::GetSalesNow().AddHours(5).AddMinutes(12));

    // Switched on before the coin pack is filled, so that its view is populated with the coupon in
    // force. Leave switches it off again.
    if (GameManager* app = GameManager::Instance()) app->CoinCoupon = true;
    auto* coins = Engine::Object::Instantiate(PurchaseTemplates::CoinPackViewTemplate)->GetComponent<CoinPackView>();
    coins->transform()->SetParent(panel, false);
    static_cast<Engine::RectTransform*>(coins->transform())->SetAnchoredPosition({0.0f, -300.0f});
    IAPCommonView::IAPCommonViewModel pack;
    pack.ItemId = "dwimbles.coins.2500";
    if (const Bundle* contents = store->GetBundleByItemId(pack.ItemId)) coins->PopulateView(*contents, pack, false);
  }
  co_await stage.Seconds(2.5f);
}

// The result popup's arguments as the purchase path builds them: a failure shows the reason's
// message alone, with no status line.
ArgBundle Result(bool completed) {
  using Harrowind::IAP::PurchaseFailureReason;
  const GameManager* app = GameManager::Instance();
  // Falls back to the id itself when there is no game manager or no string for it, so a missing
  // text would show as "id_ui_140".
  const auto text = [app](const char* id) { return app ? app->GetlocalizeString(id).value_or(id) : std::string(id); };
  ArgBundle args;
  args.PutBool("Completed", completed);
  args.PutString("Message", completed ? text("id_ui_140")
                                      : PurchaseProcessingPopup::GetPurchaseFailureMessage(PurchaseFailureReason::SignatureInvalid));
  args.PutString("YesText", text("id_ui_17"));
  // Left out on failure, so the popup gets no CoinIcon argument at all in that case.
  if (completed) args.PutString("CoinIcon", "Icon_Coins_4");
  return args;
}

// The shop of a player past the first levels' short list; the player's progress comes back after.
void AsAPlayerPastTheFirstLevels() { GalleryStage::PlayAsPast(12); }

// Serves each entry that calls PlayAsPast, whichever level it passed: 12 or 20.
void LeaveShop() { GalleryStage::RestoreProgress(); }

// Looks for T as a component on the topmost popup's game object. The result is null without a
// manager, without an open popup, or when that object has no T, so callers test it first.
template <typename T>
T* TopPopup() {
  UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
  UISystem::UIBasePopup* top = manager != nullptr ? manager->getTopMostPopup(false) : nullptr;
  return top != nullptr ? top->gameObject()->GetComponent<T>() : nullptr;
}

// Both one-time offer entries use these parameters, so the question about closing appears over the
// same offer.
ArgBundle Offer() {
  ArgBundle args;
  args.PutObject("ObjBundle", StoreManager::OneTimeOfferPopupParams{0, "off1"});
  return args;
}

}  // namespace

void AddPurchaseScreens(GalleryScreens& screens) {
  screens.Add({"store_first_page", "The shop over the menu: the first page of the player's layout and its more button",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Progress is moved before the shop opens, since the player's level decides
                 // between the short list and the full layout.
                 AsAPlayerPastTheFirstLevels();
                 co_await stage.OpenPopup("StorePopup");
               },
               LeaveShop});
  screens.Add({"store_all_offers", "The shop after more: every entry of the layout", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 AsAPlayerPastTheFirstLevels();
                 co_await stage.OpenPopup("StorePopup");
                 // Calls the button's handler directly, then leaves a second for the added entries
                 // to settle.
                 if (auto* popup = TopPopup<Harrowind::TQV::StorePopup>()) popup->OnMoreButtonClick();
                 co_await stage.Seconds(1.0f);
               },
               LeaveShop});
  screens.Add({"store_goldcart_banner", "The shop's last entries: the gold cart's banner counting down its running purchase",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 GalleryStage::PlayAsPast(20);
                 // Dated before the shop opens, so that the banner finds a running purchase to
                 // count down.
                 if (GameData* hub = GameData::Instance(); hub != nullptr && hub->StoreManager)
                   hub->StoreManager->GoldCartPurchaseDate = StoreManager::GetSalesNow().AddDays(-2);
                 co_await stage.OpenPopup("StorePopup");
                 if (auto* popup = TopPopup<Harrowind::TQV::StorePopup>()) {
                   // The remaining entries must be in the list before it scrolls: position 0 is
                   // the bottom, which would otherwise be the end of the first page.
                   popup->OnMoreButtonClick();
                   // The banner is the layout's last entry.
                   if (auto* scroll = popup->gameObject()->GetComponentInChildren<Engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(0.0f);
                 }
                 co_await stage.Seconds(1.0f);
               },
               [] {
                 // Two separate changes to undo: the player's progress, and the purchase date,
                 // which RestoreProgress is not relied on to clear.
                 LeaveShop();
                 GameData* hub = GameData::Instance();
                 if (hub != nullptr && hub->StoreManager) hub->StoreManager->GoldCartPurchaseDate.reset();
               }});
  screens.Add({"one_time_offer", "The one-time offer with its bundle while the close button waits", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("OneTimeOfferPopup", Offer()); }});
  screens.Add({"one_time_offer_confirm", "Closing the one-time offer asks whether to miss it", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("OneTimeOfferPopup", Offer());
                 // Gives the close button time to finish its wait before the question is raised.
                 co_await stage.Seconds(5.5f);
                 if (auto* popup = TopPopup<Harrowind::TQV::OneTimeOfferPopup>()) popup->ShowCloseConfirmPopup();
                 co_await stage.Seconds(1.0f);
               },
               [] {
                 // The question is no popup of the manager's: left, it stood over the later area screens.
                 for (MessageBox* box : Engine::Object::FindObjectsOfType<MessageBox>()) box->Quit(true);
               }});
  screens.Add({"out_of_coins", "Out of coins, with the way to the shop", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("OutofCoinsPopup"); }});
  screens.Add({"remove_ads", "The remove-ads offer", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("RemoveAdsPopup"); }});
  // Needs Leave as its cleanup, since the board belongs to no popup manager and would stay over
  // later screens.
  screens.Add({"store_item_views", "A bundle tile (slots, price, struck previous price, countdown) and a coin pack under the coupon",
               GalleryPlace::Menu, [](GalleryStage& stage) -> Engine::Routine { co_await ShowItemViews(stage); }, Leave});
  screens.Add({"purchase_processing", "The purchase waiting for the store's answer", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("PurchaseProcessingPopup"); }});
  screens.Add({"purchase_success", "A purchase granted: the coin picture and the thanks", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("PurchaseConfirmationPopup", Result(true));
               }});
  screens.Add({"purchase_failed", "A purchase whose receipt did not check: the player is told, in words", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Opens the same popup as purchase_success. Result(false) changes the message and
                 // drops the coin picture.
                 co_await stage.OpenPopup("PurchaseConfirmationPopup", Result(false));
               }});
}

}  // namespace Dwimbles::Gallery
