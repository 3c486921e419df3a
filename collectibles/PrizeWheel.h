#pragma once
// The prize wheel a level opens after its out-of-moves advert: six sectors of extra moves and
// in-level boosters, spun once for free and again for coins or another advert; each prize is
// granted when claimed, and the level goes on with the moves and boosters won.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "rewards/DailyBonusWheel.h"
#include "session/hub/MiniGameRewardKind.h"
#include "tuning/tables/WatchVideoLimit.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class MiniGamePopup;

class Wheel : public Engine::Cloneable<Wheel, Engine::MonoBehaviour> {
 public:
  static constexpr float FullTurns = 5400.0f;

  int32_t sectorId = -1;  // 0 to 6 forces a prize
  Engine::Ref<MiniGamePopup> miniGamePopup;
  Engine::Ref<Engine::Button> TurnButton;
  // Turns the disc.
  Engine::Ref<DwimbleRandomPrizeWheel> motion;
  int32_t TurnCost = 300;
  int32_t CurrentCoinsAmount = 1000;
  int32_t PreviousCoinsAmount = 0;

  void TurnWheel(int32_t spinType);
  // The sector angle of a draw r (0 to 99) for the spin type.
  float GetPriorityBaseReward(int32_t spinType);
  static std::string RewardIdFor(const WatchRewards* table, int32_t r, int32_t spinType);
  static float AngleOf(const std::string& rewardId);
  // The prize whose sector the stop angle names; None for any other angle.
  static MiniGameRewardKind PrizeAt(float startAngle);
  void GiveAwardByAngle();
  bool isStarted() const { return _isStarted; }
  float StartAngle() const { return _startAngle; }
  float FinalAngle() const { return _finalAngle; }
  // The draw of the next spins, for tests and the debug tools; none draws at random.
  std::optional<int32_t> forcedRoll;

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  bool _isStarted = false;
  float _finalAngle = 0.0f;
  float _startAngle = 0.0f;
  bool bound_ = false;
};

class MiniGamePopup : public Engine::Cloneable<MiniGamePopup, UISystem::UIBasePopup> {
 public:
  using MiniGameReward = MiniGameRewardKind;

  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<Wheel> spinWheel;
  Engine::Ref<Engine::GameObject> wheelObject, claimButton, wheelParent;
  Engine::Ref<Engine::GameObject> ExtraMove_1, ExtraMove_2, ExtraMove_3, hammerBooster, swapBooster, rowBooster;
  Engine::Ref<Engine::GameObject> iconFx, spinAgainPopup, spinTitle, spinAgainTitle;
  Engine::Ref<Engine::Button> spinButton, spinWithCoins, spinWithWatchVideo, continueButton;
  int32_t numberofSpins = 0;
  std::vector<MiniGameReward> boosterRewards;
  int32_t rewardMoves = 0;
  std::string spinDescription;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void OnSpinEnd(MiniGameReward prize);
  void ClaimReward(MiniGameReward prize, Engine::GameObject* icon);
  void OnContinue();
  void SpinWithCoins();
  void SpinWithWatchVideo();
  void CloseAnimation();
  void DestroyPanel() { ClosePopupClicked(); }
  bool Continued() const { return continued_; }

  std::function<void()> MethodByName(const std::string& name) override;
  void RemapReferences(const Engine::CloneMap& map) override;

 private:
  Engine::Routine PresentPrize(MiniGameReward prize);
  bool closing_ = false;
  bool continued_ = false;
};

}  // namespace Harrowind::TQV
