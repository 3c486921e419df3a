#pragma once
// The daily bonus's pick-a-prize: DailyBonusPickPrize first shows the day's three possible
// rewards (good, medium, bad) in hint boxes, then a three-sector wheel, DailyBonusWheel, which
// draws a quality, spins its disc (DwimbleRandomPrizeWheel) to that sector and reveals what the
// two other sectors would have given.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/player/Bundle.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/rewardpanels/RewardObjects.h"

namespace Harrowind::TQV {

class DailyBonusPopup;
class DailyBonusPickPrize;

// A disc that turns fifteen whole turns plus the sector angle in 4 s, easing in and out, and
// says when it has stopped.
class DwimbleRandomPrizeWheel : public Engine::Cloneable<DwimbleRandomPrizeWheel, Engine::MonoBehaviour> {
 public:
  static constexpr float SpinSeconds = 4.0f;

  Engine::Ref<Engine::Transform> Circle;
  float randomFinalAngle = 0.0f;
  bool finishedMoving = false;

  void TurnWheel(int32_t id = 0);
  void SetPrizeAngle(float angle) { randomFinalAngle = angle; }
  float GetPrizeAngle() const { return randomFinalAngle; }
  bool FinishedMoving() const { return finishedMoving; }
  void GiveAwardByAngle() { finishedMoving = true; }
  bool isStarted() const { return _isStarted; }

  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(Circle); }

 protected:
  void Update() override;

 private:
  bool _isStarted = false;
  float _finalAngle = 0.0f;
  float _startAngle = 0.0f;
  float _currentLerpRotationTime = 0.0f;
};

class DailyBonusWheel : public Engine::Cloneable<DailyBonusWheel, Engine::MonoBehaviour> {
 public:
  Engine::Ref<DailyBonusPickPrize> picPrizePopup;
  Engine::Ref<Engine::Button> randomButton;
  Engine::Ref<Engine::Button> watchVideo;
  Engine::Ref<Engine::GameObject> SpinAgain;
  Engine::Ref<DwimbleRandomPrizeWheel> wheelMotion;
  // The sectors' displays: 0 the 360 degree sector, 1 the 120, 2 the 240.
  std::vector<Engine::Ref<GiftCombo>> wheelRewards;
  float rewardAngle = 0.0f;
  // The sector angle of each quality, drawn when the wheel is made.
  std::map<std::string, float> prizes;

  void TurnWheel();
  // "bad" below 26, "medium" below 76, "good" otherwise, of an integer drawn from 1 to 99.
  static std::string GetPriorityBaseReward(int32_t roll);
  float GetRewardAngle(const std::string& quality) const;
  void GiveAwardByAngle(float angle);
  std::string GetRewardType(float angle) const;
  void EnableMissedPrizes(float angle, GiftCombo* box);
  Engine::Routine RevealPrizes(float angle, std::string prize);
  void OnWatchVideoButtonClick();
  // The quality the last spin landed on; empty before.
  const std::string& landedPrize() const { return landed_; }

  void RemapReferences(const Engine::CloneMap& map) override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void setRandomAnglesForPrizes();

  bool _isStarted = false;
  std::string landed_;
};

class DailyBonusPickPrize : public Engine::Cloneable<DailyBonusPickPrize, UISystem::UIBasePopup> {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;
  Engine::Ref<DailyBonusPopup> bonusPopup;
  Engine::Ref<Engine::Button> CloseBtn;
  bool pickPrizeOnly = false;
  std::vector<Engine::Ref<Engine::Animator>> HintRewardBoxes;
  std::vector<Engine::Ref<GiftCombo>> hintRewards;
  std::vector<std::string> dialyLoginRewards;
  Engine::Ref<DailyBonusWheel> dailyBonusWheel;
  // The spin's outcome, shown in place of the spent spin and advert buttons.
  Engine::Ref<Engine::GameObject> wonLabel;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  std::function<void()> MethodByName(const std::string& name) override;
  void RemapReferences(const Engine::CloneMap& map) override;

  void GetPicPrize();
  // Fills a gift display with a bundle; the bad prize shows its special item and no count.
  static void SetPicPrizeImage(const std::shared_ptr<Bundle>& bundle, GiftCombo* box);
  void PlayGiftBoxAnimation();
  void OnWheelOpenFinished();
  void HintGiftBoxShow_Complete();
  void HintGiftBoxHide();
  void CheckOnClose();
  void CloseAnimation();
  void HideCloseBtn();
  // After the reveals: the close button comes back.
  void SpinEnd(bool watchedAdvert, const std::string& prize);
  // The bundle of the daily-bonus popup's current week and day for the quality.
  std::shared_ptr<Bundle> DayBundle(const std::string& quality) const;

 private:
  Engine::Routine HintSequence();
  Engine::Routine ButtonsSequence();
};

}  // namespace Harrowind::TQV
