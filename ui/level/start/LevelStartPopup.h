#pragma once
// The popup between the map and a level: the next level's number, difficulty and goals, three
// pre-level booster slots and the advert booster offer. It only records the picks in the
// session's GameData::SelectedPregameBoosters (paid or free) and loads "MatchThree"; the level
// controller spends them once the goals toast has closed. The tutorial and the auto-player drive
// it through the four messages below.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/SpritesContainer.h"
#include "matchthree/board/cells/LevelEnums.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/board/level/ObjectiveInfo.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/BoosterInfo.h"
#include "tuning/tables/LevelList.h"
#include "ui/framework/popups/AnimatorClosedPopup.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/level/start/BoosterButton.h"
#include "ui/level/start/PreLevelBoosterSlots.h"
#include "ui/level/start/TargetObjectCard.h"

namespace Harrowind::TQV {

class PreboosterAd;

// On each difficulty banner: writes "Level <next level>" when the banner first shows.
class TitleBanner : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Text> levelNumber;

 protected:
  void Awake() override;
};

class LevelStartPopup : public AnimatorClosedPopup, public IBoosterButtonTimerResponder {
 public:
  struct AddFreeBooster {
    BoosterInfo::BoosterType boosterType = BoosterInfo::BoosterType::Eldermoss;
  };
  struct SelectBooster {
    BoosterInfo::BoosterType boosterType = BoosterInfo::BoosterType::Eldermoss;
  };
  struct PressStartLevelButton {};
  struct HighlightBoosters {};

  // The slots left to right; the purchase popup reports a bought slot as slot + 1.
  static constexpr std::array<BoosterInfo::BoosterType, 3> SlotTypes = PreLevelBoosterSlots::SlotTypes;
  // Level indices from here on name their file by lvFileName.
  static constexpr int32_t FileNameLevelIndex = 2450;

  // Set in the template.
  Engine::Ref<Engine::Button> playButton;
  Engine::Ref<Engine::Animator> boosterGroupAnimator;
  Engine::Ref<BoosterButton> booster1, booster2, booster3;
  std::vector<Engine::Ref<TargetObjectCard>> targets;
  Engine::Ref<Engine::Image> bossIcon;
  Engine::Ref<Engine::Image> grimpewIcon;
  std::vector<Engine::Ref<BoosterButton>> boosterButtons;
  std::shared_ptr<SpritesContainer> bossFaces;
  Engine::Ref<Engine::GameObject> regularLevelBanner, hardLevelBanner, superHardLevelBanner;
  Engine::Ref<Engine::GameObject> goalGroup;
  Engine::Ref<Engine::GameObject> groupStreak;
  std::vector<Engine::Ref<Engine::Text>> playText;
  std::vector<Engine::Ref<Engine::GameObject>> GlowFx;
  LevelList::Record currentLevelData;
  Engine::Ref<SmartHint> smartHint;
  Engine::Ref<PreboosterAd> preboosterAd;
  int32_t levelfailCounter = 0;
  Engine::Ref<Engine::Button> EldermossGiftTutorial;

  Engine::GameObject* CurrlevelBanner() const { return currlevelBanner_.get(); }
  // The level file as last loaded (empty until the load completes).
  const MatchThree::LevelData* loadedLevel() const { return level_.get(); }

  void OnShow() override;
  void OnCreate() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopupClicked() override;

  void OnTimerComplete(BoosterInfo::BoosterType boosterType) override;
  virtual void InitializePopup();
  virtual void PopulateEvents();
  // Opens the streak's popup for the level previewed.
  void OnStreakBarClick();
  virtual void OnPlayClick();
  virtual void OnLoadLevelComplete(bool success, MatchThree::LevelData& level);

  void PopulateBoosters();
  void AssaignBannerTitle(::ELevelDifficulty difficulty);
  void CheckPreLevelBoosterAd();
  void OnBoosterClick(int32_t slot);
  void BoosterBought(int32_t value);
  void UpdateObjectiveTargets(const MatchThree::LevelData& level);
  std::shared_ptr<const Engine::Sprite> GetObjectiveSprite(::EUIObjectiveTypes type) const;
  BoosterButton* GetBoosterButton(BoosterInfo::BoosterType type) const;

  // The session's selection list.
  static void SelectBoosterForLevel(BoosterInfo::BoosterType type, bool noCost);
  static void RemoveBooster(BoosterInfo::BoosterType type);
  static void RemoveBoosterForLevel(BoosterInfo::BoosterType type);
  static bool IsBoosterSelectedForLevel(BoosterInfo::BoosterType type);

  void DestroyPanel() override;

 protected:
  // Loads currentLevelData's file for the preview; event levels always go by their level name.
  void StartLevelLoad(bool byLevelName = false);

 private:
  Engine::Ref<Engine::GameObject> currlevelBanner_;
  std::shared_ptr<MatchThree::LevelData> level_;
};

}  // namespace Harrowind::TQV
