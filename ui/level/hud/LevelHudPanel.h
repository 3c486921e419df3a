#pragma once
// The HUD of a level as the player sees it around the board: the level number in its difficulty
// banner, the settings button, the boss bar, the spell-book charger with its counter, the dim used
// while moves or boosters are added, the "+N" flight into the moves counter or a booster button,
// and the coin reward that replaces the objectives at the win. It is a popup by its base but
// lives in the "MatchThree" scene; level play un-hides it once the level file is loaded.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "matchthree/play/SpellBookThrowMessage.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/level/hud/RewardsPanel.h"
#include "ui/level/hud/TargetsPanel.h"

namespace Harrowind::TQV {

class SmartHint;

class LevelHudPanel : public UISystem::UIBasePopup {
 public:
  // How long after enabling the settings button starts to answer.
  static constexpr float EnableDelaySeconds = 2.0f;
  // Published by level play when the charger is full.
  using ShowSpellBookThrowAnimaton = MatchThree::ShowSpellBookThrowAnimaton;

  // Set in the template.
  Engine::Ref<Engine::Text> levelNumber;
  Engine::Ref<Engine::Button> settingsButton;
  Engine::Ref<Engine::GameObject> bossLevelHud;
  Engine::Ref<Engine::Image> bossLevelFill;
  Engine::Ref<Engine::Text> bossLevelPercentage;
  Engine::Ref<Engine::Text> bossLevelHealth;
  Engine::Ref<Engine::GameObject> bossHeadIcon;
  Engine::Ref<Engine::GameObject> grimpawHeadIcon;
  Engine::Ref<Engine::GameObject> bootomHud;
  Engine::Ref<Engine::GameObject> topHud;
  // Carries the throw component.
  Engine::Ref<Engine::GameObject> eldermossDwimble_Character;
  Engine::Ref<Engine::GameObject> DimForAnimations;
  Engine::Ref<Engine::GameObject> SpellBook;
  Engine::Ref<Engine::Image> rainbowBombCharger;
  Engine::Ref<Engine::GameObject> rainbowBombChargerFx;
  Engine::Ref<Engine::Animator> SpellBookAnimator;
  Engine::Ref<Engine::Text> spellbookCounterText;
  Engine::Ref<Engine::RectTransform> SpellBockSpawnArea;
  Engine::Ref<TargetsPanel> targetsPanel;
  Engine::Ref<RewardsPanel> rewardsPanel;
  Engine::Ref<Engine::GameObject> swapBooster, hammerBooster, rowBooster, columnBooster;
  Engine::Ref<Engine::GameObject> regularLevelBanner, hardLevelBanner, superHardLevelBanner;

  bool isOpeningLevelSetting = false;
  bool IsBossAttackMode = false;
  SmartHint* smartHintPanel() const { return smartHintPanel_.get(); }

  bool IsEnabled() const;
  void SetIsEnabled(bool value);
  void ToggleEnabled(bool value) { SetIsEnabled(value); }

  void OnShow() override {}
  void CloseButtonListner(Engine::Button*, bool) override {}

  void InitializePopup();
  void PopulateUI();
  bool IsBossLevel() const;
  void ShowBossLevel();
  void UpdateBossHealthBar(int32_t current, int32_t maximum);
  void OnUpdatedRainbowBombCharger(float ratio);
  void AddSpellBook(int32_t count);
  void TriggerRainbowChargerFX();
  // One throw at a time: nothing while the character is out.
  void ShowSpellBookThrowAnimation(std::function<void(float)> throwStart, const ArgBundle& bundle);
  // The panel is filled and its character is free to throw.
  bool CanShowSpellBookThrow() const;
  void ToggleDim(bool top, bool bottom);
  void CreateMovesAddingAnimation(int32_t count, std::function<void(const ArgBundle*)> onComplete, const std::string& id);
  void ShowRewardsPanel();
  void ToggleTargetPanel(bool show);
  void PlyCoinRewardAnimation();
  void RewardsFinalized();
  void DestroyPanel() { UIBasePopup::ClosePopupClicked(); }
  void OnSettingsClick();

 protected:
  void Awake() override;

 private:
  Engine::Routine MovesAdding(int32_t count, std::function<void(const ArgBundle*)> onComplete, std::string id);
  Engine::Routine Flight(Engine::Ref<Engine::GameObject> icon, std::function<void(const ArgBundle*)> onComplete,
                         std::string id);
  Engine::Transform* FlightDestination(const std::string& id) const;

  Engine::Ref<SmartHint> smartHintPanel_;
  float _timeEnabled = 0.0f;
  bool _isEnabled = false;
  bool populated_ = false;
};

}  // namespace Harrowind::TQV
