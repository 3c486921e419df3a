/*
 * Runs the trophy-room climbs on one shared base, with two families that differ in what a loss
 * costs: TQVTrophyRoomClimbEvent keeps the step, TQVTrophyRoomResetEvent falls back. The reset
 * family works with three numbers: m_currStep is the level in play, attpemtStep the one last
 * started, and currSavedStep the one written to the record. OnLevelStart has to run before
 * OnLevelFail, which reports the numbers it set. TrophyRoomLevelClaims lets level play reach a
 * room through the plain event interface.
 */
#include "events/kinds/TQVTrophyRoomEvents.h"

#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVClimbPattern.h"
#include "events/kinds/TQVCollectObjectiveEvent.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetBase.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/MessageBoxHelper.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::EventSystem {

namespace {
constexpr const char* kLevelStartPopup = "Harrowind.TQV.TrophyRoomLevelStartPopup";
constexpr const char* kFirst = "first";

void SetStepFailCounterZero() {
  if (GameData* hub = GameData::Instance(); hub && hub->Prefs()) hub->Prefs()->SetEventStepFailCounter(0);
}
}  // namespace

// ---- the shared climb

// Any trophy-room widget is the event's own: the four kinds share one widget class.
void TQVTrophyRoomBaseEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) { ClimbPattern::PreUpdate<UI::WidgetBase>(*this, frame); }

void TQVTrophyRoomBaseEvent::StartRewardRoutine(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd) {
  // A null row ends here and callbackEnd does not run; both callers in the base class test the row
  // beforehand.
  if (!reward) return;
  StartLevelReward(reward, std::move(callbackEnd));
}

void TQVTrophyRoomBaseEvent::StartLevelReward(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd) {
  StartRoutine(ClimbPattern::LevelRewardRoutine(Engine::Ref<TQVTimeBaseRandomLevelEvent>(this), reward, "", std::move(callbackEnd)));
}

bool TQVTrophyRoomBaseEvent::ActivateEvent(bool) {
  // The acquisition event below depends on this result, so a refused activation logs nothing. The
  // two second kinds have no acquisition name and are skipped as well.
  const bool activated = ClimbPattern::Activate(*this, false);
  if (!activated) return false;
  const char* acquisition = eventType == TQVEventType::TrophyRoomClimb   ? "RIVER_RUN"
                            : eventType == TQVEventType::TrophyRoomReset ? "MUSHROOM_HIKE"
                                                                         : nullptr;
  if (acquisition) Ports::Analytics().LogEventWithinSession(acquisition, {});
  return true;
}

void TQVTrophyRoomBaseEvent::OnLevelComplete(const ArgBundle* args) {
  Engine::Debug::Log("Trophy Level Complete");
  // Stored before NextStep moves the step, since IsSmallWinStep is asked about the level just won.
  wonLevel_ = StepDisplayNum();
  NextStep();
  if (IsCompleted()) {
    OpenPopup(eventType == TQVEventType::TrophyRoomClimb2nd ? "Harrowind.TQV.TrophyClimb15LevelWinPopup"
                                                              : "Harrowind.TQV.TrophyRoomLevelWinPopup",
              ClimbPattern::CompleteJourney(*this, args));
    return;
  }
  // The second climb's chest is the result panel's; its start popup shows the row instead.
  const bool smallWin = ClimbPattern::IsSmallWinStep(*this, wonLevel_);
  // Looked up with the step after the win. A small-win step with no row falls through to the start
  // popup, so the climb does not stall.
  const TrophyRoomReward::Data* row = ClimbPattern::RewardRow(eventType, m_currStep);
  if (eventType != TQVEventType::TrophyRoomClimb2nd && smallWin && row) {
    const Engine::Ref<TQVTrophyRoomBaseEvent> self(this);
    StartRewardRoutine(row, [self] {
      if (self) self->ShowLevelStartPopup();
    });
    return;
  }
  ShowLevelStartPopup();
}

void TQVTrophyRoomBaseEvent::ShowLevelStartPopup() {
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this));
  if (eventType == TQVEventType::TrophyRoomClimb2nd) {
    bundle->PutBool("Small_Win", true);
    // Uses the same type and step as the lookup in OnLevelComplete, so the popup shows the row
    // that the other kinds would be paid.
    bundle->PutObject("Reward_Data", ClimbPattern::RewardRow(eventType, m_currStep));
  }
  OpenPopup(kLevelStartPopup, std::move(bundle));
}

bool TQVTrophyRoomBaseEvent::CheckFirstLevelReward(std::function<void()> callback, bool force) {
  // The flag limits this reward to one payout per record; force skips the test. A false result
  // means the callback was not taken up and the caller has to go on by itself.
  if (FlagOf(kFirst) && !force) return false;
  const auto table = ClimbPattern::RewardTable();
  const TrophyRoomReward::Data* row = table ? table->GetReward(std::string("Welldone"), StepDisplayNum()) : nullptr;
  // Leaves the flag unset, so a later level that does have a "Welldone" row can still pay. The
  // flag is written before the routine starts, which turns away a second call during the payout.
  if (!row) return false;
  (*SaveData())[kFirst].SetasString("1");
  IsDirty = true;
  StartRewardRoutine(row, std::move(callback));
  return true;
}

// Both NextStep overrides call this after the base step, so event_steps is the step reached.
// Without a hub or player data the coin balance is reported as 0.
std::map<std::string, std::string> TQVTrophyRoomBaseEvent::ProgressProperties() const {
  const Ports::LevelTally tally = Ports::LevelPlay().Tally();
  GameData* hub = GameData::Instance();
  return {{"event_steps", std::to_string(m_currStep)},
          {"Unique_Id", std::to_string(UniqueId())},
          {"coins_balance",
           std::to_string(hub && hub->playerData ? hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO) : 0)},
          {"moves_used", std::to_string(tally.movesUsed)},
          {"moves_left", std::to_string(tally.movesLeft)}};
}

void TQVTrophyRoomBaseEvent::LogProgress(std::map<std::string, std::string> properties) const {
  // Runs before the event is sent, so anything it puts into the map goes out too. The map is a
  // by-value copy and the caller's own is not affected.
  Ports::Analytics().AppendDifficultyLog(properties);
  const EventList::Data* row = Info();
  Ports::Analytics().LogEventWithinSession((row && row->nick ? *row->nick : TypeName(eventType)) + "_Progress", properties);
}

// ---- the climb kinds: a lost level keeps the step

bool TQVTrophyRoomClimbEvent::NextStep() {
  // Fixed before the base step, which may complete the climb; otherwise the last win would go
  // unlogged.
  const bool ran = CurrLevelData && !IsCompleted();
  bool result = false;
  if (ran) {
    result = TQVTrophyRoomBaseEvent::NextStep();
    auto properties = ProgressProperties();
    properties["TrophyRoom_Climb_Completed"] = std::to_string(m_currStep);
    properties["TrophyRoom_Climb_Max_Level"] = std::to_string(m_maxStep);
    LogProgress(std::move(properties));
    if (GameManager* app = GameManager::Instance()) app->EventLevelFailCounter = 0;
  }
  // Done on each call, even if no step was taken; EventLevelFailCounter above is cleared only
  // after a real step.
  SetStepFailCounterZero();
  return ran && result;
}

// Leaves m_currStep and CurrLevelData alone, so the start popup offers the level that was just
// lost.
void TQVTrophyRoomClimbEvent::OnLevelFail(const ArgBundle* args) {
  Ports::LevelPlay().LevelFailure();
  auto bundle = std::make_shared<ArgBundle>(args ? *args : ArgBundle());
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this), true);
  bundle->PutBool("TryAgain", true, true);
  OpenPopup(kLevelStartPopup, std::move(bundle));
  if (GameManager* app = GameManager::Instance()) ++app->EventLevelFailCounter;
}

void TQVTrophyRoomClimbEvent::SaveCurrentState(bool isForce) {
  if (isForce || IsDirty) (*SaveData())[EventKeys::CurrStep].SetasInt(m_currStep);
  TQVTrophyRoomBaseEvent::SaveCurrentState(isForce);
}

// ---- the reset kinds: a lost or left level falls back

void TQVTrophyRoomResetEvent::ApplyLoadData(bool force) {
  TQVTrophyRoomBaseEvent::ApplyLoadData(force);
  // The record holds the fallback step, so after a load the level to play and the saved step are
  // equal.
  currSavedStep = m_currStep;
}

void TQVTrophyRoomResetEvent::OnLevelStart(const ArgBundle*) {
  attpemtStep = m_currStep;
  // Gives up the saved step as soon as a level starts, so leaving midway costs as much as losing.
  // Starting at step 4 sets it to 0 for TrophyRoomReset; the second kind keeps 4 if
  // IsWinRewardStep holds and otherwise drops to 0 as well.
  if (eventType == TQVEventType::TrophyRoomReset || !IsWinRewardStep()) currSavedStep = 0;
  IsDirty = true;
}

void TQVTrophyRoomResetEvent::OnLevelComplete(const ArgBundle* args) {
  TQVTrophyRoomBaseEvent::OnLevelComplete(args);
  // Must follow the base call, which advances m_currStep. It restores what OnLevelStart gave up:
  // if the win leaves m_currStep at 5, the saved step goes from 0 to 5.
  currSavedStep = m_currStep;
  IsDirty = true;
  if (GameManager* app = GameManager::Instance()) app->EventLevelFailCounter = 0;
}

bool TQVTrophyRoomResetEvent::NextStep() {
  const bool ran = CurrLevelData && !IsCompleted();
  bool result = false;
  if (ran) {
    result = TQVTrophyRoomBaseEvent::NextStep();
    auto properties = ProgressProperties();
    GameData* hub = GameData::Instance();
    const auto info = hub ? hub->GetLevelInfo() : nullptr;
    // Sent counting from 1, so index 6 is logged as 7; 0 means there was no level info.
    properties["level_id"] = std::to_string(info ? info->selectedLevelIndex + 1 : 0);
    const Ports::LevelTally tally = Ports::LevelPlay().Tally();
    if (tally.hasLevel && info)
      properties["level_name"] = LevelHelper::SelectedLevelName(info->selectedLevelIndex).value_or("");
    properties["TrophyRoom_Reset_Completed"] = std::to_string(m_currStep);
    properties["TrophyRoom_Reset_Max_Level"] = std::to_string(m_maxStep);
    LogProgress(std::move(properties));
  }
  SetStepFailCounterZero();
  return ran && result;
}

void TQVTrophyRoomResetEvent::OnLevelFail(const ArgBundle* args) {
  auto bundle = std::make_shared<ArgBundle>(args ? *args : ArgBundle());
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this), false);
  bundle->PutInt("maxStep", m_maxStep, true);
  // Both numbers are shown counting from 1: losing at step 4 with a saved step of 0 gives currStep
  // 5 and nextStep 1.
  bundle->PutInt("currStep", attpemtStep + 1, true);
  bundle->PutInt("nextStep", currSavedStep + 1, true);
  Ports::LevelPlay().LevelFailure();
  const Engine::Ref<TQVTrophyRoomResetEvent> self(this);
  // The listener is stored in the bundle itself, so a shared pointer here would make the bundle
  // own itself and never be freed.
  std::weak_ptr<ArgBundle> weak = bundle;
  bundle->AddListner("OnClose", [self, weak](const ArgBundle&) {
    auto held = weak.lock();
    if (!self || !held) return;
    auto next = std::make_shared<ArgBundle>(*held);
    // The copy would otherwise carry this listener along, and closing the start popup would open
    // it again.
    next->Remove("OnClose");
    next->PutBool("TryAgain", true, true);
    self->OpenPopup(kLevelStartPopup, std::move(next));
  });
  OpenPopup("Harrowind.TQV.TrophyRoomLevelFailPopup", bundle);
  // The fallback itself. The level is fetched again right after, so that CurrLevelData matches the
  // new step when the start popup opens.
  m_currStep = eventType == TQVEventType::TrophyRoomReset ? 0 : currSavedStep;
  CurrLevelData = levelList ? levelList->GetLevel(m_currStep) : nullptr;
  if (GameManager* app = GameManager::Instance()) ++app->EventLevelFailCounter;
}

void TQVTrophyRoomResetEvent::SaveCurrentState(bool isForce) {
  // Writes currSavedStep and not m_currStep: a save in the middle of step 4 with a saved step of 0
  // stores 0, so a restart cannot be used to escape the reset.
  if (isForce || IsDirty) (*SaveData())[EventKeys::CurrStep].SetasInt(currSavedStep);
  TQVTrophyRoomBaseEvent::SaveCurrentState(isForce);
}

// Applies the fallback for a confirmed quit, moving the step and its level together.
void TQVTrophyRoomResetEvent::SetLevelStartover() {
  m_currStep = currSavedStep;
  CurrLevelData = levelList ? levelList->GetLevel(m_currStep) : nullptr;
}

MessageBox* TQVTrophyRoomResetEvent::ShowWarnningMessageBox(const ArgBundle*, std::function<void()> onYes) {
  // One warning at a time: while a box is held, the call returns null and its onYes is dropped.
  if (box) return nullptr;
  using UISystem::PopupTemplates::Localized;
  // The number is filled in after the texts are joined and counts from 1, so a saved step of 0
  // warns of level 1.
  const std::string message = System::Format(Localized("id_ui_174", "You will be reset to level {0}") + ". " + Localized("id_ui_4", ""),
                                             currSavedStep + 1);
  const Engine::Ref<TQVTrophyRoomResetEvent> self(this);
  MessageBox* shown = ShowBox(Localized("id_ui_175", "WARNING !!"), message, Localized("id_ui_176", "Quit Event"),
                              [self, onYes = std::move(onYes)] {
                                // The reset comes before onYes, so whatever the caller does next
                                // already sees the fallback step.
                                if (self) self->SetLevelStartover();
                                if (onYes) onYes();
                              });
  box = Engine::Ref<MessageBox>(shown);
  return shown;
}

MessageBox* TQVTrophyRoomResetEvent::ShowBox(const std::string& title, const std::string& message, const std::string& button,
                                             std::function<void()> onOk) {
  auto args = std::make_shared<ArgBundle>();
  args->PutString("Icon", "Icon_X_Large");
  return MessageBoxHelper::Show(title, message, button, std::move(onOk), nullptr, std::move(args));
}

// ---- the seams level play and the result panel reach them through

namespace {
// The registered trophy room of class T that is the level's event.
template <typename T>
T* RoomOf(ITQVEventInterface* event) {
  if (!event) return nullptr;
  // Each kind is fetched as T and compared through the same interface pointer type, so the
  // addresses are comparable. An event that is not one of the registered rooms gives null.
  for (const TQVEventType type : {TQVEventType::TrophyRoomClimb, TQVEventType::TrophyRoomClimb2nd, TQVEventType::TrophyRoomReset,
                                  TQVEventType::TrophyRoomReset2nd})
    if (T* room = TQVEventManager::Get<T>(type); room && static_cast<ITQVEventInterface*>(room) == event) return room;
  return nullptr;
}
}  // namespace

bool TrophyRoomLevelClaims::ResetWarning(ITQVEventInterface* event, std::function<void()> onYes, const ArgBundle& arg,
                                         bool autoConfirmFirstLevel) {
  auto* reset = RoomOf<TQVTrophyRoomResetEvent>(event);
  // False tells the caller that no warning applies; onYes has not run, and going on is left to the
  // caller.
  if (!reset || !LevelHelper::IsTypeOfTrophyRoomEvent(LevelHelper::CurrentLevelDataType())) return false;
  // At step 0 there is no progress to lose, so the caller may have the question skipped and onYes
  // run at once.
  if (autoConfirmFirstLevel && reset->currStep() == 0) {
    if (onYes) onYes();
    return true;
  }
  reset->ShowWarnningMessageBox(&arg, std::move(onYes));
  return true;
}

bool TrophyRoomLevelClaims::FirstLevelReward(ITQVEventInterface* event, std::function<void()> continuation) {
  auto* room = RoomOf<TQVTrophyRoomBaseEvent>(event);
  // Passes force as false, so the once-only flag holds. True means the reward routine has taken
  // over the continuation.
  return room && room->CheckFirstLevelReward(std::move(continuation), false);
}

void TrophyRoomLevelClaims::ClaimSmallWin(int32_t index, std::function<void()> onAnswered) {
  // The answer's content is ignored, so onAnswered runs on whatever reply the helper passes back.
  RewardHelper::ClaimEventRewards("TrophyRoomRewardList", index, [onAnswered](const auto&) {
    if (onAnswered) onAnswered();
  });
}

}  // namespace Harrowind::TQV::EventSystem
