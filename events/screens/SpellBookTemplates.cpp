/*
 * Builds the popup's object tree in code and registers that builder under the popup's name. The
 * builder starts from the shared popup frame, attaches the popup component, then adds picture,
 * description, timer, prize card and button to the frame's panel. Parts that change at run time
 * are stored in the component's fields as they are made; the rest is fixed decoration that nothing
 * refers to later.
 */
#include "events/screens/SpellBookTemplates.h"
#include "platform/engine/ui/UiPlace.h"

#include <cstdint>
#include <string>

#include "events/screens/EventScreenParts.h"
#include "events/screens/SpellBookEventPopup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/start/LevelStartTemplates.h"

namespace Harrowind::TQV::UI::SpellBookTemplates {

namespace {

using LevelStartTemplates::Localized;

// Reference pixels of the 1080 x 1920 canvas.
constexpr Engine::Vector2 kPopupSize{900.0f, 1180.0f};
// The rows run down the panel by their vertical offsets: 330, 110, -40, -215, -430. With boxes
// centred on their offsets, the picture's lower edge is at 330 - 130 = 200 and the description's
// upper edge at 110 + 85 = 195, so there is little room to enlarge one row alone.
constexpr Engine::Vector2 kSplashOffset{0.0f, 330.0f};
constexpr Engine::Vector2 kSplashSize{260.0f, 260.0f};
constexpr Engine::UiPlace kDesc{{0.0f, 110.0f}, {760.0f, 170.0f}};
constexpr int32_t kDescFontSize = 38;
constexpr Engine::Vector2 kTimerOffset{0.0f, -40.0f};
constexpr Engine::Vector2 kTimerSize{460.0f, 80.0f};
constexpr int32_t kTimerFontSize = 40;
constexpr Engine::UiPlace kPrizeCard{{0.0f, -215.0f}, {640.0f, 220.0f}};
// The places of the label, rank, icon and count are relative to the prize card, not to the panel,
// so they move along with kPrizeCard.
constexpr Engine::UiPlace kPrizeLabel{{-130.0f, 40.0f}, {340.0f, 60.0f}};
constexpr Engine::UiPlace kRank{{-130.0f, -40.0f}, {90.0f, 90.0f}};
constexpr int32_t kPrizeFontSize = 34;
constexpr Engine::Vector2 kPrizeIconOffset{180.0f, 14.0f};
constexpr Engine::Vector2 kPrizeIconSize{150.0f, 150.0f};
constexpr Engine::UiPlace kPrizeCount{{180.0f, -80.0f}, {240.0f, 44.0f}};
constexpr int32_t kPrizeCountFontSize = 28;
constexpr Engine::Vector2 kPlayOffset{0.0f, -430.0f};
constexpr Engine::Vector2 kPlaySize{420.0f, 130.0f};
constexpr int32_t kPlayFontSize = 48;
constexpr Engine::Color kInk{0.2f, 0.2f, 0.2f};

}  // namespace

// Returns the root of a finished tree. The component is attached before the parts are built
// because its fields are filled on the way.
Engine::GameObject* BuildSpellBookEventPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("SpellBookEventPopup", kPopupSize);
  auto* popup = UISystem::AttachPopup<SpellBookEventPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  if (frame.title) frame.title->text = Localized("id_event_spellbook", "Spell Book League");
  Engine::RectTransform* panel = frame.panel;

  UISystem::BuildPicture(panel, "Splash", "hud_spellbook", kSplashOffset, kSplashSize);
  Engine::Text* desc = UISystem::BuildTintedLabel(
      panel, "Description", kDesc.offset, kDesc.size, kDescFontSize, kInk,
      Localized("id_event_spellbook_desc", "Collect spell books in your levels to climb this week's leaderboard!"));
  // Long languages shrink the text rather than cut it.
  desc->resizeTextForBestFit = true;
  // These bounds work together with the best-fit switch: the text starts from 38 and may shrink to
  // 24.
  desc->resizeTextMinSize = 24;
  desc->resizeTextMaxSize = kDescFontSize;

  Engine::RectTransform* timer = UISystem::BuildBox(panel, "Timer", kTimerOffset, kTimerSize);
  // The backgrounds take no part in hit testing, so a tap on them is not caught by decoration.
  UISystem::Sliced(timer->gameObject(), "levelstart_timer")->raycastTarget = false;
  // The text box is the timer box less a margin: 460 - 30 = 430 wide and 80 - 10 = 70 high.
  popup->timerText = UISystem::BuildTintedLabel(timer, "Time", {0.0f, 0.0f}, kTimerSize - Engine::Vector2{30.0f, 10.0f}, kTimerFontSize,
                                                Engine::Color::white());

  Engine::RectTransform* card = UISystem::BuildBox(panel, "GrandPrize", kPrizeCard.offset, kPrizeCard.size);
  UISystem::Sliced(card->gameObject(), "levelstart_goal_card")->raycastTarget = false;
  UISystem::BuildTintedLabel(card, "Label", kPrizeLabel.offset, kPrizeLabel.size, kPrizeFontSize, kInk,
                             Localized("id_event_collect_grandprize", "Grand prize"));
  UISystem::BuildPicture(card, "Rank", "leaderboard_badge_gold", kRank.offset, kRank.size);
  // The slot component sits on the card itself and gets its picture, sprite container and count
  // label here. The chest picture is what the icon shows until the slot is given another one.
  auto* slot = card->gameObject()->AddComponent<BundleItemSlot>();
  slot->imgBundle = UISystem::BuildIcon(card, "Prize", "Block_ChestBox", kPrizeIconOffset, kPrizeIconSize);
  slot->RewardIconSprites = {RewardPanelTemplates::RewardSprites()};
  Engine::Text* count = UISystem::BuildTintedLabel(card, "Count", kPrizeCount.offset, kPrizeCount.size, kPrizeCountFontSize, kInk);
  slot->textLabel = count;
  popup->grandPrize = slot;

  Engine::Text* caption = nullptr;
  // The helper hands the caption back through the last argument. It is kept apart from the button
  // because the popup changes it between "OK" and "Play".
  popup->playButton = EventScreenParts::BuildPlayButton(panel, kPlayOffset, kPlaySize, kPlayFontSize, Localized("id_ui_17", "OK"), &caption);
  popup->buttonText = caption;
  // Later siblings are drawn over earlier ones and get taps first. The frame made its close button
  // before the parts above, so it is moved to the end to stay on top of them.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// The group receives the function, not a built object. The name must stay equal to the address the
// popup manager looks the popup up by.
void Register(PrefabGroup& group) { UISystem::PopupTemplates::Add(group, "SpellBookEventPopup", BuildSpellBookEventPopup); }

}  // namespace Harrowind::TQV::UI::SpellBookTemplates
