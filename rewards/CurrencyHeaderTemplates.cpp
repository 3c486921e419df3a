/*
 * Builds the balances header as an object tree and registers it under its template name. Coins,
 * lives and stars stand in three pills from left to right, the first two pressable and with a plus
 * at their right end. The root is kept inactive while the parts are made and wired, then switched
 * on so that the header's set-up finds them. The labels for the event counts are left empty, which
 * the header allows for.
 */
#include "rewards/CurrencyHeaderTemplates.h"

#include <string>

#include "platform/engine/Templates.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "rewards/CurrencyHeader.h"
#include "rewards/WhiteLabel.h"
#include "ui/framework/actions/ActionNodeContainer.h"
#include "ui/framework/popups/PopupFrame.h"

namespace Harrowind::TQV::CurrencyHeaderTemplates {

namespace {

using Engine::Vector2;

// Pills stand at -290, 0 and 290, each 270 wide, so there are 20 units between them and the row
// takes 850 of the 870.
constexpr Vector2 kSize{870.0f, 100.0f};
constexpr Vector2 kPillSize{270.0f, 88.0f};
constexpr float kPillStep = 290.0f;
constexpr Vector2 kIconSize{84.0f, 84.0f};
// Works out at -113, so the 84-wide icon runs from -155 to -71: it juts 20 past the pill's left
// edge and stops just short of the value box, which starts at -70.
constexpr float kIconX = -kPillSize.x / 2.0f + 22.0f;
constexpr Vector2 kPlusSize{52.0f, 52.0f};
// Works out at 101, so the plus runs from 75 to 127 and clears the value box, which ends at 70.
// Widening the value or timer box eats into these gaps.
constexpr float kPlusX = kPillSize.x / 2.0f - 34.0f;
constexpr Vector2 kValueOffset{0.0f, 0.0f};
constexpr Vector2 kValueSize{140.0f, 72.0f};
constexpr Vector2 kTimerOffset{0.0f, 0.0f};
constexpr Vector2 kTimerSize{140.0f, 72.0f};
constexpr int32_t kValueFontSize = 42;
constexpr int32_t kTimerFontSize = 32;
constexpr int32_t kLivesFontSize = 36;

// A rounded counter; with `button` the whole pill is pressable.
Engine::RectTransform* Pill(Engine::Transform* parent, const char* name, float x, Engine::Button** button) {
  // A null `button` gives a plain picture that takes no presses. Otherwise the new button is also
  // handed back through the pointer, and in both cases the returned transform is the parent for
  // the pill's contents.
  if (button == nullptr) {
    Engine::RectTransform* pill = UISystem::BuildBox(parent, name, {x, 0.0f}, kPillSize);
    UISystem::Sliced(pill->gameObject(), "header_pill")->raycastTarget = false;
    return pill;
  }
  *button = UISystem::BuildButton(parent, name, "header_pill", {x, 0.0f}, kPillSize, "");
  if (auto* image = (*button)->GetComponent<Engine::Image>()) image->type = Engine::Image::Type::Sliced;
  return (*button)->gameObject()->GetComponent<Engine::RectTransform>();
}

Engine::GameObject* Plus(Engine::Transform* pill) {
  return UISystem::BuildPicture(pill, "Plus", "header_plus", {kPlusX, 0.0f}, kPlusSize)->gameObject();
}

}  // namespace

Engine::GameObject* BuildCurrencyHeader() {
  Engine::RectTransform* root = Engine::CreateUiObject("CurrencyHeader");
  root->SetSizeDelta(kSize);
  // Wired before it wakes, so that its set-up sees every reference.
  root->gameObject()->SetActive(false);
  // On the root itself, where the header's Awake looks for it.
  root->gameObject()->AddComponent<ActionNodeContainer>();
  auto* header = root->gameObject()->AddComponent<CurrencyHeader>();

  Engine::Button* coinsButton = nullptr;
  Engine::RectTransform* coins = Pill(root, "Coins", -kPillStep, &coinsButton);
  header->totalCoinsButton = coinsButton;
  header->coinsIcon = UISystem::BuildPicture(coins, "CoinIcon", "Icon_Coin", {kIconX, 0.0f}, kIconSize)->gameObject();
  header->totalCoins = WhiteLabel(coins, "Value", kValueOffset, kValueSize, kValueFontSize);
  header->coinsPlusIcon = Plus(coins);

  Engine::Button* livesButton = nullptr;
  Engine::RectTransform* lives = Pill(root, "Lives", 0.0f, &livesButton);
  header->livesButton = livesButton;
  Engine::Image* heart = UISystem::BuildPicture(lives, "HeartIcon", "Icon_Heart", {kIconX, 0.0f}, kIconSize);
  // The count lies on the heart in a box of the icon's size and shares that parent with the
  // infinity symbol, so the two can swap in place.
  header->totalLives = WhiteLabel(heart->transform(), "Count", {0.0f, 4.0f}, kIconSize, kLivesFontSize);
  header->infinitySymbol =
      UISystem::BuildPicture(heart->transform(), "Infinity", "header_infinity", {0.0f, 2.0f}, {58.0f, 35.0f})->gameObject();
  // Hidden until the lives routine finds unlimited lives.
  header->infinitySymbol->SetActive(false);
  header->livesTimer = WhiteLabel(lives, "Timer", kTimerOffset, kTimerSize, kTimerFontSize);
  header->livesTimer->resizeTextForBestFit = true;
  // A timer reads on one line: it shrinks to the pill rather than breaking "6日 23時間" in two.
  header->livesTimer->horizontalOverflow = Engine::HorizontalWrapMode::Overflow;
  header->heartPlusIcon = Plus(lives);

  // Stars have nothing to open, so this pill gets no button and no plus.
  Engine::RectTransform* stars = Pill(root, "Stars", kPillStep, nullptr);
  UISystem::BuildPicture(stars, "StarIcon", "Icon_Star", {kIconX, 0.0f}, kIconSize);
  header->totalStars = WhiteLabel(stars, "Value", kValueOffset, kValueSize, kValueFontSize);

  // Waking happens here, so a reference assigned below this line would miss the set-up.
  root->gameObject()->SetActive(true);
  return root->gameObject();
}

void Register() {
  // A template already registered under this name is kept, so repeated calls change nothing.
  if (!Engine::Templates::Has(CurrencyHeaderTemplate)) Engine::Templates::Register(CurrencyHeaderTemplate, BuildCurrencyHeader);
}

}  // namespace Harrowind::TQV::CurrencyHeaderTemplates
