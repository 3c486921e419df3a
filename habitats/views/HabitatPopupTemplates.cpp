// The templates of the force-complete and habitat rewards popups.
#include <array>
#include <memory>
#include <set>
#include <string>

#include "habitats/views/HabitatPopupTemplates.h"
#include "habitats/views/HabitatPopups.h"
#include "habitats/views/HabitatViewLayout.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/UiPlace.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/titledata/TuningData.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "ui/level/win/WinTemplates.h"
#include "ui/mainmenu/MenuTexts.h"

namespace Harrowind::TQV::HabitatViewTemplates {

namespace L = HabitatViewLayout;

namespace {

// The force-complete popup's layout. The box constants sit in the panel's space, while the
// caption, icon and count places below them are relative to their own box.
constexpr Engine::Vector2 kForcePanelSize{860.0f, 900.0f};
constexpr Engine::UiPlace kForceMessage{{0.0f, 240.0f}, {720.0f, 170.0f}};
constexpr Engine::Vector2 kStarBoxSize{300.0f, 260.0f};
// Used with both signs, so the two boxes mirror each other about the panel's middle. Their centres
// are 360 apart and each is 300 wide, which leaves a gap of 60.
constexpr float kStarBoxX = 180.0f;
constexpr float kStarBoxY = -10.0f;
constexpr Engine::UiPlace kStarCaption{{0.0f, 90.0f}, {290.0f, 60.0f}};
constexpr Engine::Vector2 kStarIconOffset{-60.0f, -20.0f};
constexpr Engine::Vector2 kStarIconSize{100.0f, 100.0f};
constexpr Engine::UiPlace kStarCount{{50.0f, -20.0f}, {130.0f, 90.0f}};
constexpr int32_t kCaptionFontSize = 32;
constexpr int32_t kCountFontSize = 60;
// The buttons are 120 apart and 100 high, so 20 units stay free between auto-finish and continue.
// A taller kButtonSize needs both offsets moved, and it also resizes the collect button of the
// rewards popup.
constexpr Engine::Vector2 kFinishOffset{0.0f, -220.0f};
constexpr Engine::Vector2 kContinueOffset{0.0f, -340.0f};
constexpr Engine::Vector2 kButtonSize{420.0f, 100.0f};
constexpr Engine::Vector2 kPoofSize{260.0f, 260.0f};

// The rewards popup's layout, with the character and the sticker side by side at the top and the
// rows stacked below them.
constexpr Engine::Vector2 kRewardsPanelSize{880.0f, 1080.0f};
constexpr Engine::Vector2 kCharacterOffset{-210.0f, 220.0f};
constexpr Engine::Vector2 kCharacterSize{300.0f, 380.0f};
constexpr Engine::Vector2 kStickerOffset{210.0f, 240.0f};
constexpr Engine::Vector2 kStickerSize{240.0f, 240.0f};
// Taking the offsets as centres, the rows run downwards without touching: reward coins from 10 to
// -90, boosters from -110 to -220, the balance from -250 to -350 and the collect button from -380
// to -480. Changing one height means checking its neighbours.
constexpr Engine::Vector2 kRewardCoinsOffset{0.0f, -40.0f};
constexpr Engine::Vector2 kPlayerCoinsOffset{0.0f, -300.0f};
constexpr Engine::Vector2 kCoinRowSize{460.0f, 100.0f};
constexpr Engine::Vector2 kBoostersOffset{0.0f, -165.0f};
constexpr Engine::Vector2 kBoosterSize{110.0f, 110.0f};
// Centre to centre: with icons 110 wide this leaves 30 between two boosters.
constexpr float kBoosterStep = 140.0f;
constexpr int32_t kBoosterSlots = 3;
constexpr Engine::Vector2 kCollectOffset{0.0f, -430.0f};

// The caption's words come from the text binding on the popup's root, under the given id and with
// the fallback text. No listener is added here; the caller or the popup's OnShow does that.
Engine::Button* WideButton(UISystem::PopupFrame& frame, const char* name, Engine::Vector2 offset, const char* id, const char* fallback) {
  Engine::Text* caption = nullptr;
  Engine::Button* button = UISystem::BuildButton(frame.panel, name, "popup_button_yes", offset, kButtonSize, "", &caption);
  MenuTexts::Bind(frame.root, caption, id, fallback);
  return button;
}

// A caption over a star and its count; returns the count.
Engine::Text* StarBox(UISystem::PopupFrame& frame, const char* name, float x, const char* id, const char* fallback) {
  Engine::RectTransform* box = UISystem::BuildBox(frame.panel, name, {x, kStarBoxY}, kStarBoxSize);
  // The background is decoration, so it is kept from catching touches.
  UISystem::Sliced(box->gameObject(), L::kDetailsSprite)->raycastTarget = false;
  Engine::Text* caption = UISystem::BuildTintedLabel(box, "Caption", kStarCaption.offset, kStarCaption.size, kCaptionFontSize, L::kPopupText);
  MenuTexts::Bind(frame.root, caption, id, fallback);
  UISystem::BuildPicture(box, "Star", L::kStarSprite, kStarIconOffset, kStarIconSize);
  // The zero is only a start value; ForceCompletePopup::OnShow writes the real number.
  Engine::Text* count = UISystem::BuildTintedLabel(box, "Count", kStarCount.offset, kStarCount.size, kCountFontSize, L::kPopupText, "0");
  return count;
}

// Builds the frame first, then attaches the popup and fills its fields with the parts as they are
// made. The two wide buttons leave here without listeners, since OnShow adds them on the shown
// popup.
Engine::GameObject* BuildForceCompletePopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("ForceCompletePopup", kForcePanelSize);
  auto* popup = UISystem::AttachPopup<ForceCompletePopup>(frame, UISystem::EBackButtonType::CloseCancel);
  MenuTexts::Bind(frame.root, frame.title, "id_habitat_force_title", "Finish the Habitat");
  Engine::Text* message =
      UISystem::BuildTintedLabel(frame.panel, "Message", kForceMessage.offset, kForceMessage.size, L::kMessageFontSize, L::kPopupText);
  MenuTexts::Bind(frame.root, message, "id_habitat_force_message", "Finish restoring this habitat to play its last level.");
  popup->requiredStars = StarBox(frame, "Required", -kStarBoxX, "id_habitat_force_required", "Needed");
  popup->totalStars = StarBox(frame, "Total", kStarBoxX, "id_habitat_force_total", "Your stars");
  // The stars fly from the balance over the panel's top into the needed count.
  Engine::RectTransform* path = UISystem::BuildBox(frame.panel, "MovingPath", {}, {10.0f, 10.0f});
  // SetPath reads these points by child index and not by name, so the order of creation is the
  // order of flight: first (180, 190), then (-180, 190). A new point has to be added at its place
  // in the route.
  UISystem::BuildBox(path, "Point0", {kStarBoxX, kStarBoxY + 200.0f}, {10.0f, 10.0f});
  UISystem::BuildBox(path, "Point1", {-kStarBoxX, kStarBoxY + 200.0f}, {10.0f, 10.0f});
  popup->movingPath = path->gameObject();
  // Hangs under the total count, so it bursts where the stars start. It stays inactive until
  // CreateStars turns it on, and StartCreateCoins turns it off again.
  popup->poofOfParticles = WinTemplates::BuildFirework(popup->totalStars->transform(), "Poof", {}, kPoofSize, "win_firework_gold");
  popup->poofOfParticles->gameObject()->SetActive(false);
  popup->autoFinishButton = WideButton(frame, "AutoFinishButton", kFinishOffset, "id_habitat_auto_finish", "Auto-Finish");
  popup->Continuebutton = WideButton(frame, "ContinueButton", kContinueOffset, "id_ui_continue", "Continue");
  // Later siblings are drawn on top, so this comes after all the other parts are built; otherwise
  // they could cover the close button.
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

// One portrait per character named by a habitat, and Dwimblette for any other.
void BuildCharacters(Engine::Transform* holder) {
  // A set, because several habitats may name the same character: three habitats with two distinct
  // names give two portraits.
  std::set<std::string> names;
  const TuningData* store = TuningData::InstanceOrNull();
  // The names are read while the template is being built. Without tuning at that moment the loop
  // is skipped and only the Dwimblette portrait is made.
  if (const auto list = store ? store->HabitatList() : nullptr)
    for (const Habitat& habitat : list->Habitats())
      if (!habitat.CurrentDwimble.empty()) names.insert(habitat.CurrentDwimble);
  for (const std::string& name : names) {
    // The object carries the bare name and only the sprite gets the prefix. InitializeCharacter
    // looks the child up by that bare name, so the two must stay in step. The portrait is hidden
    // until it is chosen.
    Engine::Image* portrait = UISystem::BuildIcon(holder, name, "Dwimble_" + name, {}, kCharacterSize);
    portrait->gameObject()->SetActive(false);
  }
  UISystem::BuildIcon(holder, "Dwimblette", "Dwimble_dwimblette", {}, kCharacterSize);
}

// A coin picture with a number beside it, used for both the reward and the player's balance. The
// returned text starts at zero and is filled by the popup's Initialize.
Engine::Text* CoinRow(Engine::Transform* parent, const char* name, Engine::Vector2 offset) {
  Engine::RectTransform* row = UISystem::BuildBox(parent, name, offset, kCoinRowSize);
  UISystem::Sliced(row->gameObject(), L::kDetailsSprite)->raycastTarget = false;
  UISystem::BuildPicture(row, "Coin", "Icon_Coin", {-150.0f, 0.0f}, {90.0f, 90.0f});
  Engine::Text* count = UISystem::BuildTintedLabel(row, "Count", {50.0f, 0.0f}, {300.0f, 90.0f}, kCountFontSize, L::kPopupText, "0");
  return count;
}

Engine::GameObject* BuildHabitatRewardsPopup() {
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("HabitatRewardsPopup", kRewardsPanelSize);
  auto* popup = UISystem::AttachPopup<HabitatRewardsPopup>(frame, UISystem::EBackButtonType::CloseCancel);
  MenuTexts::Bind(frame.root, frame.title, "id_habitat_rewards_title", "Habitat Rewards");
  Engine::RectTransform* holder = UISystem::BuildBox(frame.panel, "Characters", kCharacterOffset, kCharacterSize);
  BuildCharacters(holder);
  popup->rewardCharacterHolder = holder->gameObject();
  popup->rewardCollectable = UISystem::BuildIcon(frame.panel, "Sticker", "", kStickerOffset, kStickerSize);
  popup->rewardCoinsText = CoinRow(frame.panel, "RewardCoins", kRewardCoinsOffset);
  // The row is wrapped in a box of its own size, so coinsTarget marks the whole balance row while
  // playerCoinsText is just its number.
  Engine::RectTransform* balance = UISystem::BuildBox(frame.panel, "Balance", kPlayerCoinsOffset, kCoinRowSize);
  popup->playerCoinsText = CoinRow(balance, "PlayerCoins", {});
  popup->coinsTarget = balance->gameObject();
  auto sprites = std::make_shared<SpritesContainer>();
  // These strings serve twice: as the end of the icon's name and as the label that Initialize
  // looks up with the store item's class. A booster missing here has no entry under its class.
  for (const char* itemClass : {"HammerBooster", "SwapBooster", "AreaBombsBooster", "ColorBombBooster", "RowColumnHomingBombsBooster"}) {
    const std::string name = std::string("hud_icon_") + itemClass;
    // A missing icon falls back to the star, so each class still gets an entry.
    sprites->sprites.push_back({itemClass, Engine::SpriteCatalog::Find(Engine::SpriteCatalog::Contains(name) ? name : "Icon_Star"), {}});
  }
  popup->spritesContainer = sprites;
  for (int32_t i = 0; i < kBoosterSlots; ++i) {
    // Centres the row about kBoostersOffset: with three slots the middle index is 1, so x becomes
    // -140, 0 and 140. Dividing by 2.0f keeps the half step that an even number of slots would
    // need.
    const float x = (static_cast<float>(i) - (kBoosterSlots - 1) / 2.0f) * kBoosterStep;
    Engine::Image* slot =
        UISystem::BuildIcon(frame.panel, "Booster" + std::to_string(i), "", {kBoostersOffset.x + x, kBoostersOffset.y}, kBoosterSize);
    // Slot order matters, because Initialize puts the bundle's item with the same index into each
    // slot.
    popup->rewardBoosters.emplace_back(slot);
  }
  Engine::Button* collect = WideButton(frame, "CollectButton", kCollectOffset, "id_habitat_rewards_collect", "Collect");
  collect->onClick.AddListener([popup] { popup->CloseAnimation(); });
  const std::array<const char*, 3> fireworks{"win_firework_gold", "win_firework_pink", "win_firework_blue"};
  // Paired by index with the names above, so both arrays must keep the same length. The order is
  // also the order in which Fireworks plays them: left, right, then the higher one in the middle.
  const std::array<Engine::Vector2, 3> offsets{{{-320.0f, 420.0f}, {320.0f, 420.0f}, {0.0f, 520.0f}}};
  for (size_t i = 0; i < fireworks.size(); ++i)
    popup->fireWorks.emplace_back(WinTemplates::BuildFirework(frame.panel, "Firework" + std::to_string(i), offsets[i], {260.0f, 260.0f}, fireworks[i]));
  frame.closeButton->transform()->SetAsLastSibling();
  return frame.root;
}

}  // namespace

// Registers the builder functions under the same names they give their root objects.
void RegisterHabitatPopups(PrefabGroup& popups) {
  UISystem::PopupTemplates::Add(popups, "ForceCompletePopup", BuildForceCompletePopup);
  UISystem::PopupTemplates::Add(popups, "HabitatRewardsPopup", BuildHabitatRewardsPopup);
}

}  // namespace Harrowind::TQV::HabitatViewTemplates
