/*
 * Builds three popups as object trees in code and hands their builder functions to a prefab group.
 * Each builder makes a frame, attaches the popup class, adds icons, labels and buttons, and stores
 * in the popup's fields the parts that change at run time. Fixed texts are bound to a text id with
 * an English fallback. Positions are offsets from the parent, so the layout constants below depend
 * on one another. The close button is moved to the end of its siblings last, after all the other
 * parts exist.
 */
#include "rewards/LivesPopupTemplates.h"

#include <array>
#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "rewards/LivesMailBoxPopup.h"
#include "rewards/LivesPopups.h"
#include "rewards/WhiteLabel.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::LivesPopupTemplates {

namespace {

using Engine::Vector2;

constexpr Vector2 kPanelSize{860.0f, 980.0f};
constexpr Vector2 kHeartOffset{0.0f, 220.0f};
constexpr Vector2 kHeartSize{230.0f, 230.0f};
constexpr Vector2 kLivesOffset{0.0f, 220.0f};
constexpr Vector2 kLivesSize{200.0f, 120.0f};
constexpr Vector2 kInfoOffset{0.0f, 40.0f};
constexpr Vector2 kInfoSize{740.0f, 110.0f};
constexpr Vector2 kButtonSize{360.0f, 150.0f};
// Both button slots share this height. At x = 190 and a width of 360 the right button covers 10 to
// 370 and the left one mirrors it, which leaves a gap of 20 and stays inside the 860-wide panel.
constexpr float kButtonsY = -190.0f;
constexpr float kButtonX = 190.0f;
constexpr Vector2 kIconSize{80.0f, 80.0f};
constexpr int32_t kInfoFontSize = 38;
constexpr int32_t kButtonFontSize = 46;
constexpr int32_t kLivesFontSize = 80;
const Engine::Color kTextColor{0.2f, 0.2f, 0.2f};

// A button with an icon on its left and a caption beside it.
Engine::Button* IconButton(Engine::Transform* parent, const char* name, const char* sprite, const char* icon, Vector2 offset,
                           Engine::Text** caption) {
  Engine::Button* button = UISystem::BuildButton(parent, name, sprite, offset, kButtonSize, "");
  // The icon centre lies at -360 / 2 + 70 = -110, and the caption box is 360 - 130 = 230 wide,
  // shifted 40 to the right. Changing kButtonSize.x moves the icon and resizes the caption box,
  // but leaves the caption's centre where it is.
  UISystem::BuildIcon(button->transform(), "Icon", icon, {-kButtonSize.x / 2.0f + 70.0f, 6.0f}, kIconSize);
  *caption = UISystem::BuildTintedLabel(button->transform(), "Caption", {40.0f, 6.0f}, {kButtonSize.x - 130.0f, 100.0f}, kButtonFontSize,
                                        Engine::Color::white());
  return button;
}

}  // namespace

// Lays out the out-of-lives form, which is what the player sees unless the popup is opened with
// AddMoreLives set to 1. In that case OutofLifesPopup::PopulateUI overwrites the title, heart
// sprite, count and info line stored here.
Engine::GameObject* BuildOutofLifesPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("OutofLifesPopup", kPanelSize);
  auto* popup = UISystem::AttachPopup<OutofLifesPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  popup->title = frame.title;
  MenuTexts::Bind(frame.root, frame.title, "id_lives_out_title", "Out of Lives");

  popup->heartIcon = UISystem::BuildIcon(frame.panel, "Heart", "Icon_HeartBroken", kHeartOffset, kHeartSize);
  // The count has the same offset as the heart and is built after it, so that it is drawn on top
  // of the sprite.
  popup->currentLiveText =
      UISystem::BuildTintedLabel(frame.panel, "Lives", kLivesOffset, kLivesSize, kLivesFontSize, Engine::Color::white());
  popup->currentLiveInfo = BuildBoundLabel(frame.root, frame.panel, "Info", kInfoOffset, kInfoSize, kInfoFontSize, kTextColor,
                                           "id_lives_out_message", "Refill your lives now, or wait for them to come back.");

  Engine::Text* caption = nullptr;
  popup->buyButton = IconButton(frame.panel, "BuyButton", "popup_button_yes", "Icon_Coin", {kButtonX, kButtonsY}, &caption);
  // This caption gets no text id, because the price is written into it from the tuning data
  // whenever the popup is shown.
  popup->refillCostText = caption;

  Engine::Text* watch = nullptr;
  popup->watchVideoButton =
      IconButton(frame.panel, "WatchVideoButton", "levelstart_watch_button", "Icon_Heart", {-kButtonX, kButtonsY}, &watch);
  MenuTexts::Bind(frame.root, watch, "id_lives_free", "+1 Free");
  // The advert's resting twin: greyed, with the countdown to the next free life.
  Engine::Text* resting = nullptr;
  // It takes exactly the place of the watch button, so the two must not be active together.
  Engine::Button* disabled =
      IconButton(frame.panel, "WatchVideoDisabled", "levelstart_watch_button", "Icon_Heart", {-kButtonX, kButtonsY}, &resting);
  disabled->SetInteractable(false);
  disabled->gameObject()->GetComponent<Engine::Image>()->color = Engine::Color(0.6f, 0.6f, 0.6f, 1.0f);
  // Kept as a game object, since the popup just switches the twin on and off, while the active
  // button is kept as a Button for its click event.
  popup->watchVideoDisabledButton = disabled->gameObject();
  popup->timerCounter = resting;
  disabled->gameObject()->SetActive(false);

  BuildBoundLabel(frame.root, frame.panel, "Hint", {0.0f, -330.0f}, {760.0f, 70.0f}, 32, kTextColor, "id_lives_out_hint",
                  "Lives come back over time.");
  // The last sibling is drawn over the others and receives touches first, so this must come after
  // everything else added to the panel.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// Title, message and icon are set once and stored in no field of the popup; the Continue button is
// the one part it needs to reach later.
Engine::GameObject* BuildNoAdAvailablePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("NoAdAvailablePopup", {820.0f, 700.0f});
  auto* popup = UISystem::AttachPopup<NoAdAvailablePopup>(frame, UISystem::EBackButtonType::CloseCancel);
  MenuTexts::Bind(frame.root, frame.title, "id_noad_title", "No Video");
  UISystem::BuildIcon(frame.panel, "Icon", "popup_no_video", {0.0f, 140.0f}, {240.0f, 200.0f});
  BuildBoundLabel(frame.root, frame.panel, "Message", {0.0f, -45.0f}, {700.0f, 160.0f}, kInfoFontSize, kTextColor, "id_noad_message",
                  "No video is ready right now. Please try again later.");
  Engine::Text* caption = nullptr;
  popup->ContinueButton =
      UISystem::BuildButton(frame.panel, "ContinueButton", "popup_button_yes", {0.0f, -210.0f}, {340.0f, 130.0f}, "", &caption);
  MenuTexts::Bind(frame.root, caption, "id_ui_continue", "Continue");
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

namespace {

constexpr Vector2 kMailBoxSize{860.0f, 900.0f};
constexpr Vector2 kRowPillSize{400.0f, 116.0f};
// Pill and button share a row: the pill covers -375 to 25 and the button 70 to 380, 45 apart.
// Widening either one means moving these centres too.
constexpr float kRowPillX = -175.0f;
constexpr Vector2 kRowButtonSize{310.0f, 124.0f};
constexpr float kRowButtonX = 225.0f;
constexpr Vector2 kRowIconSize{110.0f, 110.0f};
// Works out at -400 / 2 + 20 = -180 from the pill's centre. The 110-wide icon then reaches -235
// and hangs 35 over the pill's left edge at -200.
constexpr float kRowIconX = -kRowPillSize.x / 2.0f + 20.0f;
constexpr Vector2 kRowValueSize{250.0f, 90.0f};
constexpr float kRowValueX = 30.0f;
// Rows are 170 apart, which leaves 46 between buttons 124 high. The lowest button ends at -212,
// above the hint whose box begins at -265.
constexpr std::array<float, 3> kRowsY{190.0f, 20.0f, -150.0f};
constexpr int32_t kRowValueFontSize = 48;
constexpr int32_t kRowButtonFontSize = 40;

// One line of the mailbox: a pill with the icon and its value, and a button beside it.
struct MailBoxRow {
  Engine::RectTransform* pill = nullptr;
  Engine::Image* icon = nullptr;
  Engine::Text* value = nullptr;
  Engine::Button* button = nullptr;
};

// The pill and the button are both children of the panel, not of each other. The button is named
// after the row, so "Lives" gives "LivesButton". The returned pointers refer to objects in the
// frame's tree, and the caller copies the ones it needs into the popup.
MailBoxRow BuildRow(UISystem::PopupFrame& frame, const char* name, const char* icon, float y, const char* button,
                    const char* captionId, const char* captionFallback) {
  MailBoxRow row;
  row.pill = UISystem::BuildBox(frame.panel, name, {kRowPillX, y}, kRowPillSize);
  // The pill is mere background, so it is taken out of touch handling.
  UISystem::Sliced(row.pill->gameObject(), "header_pill")->raycastTarget = false;
  row.icon = UISystem::BuildIcon(row.pill, "Icon", icon, {kRowIconX, 0.0f}, kRowIconSize);
  row.value = WhiteLabel(row.pill, "Value", {kRowValueX, 0.0f}, kRowValueSize, kRowValueFontSize);
  Engine::Text* caption = nullptr;
  row.button = UISystem::BuildButton(frame.panel, std::string(name) + "Button", button, {kRowButtonX, y}, kRowButtonSize, "", &caption);
  caption->fontSize = kRowButtonFontSize;
  // Best fit lets a long translation shrink to stay within the button.
  caption->resizeTextForBestFit = true;
  MenuTexts::Bind(frame.root, caption, captionId, captionFallback);
  return row;
}

}  // namespace

Engine::GameObject* BuildLivesMailBoxPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("LivesMailBoxPopup", kMailBoxSize);
  auto* popup = UISystem::AttachPopup<LivesMailBoxPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  MenuTexts::Bind(frame.root, frame.title, "id_mailbox_title", "My Lives");

  const MailBoxRow lives = BuildRow(frame, "Lives", "Icon_Heart", kRowsY[0], "levelstart_watch_button", "id_lives_free", "+1 Free");
  popup->getLifeButton = lives.button;
  // The count sits on the heart; the pill carries the time to the next life.
  popup->heartNumText = WhiteLabel(lives.icon->transform(), "Count", {0.0f, 4.0f}, kRowIconSize, 44);
  popup->hertTimerText = lives.value;
  popup->hertTimerText->resizeTextForBestFit = true;
  // A time too wide for the 250-wide value box runs past its edge instead of wrapping onto a
  // second line.
  popup->hertTimerText->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  // The plus sits at (55 - 6, -55 + 10) = (49, -45), the heart's lower right corner. It is stored
  // as a game object because it is shown and hidden with the number of lives.
  popup->heartPlusIcon =
      UISystem::BuildPicture(lives.icon->transform(), "Plus", "header_plus", {kRowIconSize.x / 2.0f - 6.0f, -kRowIconSize.y / 2.0f + 10.0f},
                             {50.0f, 50.0f})
          ->gameObject();

  const MailBoxRow stars = BuildRow(frame, "Stars", "Icon_Star", kRowsY[1], "popup_button_yes", "id_mailbox_earn_stars", "Earn Stars");
  popup->starText = stars.value;
  popup->earnStartButton = stars.button;

  const MailBoxRow coins = BuildRow(frame, "Coins", "Icon_Coin", kRowsY[2], "popup_button_yes", "id_outofcoins_button", "Get Coins");
  popup->coinsTxt = coins.value;
  popup->coinsButton = coins.button;

  BuildBoundLabel(frame.root, frame.panel, "Hint", {0.0f, -300.0f}, {760.0f, 70.0f}, 32, kTextColor, "id_lives_out_hint",
                  "Lives come back over time.");
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// Each name equals the root name used inside its builder and the popup's class name; keep the
// three in step when renaming.
void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "OutofLifesPopup", BuildOutofLifesPopup);
  UISystem::PopupTemplates::Add(group, "NoAdAvailablePopup", BuildNoAdAvailablePopup);
  UISystem::PopupTemplates::Add(group, "LivesMailBoxPopup", BuildLivesMailBoxPopup);
}

}  // namespace Harrowind::TQV::LivesPopupTemplates
