#include "rewards/CoinsHolderTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "rewards/CoinsHolder.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/rewardpanels/RewardPanelTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/win/WinTemplates.h"

namespace Harrowind::TQV::CoinsHolderTemplates {

namespace {

using Engine::Vector2;

constexpr int32_t kSortingOrder = 500;  // over the popups and the reward panels
constexpr Vector2 kIconSize{110.0f, 110.0f};
constexpr Vector2 kBurstSize{260.0f, 260.0f};
constexpr int32_t kLayouts = 6;  // five items and a sticker
// A slot pops up to 1.7 times its size: the row's step leaves the popped slots apart, and six of
// them (five items and a sticker) span the screen's width.
constexpr Vector2 kSlotSize{100.0f, 100.0f};
constexpr float kSlotStep = 180.0f;
// Where the counters stand on the screens the fly-ins land on: the menu's star counter and the
// currency header's coins and lives along the top, the books and the level button below.
constexpr Vector2 kCoins{-38.0f, 892.0f};
constexpr Vector2 kLives{252.0f, 892.0f};
constexpr Vector2 kStars{-440.0f, 880.0f};
constexpr Vector2 kBooks{440.0f, -600.0f};
constexpr Vector2 kAvatar{-440.0f, 700.0f};
constexpr Vector2 kLevelButton{0.0f, -420.0f};  // the menu's play button
constexpr Vector2 kLeaderboard{440.0f, 700.0f};
constexpr Vector2 kClaim{0.0f, -560.0f};
constexpr Vector2 kClaimSize{420.0f, 140.0f};
constexpr Vector2 kFizzlit{-300.0f, -380.0f};
constexpr Vector2 kFizzlitSize{260.0f, 260.0f};

Engine::GameObject* Anchor(Engine::Transform* parent, const char* name, Vector2 at) {
  return UISystem::BuildBox(parent, name, at, {10.0f, 10.0f})->gameObject();
}

// An icon that pops up from nothing.
Engine::GameObject* Icon(const char* name, const char* sprite) {
  Engine::Image* image = UISystem::BuildIcon(nullptr, name, sprite, {}, kIconSize);
  image->transform()->SetLocalScale({0.0f, 0.0f, 1.0f});
  return image->gameObject();
}

Engine::GameObject* SpellBookIcon() {
  Engine::GameObject* icon = Icon("Icon_SpellBook", "hud_spellbook");
  Engine::Image* badge = UISystem::BuildPicture(icon->transform(), "Count", "hud_badge", {40.0f, 40.0f}, {60.0f, 60.0f});
  UISystem::BuildLabel(badge->transform(), "Text", {}, {56.0f, 50.0f}, 30)->color = Engine::Color::white();
  badge->gameObject()->SetActive(false);
  return icon;
}

// The backdrop of gift presentations, hidden.
void BuildGiftBackdrop(CoinsHolder& layer, Engine::RectTransform* root) {
  Engine::RectTransform* holder = Engine::CreateUiObject("GiftHolder", root);
  holder->Stretch();
  Engine::RectTransform* backdrop = Engine::CreateUiObject("Backdrop", holder);
  backdrop->Stretch();
  auto* dim = backdrop->gameObject()->AddComponent<Engine::Image>();
  dim->color = {0.05f, 0.03f, 0.12f, 0.75f};
  backdrop->gameObject()->AddComponent<Engine::CanvasGroup>();
  layer.popupBackground = backdrop->gameObject()->AddComponent<Engine::Animator>();
  layer.popupBackground->SetController("GiftBackdrop");
  holder->gameObject()->SetActive(false);
}

// The laughing Fizzlit and the claim button of gift presentations, hidden, over everything else.
void BuildGiftControls(CoinsHolder& layer, Engine::RectTransform* root) {
  Engine::Image* fizzlit = UISystem::BuildIcon(root, "FizzlitLaugh", "Fizzlit", kFizzlit, kFizzlitSize);
  fizzlit->gameObject()->SetActive(false);
  layer.fizzlitLaugh = fizzlit->gameObject();
  Engine::Button* claim = UISystem::BuildButton(root, "ButtonClaim", "popup_button_yes", kClaim, kClaimSize,
                                                UISystem::PopupTemplates::Localized("id_win_claim", "Claim"));
  claim->gameObject()->SetActive(false);
  layer.buttonClaim = claim->gameObject();
}

void AddOnce(const std::string& name, std::function<Engine::GameObject*()> build) {
  if (!Engine::Templates::Has(name)) Engine::Templates::Register(name, std::move(build));
}

}  // namespace

Engine::GameObject* BuildCoinsHolder() {
  Engine::RectTransform* root = Engine::CreateUiObject("CoinsHolder");
  root->Stretch();
  root->gameObject()->AddComponent<Engine::Canvas>()->sortingOrder = kSortingOrder;
  auto* scaler = root->gameObject()->AddComponent<Engine::CanvasScaler>();
  scaler->referenceResolution = {1080.0f, 1920.0f};
  scaler->screenMatchMode = Engine::CanvasScaler::ScreenMatchMode::Expand;
  // The fade group stays off until a gift presentation closes the layer.
  root->gameObject()->AddComponent<Engine::CanvasGroup>()->SetEnabled(false);
  auto* layer = root->gameObject()->AddComponent<CoinsHolder>();
  BuildGiftBackdrop(*layer, root);
  Engine::RectTransform* purchase = Engine::CreateUiObject("PurchaseHolder", root);
  purchase->Stretch();
  auto* backdrop = purchase->gameObject()->AddComponent<Engine::Image>();
  backdrop->color = {0.05f, 0.03f, 0.12f, 0.6f};
  backdrop->raycastTarget = false;
  // Layout k holds k slots, each a picture with its label as first child.
  for (int32_t k = 0; k <= kLayouts; ++k) {
    Engine::RectTransform* row = UISystem::BuildBox(purchase, "Layout" + std::to_string(k), {}, {kSlotStep * 6.0f, kSlotSize.y});
    auto* line = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    line->spacing = kSlotStep - kSlotSize.x;
    line->childAlignment = Engine::TextAnchor::MiddleCenter;
    line->childControlWidth = line->childControlHeight = false;
    line->childForceExpandWidth = line->childForceExpandHeight = false;
    for (int32_t i = 0; i < k; ++i) {
      Engine::Image* slot = UISystem::BuildIcon(row, "Slot" + std::to_string(i), "", {}, kSlotSize);
      Engine::Text* label =
          UISystem::BuildTintedLabel(slot->transform(), "Count", {0.0f, -72.0f}, {kSlotSize.x, 44.0f}, 36, Engine::Color::white());
      label->spriteNames = {"", "", "", "", "", "", "", "time"};
      label->gameObject()->SetActive(false);
    }
    row->gameObject()->SetActive(false);
    layer->purchaseContainer.emplace_back(row->gameObject());
  }
  purchase->gameObject()->SetActive(false);
  layer->purchaseHolder = purchase->gameObject();
  // After the slot layer: what flies into an anchor is drawn over the slots' backdrop, not dimmed by it.
  layer->coinsCollector = Anchor(root, "CoinsCollector", kCoins);
  layer->livesCollector = Anchor(root, "LivesCollector", kLives);
  layer->starsCollector = Anchor(root, "StarsCollector", kStars);
  layer->booksCollector = Anchor(root, "BooksCollector", kBooks);
  layer->avatarCollector = Anchor(root, "AvatarCollector", kAvatar);
  layer->levelButton = Anchor(root, "LevelButton", kLevelButton);
  layer->leaderboardIcon = Anchor(root, "LeaderboardIcon", kLeaderboard);
  BuildGiftControls(*layer, root);
  return root->gameObject();
}

void Register() {
  AddOnce(CoinsHolderTemplate, BuildCoinsHolder);
  AddOnce(WinTemplates::FlyingCoin, WinTemplates::BuildFlyingCoin);
  AddOnce("Prefabs/Icon_Heart", [] { return Icon("Icon_Heart", "Icon_Heart"); });
  AddOnce("Prefabs/Icon_Star", [] { return Icon("Icon_Star", "Icon_Star"); });
  AddOnce("Prefabs/Icon_SpellBook", SpellBookIcon);
  AddOnce("Prefabs/AvatarReward", [] {
    const auto& group = *RewardPanelTemplates::Prefabs();
    const Engine::Template* avatar = group.Find("AvatarReward");
    return avatar != nullptr ? avatar->build() : Engine::CreateUiObject("AvatarReward")->gameObject();
  });
  AddOnce("Prefabs/Circle_Effect", [] {
    Engine::Image* image = UISystem::BuildPicture(nullptr, "Circle_Effect", "reward_burst", {}, kBurstSize);
    return image->gameObject();
  });
  RewardPanelTemplates::RegisterSmallCircleEffect();
}

}  // namespace Harrowind::TQV::CoinsHolderTemplates
