#pragma once
// The win popup of the map and bonus levels. Showing it settles the win (the level-complete
// request, the fail counter, the next level), then it plays the opening and the reward rows; the
// claim flies the coins into the balance and returns to the map. Bonus levels offer an advert that
// doubles the coins.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class LevelCompletePopup : public UISystem::UIBasePopup {
 public:
  static constexpr int32_t FlyingCoins = 10;
  static constexpr float OpenDelay = 0.2f;
  // A coin covers its curves at 1.2 per second.
  static constexpr float CoinSpeed = 1.2f;
  // Each pass plays every firework in turn, one every FireworkStep seconds.
  static constexpr int32_t FireworkPasses = 4;
  static constexpr float FireworkStep = 0.7f;

  Engine::Ref<Engine::Animator> baseAnimator;
  // Its object carries the action graph's animator controller, whose exit event "x2" ends the
  // doubling animation.
  Engine::Ref<Engine::Button> WatchAdButton;
  std::vector<Engine::Ref<Engine::ParticleSystem>> fireWorks;
  Engine::Ref<Engine::Text> playerCoinsText, playerStarsText, rewardCoinsText;
  // Their parents are the reward rows.
  Engine::Ref<Engine::Text> rewardObjectiveText, spellbooksText;
  int32_t animatinosCoinsCount = 0;
  bool isInitialized = false;
  Engine::Ref<Engine::GameObject> miniGameKeyObject, CoinsCollector, x2Reward, x3Reward, StarObject, CharImage;
  // The streak row's area; the streak's screens build the bar into it.
  Engine::Ref<Engine::GameObject> groupStreak;
  static constexpr float StreakUpdateDelay = 1.0f;
  std::vector<Engine::Ref<Engine::GameObject>> _rewardDividers;

  int32_t startCoins = 0, endCoins = 0, coinsEarned = 0, startStars = 0, endStars = 0, level = 0, coinsSpent = 0,
          movesLeft = 0, objectiveCount = 0, spellbooksCount = 0;
  std::string levelName;
  bool unlimitedLives = false;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseOnBackButton() override;
  void InitializePopup();
  void ShowStreakRow();
  void SendLevelComplete();
  // "Rail_To_Moon_Collect" with what the rail kept of this level.
  void LogRailCollect() const;
  void OnWatchVideoClick();
  void OnRewardSuccess(const ArgBundle& result);
  void OnRewardFailure(const ArgBundle& result);
  void OnRewardFailed(const ArgBundle& result);
  void ToggleCloseButton(bool enable);
  void AddRewardDividers();
  void OnStarsRewarded();
  void OnCoinsRewarded() {}
  void Claim();
  void OnClaimComplete() {}
  void CloseAnimation();
  void DestroyPanel();
  void PlayOutroCinematic();
  std::function<void()> MethodByName(const std::string& name) override;

  bool claimed() const { return claimed_; }

 protected:
  void Start() override;

 private:
  using Coins = std::vector<Engine::Ref<Engine::GameObject>>;
  Engine::Routine EnablePanel();
  Engine::Routine PlayFireWorks();
  void AssaignBannerTitle();
  // After the doubling animation: the doubled coins count up and only the extra goes out.
  void OnDoubledCoinsShown(int32_t extra);
  // The claim's coin flight: the coins appear around the reward, drop, then leave one after
  // another into the target; each arrival counts one coin into the balance label.
  void CreateAddingItemsAnimation(const std::string& id, Engine::GameObject* target, std::function<void()> onEnd, int32_t count);
  Engine::Routine Showcoins(Coins coins, Engine::Ref<Engine::GameObject> target, std::function<void()> onEnd);
  void CoinsMove(Coins coins, Engine::Ref<Engine::GameObject> target, std::function<void()> onEnd);
  Engine::Routine MakeAnimationMovingCurve(Engine::Ref<Engine::GameObject> coin, Engine::Ref<Engine::GameObject> target,
                                           std::function<void()> next, float delay, std::string id);
  Engine::Routine PlayMovingAnimation(Engine::AnimationCurve x, Engine::AnimationCurve y, Engine::AnimationCurve sx,
                                      Engine::AnimationCurve sy, Engine::Ref<Engine::GameObject> coin,
                                      std::function<void()> next, std::string id, float delayTime);
  void OnCoinArrived(Engine::GameObject* target);
  bool IsBonus() const;
  bool IsSeasonal() const;
  bool claimed_ = false;
  bool closeStarted_ = false;
  bool closing_ = false;
};

// The animation events of the popup's template reach the popup through this component.
class LevelCompleteAnimEvents : public Engine::MonoBehaviour, public Engine::AnimationEventReceiver {
 public:
  void OnAnimationEvent(const Engine::AnimationEvent& animationEvent) override {
    if (animationEvent.functionName == "OnStarsRewarded") OnStarsRewarded();
    else if (animationEvent.functionName == "OnCoinsRewarded") OnCoinsRewarded();
  }
  Engine::Ref<LevelCompletePopup> levelCompletePopup;
  void OnCoinsRewarded() {
    if (levelCompletePopup) levelCompletePopup->OnCoinsRewarded();
  }
  void OnStarsRewarded() {
    if (levelCompletePopup) levelCompletePopup->OnStarsRewarded();
  }
  void OnCreateCoins() {}
};

}  // namespace Harrowind::TQV
