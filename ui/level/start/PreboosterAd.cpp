/*
 * Decides whether a popup may offer a rewarded advert, then runs that offer from the tap to the
 * saved reward. The static checks answer from tuning, stored failures and the advert port, without
 * an instance. On an instance, Start picks the view, the hooked button requests the advert, and
 * OnRewardSuccess grants a tile and may open the follow-up popup, whose result comes back through
 * OnRewardSuccess2. The waiting tiles, the watched count and the cool-down date live in GameData
 * and GameManager and so outlast the component, while watchvideoCount belongs to one component and
 * decides which reward comes next.
 */
#include "ui/level/start/PreboosterAd.h"

#include <map>
#include <memory>
#include <string>

#include "foundation/core/TypeName.h"
#include "foundation/data/DateUtils.h"
#include "foundation/data/TimestampHelper.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "platform/engine/Random.h"
#include "platform/system/EnumNames.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/ports/AdvertsPort.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelBoostersPort.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/FreeLivesData.h"
#include "matchthree/mechanics/history/SmartHint.h"
#include "session/account/AccountService.h"
#include "session/hub/TQVEventInterfaces.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/tables/DwimbleWheelAppear.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/start/GetMoreBooster.h"

namespace Harrowind::TQV {

namespace {

// An empty reference is skipped, so a template may leave a panel out.
void SetShown(const Engine::Ref<Engine::GameObject>& target, bool show) {
  if (target) target->SetActive(show);
}

bool AdReady(const std::string& placement) {
  return Ports::Adverts().IsAdPlacementAvailable(placement);
}

UISystem::UIPopupManager* Popups() {
  if (GameManager* app = GameManager::Instance(); app != nullptr && app->popupManager) return app->popupManager.get();
  return UISystem::UIPopupManager::Instance();
}

void OpenNoAdAvailable() {
  if (UISystem::UIPopupManager* popups = Popups())
    popups->ShowPopup("NoAdAvailablePopup", nullptr, std::make_shared<ArgBundle>(), false);
}

PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

}  // namespace

namespace {

// The four gates every event offer passes first, then the smart hint's fails of the step.
bool GatesOpen(const std::string& placement) {
  if (!Ports::Adverts().CheckAdLimit()) return false;
  if (!AdReady(placement)) return false;
  const auto freeLives = TuningData::Instance().Get<FreeLivesData>();
  // A missing FreeLivesData table closes the gate just as the switch turned off does.
  return freeLives && freeLives->PreLevelBoosterAd && !AccountService::KidSafeActive();
}

bool IsSpender() {
  const GameManager* app = GameManager::Instance();
  return app != nullptr && app->IsSpender;
}

}  // namespace

bool PreboosterAd::CheckLevelAd(int32_t levelNumber, ::ELevelDifficulty difficulty, int32_t levelFails,
                                const std::string& placement) {
  // Tested ahead of the waiting tiles, so at the advert limit even tiles already won do not open
  // the offer.
  if (!Ports::Adverts().CheckAdLimit()) return false;
  // Stays 1 when the table for this kind of player is not loaded, so one failure is then enough.
  int32_t minimum = 1;
  auto& tuning = TuningData::Instance();
  if (IsSpender()) {
    if (const auto table = tuning.Get<DwimbleWheelAppearBuyers>()) table->GetFailureCount(levelNumber, difficulty, minimum);
  } else if (const auto table = tuning.Get<DwimbleWheelAppear>()) {
    table->GetFailureCount(levelNumber, difficulty, minimum);
  }
  const auto freeLives = tuning.Get<FreeLivesData>();
  // The unlock level and the placement bound just the advert half of the condition. Waiting tiles
  // can open the offer on level 1 with no advert ready, but the failure count, the switch and
  // kid-safe mode still apply to them.
  const bool advertReady = freeLives && levelNumber >= freeLives->PreLevelBoosterAdUnlockLevel && AdReady(placement);
  const GameData* hub = GameData::Instance();
  const bool waiting = hub != nullptr && !hub->WatchAdBoosters.empty();
  return (advertReady || waiting) && levelFails >= minimum && freeLives && freeLives->PreLevelBoosterAd &&
         !AccountService::KidSafeActive();
}

bool PreboosterAd::CheckPreLevelBoosterAd(EventSystem::TQVEventType eventType, int32_t step, const std::string& placement) {
  if (!GatesOpen(placement)) return false;
  SmartHint::SaveData* fails = SmartHint::GetData(eventType);
  const auto table = TuningData::Instance().Get<DwimbleWheelAppearTrophy>();
  const DwimbleWheelAppearTrophy::Data* row = table ? table->Find(eventType, step) : nullptr;
  // No row means no offer here, unlike CheckLevelAd, which falls back to a minimum of 1.
  if (fails == nullptr || row == nullptr) return false;
  const int32_t threshold = IsSpender() ? row->Spender_failures : row->NonSpender_failures;
  // Reaching the threshold is enough: with a threshold of 3, two failures on this step give false
  // and three give true.
  return fails->GetFailureCountByLevel(step) >= threshold;
}

bool PreboosterAd::CheckPreLevelBoosterEGLAd(EventSystem::TQVEventType eventType, int32_t step,
                                             ::ELevelDifficulty difficulty, const std::string& placement) {
  if (!GatesOpen(placement)) return false;
  // The EGL rows are found by step alone, so the event type has to be filtered here; otherwise a
  // trophy-room step would match the row of the same number.
  if (eventType != EventSystem::TQVEventType::EndGameLoop && !LevelHelper::IsTypeOfSeasonalEvent(eventType)) return false;
  SmartHint::SaveData* fails = SmartHint::GetData(eventType);
  const auto table = TuningData::Instance().Get<DwimbleWheelAppearEGL>();
  const DwimbleWheelAppearEGL::Data* row = table ? table->Find(step) : nullptr;
  if (fails == nullptr || row == nullptr) return false;
  return fails->GetFailureCountByLevel(step) >= row->GetFailureCount(IsSpender(), difficulty);
}

// Copies the nick and the step and keeps no pointer, so the event need not outlive the call. A
// null event makes the reports those of a main level again; the old step may stay, because it is
// read only while eventNick_ is set. An event without a nick still counts as an event.
void PreboosterAd::SetTQVEvent(const EventSystem::ITQVEventInterface* event) {
  if (event == nullptr) {
    eventNick_.reset();
    return;
  }
  const EventSystem::EventList::Data* info = event->Info();
  eventNick_ = info != nullptr && info->nick ? *info->nick : std::string();
  eventStep_ = event->currStep();
}

// The pools are filled here and not in CheckCoolDownTime, because Initialize runs that check again
// and AddRewards appends: a second pass would store each tile twice.
void PreboosterAd::Start() {
  AddRewards();
  CheckCoolDownTime();
  CheckTutorial();
}

void PreboosterAd::AddRewards() {
  Commonrewards.push_back(::EBlockType::PowerTileVertical);
  Commonrewards.push_back(::EBlockType::PowerTileHorizontal);
  RareRewards.push_back(::EBlockType::PowerTileSmallBomb);
}

// Gives the button its listener, and until this runs a tap on it requests no advert. Old listeners
// go first because both Start and Initialize can lead here, and two listeners would request two
// adverts for one tap.
void PreboosterAd::HookWatchButton() {
  if (watchVideo) {
    watchVideo->onClick.RemoveAllListeners();
    watchVideo->onClick.AddListener([this] { OnWatchVideoClick(); });
  }
  SetShown(Timer, false);
}

// Chooses one of three states: tiles waiting, cool-down running, or button ready. The first two
// return before HookWatchButton, and so does a player who has watched nothing yet while the
// placement has no advert.
void PreboosterAd::CheckCoolDownTime() {
  GameData* hub = GameData::Instance();
  GameManager* app = GameManager::Instance();
  if (hub != nullptr && !hub->WatchAdBoosters.empty()) {
    // Won tiles wait for the next level; no advert until they are used.
    SetShown(WatchVideoPanel, false);
    SetShown(rewardPanel, true);
    // Both pictures can end up shown, when a row or column tile and a small bomb are waiting
    // together.
    for (const auto& waiting : hub->WatchAdBoosters) {
      if (waiting.boosterType == ::EBlockType::PowerTileHorizontal ||
          waiting.boosterType == ::EBlockType::PowerTileVertical)
        SetShown(reward1, true);
      else if (waiting.boosterType == ::EBlockType::PowerTileSmallBomb)
        SetShown(reward2, true);
    }
    return;
  }
  if (app != nullptr && app->preboosterAdcount > 0) {
    const int64_t now = TimestampHelper::CurrentUTCTimestamp();
    // The date itself still counts as running. With both values at 1000 the routine starts with 0
    // seconds left, skips its loop and hooks the button at once.
    if (app->preboosterAdAvailable >= now) {
      SetShown(Timer, true);
      StartRoutine(CoolDown(app->preboosterAdAvailable - now, app->preboosterAdAvailable));
      return;
    }
  } else if (!AdReady(_adPlacement)) {
    return;
  }
  HookWatchButton();
}

// Counts down once a second, then hooks the button. A wait of 3 shows 3, 2, 1 and 0, and the pass
// that shows 0 also waits its second, so the button comes alive after about 4 seconds.
Engine::Routine PreboosterAd::CoolDown(int64_t remaining, int64_t availableTime) {
  while (remaining > 0) {
    // Taken from the clock on each pass and not counted down by one, so late frames or a pause do
    // not make the timer drift. It can drop below zero after a long gap, hence the clamp on the
    // text.
    remaining = availableTime - TimestampHelper::CurrentUTCTimestamp();
    if (timerText)
      timerText->text = DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(std::max<int64_t>(remaining, 0)), 2);
    co_await Engine::Wait::Seconds(1.0f);
  }
  HookWatchButton();
}

// The close button is hooked even when the tutorial was seen before; CloseTutorial then returns
// early. The panel and the arrow appear only while the player's variable is still empty.
void PreboosterAd::CheckTutorial() {
  if (TutorialPanel) {
    if (auto* button = TutorialPanel->GetComponentInChildren<Engine::Button>(true))
      button->onClick.AddListener([this] { CloseTutorial(); });
  }
  PlayerData* player = Player();
  if (player != nullptr && player->GetTutorialVariable(TutorialVariable).empty()) {
    SetShown(tutorialArrow, true);
    SetShown(TutorialPanel, true);
    if (tutorialAnimator) tutorialAnimator->Play("Open");
  }
}

// Reached from the tutorial's own button and from the watch button. The first call sets the
// variable, which turns later calls into no-ops.
void PreboosterAd::CloseTutorial() {
  PlayerData* player = Player();
  if (player == nullptr || !player->GetTutorialVariable(TutorialVariable).empty()) return;
  player->SetTutorialVariable(TutorialVariable, "1");
  SetShown(tutorialArrow, false);
  SetShown(TutorialPanel, false);
}

void PreboosterAd::OnWatchVideoClick() {
  Ports::Adverts().WatchForReward(PreLevelBooster, Utilities::FullTypeName<PreboosterAd>(), *this,
                                   &PreboosterAd::OnRewardSuccess, &PreboosterAd::OnRewardFailure);
  // Runs whatever the advert's outcome, so a failed advert ends the tutorial as well.
  CloseTutorial();
}

// Grants nothing and leaves the count, the cool-down and the button's listener as they were, so
// the player can tap again.
void PreboosterAd::OnRewardFailure(const ArgBundle& result) {
  (void)result;
  OpenNoAdAvailable();
}

// The order of the steps matters. The follow-up and the cool-down take their counts before the
// increments, GetReward reads watchvideoCount after its own, and the save comes last so that it
// holds the new count, date and tile.
void PreboosterAd::OnRewardSuccess(const ArgBundle& result) {
  (void)result;
  SetShown(WatchVideoPanel, false);
  SetShown(rewardPanel, true);
  ShowGetMoreBoosterPopup(watchvideoCount);
  GameManager* app = GameManager::Instance();
  if (app != nullptr) {
    // Passed before the increment, so the first advert watched uses entry 0 of the cool-down set.
    SetCooldownDate(app->preboosterAdcount);
    app->preboosterAdcount += 1;
  }
  GameEventTrigger::Trigger(eGameEvent::adPreBooster);
  // Must come before GetReward: the first advert makes it 1, which draws from the common pool, and
  // the follow-up makes it 2, which draws from the rare one.
  watchvideoCount += 1;
  const ::EBlockType reward = GetReward();
  if (GameData* hub = GameData::Instance()) hub->WatchAdBoosters.push_back({reward, true});
  SaveRecord();
}

void PreboosterAd::OnRewardSuccess2(const ArgBundle& result) {
  (void)result;
  SetShown(WatchVideoPanel, false);
  SetShown(rewardPanel, true);
  // By now watchvideoCount is at least 1, so this call returns without a popup and the chain ends
  // after one follow-up.
  ShowGetMoreBoosterPopup(watchvideoCount);
  watchvideoCount += 1;
  const ::EBlockType reward = GetReward();
  if (GameData* hub = GameData::Instance()) hub->WatchAdBoosters.push_back({reward, true});
  // The rare tile must survive a restart as the first one does; the count and the cool-down stay.
  SaveRecord();
}

void PreboosterAd::SaveRecord() const {
  GameManager* app = GameManager::Instance();
  GameData* hub = GameData::Instance();
  if (app == nullptr || hub == nullptr) return;
  // The record holds how many tiles are waiting, not which ones.
  app->SavePreAdBoosterAdData(app->preboosterAdcount, app->preboosterAdAvailable,
                              static_cast<int32_t>(hub->WatchAdBoosters.size()));
}

void PreboosterAd::ShowGetMoreBoosterPopup(int32_t watched) {
  // The follow-up needs an advert on its own placement, and is offered only while the count passed
  // in is still 0.
  if (!AdReady(GetMoreBoosters) || watched >= 1) return;
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("RewardType", 1);
  // The listener tests this reference before use, because the popup may report its result after
  // the offer has gone.
  const Engine::Ref<PreboosterAd> self(this);
  args->PutListner("RewardSuccess", [self](const ArgBundle& result) {
    if (self) self->OnRewardSuccess2(result);
  });
  if (UISystem::UIPopupManager* popups = Popups()) popups->ShowPopup<GetMoreBooster>(args);
}

void PreboosterAd::SetCooldownDate(int32_t watched) {
  const auto table = TuningData::Instance().Get<FreeLivesData>();
  GameManager* app = GameManager::Instance();
  if (!table || app == nullptr) return;
  GameData* hub = GameData::Instance();
  // The index counts from 0 and the table's levels from 1. Without level info the set of level 1
  // applies.
  const int32_t level = hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 1;
  const std::vector<int32_t>& set = table->GetCoolDownTimerSet(level);
  if (set.empty()) return;  // no cool-down configured
  // Past the end of the set the last wait repeats. With 300, 900, 1800 and 3600 seconds, a count
  // of 0 gives 300, and a count of 9 is cut to entry 3 and gives 3600.
  const size_t at = watched < 0 ? 0 : std::min(static_cast<size_t>(watched), set.size() - 1);
  app->preboosterAdAvailable = TimestampHelper::CurrentUTCTimestamp() + set[at];
}

::EBlockType PreboosterAd::GetReward() {
  // Besides drawing a tile, this method shows its picture and logs the reward, so it should be
  // called once per tile granted.
  const bool first = watchvideoCount < 2;
  SetShown(first ? reward1 : reward2, true);
  TrackAmplitudeEvents(first ? "Reward1" : "Reward2");
  const std::vector<::EBlockType>& pool = first ? Commonrewards : RareRewards;
  // Covers a reward that arrives before Start has filled the pools.
  if (pool.empty()) return first ? ::EBlockType::PowerTileHorizontal : ::EBlockType::PowerTileSmallBomb;
  // The result is used directly as an index, so this relies on Range leaving out its upper bound.
  return pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(pool.size())))];
}

// The same reward is logged in one of two forms. With an event set, the nick goes in front of the
// event name and the step is sent under two keys; otherwise the level number and the current skill
// mode are sent.
void PreboosterAd::TrackAmplitudeEvents(const std::string& rewardName) {
  std::map<std::string, std::string> properties;
  if (eventNick_) {
    properties["step_"] = std::to_string(eventStep_);
    properties["event_step"] = std::to_string(eventStep_);
    properties["Reward"] = rewardName;
    Ports::Analytics().LogEventWithinSession(*eventNick_ + "_Pre_LevelBooster_WatchAd", properties);
    return;
  }
  GameData* hub = GameData::Instance();
  // Sent counting from 1, so index 20 is logged as "21".
  properties["level_id"] =
      std::to_string(hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() + 1 : 1);
  properties["Reward"] = rewardName;
  properties["current_mode"] = Ports::LevelBoosters().CurrentSkillMode();
  Ports::Analytics().LogEventWithinSession("Pre_LevelBooster_WatchAd", properties);
}

}  // namespace Harrowind::TQV
