#include "rewards/DailyBonusTemplates.h"

#include <string>

#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/Text.h"
#include "rewards/DailyBonusPopup.h"
#include "rewards/GrantPopupTemplates.h"
#include "rewards/StickerInfoPopups.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::DailyBonusTemplates {

namespace {

using Engine::Vector2;

constexpr Vector2 kPanelSize{980.0f, 1180.0f};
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
  holder->regualrdayText = UISystem::BuildLabel(root, "DayText", {0.0f, size.y / 2.0f - 33.0f}, {size.x - 20.0f, kDayTextSize.y}, kDayFontSize);
  holder->regualrdayText->color = kDayTextColor;
  holder->rewardSprite = UISystem::BuildPicture(root, "Reward", "", kRewardOffset, kRewardSize);
  holder->rewardSprite->preserveAspect = true;
  holder->rewardCount = UISystem::BuildLabel(root, "Count", {0.0f, -size.y / 2.0f + 35.0f}, {size.x - 20.0f, kCountSize.y}, kCountFontSize);
  holder->rewardCount->color = kDayTextColor;
  // The clock before a timed reward's duration.
  holder->rewardCount->spriteNames = {"", "", "", "", "", "", "", "time"};
  Engine::Image* tick = UISystem::BuildPicture(root, "Tick", "dailybonus_tick", {size.x / 2.0f - 30.0f, -6.0f}, kTickSize);
  holder->completedTickMark = tick->gameObject();
  tick->gameObject()->SetActive(false);
  Engine::GameObject* sticker = GrantPopupTemplates::BuildStickerIcon();
  auto* mark = sticker->GetComponent<Engine::RectTransform>();
  mark->SetParent(root, false);
  mark->SetAnchoredPosition({-size.x / 2.0f + 36.0f, size.y / 2.0f - 74.0f});
  mark->SetSizeDelta(kStickerSize);
  holder->stickerContainer = sticker->GetComponent<StickerIcon>();
  sticker->SetActive(false);
  return holder;
}

}  // namespace

Engine::GameObject* BuildDailyBonusPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("DailyBonus", kPanelSize);
  auto* popup = frame.root->AddComponent<DailyBonusPopup>();
  popup->content = frame.content;
  popup->closeButton = frame.closeButton;
  popup->baseAnimator = frame.animator;
  popup->BackButtonType = UISystem::EBackButtonType::CloseCancel;
  MenuTexts::Bind(frame.root, frame.title, "id_dailybonus_title", "Daily Bonus");

  for (int32_t day = 1; day <= 4; ++day) {
    const float x = (static_cast<float>(day) - 2.5f) * kDayStep;
    popup->dailyBonusButtons.emplace_back(DayButton(frame, day, {x, kFirstRowY}, kDaySize));
  }
  for (int32_t day = 5; day <= 6; ++day) {
    const float x = (static_cast<float>(day - 4) - 2.5f) * kDayStep;
    popup->dailyBonusButtons.emplace_back(DayButton(frame, day, {x, kSecondRowY}, kDaySize));
  }
  popup->dailyBonusButtons.emplace_back(DayButton(frame, 7, {kDayStep, kSecondRowY}, kLastDaySize));

  Engine::Text* message = UISystem::BuildLabel(frame.panel, "Message", kMessageOffset, kMessageSize, kMessageFontSize);
  message->color = kMessageColor;
  MenuTexts::Bind(frame.root, message, "id_dailybonus_message", "Come back every day for a bigger reward!");

  // The big button is the claim's container; the press itself goes to `collectNow` above it.
  Engine::RectTransform* claim = UISystem::BuildBox(frame.panel, "ClaimButton", kClaimOffset, kClaimSize);
  popup->claimButton = claim->gameObject()->AddComponent<Engine::Button>();
  Engine::Text* caption = nullptr;
  popup->collectNow = UISystem::BuildButton(claim, "CollectNow", "popup_button_yes", {}, kClaimSize, "", &caption);
  caption->fontSize = kClaimFontSize;
  caption->color = Engine::Color::white();
  MenuTexts::Bind(frame.root, caption, "id_ui_184", "Claim");
  claim->gameObject()->SetActive(false);
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

void Register(PrefabGroup& group) { UISystem::PopupTemplates::Add(group, "DailyBonusPopup", BuildDailyBonusPopup); }

}  // namespace Harrowind::TQV::DailyBonusTemplates
