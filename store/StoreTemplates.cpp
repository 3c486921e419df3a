/*
 * Builds the store's popups and tiles in code and registers the builders under their template
 * names. Each builder makes a root object, attaches the popup or tile component, adds the visible
 * parts and stores those the component needs in its fields. Captions are bound to a text id with
 * an English fallback. The store popup holds only the names of its tile templates, while the two
 * offer popups instantiate a bundle view as they are built, so that template has to be available
 * by then.
 */
#include "store/StoreTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "store/GoldCartBanner.h"
#include "store/NoAdsBanner.h"
#include "store/OfferPopups.h"
#include "store/PurchaseTemplates.h"
#include "store/StorePopup.h"
#include "store/StoreTemplateParts.h"
#include "store/StoreTiles.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace StoreTemplates {

namespace {

using Engine::Vector2;
using Harrowind::TQV::MenuTexts;
using UISystem::BuildBox;
using UISystem::BuildButton;
using UISystem::BuildLabel;
using UISystem::BuildPicture;

// Tiles have to fit the store's list, which is 40 narrower than the popup: 1020 - 40 = 980,
// against a tile width of 960.
constexpr Vector2 kStoreSize{1020.0f, 1680.0f};
constexpr Vector2 kTileSize{960.0f, 300.0f};
constexpr Vector2 kOfferSize{1020.0f, 1040.0f};
constexpr Vector2 kAnswerSize{360.0f, 120.0f};

using StoreTemplateParts::Countdown;
using StoreTemplateParts::Dark;
using StoreTemplateParts::Fit;
using StoreTemplateParts::Light;

// A banner tile: a frame, a picture on the left, a title and a line of text, a view button.
template <typename Tile>
Tile* BannerTile(const std::string& name, const std::string& picture, const std::string& titleId, const std::string& titleFallback,
                 const std::string& lineId, const std::string& lineFallback, const std::string& buttonId,
                 const std::string& buttonFallback) {
  // Tile can be any component with the fields banner, titleTextList, viewButton and timerPanel;
  // the four banner builders below differ only in that type, the picture and the texts.
  Engine::RectTransform* root = Engine::CreateUiObject(name);
  root->SetSizeDelta(kTileSize);
  // The root stays off until the fields are filled, so the tile never becomes active with its
  // button or timer still unset. It is switched on again just before the return.
  root->gameObject()->SetActive(false);
  auto* tile = root->gameObject()->AddComponent<Tile>();
  Engine::RectTransform* banner = BuildBox(root, "Banner", {0.0f, 0.0f}, kTileSize);
  UISystem::Sliced(banner->gameObject(), "popup_item_frame")->raycastTarget = false;
  tile->banner = banner->gameObject();
  // Offsets count from the tile's centre: -960 / 2 + 150 = -330, so the 200 wide picture ends at
  // -230. The title and line, 560 wide around 60, begin at -220 and just clear it.
  BuildPicture(banner, "Picture", picture, {-kTileSize.x / 2 + 150.0f, 0.0f}, {200.0f, 200.0f});
  Engine::Text* title = Fit(Light(BuildLabel(banner, "Title", {60.0f, 80.0f}, {560.0f, 70.0f}, 48)));
  MenuTexts::Bind(root->gameObject(), title, titleId, titleFallback);
  // The tile gets the title as a list entry, so code that changes the title can treat one or
  // several labels alike.
  tile->titleTextList.emplace_back(title);
  Engine::Text* line = Fit(Light(BuildLabel(banner, "Line", {60.0f, 0.0f}, {560.0f, 60.0f}, 32)));
  MenuTexts::Bind(root->gameObject(), line, lineId, lineFallback);
  Engine::Text* caption = nullptr;
  // The button is made with an empty label and hands its text back through caption, which is then
  // styled and bound to its text id. Its centre is at 480 - 170 = 310, so it covers 170 to 450.
  tile->viewButton = BuildButton(banner, "ViewButton", "popup_button_yes", {kTileSize.x / 2 - 170.0f, -80.0f}, {280.0f, 100.0f}, "",
                                 &caption);
  Fit(Light(caption));
  MenuTexts::Bind(root->gameObject(), caption, buttonId, buttonFallback);
  // Around -60 and 280 wide, the countdown ends at 80, left of the view button's edge at 170. It
  // starts hidden.
  tile->timerPanel = Countdown(banner, {-60.0f, -90.0f});
  root->gameObject()->SetActive(true);
  return tile;
}

Engine::GameObject* BuildFeatureSaleTile() {
  return BannerTile<StorePackFeatureSale>("StorePackFeatureSale", "event_badge_sale", "id_store_featured", "Featured Sale",
                                          "id_store_featured_line", "Big savings for a short time!", "id_store_view", "View")
      ->gameObject();
}

Engine::GameObject* BuildWeekendSaleTile() {
  return BannerTile<StorePackWeekendSale>("StorePackWeekendSale", "event_badge_sale", "id_store_weekend", "Weekend Sale",
                                          "id_store_weekend_line", "Special prices all weekend!", "id_store_view", "View")
      ->gameObject();
}

Engine::GameObject* BuildStarterPackTile() {
  return BannerTile<StorePackStarterPackSale>("StorePackStarterPackSale", "Block_ChestBox", "id_dodididu_word_22", "Starter Pack",
                                              "id_store_starter_line", "A welcome gift at a special price!", "id_store_view",
                                              "View")
      ->gameObject();
}

Engine::GameObject* BuildRemoveAdsTile() {
  return BannerTile<StorePackRemoveAds>("StorePackRemoveAds", "Icon_Heart", "id_ui_317", "Remove Ads", "id_store_removeads_line",
                                        "Play without interstitial ads!", "id_store_view", "View")
      ->gameObject();
}

// Built by hand, not with BannerTile, because this tile has no countdown and no title list. Its
// frame sits on the root itself, and banner is only a small badge, so hiding banner here leaves
// the rest of the tile in view.
Engine::GameObject* BuildAdWatchTile() {
  Engine::RectTransform* root = Engine::CreateUiObject("StorePackAdWatch");
  root->SetSizeDelta(kTileSize);
  // As with the banner tiles, off until both fields are set.
  root->gameObject()->SetActive(false);
  auto* tile = root->gameObject()->AddComponent<StorePackAdWatch>();
  UISystem::Sliced(root->gameObject(), "popup_item_frame")->raycastTarget = false;
  BuildPicture(root, "Picture", "reward_coins_2", {-kTileSize.x / 2 + 150.0f, 0.0f}, {200.0f, 200.0f});
  Engine::Text* title = Fit(Light(BuildLabel(root, "Title", {60.0f, 60.0f}, {560.0f, 120.0f}, 40)));
  MenuTexts::Bind(root->gameObject(), title, "id_store_watch_line", "Watch a video for a free reward!");
  Engine::Text* caption = nullptr;
  tile->adWatchButton = BuildButton(root, "WatchButton", "levelstart_watch_button", {kTileSize.x / 2 - 170.0f, -80.0f},
                                    {280.0f, 100.0f}, "", &caption);
  Fit(Light(caption));
  MenuTexts::Bind(root->gameObject(), caption, "id_levelstart_watch", "Watch");
  // A badge on the upper left corner: its centre is at (-360, 130), so with a height of 56 it
  // reaches 158, 8 above the tile's edge at 150.
  Engine::RectTransform* banner = BuildBox(root, "Banner", {-kTileSize.x / 2 + 120.0f, kTileSize.y / 2 - 20.0f}, {220.0f, 56.0f});
  UISystem::Sliced(banner->gameObject(), "levelstart_timer")->raycastTarget = false;
  tile->banner = banner->gameObject();
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

// Like the ad tile but with only a picture and a button. Of the component's fields, just the
// button is set here.
Engine::GameObject* BuildOfferwallTile() {
  Engine::RectTransform* root = Engine::CreateUiObject("StorePackOfferwall");
  root->SetSizeDelta(kTileSize);
  root->gameObject()->SetActive(false);
  auto* tile = root->gameObject()->AddComponent<StorePackOfferwall>();
  UISystem::Sliced(root->gameObject(), "popup_item_frame")->raycastTarget = false;
  BuildPicture(root, "Picture", "reward_coins_4", {-kTileSize.x / 2 + 150.0f, 0.0f}, {200.0f, 200.0f});
  Engine::Text* caption = nullptr;
  // The offerwall button goes into the field named adWatchButton, so code that reads that field
  // gets this button on this tile.
  tile->adWatchButton = BuildButton(root, "OfferwallButton", "popup_button_yes", {kTileSize.x / 2 - 170.0f, -80.0f},
                                    {280.0f, 100.0f}, "", &caption);
  Fit(Light(caption));
  MenuTexts::Bind(root->gameObject(), caption, "id_store_offerwall", "Free coins");
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

}  // namespace

// The popup is a frame with a scroll list in the middle, a sale timer above it and two buttons
// below. The list is left empty here; the popup gets its container and the template names to fill
// it with.
Engine::GameObject* BuildStorePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("StorePopup", kStoreSize);
  auto* popup = UISystem::AttachPopup<Harrowind::TQV::StorePopup>(frame, UISystem::EBackButtonType::CloseOk);
  MenuTexts::Bind(frame.root, frame.title, "id_ui_tab_shop", "Shop");

  // The heights depend on each other. The list is 1280 high around -10, so it covers -650 to 630;
  // the sale timer above begins at 635 and the More button below ends at -670. Change one and the
  // others have to be checked.
  Engine::RectTransform* list = BuildBox(frame.panel, "Items", {0.0f, -10.0f}, {kStoreSize.x - 40.0f, kStoreSize.y - 400.0f});
  const UISystem::ScrollList rows = UISystem::BuildVerticalScrollList(list, 24.0f);
  // Rows belong under the scroll list's content, not under the list box, or they would not scroll.
  popup->ItemContainer = rows.content;

  Engine::RectTransform* sale = BuildBox(frame.panel, "SaleTimerContainer", {0.0f, kStoreSize.y / 2 - 170.0f}, {420.0f, 70.0f});
  UISystem::Sliced(sale->gameObject(), "levelstart_timer")->raycastTarget = false;
  BuildPicture(sale, "Badge", "event_badge_sale", {-170.0f, 0.0f}, {80.0f, 80.0f});
  popup->saleTimerText = Light(BuildLabel(sale, "Time", {30.0f, 0.0f}, {320.0f, 56.0f}, 38));
  popup->saleTimerContainer = sale->gameObject();
  // Hidden until the popup has a sale to count down.
  sale->gameObject()->SetActive(false);

  Engine::Text* debug = Dark(BuildLabel(frame.panel, "DebugShopSegment", {0.0f, -kStoreSize.y / 2 + 40.0f}, {400.0f, 40.0f}, 24));
  popup->debugShopSegment = debug;
  // The segment label is for debugging and stays hidden unless something switches it on.
  debug->gameObject()->SetActive(false);

  Engine::Text* more = nullptr;
  popup->moreButton = BuildButton(frame.panel, "MoreButton", "popup_button_no", {0.0f, -kStoreSize.y / 2 + 110.0f}, {420.0f, 120.0f},
                                  "", &more);
  Fit(Light(more));
  MenuTexts::Bind(frame.root, more, "id_store_more", "More offers");
  // Beside it the promise that a purchase ends the interstitial ads; a tap explains it.
  Engine::Text* noAds = nullptr;
  // The badge shares the More button's height on the screen: its centre at -370 and width of 250
  // put its right edge at -245, 35 short of the More button's left edge at -210.
  Engine::Button* badge = BuildButton(frame.panel, "NoAdsBanner", "levelstart_timer", {-kStoreSize.x / 2 + 140.0f, -kStoreSize.y / 2 + 110.0f},
                                      {250.0f, 110.0f}, "", &noAds);
  Fit(Light(noAds));
  MenuTexts::Bind(frame.root, noAds, "id_store_noads_title", "NO ADS\nafter any purchase");
  // The component sits on the button's own object and gets text ids, not finished texts. The title
  // id is also the badge's caption, so a new wording for it changes both.
  auto* banner = badge->gameObject()->AddComponent<KTZ::TQV::Store::NoAdsBanner>();
  banner->_infoPopupTitleLocId = "id_store_noads_title";
  banner->_infoPopupMessageLocId = "id_store_noads_message";

  // These are template names, not built objects. Bundles, special offers, limited offers and the
  // starter pack share one view, so a change to that template shows in all four.
  popup->coinPackTemplate = PurchaseTemplates::CoinPackViewTemplate;
  popup->bundleTemplate = PurchaseTemplates::BundleRegularViewTemplate;
  popup->specialOfferTemplate = PurchaseTemplates::BundleRegularViewTemplate;
  popup->limitedOfferTemplate = PurchaseTemplates::BundleRegularViewTemplate;
  popup->starterPackTemplate = PurchaseTemplates::BundleRegularViewTemplate;
  popup->adWatchTemplate = StorePackAdWatchTemplate;
  popup->offerwallTemplate = StorePackOfferwallTemplate;
  popup->weekendSaleTemplate = StorePackWeekendSaleTemplate;
  popup->starterPackBannerTemplate = StorePackStarterPackSaleTemplate;
  popup->removeAdsBannerTemplate = StorePackRemoveAdsTemplate;
  popup->coinCouponTemplate = "Prefabs/CoinCouponView";
  popup->goldCartBannerTemplate = Harrowind::TQV::GoldCartBanner::Template;
  // Later siblings are drawn over earlier ones, so the close button goes last; a part added after
  // this call could cover it.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildOneTimeOfferPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("OneTimeOfferPopup", kOfferSize);
  auto* popup = UISystem::AttachPopup<Harrowind::TQV::OneTimeOfferPopup>(frame, UISystem::EBackButtonType::CloseOk);
  MenuTexts::Bind(frame.root, frame.title, "id_oneoffer_title", "One-Time Offer");
  // The bundle view is created straight under the panel, then moved 60 above the centre to leave
  // room for the message at -300 and the buy button at -410.
  Engine::GameObject* view = Engine::Object::Instantiate(PurchaseTemplates::BundleRegularViewTemplate, frame.panel);
  view->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 60.0f});
  popup->bundleView = view->GetComponent<BundleRegularView>();
  Engine::Text* line = Fit(Dark(BuildLabel(frame.panel, "Message", {0.0f, -300.0f}, {900.0f, 70.0f}, 38)));
  MenuTexts::Bind(frame.root, line, "id_oneoffer_message", "Only available now!");
  Engine::Text* caption = nullptr;
  popup->bigBuyButton = BuildButton(frame.panel, "BigBuyButton", "popup_button_yes", {0.0f, -410.0f}, {460.0f, 130.0f}, "", &caption);
  Fit(Light(caption));
  MenuTexts::Bind(frame.root, caption, "id_oneoffer_buy", "Get it now");
  // The spinner has to lie exactly where the close button is. An anchored position means the same
  // place only under the same parent, so the spinner moves to the button's parent first and takes
  // over the position after that.
  const Vector2 corner = frame.closeButton->GetComponent<Engine::RectTransform>()->anchoredPosition();
  Engine::Image* spinner = BuildPicture(frame.panel, "CloseButtonSpinner", "popup_spinner", {0.0f, 0.0f}, {90.0f, 90.0f});
  spinner->transform()->SetParent(frame.closeButton->transform()->parent(), false);
  spinner->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(corner);
  popup->closeButtonSpinner = spinner->gameObject();
  // Hidden from the start; the popup holds it in closeButtonSpinner to show it when needed.
  spinner->gameObject()->SetActive(false);
  // Also puts the close button above the spinner, which was added to the same parent.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildRemoveAdsPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("RemoveAdsPopup", kOfferSize);
  auto* popup = UISystem::AttachPopup<Harrowind::TQV::RemoveAdsPopup>(frame, UISystem::EBackButtonType::CloseOk);
  MenuTexts::Bind(frame.root, frame.title, "id_ui_317", "Remove Ads");
  // The frame's own title doubles as the popup's title entry, so a title set through the list
  // replaces the bound text.
  popup->titleTextList.emplace_back(frame.title);
  Engine::Text* line = Fit(Dark(BuildLabel(frame.panel, "Message", {0.0f, 300.0f}, {900.0f, 110.0f}, 38)));
  MenuTexts::Bind(frame.root, line, "id_removeads_message", "No interstitial ads will be shown while you play.");
  Engine::GameObject* view = Engine::Object::Instantiate(PurchaseTemplates::BundleRegularViewTemplate, frame.panel);
  view->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, -120.0f});
  // The popup takes a list of bundle views; this layout supplies exactly one.
  popup->bundleViews.emplace_back(view->GetComponent<BundleRegularView>());
  // Near the lower edge: the panel reaches down to -520 and the countdown covers -470 to -410. It
  // stays hidden until it is activated.
  popup->timerPanel = Countdown(frame.panel, {0.0f, -440.0f});
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// The only popup here with a size of its own, as it holds just a picture, a message and one
// button. The button at -250 is 120 high and ends at -310, inside the panel's lower edge at -380.
Engine::GameObject* BuildOutofCoinsPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("OutofCoinsPopup", {860.0f, 760.0f});
  auto* popup = UISystem::AttachPopup<Harrowind::TQV::OutofCoinsPopup>(frame, UISystem::EBackButtonType::CloseOk);
  MenuTexts::Bind(frame.root, frame.title, "id_outofcoins_title", "Not Enough Coins");
  BuildPicture(frame.panel, "Coins", "reward_coins_3", {0.0f, 110.0f}, {220.0f, 220.0f});
  Engine::Text* message = Fit(Dark(BuildLabel(frame.panel, "Message", {0.0f, -80.0f}, {740.0f, 130.0f}, 40)));
  MenuTexts::Bind(frame.root, message, "id_outofcoins_message", "You need more coins for this. Get more in the shop!");
  Engine::Text* caption = nullptr;
  popup->getMoreCoinsButton =
      BuildButton(frame.panel, "GetMoreCoinsButton", "popup_button_yes", {0.0f, -250.0f}, kAnswerSize, "", &caption);
  Fit(Light(caption));
  MenuTexts::Bind(frame.root, caption, "id_outofcoins_button", "Get Coins");
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// Popups go into the given group, tiles into the engine's global templates. Both get the build
// function, not a finished object.
void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "StorePopup", BuildStorePopup);
  UISystem::PopupTemplates::Add(group, "OneTimeOfferPopup", BuildOneTimeOfferPopup);
  UISystem::PopupTemplates::Add(group, "RemoveAdsPopup", BuildRemoveAdsPopup);
  UISystem::PopupTemplates::Add(group, "OutofCoinsPopup", BuildOutofCoinsPopup);
  const auto add = [](const char* name, Engine::GameObject* (*build)()) {
    // A name that is already registered keeps its first builder, so calling Register again does
    // not add the tiles twice.
    if (!Engine::Templates::Has(name)) Engine::Templates::Register(name, build);
  };
  add(StorePackFeatureSaleTemplate, BuildFeatureSaleTile);
  add(StorePackWeekendSaleTemplate, BuildWeekendSaleTile);
  add(StorePackStarterPackSaleTemplate, BuildStarterPackTile);
  add(StorePackRemoveAdsTemplate, BuildRemoveAdsTile);
  add(StorePackAdWatchTemplate, BuildAdWatchTile);
  add(StorePackOfferwallTemplate, BuildOfferwallTile);
}

}  // namespace StoreTemplates
