/*
 * Builds the object trees of the purchase popups and store pack views in code and registers the
 * builders under template names. A builder makes a root, adds the component and then points the
 * component's fields at the parts it creates, so a part left unassigned here is one the component
 * cannot reach. Many parts that depend on the product or the outcome start hidden, for the
 * component to switch on. CommonView lays out what the two pack views share, and StoreSprites
 * supplies one picture container to the views, their slots and the confirmation popup.
 */
#include "store/PurchaseTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "store/BundleRewardPopup.h"
#include "store/IAPCommonView.h"
#include "store/PurchasePopups.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace PurchaseTemplates {

namespace {

using Engine::Vector2;
using UISystem::BuildBox;
using UISystem::BuildButton;
using UISystem::BuildLabel;
using UISystem::BuildPicture;
using Harrowind::TQV::MenuTexts;

constexpr Engine::Color kTextColor{0.2f, 0.2f, 0.2f};
constexpr Engine::Color kStrikeColor{0.75f, 0.12f, 0.12f};
constexpr Vector2 kPopupSize{860.0f, 820.0f};
constexpr Vector2 kAnswerSize{340.0f, 120.0f};

// The catalog is searched at once, not when the label is used, so the sprites must be in the
// catalog by the first call of StoreSprites.
void AddSprite(Harrowind::TQV::SpritesContainer& container, const std::string& label, const std::string& sprite) {
  container.sprites.push_back({label, Engine::SpriteCatalog::Find(sprite), {}});
}

// A struck-through value: its text with a red line across.
PriceStrikeThroughView* Strike(Engine::Transform* parent, const std::string& name, Vector2 offset, Vector2 size, int32_t fontSize) {
  Engine::RectTransform* box = BuildBox(parent, name, offset, size);
  auto* view = box->gameObject()->AddComponent<PriceStrikeThroughView>();
  Engine::Text* text = UISystem::BuildTintedLabel(box, "Text", {0.0f, 0.0f}, size, fontSize, Engine::Color{0.88f, 0.88f, 0.92f});
  view->priceText = text;
  // The line covers 60 percent of the box width whatever the text: 144 units for the 240 wide coin
  // amount, 168 for the 280 wide price.
  Engine::Image* line = BuildPicture(box, "Line", "menu_progress_fill", {0.0f, 0.0f}, {size.x * 0.6f, 4.0f});
  line->color = {kStrikeColor.r, kStrikeColor.g, kStrikeColor.b, 0.9f};
  // Starts hidden, as an item has no old value to strike until its view says so.
  box->gameObject()->SetActive(false);
  return view;
}

// Returns its argument so that it can wrap a BuildLabel call inside an assignment; the text must
// not be null.
Engine::Text* Dark(Engine::Text* text) {
  text->color = kTextColor;
  return text;
}

// The item views stand on a dark tile.
Engine::Text* Light(Engine::Text* text) {
  text->color = Engine::Color::white();
  return text;
}

// The parts both item views share: frame, coin picture and amount, price button, banner.
template <typename View>
View* CommonView(const std::string& name, Vector2 size, float priceY) {
  // Positions are measured from the middle of the view, so subtracting or adding half the size
  // anchors a part to an edge. For the 860 by 360 coin pack the coin picture lands at x = -430 +
  // 130 = -300 and the price button at x = 430 - 170 = 260; the wider bundle view gets -350 and
  // 310 from the same lines.
  Engine::RectTransform* root = Engine::CreateUiObject(name);
  root->SetSizeDelta(size);
  UISystem::Sliced(root->gameObject(), "popup_item_frame");
  auto* view = root->gameObject()->AddComponent<View>();
  view->coinSprites = StoreSprites();

  view->coinImage = BuildPicture(root, "CoinImage", "reward_coins_3", {-size.x / 2 + 130.0f, 30.0f}, {180.0f, 180.0f});
  view->CoinAmountText = Light(BuildLabel(root, "CoinAmount", {-size.x / 2 + 130.0f, -90.0f}, {240.0f, 60.0f}, 44));
  view->coinStrikeThrough = Strike(root, "CoinStrikeThrough", {-size.x / 2 + 130.0f, -140.0f}, {240.0f, 44.0f}, 34);

  Engine::RectTransform* priceBox = BuildBox(root, "PriceButtonContainer", {size.x / 2 - 170.0f, priceY}, {300.0f, 110.0f});
  Engine::Text* price = nullptr;
  // BuildButton creates the caption and hands it back through price, which is used on the next
  // line without a check. The caption is empty here because the price belongs to the product.
  view->buyButton = BuildButton(priceBox, "BuyButton", "popup_button_yes", {0.0f, 0.0f}, {280.0f, 100.0f}, "", &price);
  price->fontSize = 40;
  view->PriceText = price;
  // Sits 82 above the price button and follows priceY: at y = 42 in the coin pack (-40) and at y =
  // -88 in the bundle view (-170).
  view->priceStrikeThrough = Strike(root, "PriceStrikeThrough", {size.x / 2 - 170.0f, priceY + 82.0f}, {280.0f, 48.0f}, 36);

  Engine::RectTransform* banner = BuildBox(root, "Banner", {-size.x / 2 + 120.0f, size.y / 2 - 20.0f}, {220.0f, 56.0f});
  // The banner is decoration, so it must not catch touches meant for what lies beneath; the sale
  // timer does the same.
  UISystem::Sliced(banner->gameObject(), "levelstart_timer")->raycastTarget = false;
  Engine::Text* bannerText = UISystem::BuildTintedLabel(banner, "Text", {0.0f, 0.0f}, {200.0f, 48.0f}, 30, Engine::Color::white());
  // Best fit shrinks a long banner text to the box, and the maximum of 30 keeps a short one from
  // growing.
  bannerText->resizeTextForBestFit = true;
  bannerText->resizeTextMaxSize = 30;
  view->banner = banner->gameObject();
  view->bannerTextObject = bannerText;
  banner->gameObject()->SetActive(false);

  Engine::Image* coupon = BuildPicture(root, "CoinCoupon", "reward_glow", {-size.x / 2 + 130.0f, 30.0f}, {220.0f, 220.0f});
  // The glow has the same centre as the coin picture and is larger, 220 against 180. It is created
  // last, so it is moved to the front of the child list to be drawn behind the coins and not over
  // them.
  coupon->transform()->SetAsFirstSibling();
  view->coinCouponAnimation = coupon->gameObject();
  coupon->gameObject()->SetActive(false);
  return view;
}

// Makes one icon with an amount for the bundle view. It comes back hidden, so a slot appears only
// when something activates it; the hammer is just the picture it starts with.
StorePackItemView* Slot(Engine::Transform* parent, const std::string& name, Vector2 offset) {
  Engine::RectTransform* box = BuildBox(parent, name, offset, {110.0f, 140.0f});
  auto* slot = box->gameObject()->AddComponent<StorePackItemView>();
  slot->sprites = StoreSprites();
  slot->icon = BuildPicture(box, "Icon", "hud_icon_HammerBooster", {0.0f, 20.0f}, {96.0f, 96.0f});
  Engine::Text* amount = Light(BuildLabel(box, "Amount", {0.0f, -50.0f}, {120.0f, 40.0f}, 30));
  // The position in this list matters: "time" stands at index 7, and the empty names before it
  // hold the lower indexes.
  amount->spriteNames = {"", "", "", "", "", "", "", "time"};
  slot->amountText = amount;
  box->gameObject()->SetActive(false);
  return slot;
}

}  // namespace

// Built on the first call and then shared: every caller gets the same container, so a change made
// through one view is seen by all. Initialization of a static local runs once even if threads race
// for it.
std::shared_ptr<Harrowind::TQV::SpritesContainer> StoreSprites() {
  static const std::shared_ptr<Harrowind::TQV::SpritesContainer> sprites = [] {
    auto container = std::make_shared<Harrowind::TQV::SpritesContainer>();
    // Labels and pictures are numbered one apart: Icon_Coins_1 shows reward_coins_2, and
    // Icon_Coins_6 shows reward_coins_7.
    for (int i = 1; i <= 6; ++i) AddSprite(*container, "Icon_Coins_" + std::to_string(i), "reward_coins_" + std::to_string(i + 1));
    AddSprite(*container, "Icon_Bundle", "Block_ChestBox");
    // A holiday bundle carries its holiday's badge, as its sale does.
    AddSprite(*container, "Icon_Bundle_Christmas", "event_badge_christmas");
    AddSprite(*container, "Icon_Bundle_Valentines", "sale_theme_valentines");
    AddSprite(*container, "Icon_StarterPack", "Block_ChestBox");
    AddSprite(*container, "Icon_GoldCart", "event_goldcart");
    AddSprite(*container, "Icon_RemoveAds", "Icon_Heart");
    // The reward panel's container is attached by pointer and not copied entry by entry, so both
    // share its sprites.
    container->aliases.push_back(Harrowind::TQV::RewardPanelTemplates::RewardSprites());
    return container;
  }();
  return sprites;
}

Engine::GameObject* BuildPurchaseProcessingPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("PurchaseProcessingPopup", {760.0f, 560.0f});
  // Added directly, with content set by hand; the confirmation popup goes through AttachPopup
  // instead, which also gives it a back button type.
  auto* popup = frame.root->AddComponent<PurchaseProcessingPopup>();
  popup->content = frame.content;
  MenuTexts::Bind(frame.root, frame.title, "id_purchase_title", "Purchase");
  BuildPicture(frame.panel, "Spinner", "popup_spinner", {0.0f, 60.0f}, {160.0f, 160.0f});
  Engine::Text* info = Dark(BuildLabel(frame.panel, "Message", {0.0f, -110.0f}, {660.0f, 110.0f}, 42));
  MenuTexts::Bind(frame.root, info, "id_purchase_processing", "Processing your purchase…");
  // No way out while the store answers.
  frame.closeButton->gameObject()->SetActive(false);
  return frame.root;
}

Engine::GameObject* BuildPurchaseConfirmationPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("PurchaseConfirmationPopup", kPopupSize);
  // The popup can be left by the back button as well, with the CloseOk type, while the processing
  // popup is given no such type.
  auto* popup = UISystem::AttachPopup<PurchaseConfirmationPopup>(frame, UISystem::EBackButtonType::CloseOk);
  popup->iapSprites = StoreSprites();
  MenuTexts::Bind(frame.root, frame.title, "id_purchase_title", "Purchase");

  Engine::RectTransform* success = BuildBox(frame.panel, "SuccessContainer", {0.0f, 60.0f}, {760.0f, 480.0f});
  popup->successContainer = success->gameObject();
  popup->iapImage = BuildPicture(success, "IAPImage", "reward_coins_3", {0.0f, 110.0f}, {220.0f, 220.0f});
  popup->successInfo = Dark(BuildLabel(success, "Info", {0.0f, -120.0f}, {720.0f, 170.0f}, 44));

  // Takes the same place and size as the success container, so only one of the two may be active.
  // The template starts on the success side, and SetMessage sets both on each showing.
  Engine::RectTransform* fail = BuildBox(frame.panel, "FailContainer", {0.0f, 60.0f}, {760.0f, 480.0f});
  popup->failContainer = fail->gameObject();
  BuildPicture(fail, "FailImage", "Icon_HeartBroken", {0.0f, 130.0f}, {180.0f, 180.0f});
  popup->failInfo = Dark(BuildLabel(fail, "Info", {0.0f, -90.0f}, {720.0f, 220.0f}, 42));
  fail->gameObject()->SetActive(false);

  // Belongs to the panel and not to either container, so it can show with both outcomes. Its top
  // edge, -205 + 22 = -183, is just under the containers' lower edge at 60 - 240 = -180.
  popup->statusCodeText = Dark(BuildLabel(frame.panel, "StatusCode", {0.0f, -205.0f}, {720.0f, 44.0f}, 28));
  popup->statusCodeText->gameObject()->SetActive(false);

  Engine::RectTransform* yes = BuildBox(frame.panel, "YesButtonContainer", {0.0f, -300.0f}, kAnswerSize);
  popup->yesButtonContainer = yes->gameObject();
  // The caption is left empty here and filled by SetMessage from "YesText".
  Engine::Text* caption = nullptr;
  popup->YesButton = BuildButton(yes, "YesButton", "popup_button_yes", {0.0f, 0.0f}, kAnswerSize, "", &caption);
  popup->yesButtonText = caption;

  Engine::RectTransform* support = BuildBox(frame.panel, "SupportContainer", {0.0f, -420.0f}, {300.0f, 90.0f});
  popup->supportButtonContainer = support->gameObject();
  Engine::Text* supportLabel = nullptr;
  BuildButton(support, "SupportButton", "popup_button_no", {0.0f, 0.0f}, {300.0f, 90.0f}, "", &supportLabel);
  MenuTexts::Bind(frame.root, supportLabel, "id_settings_support", "Support");
  support->gameObject()->SetActive(false);
  // Moved to the end of the child list so that the parts added after the frame was built do not
  // cover it.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildCoinPackView() {
  auto* view = CommonView<CoinPackView>("CoinPackView", {860.0f, 360.0f}, -40.0f);
  return view->gameObject();
}

Engine::GameObject* BuildBundleRegularView() {
  constexpr Vector2 size{960.0f, 560.0f};
  auto* view = CommonView<BundleRegularView>("BundleRegularView", size, -170.0f);
  Engine::Transform* root = view->transform();
  // Below the corner banner, so a long title (Portuguese, French) never runs under it.
  view->TitleText = Light(BuildLabel(root, "Title", {0.0f, size.y / 2 - 82.0f}, {600.0f, 60.0f}, 48));
  view->bannerSpriteObject = BuildPicture(root, "BannerSprite", "Block_ChestBox", {size.x / 2 - 80.0f, size.y / 2 - 70.0f}, {100.0f, 100.0f});

  // Pre-level boosters on the upper row, in-level boosters below, unlimited lives at the end.
  for (int i = 0; i < 3; ++i)
    view->preLevelBoosterViews.push_back(Slot(root, "PreLevel" + std::to_string(i), {-120.0f + 125.0f * i, 110.0f}));
  for (int i = 0; i < 4; ++i)
    view->levelBoosterViews.push_back(Slot(root, "Level" + std::to_string(i), {-120.0f + 125.0f * i, -40.0f}));
  Engine::RectTransform* lives = BuildBox(root, "UnlimitedLivesContainer", {size.x / 2 - 170.0f, 110.0f}, {130.0f, 150.0f});
  view->unlimitedLivesContainer = lives->gameObject();
  view->unlimitedLivesView = Slot(lives, "UnlimitedLives", {0.0f, 0.0f});
  // Slot returns its object hidden; it is switched on here so that the container alone decides
  // whether unlimited lives show.
  view->unlimitedLivesView->gameObject()->SetActive(true);
  lives->gameObject()->SetActive(false);

  // Stands exactly where CommonView put the price button, at x = 310 and y = -170, so the two are
  // alternative faces of one place and should not show together.
  Engine::RectTransform* bought = BuildBox(root, "PurchasedView", {size.x / 2 - 170.0f, -170.0f}, {280.0f, 100.0f});
  UISystem::Sliced(bought->gameObject(), "popup_item_frame");
  Engine::Text* boughtText = Dark(BuildLabel(bought, "Text", {0.0f, 0.0f}, {260.0f, 80.0f}, 40));
  MenuTexts::Bind(root->gameObject(), boughtText, "id_store_bought", "Bought");
  view->purchasedView = bought->gameObject();
  // Reached through the button's parent, the box CommonView built around it. Putting another
  // object between the two would make this field point at the wrong one.
  view->priceButtonContainer = view->buyButton->transform()->parent()->gameObject();

  Engine::RectTransform* timer = BuildBox(root, "SaleTimerContainer", {0.0f, -200.0f}, {260.0f, 60.0f});
  UISystem::Sliced(timer->gameObject(), "levelstart_timer")->raycastTarget = false;
  Engine::Text* time = UISystem::BuildTintedLabel(timer, "Time", {0.0f, 0.0f}, {240.0f, 52.0f}, 34, Engine::Color::white());
  view->saleTimerContainer = timer->gameObject();
  view->saleTimerText = time;
  timer->gameObject()->SetActive(false);
  // Called last, once the fields above have been filled with their parts.
  view->ResetFaces();
  return view->gameObject();
}

// Hands over the builder functions and not finished objects. The two literal names repeat their
// class names, and OpenResult asks for the confirmation popup by its type name, so renaming a
// class means checking its entry here. The pack views are registered with Engine::Templates and do
// not go into the popup group.
void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "PurchaseProcessingPopup", BuildPurchaseProcessingPopup);
  UISystem::PopupTemplates::Add(group, "PurchaseConfirmationPopup", BuildPurchaseConfirmationPopup);
  UISystem::PopupTemplates::Add(group, BundleRewardPopup::TemplateName, BundleRewardPopup::BuildTemplate);
  Engine::Templates::Register(CoinPackViewTemplate, BuildCoinPackView);
  Engine::Templates::Register(BundleRegularViewTemplate, BuildBundleRegularView);
}

}  // namespace PurchaseTemplates
