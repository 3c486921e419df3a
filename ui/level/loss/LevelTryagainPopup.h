#pragma once
// The screen of a lost level. Showing it settles the loss (the backend report once per attempt,
// the stored fail counter, the fail or quit analytics event), then it shows the missing goals,
// the broken heart and the three pre-level boosters for the next attempt. "Try again" reloads
// the level when a life is left; closing goes back to the map.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "matchthree/board/cells/LevelEnums.h"
#include "matchthree/board/level/ObjectiveInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/BoosterInfo.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/level/start/BoosterButton.h"
#include "ui/level/start/PreLevelBoosterSlots.h"
#include "ui/level/start/PreboosterAd.h"
#include "ui/level/start/TargetObjectCard.h"

namespace Harrowind::TQV {

using MatchThree::ObjectiveInfo;

class LevelTryagainPopup : public UISystem::UIBasePopup, public IBoosterButtonTimerResponder {
 public:
  static constexpr std::array<BoosterInfo::BoosterType, 3> BoosterOrder = PreLevelBoosterSlots::SlotTypes;

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> tryAgain;
  Engine::Ref<BoosterButton> booster1, booster2, booster3;
  std::array<Engine::Ref<BoosterButton>, 3> boosterButtons;
  Engine::Ref<Engine::Text> levelNumber;
  std::vector<Engine::Ref<TargetObjectCard>> targetCards;
  bool tryagainRequested = false;
  Engine::Ref<Engine::Image> heartIcon;
  Engine::Ref<Engine::GameObject> regularLevelBanner, hardLevelBanner, superHardLevelBanner;
  Engine::Ref<Engine::GameObject> regularPlayText, hardPlayText, superHardPlayText;
  int32_t remainingTargetCount = 0;
  Engine::Ref<Engine::GameObject> goalGroup;
  // The lose-streak panel's area; the streak's screens build the panel into it.
  Engine::Ref<Engine::GameObject> streakLosePopup;
  // The advert booster offer for the next attempt; hidden until its check passes.
  Engine::Ref<PreboosterAd> preboosterAd;
  static constexpr float LoseStreakDelay = 0.1f;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void ClosePopup() override;
  void OnTimerComplete(BoosterInfo::BoosterType boosterType) override;

  // The goal cards from the level's goals and what each still lacks.
  void ShowGoalCards(const std::vector<ObjectiveInfo>& goals, const std::function<int32_t(const ObjectiveInfo&)>& remaining,
                     bool bossAttack);
  void PopulateBoosters();
  void OnBoosterClick(int32_t index);
  void BoosterBought(int32_t n);
  void Tryagain();
  void CloseAnimation();
  std::function<void()> MethodByName(const std::string& name) override;
  // The advert offer under its own placement: an end-game-loop or seasonal level asks by its
  // event's step, a main level by its number and stored fails; other event levels never offer.
  void ShowPreBoosterAd();
  // Hides the goals and plays the lost streak in their place.
  Engine::Routine ShowLoseStreakEvent(float delay);

 private:
  void InitializePopup();
  void IncreaseLevelFailCounter();
  void SendLossEvent(const std::vector<ObjectiveInfo>& goals, const std::function<int32_t(const ObjectiveInfo&)>& remaining);
  void AssaignBannerTitle(::ELevelDifficulty difficulty);
  void ShowHeartAnimation();

  std::map<std::string, std::string> difficulty_;
};

}  // namespace Harrowind::TQV
