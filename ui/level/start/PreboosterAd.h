#pragma once
// The advert booster offer inside the level-start (and try-again) popups: after enough failures
// the player may watch a rewarded advert for a row or column power tile, and once per offer a
// second one (in GetMoreBooster) for a small bomb. Won tiles wait in GameData::WatchAdBoosters
// for the next level; a cool-down by the number of adverts watched separates the offers.
#include <cstdint>
#include <optional>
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
#include "matchthree/board/cells/LevelEnums.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV::EventSystem {
class ITQVEventInterface;
}

namespace Harrowind::TQV {

class PreboosterAd : public Engine::MonoBehaviour {
 public:
  static constexpr const char* PreLevelBooster = "PreLevelBooster";
  static constexpr const char* GetMoreBoosters = "GetMoreBoosters";
  // The placements the other owners set before their check.
  static constexpr const char* PreLevelBoosterTryAgain = "PreLevelBoosterTryAgain";
  static constexpr const char* PreLevelBoosterTrophyRoom = "PreLevelBoosterTrophyRoom";
  static constexpr const char* PreLevelBoosterEGL = "PreLevelBoosterEGL";
  static constexpr const char* PreLevelBoosterSeasonal = "PreLevelBoosterSeasonal";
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

  // The event step the offer serves; its analytics name the event and the step. The event is read
  // as it is handed over: the popup that shows the offer holds its step.
  void SetTQVEvent(const EventSystem::ITQVEventInterface* event);
  bool HasTQVEvent() const { return eventNick_.has_value(); }

  // Whether a main level's offer shows: a placement advert from the unlock level on (or tiles
  // already waiting), the stored fails at the threshold of the level and its difficulty (1 where
  // no row applies), the tuning's switch on and kid-safe mode off; never past the advert limit.
  static bool CheckLevelAd(int32_t levelNumber, ::ELevelDifficulty difficulty, int32_t levelFails, const std::string& placement);

  // Whether the trophy-room and travel popups offer the advert: the session's advert limit, the
  // placement's advert, the tuning's switch and kid-safe mode allow it, and the player failed
  // the event's step as often as the "DwimbleWheelAppearTrophy" row of (type, step) asks.
  static bool CheckPreLevelBoosterAd(EventSystem::TQVEventType eventType, int32_t step, const std::string& placement);
  // The same for the end-game loop and the seasonal events, by the "DwimbleWheelAppearEGL" row of
  // the step and the level's difficulty; false for every other event type.
  static bool CheckPreLevelBoosterEGLAd(EventSystem::TQVEventType eventType, int32_t step, ::ELevelDifficulty difficulty,
                                        const std::string& placement);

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
  std::optional<std::string> eventNick_;
  int32_t eventStep_ = 0;
};

}  // namespace Harrowind::TQV
