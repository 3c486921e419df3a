#pragma once
// The advert booster offer inside the level-start (and try-again) popups: after enough failures
// the player may watch a rewarded advert for a row or column power tile, and once per offer a
// second one (in GetMoreBooster) for a small bomb. Won tiles wait in GameData::WatchAdBoosters
// for the next level; a cool-down by the number of adverts watched separates the offers.
#include <cstdint>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/ArgBundle.h"

namespace Harrowind::TQV {

class PreboosterAd : public Engine::MonoBehaviour {
 public:
  static constexpr const char* PreLevelBooster = "PreLevelBooster";
  static constexpr const char* GetMoreBoosters = "GetMoreBoosters";
  static constexpr const char* TutorialVariable = "PrelevelBoosterAd";

  // Set in the template.
  Engine::Ref<Engine::GameObject> TutorialPanel;
  Engine::Ref<Engine::GameObject> tutorialArrow;
  Engine::Ref<Engine::Animator> tutorialAnimator;
  Engine::Ref<Engine::GameObject> WatchVideoPanel;
  Engine::Ref<Engine::GameObject> rewardPanel;
  Engine::Ref<Engine::GameObject> reward1, reward2;
  Engine::Ref<Engine::Button> watchVideo;
  std::vector<::EBlockType> Commonrewards;
  std::vector<::EBlockType> RareRewards;
  Engine::Ref<Engine::GameObject> Timer;
  Engine::Ref<Engine::Text> timerText;
  int32_t watchvideoCount = 0;

  const std::string& AdPlacementName() const { return _adPlacement; }
  void SetAdPlacement(const std::string& placement) { _adPlacement = placement; }

  void Initialize() { CheckCoolDownTime(); }
  void OnWatchVideoClick();
  void OnRewardSuccess(const ArgBundle& result);
  void OnRewardSuccess2(const ArgBundle& result);
  void OnRewardFailure(const ArgBundle& result);
  void ShowGetMoreBoosterPopup(int32_t watched);
  void SetCooldownDate(int32_t watched);
  ::EBlockType GetReward();
  void TrackAmplitudeEvents(const std::string& rewardName);
  void CloseTutorial();

 protected:
  void Start() override;

 private:
  void AddRewards();
  void CheckCoolDownTime();
  void CheckTutorial();
  void HookWatchButton();
  Engine::Routine CoolDown(int64_t remaining, int64_t availableTime);
  void SaveRecord() const;

  std::string _adPlacement = PreLevelBooster;
};

}  // namespace Harrowind::TQV
