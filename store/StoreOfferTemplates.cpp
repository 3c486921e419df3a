/*
 * Builds the store's popups, tiles, alerts and the magic pot widget as object trees in code, and
 * registers the popup and tile builders as templates by name. A popup builder starts from a common
 * frame, adds the popup's component to the frame's root, creates the child pictures and texts, and
 * stores them in the component's fields. Texts with fixed wording are bound to a text id with an
 * English fallback, while texts filled at run time stay empty. Builders for non-popup parts often
 * keep the root inactive until the fields are set.
 */
#include "store/StoreOfferTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/ui/Slider.h"
#include "store/CoinCouponScreens.h"
#include "store/MagicPotHandler.h"
#include "store/MagicPotPopups.h"
#include "store/PurchaseTemplates.h"
#include "store/SalePopups.h"
#include "store/SalesAlerts.h"
#include "store/StoreTemplateParts.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace StoreOfferTemplates {

namespace {

using Engine::Vector2;
using Harrowind::TQV::MenuTexts;
using KTZ::TQV::MagicPot::MagicPotState;
using StoreTemplateParts::Countdown;
using StoreTemplateParts::Dark;
using StoreTemplateParts::Fit;
using StoreTemplateParts::Light;
using UISystem::BuildBox;
using UISystem::BuildButton;
using UISystem::BuildLabel;
using UISystem::BuildPicture;

constexpr Vector2 kPotPopupSize{1020.0f, 1240.0f};
constexpr Vector2 kFillPopupSize{760.0f, 700.0f};
constexpr Vector2 kHintSize{860.0f, 700.0f};
constexpr Vector2 kPotSize{320.0f, 320.0f};
constexpr Vector2 kBarSize{760.0f, 44.0f};
constexpr Vector2 kTileSize{960.0f, 300.0f};
// The fill stages, from empty to full, by the share of the capacity they start at.
constexpr std::pair<const char*, float> kStages[] = {{"magicpot_empty", 0.0f}, {"magicpot_half", 0.34f}, {"magicpot_full", 0.75f}};

// The pictures lie on top of each other at one place and size, and the popup gets them with their
// thresholds to choose from. A share of 0.5 belongs to the half-full stage, since it lies between
// 0.34 and 0.75.
std::vector<MagicPotState> Stages(Engine::Transform* parent, Vector2 at, Vector2 size) {
  std::vector<MagicPotState> states;
  for (const auto& [sprite, threshold] : kStages) {
    Engine::Image* image = BuildPicture(parent, sprite, sprite, at, size);
    // A mere picture must not catch touches meant for controls; the same holds for the other
    // decorations that switch this off.
    image->raycastTarget = false;
    states.push_back({threshold, image});
  }
  return states;
}

Engine::Text* Label(Engine::Transform* parent, const char* name, Vector2 at, Vector2 size, int32_t font) {
  return Fit(Dark(BuildLabel(parent, name, at, size, font)));
}

// The popup on the frame's root with the frame's content, close button and animator (the field
// the popup keeps it in).
template <class Popup, class AnimatorField>
Popup* Attach(const UISystem::PopupFrame& frame, AnimatorField animator) {
  // The component goes on the frame's root, the object that the builders return, so whoever
  // creates the popup finds it there.
  auto* popup = frame.root->AddComponent<Popup>();
  popup->content = frame.content;
  popup->closeButton = frame.closeButton;
  // A pointer to member, because the classes name the field differently: `_animator` in the magic
  // pot popups, `animator` in the coupon ones. A class without a matching field fails to compile.
  popup->*animator = frame.animator;
  return popup;
}

}  // namespace

Engine::GameObject* BuildMagicPotPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("MagicPotPopup", kPotPopupSize);
  auto* popup = Attach<KTZ::TQV::MagicPot::MagicPotPopup>(frame, &KTZ::TQV::MagicPot::MagicPotPopup::_animator);
  // Attach leaves the back button's behaviour alone, so a popup that should close on it has to say
  // so itself.
  popup->BackButtonType = UISystem::EBackButtonType::CloseOk;
  MenuTexts::Bind(frame.root, frame.title, "id_store_magicpot", "Magic Pot");
  popup->_magicPotStates = Stages(frame.panel, {0.0f, 300.0f}, kPotSize);
  // Not bound like the title: the popup receives both the text and its id and fills it in itself.
  popup->_description = Label(frame.panel, "Description", {0.0f, 90.0f}, {880.0f, 110.0f}, 38);
  popup->_descriptionLocId = "id_magicpot_description";

  // The bar: its fill area spans the bar, so the marker's offset is a share of its width.
  Engine::RectTransform* bar = BuildBox(frame.panel, "ProgressBar", {0.0f, -90.0f}, kBarSize);
  UISystem::Sliced(bar->gameObject(), "loading_bar_back")->raycastTarget = false;
  auto* slider = bar->gameObject()->AddComponent<Engine::Slider>();
  Engine::RectTransform* area = BuildBox(bar, "FillArea", {0.0f, 0.0f}, kBarSize);
  // With the pivot on the left edge, the position below places that edge. Half of the 760 wide bar
  // is 380, so the area runs from -380 to 380 and covers the bar exactly; with a centred pivot it
  // would hang out to the left.
  area->SetPivot({0.0f, 0.5f});
  area->SetAnchoredPosition({-kBarSize.x / 2, 0.0f});
  // Has no size of its own; the slider takes it over as its fill.
  Engine::RectTransform* fill = BuildBox(area, "Fill", {0.0f, 0.0f}, {0.0f, 0.0f});
  UISystem::Sliced(fill->gameObject(), "loading_bar_fill")->raycastTarget = false;
  slider->fillRect = fill;
  // The bar displays progress, so the player must not be able to drag it.
  slider->SetInteractable(false);
  popup->_progressBar = slider;
  Engine::Image* handle = BuildPicture(area, "Handle", "reward_coins_1", {0.0f, 0.0f}, {70.0f, 70.0f});
  handle->raycastTarget = false;
  // The same object is handed out twice: its rectangle to the slider, which moves it, and its game
  // object to the popup.
  slider->handleRect = handle->GetComponent<Engine::RectTransform>();
  popup->_sliderHandle = handle->gameObject();
  popup->_sliderVisibilityValueMinMax = {0.02f, 0.98f};
  popup->_currentValue = Light(BuildLabel(bar, "Current", {0.0f, 0.0f}, {200.0f, 44.0f}, 32));

  Engine::RectTransform* marker = BuildBox(area, "ThresholdMarker", {0.0f, 0.0f}, {10.0f, 80.0f});
  // Both anchors sit at the left middle of the area, so the marker's x is a distance from the
  // bar's left end: a threshold at half the capacity stands at 0.5 * 760 = 380.
  marker->SetAnchorMin({0.0f, 0.5f});
  marker->SetAnchorMax({0.0f, 0.5f});
  UISystem::Sliced(marker->gameObject(), "loading_bar_back")->raycastTarget = false;
  popup->_thresholdMarker = marker;
  // The value, the lock and the discount are children of the marker, so moving the marker moves
  // all three along.
  popup->_thresholdValue = Label(marker, "Value", {0.0f, 76.0f}, {160.0f, 50.0f}, 36);
  // An object of its own, so that the lock can be shown or hidden without touching the value
  // beside it.
  Engine::Image* lock = BuildPicture(marker, "Lock", "hud_lock", {-70.0f, 76.0f}, {44.0f, 44.0f});
  popup->_thresholdMarkerLockState = lock->gameObject();
  // The two discounts stand under their marks, narrow enough not to meet in any language.
  Engine::RectTransform* thresholdBadge = BuildBox(marker, "Discount", {0.0f, -74.0f}, {170.0f, 44.0f});
  popup->_thresholdDiscount = Label(thresholdBadge, "Text", {0.0f, 0.0f}, {170.0f, 44.0f}, 28);

  // Stands at the bar's right end, x = 380 from its middle, and stays there, since it is a child
  // of the bar and not of the marker.
  popup->_maxValue = Label(bar, "Max", {kBarSize.x / 2, 76.0f}, {160.0f, 50.0f}, 36);
  // As wide as the threshold's badge, 170, so the two stay apart as long as the marker is at least
  // 170 short of the bar's end, that is up to 590 of 760.
  Engine::RectTransform* maxBadge = BuildBox(bar, "MaxDiscount", {kBarSize.x / 2, -74.0f}, {170.0f, 44.0f});
  popup->_maxValueDiscount = Label(maxBadge, "Text", {0.0f, 0.0f}, {170.0f, 44.0f}, 28);

  // Started without activating: the panel stands shown and its banner follows the count.
  popup->_timerPanel = Countdown(frame.panel, {0.0f, -260.0f});
  popup->_timerPanel->gameObject()->SetActive(true);
  Engine::Text* caption = nullptr;
  // Created with an empty text; the caption comes back through the last argument, so that it can
  // be styled and then bound to its text id.
  popup->_buyButton = BuildButton(frame.panel, "BuyButton", "popup_button_yes", {0.0f, -420.0f}, {420.0f, 130.0f}, "", &caption);
  Fit(Light(caption));
  MenuTexts::Bind(frame.root, caption, "id_magicpot_buy", "Buy");
  // The frame's top left corner, 90 in from both edges: x = -510 + 90 = -420 and y = 620 - 90 =
  // 530.
  popup->_infoButton = BuildButton(frame.panel, "InfoButton", "header_plus", {-kPotPopupSize.x / 2 + 90.0f, kPotPopupSize.y / 2 - 90.0f},
                                   {90.0f, 90.0f}, "");
  // Siblings are drawn in order, so the last one lies on top and gets touches first. This has to
  // follow the creation of the other parts, as a later child would come after it.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildMagicPotFillPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("MagicPotFillPopup", kFillPopupSize);
  // The popup receives the close button although it is switched off below. It is hidden and not
  // destroyed, so the field keeps pointing at a live object.
  auto* popup = Attach<KTZ::TQV::MagicPot::MagicPotFillPopup>(frame, &KTZ::TQV::MagicPot::MagicPotFillPopup::_animator);
  MenuTexts::Bind(frame.root, frame.title, "id_store_magicpot", "Magic Pot");
  popup->_magicPotStates = Stages(frame.panel, {0.0f, 20.0f}, {360.0f, 360.0f});
  // Below the pot: the count rises over it, clear of the title.
  popup->_showCountPosition = BuildBox(frame.panel, "ShowCount", {0.0f, -200.0f}, {10.0f, 10.0f});
  // It closes by itself; no close button to wait for.
  frame.closeButton->gameObject()->SetActive(false);
  return frame.root;
}

Engine::GameObject* BuildHowToPlayPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("HowToPlayPopup", kHintSize);
  // AttachPopup takes the back button's behaviour as an argument, unlike the local Attach, which
  // needs a separate line for it.
  auto* popup = UISystem::AttachPopup<KTZ::TQV::HowToPlayPopup>(frame, UISystem::EBackButtonType::CloseOk);
  popup->title = frame.title;
  MenuTexts::Bind(frame.root, frame.title, "id_magicpot_howto_title", "How to Play");
  // The picture and the description hang under this one box, so a single switch shows or hides the
  // whole explanation.
  Engine::RectTransform* panel = BuildBox(frame.panel, "MagicPotPanel", {0.0f, -20.0f}, {760.0f, 560.0f});
  BuildPicture(panel, "Pot", "magicpot_full", {0.0f, 130.0f}, {240.0f, 240.0f})->raycastTarget = false;
  popup->_magicPotDescription = Label(panel, "Description", {0.0f, -140.0f}, {740.0f, 240.0f}, 36);
  popup->_magicPotDescriptionLocId = "id_magicpot_howto";
  popup->_magicPotPanel = panel->gameObject();
  // Starts hidden: until the object in `_magicPotPanel` is activated, the popup shows little more
  // than its title.
  panel->gameObject()->SetActive(false);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildCoinsCouponHintPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("CoinsCouponHintPopup", kHintSize);
  auto* popup = Attach<CoinsCouponHintPopup>(frame, &CoinsCouponHintPopup::animator);
  popup->BackButtonType = UISystem::EBackButtonType::CloseOk;
  MenuTexts::Bind(frame.root, frame.title, "id_coupon_title", "Double Coins");
  BuildPicture(frame.panel, "Coins", "reward_coins_5", {0.0f, 110.0f}, {240.0f, 240.0f})->raycastTarget = false;
  // Left empty and unbound; the popup writes the message.
  popup->hintMessage = Label(frame.panel, "Hint", {0.0f, -150.0f}, {760.0f, 160.0f}, 38);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildCoinsCouponRewardPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("CoinsCouponRewardPopup", kHintSize);
  auto* popup = Attach<CoinsCouponRewardPopup>(frame, &CoinsCouponRewardPopup::animator);
  MenuTexts::Bind(frame.root, frame.title, "id_coupon_reward_title", "Coupon Bonus!");
  Engine::Text* line = Label(frame.panel, "Line", {0.0f, 170.0f}, {760.0f, 80.0f}, 40);
  MenuTexts::Bind(frame.root, line, "id_coupon_reward_line", "Your coins once more:");
  BuildPicture(frame.panel, "Coins", "reward_coins_6", {0.0f, -10.0f}, {240.0f, 240.0f})->raycastTarget = false;
  // Holds the amount, which is not known when the popup is built, so it gets neither wording nor a
  // text id.
  popup->earnedCoinsText = Label(frame.panel, "Earned", {0.0f, -200.0f}, {500.0f, 90.0f}, 64);
  // The grant closes it.
  frame.closeButton->gameObject()->SetActive(false);
  return frame.root;
}

Engine::GameObject* BuildCoinCouponView() {
  Engine::RectTransform* root = Engine::CreateUiObject("CoinCouponView");
  root->SetSizeDelta(kTileSize);
  // Inactive while it is put together, so that the component does not start up before
  // `claimButton` and `timerText` are set. The root is switched on again as the last step, and
  // that order must stay.
  root->gameObject()->SetActive(false);
  auto* tile = root->gameObject()->AddComponent<CoinCouponView>();
  UISystem::Sliced(root->gameObject(), "popup_item_frame")->raycastTarget = false;
  BuildPicture(root, "Picture", "reward_coins_5", {-kTileSize.x / 2 + 150.0f, 0.0f}, {200.0f, 200.0f})->raycastTarget = false;
  Engine::Text* title = Fit(Light(BuildLabel(root, "Title", {60.0f, 80.0f}, {560.0f, 70.0f}, 48)));
  MenuTexts::Bind(root->gameObject(), title, "id_coupon_title", "Double Coins");
  // Kept above the claim button's top edge.
  Engine::Text* line = Fit(Light(BuildLabel(root, "Line", {60.0f, 14.0f}, {560.0f, 52.0f}, 30)));
  MenuTexts::Bind(root->gameObject(), line, "id_coupon_line", "Claim it: your next coin pack gives twice the coins!");
  Engine::Text* caption = nullptr;
  // The button's top edge is at -80 + 50 = -30, while the line above ends at 14 - 26 = -12, which
  // leaves 18 between them. A taller button or a lower line uses that up quickly.
  tile->claimButton =
      BuildButton(root, "ClaimButton", "popup_button_yes", {kTileSize.x / 2 - 170.0f, -80.0f}, {280.0f, 100.0f}, "", &caption);
  Fit(Light(caption));
  MenuTexts::Bind(root->gameObject(), caption, "id_coupon_claim", "Claim");
  // Runs from -200 to 80 across, clear of the claim button, whose left edge is at 310 - 140 = 170.
  Engine::RectTransform* banner = BuildBox(root, "Timer", {-60.0f, -90.0f}, {280.0f, 60.0f});
  UISystem::Sliced(banner->gameObject(), "levelstart_timer")->raycastTarget = false;
  tile->timerText = Light(BuildLabel(banner, "Time", {0.0f, 0.0f}, {256.0f, 52.0f}, 34));
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

KTZ::TQV::MagicPot::MagicPotHandler* BuildMagicPotWidget(Engine::Transform* parent, Vector2 offset) {
  Engine::RectTransform* root = BuildBox(parent, "WidgetMagicPot", offset, {200.0f, 230.0f});
  // Kept inactive while the component's fields are filled, and not switched on again in this
  // function.
  root->gameObject()->SetActive(false);
  auto* widget = root->gameObject()->AddComponent<KTZ::TQV::MagicPot::WidgetMagicPot>();
  Engine::Button* button = BuildButton(root, "Button", "magicpot_full", {0.0f, 30.0f}, {170.0f, 170.0f}, "");
  widget->_button = button;
  // The icon is the button's own picture, so changing the icon's sprite changes the button itself.
  widget->_icon = button->GetComponent<Engine::Image>();
  widget->_timerPanel = Countdown(root, {0.0f, -80.0f});
  // The countdown as wide as the widget, so that it stays on the screen by the right edge.
  widget->_timerPanel->GetComponent<Engine::RectTransform>()->SetSizeDelta({190.0f, 52.0f});
  // The panel's inner parts are found by name, so renaming them in Countdown would leave them at
  // their old width without an error. The time is 14 narrower than the banner, 7 on either side.
  if (Engine::Transform* banner = widget->_timerPanel->transform()->Find("Banner")) {
    banner->gameObject()->GetComponent<Engine::RectTransform>()->SetSizeDelta({190.0f, 52.0f});
    if (Engine::Transform* time = banner->Find("Time")) time->gameObject()->GetComponent<Engine::RectTransform>()->SetSizeDelta({176.0f, 48.0f});
  }
  widget->_timerPanel->gameObject()->SetActive(true);
  // Flat to nothing in width and height: besides being activated, the widget has to be scaled up
  // before it can be seen.
  root->SetLocalScale({0.0f, 0.0f, 1.0f});
  // The handler lives beside the widget and outlives its hiding.
  Engine::RectTransform* holder = BuildBox(parent, "MagicPotHandler", offset, {1.0f, 1.0f});
  // Placed on a holder of its own because an inactive object takes its components down with it: on
  // the widget's root, the handler would stop whenever the widget was hidden.
  auto* handler = holder->gameObject()->AddComponent<KTZ::TQV::MagicPot::MagicPotHandler>();
  handler->_widgetMagicPot = widget;
  handler->_coinsRewardId = CoinsRewardId;
  // The caller gets the handler, not the widget, which is reached through `_widgetMagicPot`.
  return handler;
}

Engine::GameObject* BuildStarterPackMultiPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("StarterPackMultiPopup", {1020.0f, 1040.0f});
  auto* popup = UISystem::AttachPopup<Harrowind::TQV::StarterPackMultiPopup>(frame, UISystem::EBackButtonType::CloseOk);
  MenuTexts::Bind(frame.root, frame.title, "id_dodididu_word_22", "Starter Pack");
  // The title goes into the popup's list as well as being bound to a fallback, so the popup can
  // replace the wording.
  popup->titleTextList.emplace_back(frame.title);
  // The view is a copy of a template, so PurchaseTemplates must have registered it before this
  // builder runs.
  Engine::GameObject* view = Engine::Object::Instantiate(PurchaseTemplates::BundleRegularViewTemplate, frame.panel);
  view->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 40.0f});
  // The popup holds a list of views, but this layout provides a single one; offers beyond the
  // first have no view to go into.
  popup->bundleViews.emplace_back(view->GetComponent<BundleRegularView>());
  popup->timerPanel = Countdown(frame.panel, {0.0f, -420.0f});
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildStarterPackPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("StarterPackPopup", {1020.0f, 900.0f});
  auto* popup = UISystem::AttachPopup<Harrowind::TQV::StarterPackPopup>(frame, UISystem::EBackButtonType::CloseOk);
  MenuTexts::Bind(frame.root, frame.title, "id_dodididu_word_22", "Starter Pack");
  Engine::GameObject* view = Engine::Object::Instantiate(PurchaseTemplates::BundleRegularViewTemplate, frame.panel);
  view->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, -20.0f});
  // This class keeps one view in a plain field, not a list, and gets no countdown, so the frame is
  // lower than the multi-offer one.
  popup->bundleView = view->GetComponent<BundleRegularView>();
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

namespace {

// The sale's countdown with its caption above it.
Harrowind::TQV::UI::TimerPanel* SaleCountdown(Engine::GameObject* root, Engine::Transform* panel, float y) {
  // `y` is the middle of the countdown and the caption stands 62 above it: for -380 the caption is
  // at -318.
  Engine::Text* caption = Fit(Dark(BuildLabel(panel, "EndsIn", {0.0f, y + 62.0f}, {700.0f, 56.0f}, 36)));
  MenuTexts::Bind(root, caption, "id_sale_ends_in", "Ends in");
  return Countdown(panel, {0.0f, y});
}

}  // namespace

namespace {

// The sale popups' one look: the title, the sale's picture top left, one bundle view and the
// countdown under it.
constexpr Vector2 kSalePopupSize{1020.0f, 1120.0f};

// Fills just the fields that the base class has. The view and the countdown are returned, because
// the fields for them belong to the derived classes and the caller has to store them.
std::pair<BundleRegularView*, Harrowind::TQV::UI::TimerPanel*> FillSaleFrame(const UISystem::PopupFrame& frame,
                                                                            Harrowind::TQV::OfferPopupBase* popup,
                                                                            const char* titleId, const char* title,
                                                                            const char* picture) {
  popup->content = frame.content;
  popup->closeButton = frame.closeButton;
  popup->baseAnimator = frame.animator;
  popup->BackButtonType = UISystem::EBackButtonType::CloseOk;
  MenuTexts::Bind(frame.root, frame.title, titleId, title);
  BuildPicture(frame.panel, "SalePicture", picture, {-kSalePopupSize.x / 2 + 110.0f, kSalePopupSize.y / 2 - 110.0f}, {140.0f, 140.0f});
  Engine::GameObject* view = Engine::Object::Instantiate(PurchaseTemplates::BundleRegularViewTemplate, frame.panel);
  view->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 80.0f});
  Harrowind::TQV::UI::TimerPanel* countdown = SaleCountdown(frame.root, frame.panel, -380.0f);
  frame.closeButton->transform()->SetAsLastSibling();
  return {view->GetComponent<BundleRegularView>(), countdown};
}

}  // namespace

// The weekend sale's three offers stacked, each card at a smaller scale, the countdown below.
constexpr Vector2 kWeekendPopupSize{1020.0f, 1600.0f};
constexpr float kWeekendViewScale = 0.64f;
// Places the three cards at 430, 50 and -330. Positions are in the panel's units and are not
// shrunk by the cards' own scale, so changing the scale alone alters the gaps, not the positions.
constexpr float kWeekendViewTop = 430.0f;
constexpr float kWeekendViewStep = 380.0f;
constexpr int kWeekendOffers = 3;

Engine::GameObject* BuildWeekendSalePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("WeekendSalePopup", kWeekendPopupSize);
  auto* popup = UISystem::AttachPopup<Harrowind::TQV::WeekendSalePopup>(frame, UISystem::EBackButtonType::CloseOk);
  MenuTexts::Bind(frame.root, frame.title, "id_weekend_sale_title", "Weekend Sale");
  BuildPicture(frame.panel, "SalePicture", "event_badge_sale", {-kWeekendPopupSize.x / 2 + 110.0f, kWeekendPopupSize.y / 2 - 110.0f},
               {140.0f, 140.0f});
  for (int i = 0; i < kWeekendOffers; ++i) {
    Engine::GameObject* view = Engine::Object::Instantiate(PurchaseTemplates::BundleRegularViewTemplate, frame.panel);
    auto* rect = view->GetComponent<Engine::RectTransform>();
    rect->SetAnchoredPosition({0.0f, kWeekendViewTop - kWeekendViewStep * static_cast<float>(i)});
    rect->SetLocalScale({kWeekendViewScale, kWeekendViewScale, 1.0f});
    // Shown once an offer fills it.
    view->SetActive(false);
    // Added while still hidden, so the list's order matches the cards from top to bottom whether
    // or not they get an offer.
    popup->bundleViews.emplace_back(view->GetComponent<BundleRegularView>());
  }
  // One step below the last card and 60 back up: 430 - 1140 + 60 = -650, with the caption at -588.
  // The panel's lower edge is at -800.
  popup->timerPanel = SaleCountdown(frame.root, frame.panel, kWeekendViewTop - kWeekendViewStep * kWeekendOffers + 60.0f);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// The table is built at the first call and lives until the program ends, so the returned reference
// stays valid. An entry's class name serves as template name, frame name and key for
// AddThemeClass, so all three change together.
const std::vector<SaleThemeLook>& SaleThemeLooks() {
  static const std::vector<SaleThemeLook> looks = {
      {"FeatureSalePopup", "event_badge_sale", {0.82f, 0.19f, 0.43f}},
      {"ChristmasSalePopup", "event_badge_christmas", {0.75f, 0.11f, 0.16f}},
      {"EasterSalePopup", "event_easter_egg", {0.55f, 0.78f, 0.35f}},
      {"HalloweenSalePopup", "event_badge_halloween", {0.93f, 0.47f, 0.09f}},
      {"MothersDaySalePopup", "sale_theme_mothersday", {0.93f, 0.55f, 0.72f}},
      {"NewYearsSalePopup", "sale_theme_newyears", {0.16f, 0.22f, 0.50f}},
      {"SpookySalePopup", "sale_theme_spooky", {0.38f, 0.22f, 0.55f}},
      {"ThanksgivingSalePopup", "sale_theme_thanksgiving", {0.66f, 0.36f, 0.13f}},
      {"ValentinesDaySalePopup", "sale_theme_valentines", {0.86f, 0.13f, 0.29f}},
  };
  return looks;
}

namespace {

// The conversion to the base pointer makes the compiler check that the class really is a feature
// sale popup.
template <typename Popup>
Harrowind::TQV::FeatureSalePopup* AddFeatureSale(Engine::GameObject* root) {
  return root->AddComponent<Popup>();
}

// Turns the name from the theme table into a C++ type, which needs one branch per class. A name
// without a branch quietly becomes the plain FeatureSalePopup, so a new theme needs a line here as
// well as a row in the table.
Harrowind::TQV::FeatureSalePopup* AddThemeClass(Engine::GameObject* root, const std::string& popupClass) {
  using namespace Harrowind::TQV;
  if (popupClass == "ChristmasSalePopup") return AddFeatureSale<ChristmasSalePopup>(root);
  if (popupClass == "EasterSalePopup") return AddFeatureSale<EasterSalePopup>(root);
  if (popupClass == "HalloweenSalePopup") return AddFeatureSale<HalloweenSalePopup>(root);
  if (popupClass == "MothersDaySalePopup") return AddFeatureSale<MothersDaySalePopup>(root);
  if (popupClass == "NewYearsSalePopup") return AddFeatureSale<NewYearsSalePopup>(root);
  if (popupClass == "SpookySalePopup") return AddFeatureSale<SpookySalePopup>(root);
  if (popupClass == "ThanksgivingSalePopup") return AddFeatureSale<ThanksgivingSalePopup>(root);
  if (popupClass == "ValentinesDaySalePopup") return AddFeatureSale<ValentinesDaySalePopup>(root);
  return AddFeatureSale<FeatureSalePopup>(root);
}

}  // namespace

Engine::GameObject* BuildFeatureSalePopup(const SaleThemeLook& look) {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame(look.popupClass, kSalePopupSize);
  // The component comes first, because FillSaleFrame writes into its base-class fields.
  Harrowind::TQV::FeatureSalePopup* popup = AddThemeClass(frame.root, look.popupClass);
  // The theme's colour on the title banner; the sale's own title is written over the fallback.
  if (frame.banner != nullptr)
    if (auto* image = frame.banner->GetComponent<Engine::Image>()) image->color = look.tint;
  const auto [view, countdown] = FillSaleFrame(frame, popup, "id_featured_sale_title", "Special Sale", look.picture);
  popup->titleTextList.emplace_back(frame.title);
  // One view for one offer, kept in the list that the popup class shares with layouts of several
  // offers.
  popup->bundleViews.emplace_back(view);
  popup->timerPanel = countdown;
  return frame.root;
}

namespace {

// A round alert button with its countdown under it.
Engine::RectTransform* Alert(Engine::Transform* parent, const char* name, Vector2 at, const char* picture, Engine::Button** button,
                             Engine::Text** time) {
  // The box is returned as the alert's container; the button and the time text go out through the
  // two pointers, which must not be null.
  Engine::RectTransform* box = BuildBox(parent, name, at, {200.0f, 210.0f});
  *button = BuildButton(box, "Button", picture, {0.0f, 25.0f}, {160.0f, 160.0f}, "");
  Engine::RectTransform* banner = BuildBox(box, "Timer", {0.0f, -75.0f}, {200.0f, 56.0f});
  UISystem::Sliced(banner->gameObject(), "levelstart_timer")->raycastTarget = false;
  *time = Light(BuildLabel(banner, "Time", {0.0f, 0.0f}, {186.0f, 50.0f}, 30));
  // Starts hidden, so that an alert without a running offer does not flash up before its container
  // is switched on.
  box->gameObject()->SetActive(false);
  return box;
}

Engine::GameObject* BuildFeatureSaleTimer() {
  Engine::RectTransform* root = Engine::CreateUiObject("FeatureSaleTimer");
  root->SetSizeDelta({200.0f, 210.0f});
  // Switched off until the button and the timer panel are in place, then on again at the end, for
  // the same reason as in the coupon tile.
  root->gameObject()->SetActive(false);
  auto* timer = root->gameObject()->AddComponent<Harrowind::TQV::FeatureSaleTimer>();
  timer->button = BuildButton(root, "Button", "event_badge_sale", {0.0f, 25.0f}, {160.0f, 160.0f}, "");
  Harrowind::TQV::UI::TimerPanel* panel = Countdown(root, {0.0f, -75.0f});
  // Brought to the size of the banner in Alert, so that this timer looks like the other alerts.
  panel->GetComponent<Engine::RectTransform>()->SetSizeDelta({200.0f, 56.0f});
  timer->timerPanel = panel;
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

}  // namespace

Harrowind::TQV::SalesAlertController* BuildSalesAlerts(Engine::Transform* parent, Vector2 offset) {
  Engine::RectTransform* root = BuildBox(parent, "SalesAlerts", offset, {210.0f, 440.0f});
  auto* alerts = root->gameObject()->AddComponent<Harrowind::TQV::SalesAlertController>();
  // Both Alert calls fill the same two variables, so each result has to be copied into the
  // controller before the next call overwrites it.
  Engine::Button* button = nullptr;
  Engine::Text* time = nullptr;
  alerts->StarterPackContainer = Alert(root, "StarterPack", {0.0f, 110.0f}, "Block_ChestBox", &button, &time)->gameObject();
  alerts->StarterPackButton = button;
  alerts->StarterPackTimerText = time;
  // The two alerts, each 210 high, sit at 110 and -110, which leaves 10 between them inside the
  // 440 high root.
  alerts->SalesContainer = Alert(root, "Sale", {0.0f, -110.0f}, "event_badge_sale", &button, &time)->gameObject();
  alerts->SalesButton = button;
  alerts->SalesTimerText = time;
  // An empty place for feature sale timers at the same spot and size as the plain sale alert, so
  // the two cover each other if both are shown.
  Engine::RectTransform* featured = BuildBox(root, "FeaturedSales", {0.0f, -110.0f}, {200.0f, 210.0f});
  alerts->FeaturedSalesTimerContainer = featured->gameObject();
  return alerts;
}

void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "StarterPackMultiPopup", BuildStarterPackMultiPopup);
  UISystem::PopupTemplates::Add(group, "StarterPackPopup", BuildStarterPackPopup);
  UISystem::PopupTemplates::Add(group, "WeekendSalePopup", BuildWeekendSalePopup);
  // The lambda copies the look, so the builder does not depend on the loop variable when the popup
  // is created later.
  for (const SaleThemeLook& look : SaleThemeLooks())
    UISystem::PopupTemplates::Add(group, look.popupClass, [look] { return BuildFeatureSalePopup(look); });
  // Checked first, so that calling Register again does not register this template a second time;
  // the coupon tile below is guarded alike.
  if (!Engine::Templates::Has(FeatureSaleTimerTemplate)) Engine::Templates::Register(FeatureSaleTimerTemplate, BuildFeatureSaleTimer);
  UISystem::PopupTemplates::Add(group, "MagicPotPopup", BuildMagicPotPopup);
  UISystem::PopupTemplates::Add(group, "MagicPotFillPopup", BuildMagicPotFillPopup);
  UISystem::PopupTemplates::Add(group, "HowToPlayPopup", BuildHowToPlayPopup);
  UISystem::PopupTemplates::Add(group, "CoinsCouponHintPopup", BuildCoinsCouponHintPopup);
  UISystem::PopupTemplates::Add(group, "CoinsCouponRewardPopup", BuildCoinsCouponRewardPopup);
  if (!Engine::Templates::Has(CoinCouponViewTemplate)) Engine::Templates::Register(CoinCouponViewTemplate, BuildCoinCouponView);
}

}  // namespace StoreOfferTemplates
