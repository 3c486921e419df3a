/*
 * Carries a climb from one level to the next and back to the start after a loss. OnLevelComplete
 * takes NextStep first and then picks one way on: the closing popup, a small-win payout that ends
 * in the start popup, or the start popup alone. TQVTravelEvent wraps the base step with progress
 * analytics and writes m_currStep into the save record. Steps shared with other climbs are
 * delegated to ClimbPattern.
 */
#include "events/kinds/TQVTravelEvent.h"

#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVClimbPattern.h"
#include "events/kinds/TQVCollectObjectiveEvent.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetClimbEvents.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::EventSystem {

namespace {
constexpr const char* kLevelStartPopup = "Harrowind.TQV.TravelEventLevelStartPopup";
}  // namespace

// ---- the climb

void TQVTravelBaseEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  ClimbPattern::PreUpdate<UI::WidgetTravelEvent>(*this, frame);
}

void TQVTravelBaseEvent::StartRewardRoutine(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd) {
  // A null row returns without running callbackEnd, so a caller that relies on the callback to go
  // on must check the row first, as OnLevelComplete does.
  if (!reward) return;
  StartRoutine(ClimbPattern::LevelRewardRoutine(Engine::Ref<TQVTimeBaseRandomLevelEvent>(this), reward, "", std::move(callbackEnd)));
}

bool TQVTravelBaseEvent::ActivateEvent(bool) { return ClimbPattern::Activate(*this, false); }

void TQVTravelBaseEvent::OnLevelComplete(const ArgBundle* args) {
  Engine::Debug::Log("Trophy Level Complete");
  // Read before NextStep, because the small-win test asks about the level just won, while the
  // reward row below is looked up with m_currStep after the step.
  const int32_t wonLevel = StepDisplayNum();
  NextStep();
  if (IsCompleted()) {
    OpenPopup("Harrowind.TQV.TrophyRoomLevelWinPopup", ClimbPattern::CompleteJourney(*this, args));
    return;
  }
  const TrophyRoomReward::Data* row = ClimbPattern::RewardRow(eventType, m_currStep);
  // The payout ends later than this call, so the callback holds a Ref and tests it before it opens
  // the popup.
  const Engine::Ref<TQVTravelBaseEvent> self(this);
  // A small-win step without its row pays nothing, and the journey goes on at once.
  if (row && ClimbPattern::IsSmallWinStep(*this, wonLevel)) {
    StartRewardRoutine(row, [self] {
      if (self) self->ShowLevelStartPopup();
    });
  } else {
    if (!row && ClimbPattern::IsSmallWinStep(*this, wonLevel))
      Engine::Debug::LogWarning(System::Format("[TQVEvent] {0}: no reward row at step {1}", TypeName(eventType), m_currStep));
    ShowLevelStartPopup();
  }
}

void TQVTravelBaseEvent::ShowLevelStartPopup() {
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this));
  OpenPopup(kLevelStartPopup, std::move(bundle));
}

// ---- the registered travel event

bool TQVTravelEvent::NextStep() {
  bool result = false;
  // Taken before the base call, which can itself complete the journey; testing afterwards would
  // drop the progress event of the last win.
  const bool ran = CurrLevelData && !IsCompleted();
  if (ran) {
    result = TQVTravelBaseEvent::NextStep();
    // m_currStep has already moved on here, so event_steps and Travel_Completed both report the
    // step reached, not the level played.
    const Ports::LevelTally tally = Ports::LevelPlay().Tally();
    GameData* hub = GameData::Instance();
    const int32_t used = tally.movesUsed;
    std::map<std::string, std::string> properties{
        {"event_steps", std::to_string(m_currStep)},
        {"Unique_Id", std::to_string(UniqueId())},
        {"coins_balance",
         std::to_string(hub && hub->playerData ? hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO) : 0)},
        {"moves_used", std::to_string(used)},
        {"moves_left", std::to_string(tally.movesLeft)},
        {"Travel_Completed", std::to_string(m_currStep)},
        {"Travel_Max_Level", std::to_string(m_maxStep)}};
    Ports::Analytics().AppendDifficultyLog(properties);
    const EventList::Data* row = Info();
    Ports::Analytics().LogEventWithinSession((row && row->nick ? *row->nick : TypeName(eventType)) + "_Progress", properties);
    if (GameManager* app = GameManager::Instance()) app->EventLevelFailCounter = 0;
  }
  // Runs even when no step was taken, unlike EventLevelFailCounter, which is cleared only after a
  // real one.
  if (GameData* hub = GameData::Instance(); hub && hub->Prefs()) hub->Prefs()->SetEventStepFailCounter(0);
  return ran && result;
}

void TQVTravelEvent::OnLevelFail(const ArgBundle* args) {
  Ports::LevelPlay().LevelFailure();
  SetLevelStartover();
  // Forced, so the record gets the step left by SetLevelStartover even if IsDirty is unset;
  // leaving the game at the popup does not bring the lost progress back.
  SaveCurrentState(true);
  CurrLevelData = levelList ? levelList->GetLevel(0) : nullptr;
  // Copies the caller's arguments, so the entries added here stay out of the caller's bundle.
  auto bundle = std::make_shared<ArgBundle>(args ? *args : ArgBundle());
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this), false);
  bundle->PutBool("TryAgain", true, true);
  OpenPopup("Harrowind.TQV.TravelEventLevelStartPopup", std::move(bundle));
  if (GameManager* app = GameManager::Instance()) ++app->EventLevelFailCounter;
}

void TQVTravelEvent::SaveCurrentState(bool isForce) {
  // The step goes into the record before the base class does its own saving.
  if (isForce || IsDirty) (*SaveData())[EventKeys::CurrStep].SetasInt(m_currStep);
  TQVTravelBaseEvent::SaveCurrentState(isForce);
}

}  // namespace Harrowind::TQV::EventSystem
