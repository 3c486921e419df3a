/*
 * Builds the object trees of the popup and the banner in code and registers both builders under
 * the names by which they are requested. The builders hand the parts to the public fields of
 * GoldCartPopup and GoldCartBanner, which later fill them and switch them on and off. Fixed
 * wording is bound here through MenuTexts with a text id and an English wording, while amounts and
 * texts that depend on the tuning are left empty for GoldCartPopup to write.
 */
#include "store/GoldCartTemplates.h"

#include "platform/engine/Object.h"
#include "platform/engine/Templates.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "store/GoldCartBanner.h"
#include "store/GoldCartPopup.h"
#include "store/PurchaseTemplates.h"
#include "store/StoreTemplateParts.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace GoldCartTemplates {

namespace {

using Engine::Vector2;
using Harrowind::TQV::MenuTexts;

constexpr Vector2 kPanel{1020.0f, 1500.0f};
constexpr Engine::Color kInk{0.29f, 0.2f, 0.12f};
constexpr Vector2 kCartOffset{0.0f, 470.0f};
constexpr Vector2 kCartSize{260.0f, 260.0f};
constexpr Vector2 kLineSize{900.0f, 70.0f};
constexpr Vector2 kCoinSize{70.0f, 70.0f};
constexpr int32_t kLineFont = 40;
constexpr int32_t kNumberFont = 56;

// Best fit shrinks the font when a translation or a large number is too long for the box.
Engine::Text* Line(Engine::Transform* parent, const char* name, Vector2 offset, Vector2 size, int32_t font) {
  Engine::Text* text = UISystem::BuildTintedLabel(parent, name, offset, size, font, kInk);
  text->resizeTextForBestFit = true;
  return text;
}

// A coin amount beside its coin picture.
Engine::Text* CoinAmount(Engine::Transform* parent, const char* name, Vector2 offset) {
  // The offset lies between the coin and the number: for the instant coins at x -240, the coin
  // goes to -360 and the number to -200.
  UISystem::BuildPicture(parent, std::string(name) + "Coin", "Icon_Coin", offset + Vector2{-120.0f, 0.0f}, kCoinSize);
  return Line(parent, name, offset + Vector2{40.0f, 0.0f}, {220.0f, 80.0f}, kNumberFont);
}

}  // namespace

Engine::GameObject* BuildGoldCartPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("GoldCartPopup", kPanel);
  auto* popup = UISystem::AttachPopup<Harrowind::TQV::GoldCartPopup>(frame, UISystem::EBackButtonType::CloseOk);
  MenuTexts::Bind(frame.root, frame.title, "id_ui_333", "Gold Cart");
  UISystem::BuildPicture(frame.panel, "Cart", "event_goldcart", kCartOffset, kCartSize);

  // Before purchase: what the cart pays and the bundle view that buys it.
  Engine::RectTransform* before = UISystem::BuildBox(frame.panel, "PrePurchaseContent", {0.0f, 0.0f}, kPanel);
  // This box is what the popup switches for the state before purchase. The builder sets no
  // prePurchaseUI and no prePurchaseAnimator, which GoldCartPopup tolerates because it tests each
  // reference before use.
  popup->prePurchaseContent = before->gameObject();
  popup->ObtainTotalRewardText = Line(before, "ObtainTotalReward", {0.0f, 300.0f}, kLineSize, kLineFont);
  popup->TotalCoinReardText = CoinAmount(before, "TotalCoins", {0.0f, 220.0f});
  popup->CoinsAcrossText = Line(before, "CoinsAcross", {0.0f, 140.0f}, kLineSize, kLineFont);
  Engine::Text* instantLabel = Line(before, "InstantLabel", {-240.0f, 50.0f}, {400.0f, 60.0f}, 34);
  MenuTexts::Bind(frame.root, instantLabel, "id_goldcart_instant", "Right away");
  popup->InstantCoinAmountText = CoinAmount(before, "InstantCoins", {-240.0f, -20.0f});
  Engine::Text* dailyLabel = Line(before, "DailyLabel", {240.0f, 50.0f}, {400.0f, 60.0f}, 34);
  MenuTexts::Bind(frame.root, dailyLabel, "id_goldcart_daily", "Every day");
  popup->DailyRewardCoinAmountText = CoinAmount(before, "DailyCoins", {240.0f, -20.0f});
  // As a child of the box for the offer, the view with its buy button disappears together with
  // that state.
  Engine::GameObject* view = Engine::Object::Instantiate(PurchaseTemplates::BundleRegularViewTemplate, before);
  view->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, -400.0f});
  // InitializePopup returns at once without a bundle view, so the popup would stay blank if this
  // were not set.
  popup->bundleView = view->GetComponent<BundleRegularView>();

  // During a running purchase: the daily coins and how much of the total has come in.
  Engine::RectTransform* after = UISystem::BuildBox(frame.panel, "PostPurchaseContent", {0.0f, 0.0f}, kPanel);
  popup->postPurchaseContent = after->gameObject();
  popup->DailyRewardInfoText = Line(after, "DailyRewardInfo", {0.0f, 260.0f}, kLineSize, kLineFont);
  popup->PostPurchaseDailyRewadText = CoinAmount(after, "PostPurchaseDaily", {0.0f, 160.0f});
  Engine::RectTransform* bar = UISystem::BuildBox(after, "StatusBar", {0.0f, 0.0f}, {760.0f, 80.0f});
  UISystem::Sliced(bar->gameObject(), "sticker_bar_back")->raycastTarget = false;
  Engine::Image* fill = UISystem::BuildPicture(bar, "Fill", "habitat_progress_fill", {}, {760.0f, 80.0f});
  // A filled image draws a share of its picture across the width, so the picture is cut off and
  // not squeezed at low progress.
  fill->type = Engine::Image::Type::Filled;
  fill->fillMethod = Engine::Image::FillMethod::Horizontal;
  auto* progress = bar->gameObject()->AddComponent<Harrowind::TQV::FillBar>();
  progress->isBarMask = true;
  // The fill serves as both the frame and the indicator, so the two fields must be changed
  // together if the bar gets a separate frame.
  progress->frameArea = fill->rectTransform();
  progress->indicateBar = fill->rectTransform();
  // Made after the fill so that it is drawn over it, since later siblings come out on top. As a
  // child of the bar it is hidden with statusLoadingBar.
  Engine::Text* status = Line(bar, "RewardCollectedStatus", {0.0f, 0.0f}, {700.0f, 70.0f}, kLineFont);
  status->color = Engine::Color::white();
  popup->RewardCollectedStatusText = status;
  popup->progressBar = progress;
  popup->statusLoadingBar = bar->gameObject();
  Engine::Text* okText = nullptr;
  // No listener is added here: EnablePostPurchaseUI binds the button when that state is first
  // shown.
  popup->postPurchaseCloseButton =
      UISystem::BuildButton(after, "PostPurchaseCloseButton", "popup_button_yes", {0.0f, -420.0f}, {420.0f, 130.0f}, "", &okText);
  okText->fontSize = 44;
  MenuTexts::Bind(frame.root, okText, "id_ui_continue", "Continue");
  // Both states start hidden, and InitializePopup then shows the one that applies, so neither
  // appears with unfilled texts.
  before->gameObject()->SetActive(false);
  after->gameObject()->SetActive(false);
  return frame.root;
}

Engine::GameObject* BuildGoldCartBanner() {
  using StoreTemplateParts::Fit;
  using StoreTemplateParts::Light;
  constexpr Vector2 kTile{960.0f, 300.0f};
  Engine::RectTransform* root = Engine::CreateUiObject("GoldCartBanner");
  root->SetSizeDelta(kTile);
  // The tile is inactive while it is put together, so that the banner component does not start
  // before its fields are set. It is switched on again at the end.
  root->gameObject()->SetActive(false);
  auto* tile = root->gameObject()->AddComponent<Harrowind::TQV::GoldCartBanner>();
  Engine::RectTransform* banner = UISystem::BuildBox(root, "StoreBanner", {0.0f, 0.0f}, kTile);
  UISystem::Sliced(banner->gameObject(), "popup_item_frame")->raycastTarget = false;
  // The inner box is what gets hidden, not the root. The banner component sits on the root and so
  // stays active when the countdown ends.
  tile->storeBanner = banner->gameObject();
  // Positions are taken from the tile's edges: -960 / 2 + 150 puts the cart at x -330, and 960 / 2
  // - 170 puts the button below at 310. A new tile width moves both.
  UISystem::BuildPicture(banner, "Cart", "event_goldcart", {-kTile.x / 2 + 150.0f, 0.0f}, {200.0f, 200.0f});
  Engine::Text* title = Fit(Light(UISystem::BuildLabel(banner, "Title", {60.0f, 80.0f}, {560.0f, 70.0f}, 48)));
  MenuTexts::Bind(root->gameObject(), title, "id_ui_333", "Gold Cart");
  // GoldCartBanner localises the texts in this list again when it starts, with the same id that is
  // bound above.
  tile->titleTextList.emplace_back(title);
  Engine::Text* line = Fit(Light(UISystem::BuildLabel(banner, "Line", {60.0f, 0.0f}, {560.0f, 60.0f}, 32)));
  MenuTexts::Bind(root->gameObject(), line, "id_ui_335", "Get coins every day!");
  Engine::Text* caption = nullptr;
  tile->viewButton = UISystem::BuildButton(banner, "ViewButton", "popup_button_yes", {kTile.x / 2 - 170.0f, -80.0f}, {280.0f, 100.0f},
                                           "", &caption);
  Fit(Light(caption));
  MenuTexts::Bind(root->gameObject(), caption, "id_store_view", "View");
  tile->timerPanel = StoreTemplateParts::Countdown(banner, {-60.0f, -90.0f});
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "GoldCartPopup", BuildGoldCartPopup);
  // The popup goes into the given group, but the banner goes into a registry shared by all groups.
  // Register runs once for each group, as in the test fixtures, so the banner is added only if it
  // is not there yet.
  if (!Engine::Templates::Has(Harrowind::TQV::GoldCartBanner::Template))
    Engine::Templates::Register(Harrowind::TQV::GoldCartBanner::Template, BuildGoldCartBanner);
}

}  // namespace GoldCartTemplates
