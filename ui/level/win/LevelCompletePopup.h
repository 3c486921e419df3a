#pragma once
// The win popup of the map and bonus levels. Showing it settles the win (the level-complete
// request, the fail counter, the next level), then it plays the opening and the reward rows; the
// claim flies the coins into the balance and returns to the map. Bonus levels offer an advert that
// doubles the coins.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/ArgBundle.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class LevelCompletePopup : public UISystem::UIBasePopup {
 public:
  static constexpr int32_t FlyingCoins = 10;
  static constexpr float OpenDelay = 0.2f;
  static constexpr float CoinStep = 0.08f;

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Engine::Button> WatchAdButton;
  Engine::Ref<Engine::Text> playerCoinsText, playerStarsText, rewardCoinsText;
  // Their parents are the reward rows.
  Engine::Ref<Engine::Text> rewardObjectiveText, spellbooksText;
  int32_t animatinosCoinsCount = 0;
  bool isInitialized = false;
  Engine::Ref<Engine::GameObject> miniGameKeyObject, CoinsCollector, x2Reward, x3Reward, StarObject, CharImage;
  std::vector<Engine::Ref<Engine::GameObject>> _rewardDividers;

  int32_t startCoins = 0, endCoins = 0, coinsEarned = 0, startStars = 0, endStars = 0, level = 0, coinsSpent = 0,
          movesLeft = 0, objectiveCount = 0, spellbooksCount = 0;
  std::string levelName;
  bool unlimitedLives = false;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseOnBackButton() override;
  void InitializePopup();
  void SendLevelComplete();
  void OnWatchVideoClick();
  void OnRewardSuccess(const ArgBundle& result);
  void OnRewardFailure(const ArgBundle& result);
  void OnRewardFailed(const ArgBundle& result);
  void ToggleCloseButton(bool enable);
  void AddRewardDividers();
  void OnStarsRewarded();
  void OnCoinsRewarded() {}
  void Claim();
  void OnClaimComplete();
  void CloseAnimation();
  void DestroyPanel();
  void PlayOutroCinematic();
  std::function<void()> MethodByName(const std::string& name) override;

  bool claimed() const { return claimed_; }

 protected:
  void Start() override;

 private:
  Engine::Routine EnablePanel();
  Engine::Routine CoinsMove();
  bool IsBonus() const;
  bool claimed_ = false;
  bool closing_ = false;
};

// The animation events of the popup's template reach the popup through this component.
class LevelCompleteAnimEvents : public Engine::MonoBehaviour {
 public:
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
