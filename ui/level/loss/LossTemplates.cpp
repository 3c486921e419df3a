/*
 * Builds the loss popups in code: each builder makes a frame, attaches the popup component,
 * creates the child objects and stores them in the component's fields. Parts that depend on the
 * level or the player's state are created hidden, and the popup's own code switches them on later.
 * The order in which children are built matters, because it sets the sibling order and, for the
 * price labels, which child the popup looks up. BuildLoseEventPanel is shared by the two popups
 * that warn before a quit, and Register hands the builders to the popup group.
 */
#include "ui/level/loss/LossTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/loss/LevelTryagainPopup.h"
#include "ui/level/loss/LossLayout.h"
#include "ui/level/loss/OutofMovesPopup.h"
#include "ui/level/loss/QuitConfirmationPopups.h"
#include "ui/level/start/LevelStartTemplates.h"

namespace Harrowind::TQV::LossTemplates {

namespace L = LossLayout;
using LevelStartTemplates::Localized;
using UISystem::BuildButton;
using UISystem::BuildLabel;

namespace {

// Banners are built hidden and all at the same place, so the popup must show one at a time. The
// image ignores raycasts so that it does not take clicks meant for controls beneath it.
Engine::GameObject* Banner(Engine::Transform* parent, const std::string& name, const std::string& sprite, const std::string& title) {
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, L::kBannerOffset, L::kBannerSize);
  UISystem::Sliced(rect->gameObject(), sprite)->raycastTarget = false;
  UISystem::KeepOnOneLine(BuildLabel(rect, "Title", {0.0f, 0.0f}, UISystem::Inside(L::kBannerSize), L::kTitleFontSize, title))->color = Engine::Color::white();
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

// Fills the caller's frame as well as returning the component, because builders need the frame's
// panel, close button and root afterwards. T is the popup class to attach; the back button is set
// to CloseCancel for each popup made this way.
template <typename T>
T* Frame(const std::string& name, Engine::Vector2 size, UISystem::PopupFrame& frame) {
  frame = UISystem::BuildPopupFrame(name, size);
  auto* popup = UISystem::AttachPopup<T>(frame, UISystem::EBackButtonType::CloseCancel);
  return popup;
}

// The slot starts hidden with an empty sprite name; LoseEventPanel supplies icon and text when it
// shows the slot.
IconLabelSlot Slot(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset) {
  IconLabelSlot slot;
  Engine::RectTransform* rect = UISystem::BuildBox(parent, name, offset, L::kSlotSize);
  slot.root = rect->gameObject();
  slot.icon = UISystem::BuildPicture(rect, "Icon", "", {-100.0f, 0.0f}, {80.0f, 80.0f});
  slot.label = UISystem::BuildTintedLabel(rect, "Label", {50.0f, 0.0f}, {200.0f, 80.0f}, L::kTextFontSize, Engine::Color{0.2f, 0.2f, 0.2f});
  rect->gameObject()->SetActive(false);
  return slot;
}

// The warning beside the host's normal content (which moves under groupPanel).
LoseEventPanel* BuildLoseEventPanel(Engine::Transform* panel, Engine::GameObject* normal) {
  // The component sits on the panel itself, not on the warning, so it stays active while the
  // warning is hidden.
  auto* lose = panel->gameObject()->AddComponent<LoseEventPanel>();
  lose->groupPanel = normal;
  // The warning is a sibling of the normal content, not its child: LoseEventPanel hides groupPanel
  // while the warning shows, which would hide a child with it.
  Engine::RectTransform* warning = UISystem::BuildBox(panel, "GroupLoseEvent", {0.0f, 0.0f}, L::kQuestion.size);
  lose->groupLoseEvent = warning->gameObject();
  BuildLabel(warning, "Title", {0.0f, 120.0f}, L::kQuestion.size, L::kTextFontSize, Localized("id_loss_warning", "If you quit now you will lose:"))
      ->color = {0.2f, 0.2f, 0.2f};
  // The areas share one position and size and start hidden, which works because ConfigureInnerArea
  // shows only one of them.
  auto area = [&](const std::string& name) {
    Engine::GameObject* object = UISystem::BuildBox(warning, name, {0.0f, 0.0f}, L::kQuestion.size)->gameObject();
    object->SetActive(false);
    return object;
  };
  // Left without children here: for a streak alone, LoseEventPanel passes this area to the streak
  // screens to show their bar in it.
  lose->eventInnerStreaks = area("EventInnerStreaks");
  lose->eventInnerBookOfTreasure = area("EventInnerBookOfTreasure");
  lose->_magicPotEventInnerPanel = area("MagicPotEventInnerPanel");
  // The description and the next two slots belong to the book area, so they are visible only when
  // collected items are at risk and the pot is not.
  lose->descLoseEvent = UISystem::BuildTintedLabel(lose->eventInnerBookOfTreasure->transform(), "Description", {0.0f, 40.0f},
                                                   {740.0f, 80.0f}, 36, Engine::Color{0.2f, 0.2f, 0.2f});
  lose->slotStreaks = Slot(lose->eventInnerBookOfTreasure->transform(), "SlotStreaks", L::kSlotLeft);
  lose->slotRailToMoon = Slot(lose->eventInnerBookOfTreasure->transform(), "SlotRailToMoon", L::kSlotRight);
  lose->_mpPanelCoinsSlot = Slot(lose->_magicPotEventInnerPanel->transform(), "CoinsSlot", {0.0f, 40.0f});
  // The added offset lowers the pair beneath the coins slot: kSlotLeft {-170, -40} becomes {-170,
  // -100} and kSlotRight {170, -40} becomes {170, -100}, while the coins stay at y 40.
  lose->_mpPanelStreakSlot = Slot(lose->_magicPotEventInnerPanel->transform(), "StreakSlot", L::kSlotLeft + Engine::Vector2{0.0f, -60.0f});
  lose->_mpPanelMoonSlot = Slot(lose->_magicPotEventInnerPanel->transform(), "MoonSlot", L::kSlotRight + Engine::Vector2{0.0f, -60.0f});
  warning->gameObject()->SetActive(false);
  return lose;
}

}  // namespace

Engine::GameObject* BuildOutofMovesPopup() {
  UISystem::PopupFrame frame;
  auto* popup = Frame<OutofMovesPopup>("OutofMovesPopup", L::kOutOfMovesPanelSize, frame);
  // The frame's own banner is hidden because the popup brings one banner per difficulty.
  frame.banner->SetActive(false);
  Engine::Transform* panel = frame.panel;
  // The cast is unchecked, so it relies on the close button having a RectTransform.
  static_cast<Engine::RectTransform*>(frame.closeButton->transform())->SetAnchoredPosition(L::kCloseOffset);
  const std::string title = Localized("id_loss_title", "Out of Moves!");
  popup->regularLevelBanner = Banner(panel, "RegularBanner", L::kBannerMedium, title);
  popup->hardLevelBanner = Banner(panel, "HardBanner", L::kBannerHard, title);
  popup->superHardLevelBanner = Banner(panel, "SuperHardBanner", L::kBannerVeryHard, title);
  // Shares the very hard sprite but has its own title; the popup swaps it in for the difficulty
  // banner when the lose-event warning appears.
  popup->WarningBanner = Banner(panel, "WarningBanner", L::kBannerVeryHard, Localized("id_loss_warning_title", "Are you sure?"));
  // Moves the close button after the banners in sibling order, so that they do not cover it.
  frame.closeButton->transform()->SetAsLastSibling();

  // Everything built under this group disappears when the warning replaces it. Banners and close
  // button hang on the panel instead, so the player can still close the popup during the warning.
  Engine::GameObject* normal = UISystem::BuildBox(panel, "GroupPanel", {0.0f, 0.0f}, L::kOutOfMovesPanelSize)->gameObject();
  Engine::Transform* body = normal->transform();
  Engine::Image* coins = UISystem::BuildPicture(body, "Coins", L::kCoinsSprite, L::kCoinsOffset, L::kCoinsSize);
  UISystem::BuildPicture(coins->rectTransform(), "Coin", "Icon_Coin", L::kCoinIconOffset, L::kCoinIconSize);
  popup->coinsBalanceText =
      UISystem::BuildTintedLabel(coins->rectTransform(), "Text", {0.0f, 0.0f}, L::kCoinsSize, L::kTextFontSize, Engine::Color::white());
  // The only offer picture added, at index 0. OnShow shows index 0 for every offer, so a higher
  // offer index still has a picture.
  popup->extramovesImages.emplace_back(UISystem::BuildPicture(body, "Offer0", L::kOfferPicture, L::kOfferPictureOffset, L::kOfferPictureSize)->gameObject());
  BuildLabel(body, "Offer", {0.0f, 20.0f}, {740.0f, 80.0f}, L::kTextFontSize, Localized("id_loss_offer", "Get 5 extra moves!"))->color = {0.2f, 0.2f, 0.2f};
  Engine::Text* caption = nullptr;
  popup->playOnButton = BuildButton(body, "PlayOnButton", "Medium_Button", L::kPlayOn.offset, L::kPlayOn.size, "", &caption);
  // The button's built-in caption is hidden because one of the three price groups below takes its
  // place.
  caption->gameObject()->SetActive(false);
  auto playText = [&](const std::string& name) {
    Engine::RectTransform* group = UISystem::BuildBox(popup->playOnButton->transform(), name, {0.0f, 0.0f}, L::kPlayOn.size);
    // The price must remain the group's first child: AssaignBannerTitle takes child 0 and looks
    // for the Text that will hold the cost. Building the coin first would make it find the picture
    // instead.
    BuildLabel(group, "Price", {60.0f, 0.0f}, {300.0f, 120.0f}, L::kTitleFontSize)->color = Engine::Color::white();
    UISystem::BuildPicture(group, "Coin", "Icon_Coin", {-120.0f, 0.0f}, {90.0f, 90.0f});
    group->gameObject()->SetActive(false);
    return group->gameObject();
  };
  popup->regularPlayText = playText("RegularPlayText");
  popup->hardPlayText = playText("HardPlayText");
  popup->superHardPlayText = playText("SuperHardPlayText");
  // The wrapper object, not the button, is what the popup shows or hides. It starts inactive, and
  // CheckWatchVideoCounter reads that state as its fallback on trophy-room levels.
  Engine::GameObject* watch = UISystem::BuildBox(body, "WatchVideo", L::kWatch.offset, L::kWatch.size)->gameObject();
  popup->WatchVideoObject = watch;
  popup->watchVideoButton = BuildButton(watch->transform(), "WatchButton", L::kWatchSprite, {0.0f, 0.0f}, L::kWatch.size,
                                        Localized("id_loss_spin", "Spin the wheel"));
  watch->SetActive(false);
  // Hidden until ShowEldermossDwimbleAlertPopup reveals the goals through targetsPanel. The cards
  // returned by BuildGoalCards are not kept, since this popup is only given the whole panel.
  Engine::GameObject* goals = UISystem::BuildBox(body, "TargetsPanel", L::kGoalsOffset, {L::kOutOfMovesPanelSize.x, 240.0f})->gameObject();
  LevelStartTemplates::BuildGoalCards(goals->transform());
  goals->SetActive(false);
  popup->targetsPanel = goals;
  popup->loseEventPanel = BuildLoseEventPanel(panel, normal);
  return frame.root;
}

// Same pattern as the out-of-moves popup, but without a lose-event warning. Banner titles are
// empty because one level number label, placed at the banners' offset and size, serves all three.
Engine::GameObject* BuildLevelTryagainPopup() {
  UISystem::PopupFrame frame;
  auto* popup = Frame<LevelTryagainPopup>("LevelTryagainPopup", L::kTryAgainPanelSize, frame);
  frame.banner->SetActive(false);
  Engine::Transform* panel = frame.panel;
  static_cast<Engine::RectTransform*>(frame.closeButton->transform())->SetAnchoredPosition(L::kCloseOffset);
  popup->regularLevelBanner = Banner(panel, "RegularBanner", L::kBannerMedium, "");
  popup->hardLevelBanner = Banner(panel, "HardBanner", L::kBannerHard, "");
  popup->superHardLevelBanner = Banner(panel, "SuperHardBanner", L::kBannerVeryHard, "");
  // Built after the banners so that it is drawn over whichever one is shown.
  popup->levelNumber =
      UISystem::BuildTintedLabel(panel, "LevelNumber", L::kLevelNumberOffset, L::kBannerSize, L::kTitleFontSize, Engine::Color::white());
  frame.closeButton->transform()->SetAsLastSibling();
  popup->heartIcon = UISystem::BuildPicture(panel, "Heart", L::kHeartSprite, L::kHeartOffset, L::kHeartSize);
  // The crack is a child of the heart at the same size, so it covers the heart exactly and moves
  // with it once shown.
  UISystem::BuildPicture(popup->heartIcon->transform(), "Crack", L::kBrokenHeartSprite, {0.0f, 0.0f}, L::kHeartSize)->gameObject()->SetActive(false);
  Engine::RectTransform* goals = UISystem::BuildBox(panel, "Goals", L::kGoalRowOffset, {L::kTryAgainPanelSize.x, 230.0f});
  popup->goalGroup = goals->gameObject();
  popup->targetCards = LevelStartTemplates::BuildGoalCards(goals);
  // Takes the same place as the goal row, so it is meant to replace the goals, not to join them;
  // it starts hidden.
  Engine::GameObject* lose = UISystem::BuildBox(panel, "StreakLose", L::kGoalRowOffset, {L::kTryAgainPanelSize.x, 230.0f})->gameObject();
  lose->SetActive(false);
  popup->streakLosePopup = lose;
  // Check mark and cross sit at the same corner of the card and both start hidden, so only one of
  // them should be switched on per card.
  for (const auto& card : popup->targetCards) {
    card->CheckMark = UISystem::BuildPicture(card->transform(), "CheckMark", L::kCheckSprite, L::kMark.offset, L::kMark.size);
    card->X = UISystem::BuildPicture(card->transform(), "X", L::kCrossSprite, L::kMark.offset, L::kMark.size);
    card->CheckMark->gameObject()->SetActive(false);
    card->X->gameObject()->SetActive(false);
  }
  Engine::RectTransform* boosters = UISystem::BuildBox(panel, "Boosters", L::kBoosterRowOffset, {L::kTryAgainPanelSize.x, 240.0f});
  // With a step of 280 the three buttons sit at x -280, 0 and 280, centred on the row.
  popup->booster1 = LevelStartTemplates::BuildBoosterButton(boosters, "Booster1", {-L::kBoosterStep, 0.0f});
  popup->booster2 = LevelStartTemplates::BuildBoosterButton(boosters, "Booster2", {0.0f, 0.0f});
  popup->booster3 = LevelStartTemplates::BuildBoosterButton(boosters, "Booster3", {L::kBoosterStep, 0.0f});
  popup->preboosterAd = LevelStartTemplates::BuildOffer(panel, L::kTryAgainOfferOffset);
  Engine::Text* caption = nullptr;
  popup->tryAgain = BuildButton(panel, "TryAgainButton", "Medium_Button", L::kTryAgain.offset, L::kTryAgain.size, "", &caption);
  caption->gameObject()->SetActive(false);
  // Here each text object is the label itself, with no price group around it. The wording is the
  // same for all three; only the object to switch on differs.
  auto playText = [&](const std::string& name) {
    Engine::Text* text = UISystem::BuildTintedLabel(popup->tryAgain->transform(), name, {0.0f, 0.0f}, L::kTryAgain.size, L::kTitleFontSize,
                                                    Engine::Color::white(), Localized("id_loss_tryagain", "Try Again"));
    text->gameObject()->SetActive(false);
    return text->gameObject();
  };
  popup->regularPlayText = playText("RegularPlayText");
  popup->hardPlayText = playText("HardPlayText");
  popup->superHardPlayText = playText("SuperHardPlayText");
  return frame.root;
}

namespace {

// Shared by both quit popups. Besides the component it hands back the normal group, which a caller
// with a lose-event warning needs so that the question can be hidden. Unlike the other builders it
// keeps the frame's banner and sets the frame's title.
template <typename T>
T* QuitFrame(const std::string& name, UISystem::PopupFrame& frame, Engine::GameObject*& normal) {
  T* popup = Frame<T>(name, L::kQuitPanelSize, frame);
  if (frame.title) frame.title->text = Localized("id_loss_quit_title", "Quit Level?");
  normal = UISystem::BuildBox(frame.panel, "GroupPanel", {0.0f, 0.0f}, L::kQuitPanelSize)->gameObject();
  BuildLabel(normal->transform(), "Question", L::kQuestion.offset, L::kQuestion.size, L::kTextFontSize,
             Localized("id_loss_quit_question", "You will lose a life. Do you really want to quit?"))
      ->color = {0.2f, 0.2f, 0.2f};
  // Placed on the panel instead of in the normal group, so it can still be pressed while the
  // warning has replaced the question.
  popup->quitButton = BuildButton(frame.panel, "QuitButton", L::kQuitSprite, L::kQuitOffset, L::kQuitSize, Localized("id_loss_quit", "Quit"));
  frame.closeButton->transform()->SetAsLastSibling();
  return popup;
}

}  // namespace

Engine::GameObject* BuildLevelQuitConfirmationPopup() {
  UISystem::PopupFrame frame;
  Engine::GameObject* normal = nullptr;
  auto* popup = QuitFrame<LevelQuitConfirmationPopup>("LevelQuitConfirmationPopup", frame, normal);
  popup->loseEventPanel = BuildLoseEventPanel(frame.panel, normal);
  return frame.root;
}

// This variant asks the question without a lose-event warning, so the normal group is not needed
// after the build.
Engine::GameObject* BuildQuitConformationPopup() {
  UISystem::PopupFrame frame;
  Engine::GameObject* normal = nullptr;
  QuitFrame<QuitConformationPopup>("QuitConformationPopup", frame, normal);
  return frame.root;
}

// Each name equals the popup's class name, and popups are requested by such names, so a renamed
// class needs its entry changed too. The functions themselves are passed, not built objects.
void Register(PrefabGroup& group) {
  UISystem::PopupTemplates::Add(group, "OutofMovesPopup", BuildOutofMovesPopup);
  UISystem::PopupTemplates::Add(group, "LevelTryagainPopup", BuildLevelTryagainPopup);
  UISystem::PopupTemplates::Add(group, "LevelQuitConfirmationPopup", BuildLevelQuitConfirmationPopup);
  UISystem::PopupTemplates::Add(group, "QuitConformationPopup", BuildQuitConformationPopup);
}

}  // namespace Harrowind::TQV::LossTemplates
