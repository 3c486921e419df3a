/*
 * Assembles two popups as object trees and stores pointers to their parts in the components that
 * run them. Each builder starts from a popup frame, attaches the popup component, fills the
 * frame's panel and returns the frame's root. Parts that depend on the player's progress or on the
 * spin, such as ticks, prize cells and the claim and wheel buttons, are built inactive and wait to
 * be switched on. The wheel code finds some of these parts by child position or through their
 * parent, so the order and nesting used here matter as much as the pointers.
 */
#include "rewards/DailyBonusTemplates.h"

#include <cmath>
#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/DailyBonusWheel.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/framework/rewardpanels/RewardSlots.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "rewards/GrantPopupTemplates.h"
#include "rewards/StickerInfoPopups.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::DailyBonusTemplates {

namespace {

using Engine::Vector2;

constexpr Vector2 kPanelSize{980.0f, 1180.0f};
// A day is 210 wide on a step of 230, which leaves 20 between neighbours. The rows at 260 and -40
// are 300 apart for a height of 270, which leaves 30. These values have to change together or the
// days overlap.
constexpr Vector2 kDaySize{210.0f, 270.0f};
constexpr Vector2 kLastDaySize{450.0f, 270.0f};
constexpr float kDayStep = 230.0f;
constexpr float kFirstRowY = 260.0f;
constexpr float kSecondRowY = -40.0f;
constexpr Vector2 kDayTextOffset{0.0f, 102.0f};
constexpr Vector2 kDayTextSize{190.0f, 52.0f};
constexpr Vector2 kRewardOffset{0.0f, -6.0f};
constexpr Vector2 kRewardSize{120.0f, 120.0f};
constexpr Vector2 kCountOffset{0.0f, -100.0f};
constexpr Vector2 kCountSize{190.0f, 52.0f};
constexpr Vector2 kTickSize{78.0f, 78.0f};
constexpr Vector2 kStickerSize{64.0f, 64.0f};
constexpr Vector2 kClaimOffset{0.0f, -360.0f};
constexpr Vector2 kClaimSize{440.0f, 140.0f};
constexpr Vector2 kMessageOffset{0.0f, -225.0f};
constexpr Vector2 kMessageSize{860.0f, 70.0f};
constexpr int32_t kDayFontSize = 36;
constexpr int32_t kCountFontSize = 40;
constexpr int32_t kClaimFontSize = 52;
constexpr int32_t kMessageFontSize = 34;
const Engine::Color kDayTextColor{1.0f, 1.0f, 1.0f};
const Engine::Color kMessageColor{0.35f, 0.22f, 0.1f};

constexpr const char* kTodaySprite = "dailybonus_day_today";
constexpr const char* kLockedSprite = "dailybonus_day_locked";
constexpr const char* kTakenSprite = "dailybonus_day_taken";

// Builds one day and fills in its holder, with the backgrounds for all three states looked up by
// name at once. The day starts out with the locked background, no tick and no sticker. Child
// positions are mostly worked out from `size`, so that the wide seventh day can use the same code.
DailyBonusHolder* DayButton(UISystem::PopupFrame& frame, int32_t day, Vector2 offset, Vector2 size) {
  const std::string name = "Day" + std::to_string(day);
  Engine::Button* button = UISystem::BuildButton(frame.panel, name, kLockedSprite, offset, size, "");
  auto* holder = button->gameObject()->AddComponent<DailyBonusHolder>();
  holder->claimButton = button;
  holder->buttonBg = button->gameObject()->GetComponent<Engine::Image>();
  holder->bonusselected = Engine::SpriteCatalog::Find(kTodaySprite);
  holder->bonusDisabled = Engine::SpriteCatalog::Find(kLockedSprite);
  holder->bonusRewared = Engine::SpriteCatalog::Find(kTakenSprite);
  holder->dayValue = day;
  Engine::Transform* root = button->transform();
  // For a 270 high day the text sits at 135 - 33 = 102 above the centre. Its width is 190 on a 210
  // wide day and 430 on the 450 wide one.
  holder->regualrdayText = UISystem::BuildTintedLabel(root, "DayText", {0.0f, size.y / 2.0f - 33.0f}, {size.x - 20.0f, kDayTextSize.y},
                                                      kDayFontSize, kDayTextColor);
  holder->rewardSprite = UISystem::BuildIcon(root, "Reward", "", kRewardOffset, kRewardSize);
  holder->rewardCount = UISystem::BuildTintedLabel(root, "Count", {0.0f, -size.y / 2.0f + 35.0f}, {size.x - 20.0f, kCountSize.y},
                                                   kCountFontSize, kDayTextColor);
  // The clock before a timed reward's duration.
  holder->rewardCount->spriteNames = {"", "", "", "", "", "", "", "time"};
  // The tick keeps 30 from the right edge whatever the width: 75 right of the centre on a normal
  // day, 195 on the wide one.
  Engine::Image* tick = UISystem::BuildPicture(root, "Tick", "dailybonus_tick", {size.x / 2.0f - 30.0f, -6.0f}, kTickSize);
  holder->completedTickMark = tick->gameObject();
  tick->gameObject()->SetActive(false);
  Engine::GameObject* sticker = GrantPopupTemplates::BuildStickerIcon();
  auto* mark = sticker->GetComponent<Engine::RectTransform>();
  mark->SetParent(root, false);
  // Position and size are set after the parent, since they are meant relative to the day button.
  // On a normal day the mark lands at (-69, 61), near the top left corner.
  mark->SetAnchoredPosition({-size.x / 2.0f + 36.0f, size.y / 2.0f - 74.0f});
  mark->SetSizeDelta(kStickerSize);
  holder->stickerContainer = sticker->GetComponent<StickerIcon>();
  sticker->SetActive(false);
  return holder;
}

}  // namespace

namespace {

constexpr Vector2 kPickPanelSize{980.0f, 1380.0f};
constexpr float kHintsY = 420.0f;
constexpr float kHintStep = 300.0f;
constexpr Vector2 kHintSize{270.0f, 200.0f};
constexpr float kCellScale = 0.42f;
constexpr float kSectorCellScale = 0.6f;
constexpr float kWheelY = -40.0f;
constexpr Vector2 kWheelSize{620.0f, 620.0f};
constexpr float kSectorRadius = 175.0f;
constexpr Vector2 kSectorSize{240.0f, 150.0f};
constexpr float kButtonsY = -460.0f;
constexpr Vector2 kWonSize{700.0f, 110.0f};
constexpr int32_t kWonFontSize = 64;
const Engine::Color kWonColor{0.45f, 0.2f, 0.55f, 1.0f};
constexpr Vector2 kSpinSize{340.0f, 130.0f};

// A row of four reward cells that closes up round the shown ones, and the bad prize's dynamite.
GiftCombo* PrizeCells(Engine::Transform* parent, const std::string& name, Vector2 size, float scale = kCellScale) {
  // The cells start hidden, and SetPicPrizeImage later shows as many as a bundle fills. It does so
  // by switching the parent of `giftImage`, so that image has to sit directly under its cell.
  Engine::RectTransform* row = UISystem::BuildBox(parent, name, {}, size);
  auto* layout = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  layout->spacing = 6.0f;
  layout->childAlignment = Engine::TextAnchor::MiddleCenter;
  // With size control and expansion off, the layout only places the cells and leaves them at the
  // size set in the loop below.
  layout->childControlWidth = false;
  layout->childControlHeight = false;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  auto* combo = row->gameObject()->AddComponent<GiftCombo>();
  for (int32_t i = 0; i < 4; ++i) {
    Engine::GameObject* cell = RewardPanelTemplates::BuildRewardCell(row, "Cell" + std::to_string(i), {});
    auto* slot = cell->GetComponent<UI::BundleItemSlot>();
    GiftReward reward;
    reward.giftImage = slot->imgBundle;
    reward.giftCount = slot->textLabel;
    // Only the first cell gets a dynamite, because the bad prize uses just the front slot; in the
    // others `specilItem` stays unset. It is added before the scaling loop so that it shrinks with
    // the rest of the cell: 110 by 132 becomes about 46 by 55 at scale 0.42.
    if (i == 0) {
      Engine::Image* dynamite = UISystem::BuildIcon(cell->transform(), "Dynamite", "reward_dynamite", {}, {110.0f, 132.0f});
      dynamite->gameObject()->SetActive(false);
      reward.specilItem = dynamite->gameObject();
    }
    // The cell is made smaller and what it holds with it, each once: a cell scaled on top of its
    // smaller size drew its frame too small to hold its own icon.
    auto* rect = cell->GetComponent<Engine::RectTransform>();
    rect->SetSizeDelta(rect->sizeDelta() * scale);
    for (int32_t c = 0; c < cell->transform()->childCount(); ++c) {
      auto* part = dynamic_cast<Engine::RectTransform*>(cell->transform()->GetChild(c));
      if (part == nullptr) continue;
      part->SetLocalScale({scale, scale, 1.0f});
      // The distance from the anchor has to shrink too: a part 50 units away moves to 21 at scale
      // 0.42. Scaling the part alone would leave it out of place in the smaller cell.
      part->SetAnchoredPosition(part->anchoredPosition() * scale);
    }
    combo->rewards.push_back(reward);
    cell->SetActive(false);
  }
  return combo;
}

// A hidden button in its own holder, which fades in as a whole.
Engine::Button* HeldButton(UISystem::PopupFrame& frame, const char* name, const char* sprite, Vector2 offset, const char* id,
                           const char* fallback) {
  // The popup shows and hides this holder through the button's parent, so the button must stay
  // directly under it. The canvas group belongs on the holder as well: FadeIn looks for it on the
  // object it is given, and without one the button would appear at once.
  Engine::RectTransform* holder = UISystem::BuildBox(frame.panel, std::string(name) + "Holder", offset, kSpinSize);
  holder->gameObject()->AddComponent<Engine::CanvasGroup>();
  Engine::Text* caption = nullptr;
  Engine::Button* button = UISystem::BuildButton(holder, name, sprite, {}, kSpinSize, "", &caption);
  caption->fontSize = 44;
  MenuTexts::Bind(frame.root, caption, id, fallback);
  holder->gameObject()->SetActive(false);
  return button;
}

}  // namespace

Engine::GameObject* BuildDailyBonusPickPrize() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("DailyBonusPickPrize", kPickPanelSize);
  frame.animator->SetController("PickPrize");
  auto* popup = UISystem::AttachPopup<DailyBonusPickPrize>(frame, UISystem::EBackButtonType::CloseCancel);
  MenuTexts::Bind(frame.root, frame.title, "id_pickprize_title", "Spin for a Prize");

  // The day's three possible rewards, previewed before the wheel.
  for (int32_t i = 0; i < 3; ++i) {
    // The boxes stand at x = -300, 0 and 300.
    Engine::RectTransform* box = UISystem::BuildBox(frame.panel, "Hint" + std::to_string(i),
                                                    {(static_cast<float>(i) - 1.0f) * kHintStep, kHintsY}, kHintSize);
    UISystem::Sliced(box->gameObject(), "reward_slot")->raycastTarget = false;
    auto* shown = box->gameObject()->AddComponent<Engine::Animator>();
    shown->SetController("PickPrizeBox");
    // Entry i of both lists belongs to the same box. The animator opens and shuts the box through
    // its "ShowGift" flag, while the combo holds the cells that the popup fills before that.
    popup->HintRewardBoxes.emplace_back(shown);
    popup->hintRewards.emplace_back(PrizeCells(box, "Prizes", kHintSize));
  }

  Engine::RectTransform* wheelRoot = UISystem::BuildBox(frame.panel, "Wheel", {0.0f, kWheelY}, kWheelSize);
  // Two components share this object: `wheel` draws the prize and reveals it, `motion` only turns
  // the disc. The hub and the pointer are children of the root and not of the disc, so they stand
  // still while the sectors go round.
  auto* wheel = wheelRoot->gameObject()->AddComponent<DailyBonusWheel>();
  auto* motion = wheelRoot->gameObject()->AddComponent<DwimbleRandomPrizeWheel>();
  Engine::Image* disc = UISystem::BuildPicture(wheelRoot, "Disc", "dailybonus_wheel", {}, kWheelSize);
  motion->Circle = disc->transform();
  wheel->wheelMotion = motion;
  wheel->picPrizePopup = popup;
  // Sector displays in the order 360, 120, 240 degrees anticlockwise from the top.
  for (const float degrees : {0.0f, 120.0f, 240.0f}) {
    const float a = degrees * 3.14159265f / 180.0f;
    // Sine is negated so that angles run anticlockwise: 0 gives (0, 175), 120 gives about (-152,
    // -88) and 240 about (152, -88).
    Engine::RectTransform* sector = UISystem::BuildBox(disc->transform(), "Sector" + std::to_string(static_cast<int32_t>(degrees)),
                                                       {-std::sin(a) * kSectorRadius, std::cos(a) * kSectorRadius}, kSectorSize);
    // Each sector is turned by its own angle, so it stands upright once the disc has turned back
    // by that much: 120 on the sector and -120 on the disc cancel out.
    sector->SetLocalRotation(degrees);
    auto* combo = sector->gameObject()->AddComponent<GiftCombo>();
    // EnableMissedPrizes reaches the sector's children by index: the glow is 0, the cells are 1
    // and the question mark is 2. A new child has to be added after these three.
    Engine::Image* glow = UISystem::BuildPicture(sector, "Glow", "reward_glow", {}, {260.0f, 260.0f});
    glow->gameObject()->AddComponent<Engine::Animator>()->SetController("PickPrizeBox");
    GiftCombo* cells = PrizeCells(sector, "Prizes", kSectorSize, kSectorCellScale);
    // The sector's combo points at the same cells as the row's own. Filling the sector therefore
    // sets up the cells, but they stay out of sight until the row itself is switched on at the
    // reveal.
    combo->rewards = cells->rewards;
    cells->gameObject()->SetActive(false);
    UISystem::BuildTintedLabel(sector, "QuestionMark", {}, {120.0f, 120.0f}, 90, Engine::Color::white(), "?");
    wheel->wheelRewards.emplace_back(combo);
  }
  UISystem::BuildPicture(wheelRoot, "Hub", "dailybonus_wheel_hub", {}, {120.0f, 120.0f});
  UISystem::BuildPicture(wheelRoot, "Pointer", "dailybonus_wheel_pointer", {0.0f, kWheelSize.y / 2.0f + 10.0f}, {100.0f, 118.0f});

  wheel->randomButton = HeldButton(frame, "SpinButton", "popup_button_yes", {180.0f, kButtonsY}, "id_pickprize_spin", "Spin");
  wheel->watchVideo = HeldButton(frame, "WatchButton", "levelstart_watch_button", {-180.0f, kButtonsY}, "id_pickprize_watch", "Watch");
  // The label shares its height with the two buttons and would overlap them, so it stays hidden
  // until SpinEnd has put them away.
  Engine::Text* won = UISystem::BuildTintedLabel(frame.panel, "WonLabel", {0.0f, kButtonsY}, kWonSize, kWonFontSize, kWonColor);
  MenuTexts::Bind(frame.root, won, "id_minigame_reward_title", "You Won!");
  won->gameObject()->SetActive(false);
  popup->wonLabel = won->gameObject();

  // The close button stands in a holder of its own, which the spin hides.
  Engine::RectTransform* closeHolder = UISystem::BuildBox(frame.panel, "CloseHolder", {}, kPickPanelSize);
  frame.closeButton->transform()->SetParent(closeHolder, true);
  frame.closeButton->gameObject()->AddComponent<Engine::CanvasGroup>();
  frame.closeButton->gameObject()->SetActive(false);
  popup->CloseBtn = frame.closeButton;
  popup->dailyBonusWheel = wheel;
  closeHolder->transform()->SetAsLastSibling();
  return frame.root;
}

Engine::GameObject* BuildDailyBonusPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("DailyBonus", kPanelSize);
  auto* popup = UISystem::AttachPopup<DailyBonusPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  MenuTexts::Bind(frame.root, frame.title, "id_dailybonus_title", "Daily Bonus");

  // Days are added in order, so day n is entry n - 1 of the list. The first row stands at x =
  // -345, -115, 115 and 345.
  for (int32_t day = 1; day <= 4; ++day) {
    const float x = (static_cast<float>(day) - 2.5f) * kDayStep;
    popup->dailyBonusButtons.emplace_back(DayButton(frame, day, {x, kFirstRowY}, kDaySize));
  }
  for (int32_t day = 5; day <= 6; ++day) {
    const float x = (static_cast<float>(day - 4) - 2.5f) * kDayStep;
    popup->dailyBonusButtons.emplace_back(DayButton(frame, day, {x, kSecondRowY}, kDaySize));
  }
  // Day 7 is centred at 230, halfway between the third and fourth columns, and spans 5 to 455, so
  // it fills the room of two days.
  popup->dailyBonusButtons.emplace_back(DayButton(frame, 7, {kDayStep, kSecondRowY}, kLastDaySize));

  Engine::Text* message = UISystem::BuildTintedLabel(frame.panel, "Message", kMessageOffset, kMessageSize, kMessageFontSize, kMessageColor);
  MenuTexts::Bind(frame.root, message, "id_dailybonus_message", "Come back every day for a bigger reward!");

  // The big button is the claim's container; the press itself goes to `collectNow` above it.
  Engine::RectTransform* claim = UISystem::BuildBox(frame.panel, "ClaimButton", kClaimOffset, kClaimSize);
  popup->claimButton = claim->gameObject()->AddComponent<Engine::Button>();
  Engine::Text* caption = nullptr;
  popup->collectNow = UISystem::BuildButton(claim, "CollectNow", "popup_button_yes", {}, kClaimSize, "", &caption);
  // `caption` is set by BuildButton through the pointer passed to it, so it can be used only after
  // that call.
  caption->fontSize = kClaimFontSize;
  caption->color = Engine::Color::white();
  MenuTexts::Bind(frame.root, caption, "id_ui_184", "Claim");
  // Switching off the container hides `collectNow` with it, so one switch brings back the whole
  // claim button.
  claim->gameObject()->SetActive(false);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

void Register(PrefabGroup& group) {
  // The name in the group is "DailyBonusPopup", although the frame is built as "DailyBonus"; the
  // second popup uses one name for both.
  UISystem::PopupTemplates::Add(group, "DailyBonusPopup", BuildDailyBonusPopup);
  UISystem::PopupTemplates::Add(group, "DailyBonusPickPrize", BuildDailyBonusPickPrize);
}

}  // namespace Harrowind::TQV::DailyBonusTemplates
