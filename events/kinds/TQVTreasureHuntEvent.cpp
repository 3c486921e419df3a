/*
 * Leads the player through fixed levels on a limited stock of attempts and ends in a single chest.
 * Loading, renewing and NextStep each settle m_currStep first and then let UpdateCurrentLevel
 * resolve the matching level. The chest is guarded twice: IsRunningAnimation blocks a second claim
 * while one is running, and the Rewarded entry in the record ends the claim. RequestReward is
 * reached from the closing win popup, or from OnUpdate when a finished hunt still has its chest
 * unclaimed. Changes set IsDirty so that the next save picks up the step.
 */
#include "events/kinds/TQVTreasureHuntEvent.h"

#include <algorithm>
#include <map>
#include <utility>

#include "events/engine/RewardHelper.h"
#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVClimbPattern.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetBase.h"
#include "events/screens/WidgetManager.h"
#include "foundation/data/TimestampHelper.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Format.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "session/ports/AnalyticsPort.h"
#include "session/ports/LevelPlayPort.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/EventTable.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/EventRewardTables.h"
#include "tuning/tables/LevelList.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV::EventSystem {

namespace {
constexpr const char* kLevelStartPopup = "Harrowind.TQV.TreasureHuntLevelStartPopup";

// Builds the analytics name from the row's nick, or from the type name if there is no row or no
// nick; a nick "Hunt" with "_Rewards" gives "Hunt_Rewards".
std::string EventName(const TQVTreasureHuntEvent& event, const char* suffix) {
  const EventList::Data* row = event.Info();
  return (row && row->nick ? *row->nick : TQVBaseEvent::TypeName(event.eventType)) + suffix;
}
}  // namespace

// True only from the last win until the chest's claimed callback writes Rewarded, which is what
// lets a later update offer the chest again.
bool TQVTreasureHuntEvent::HasRewardsEvent() const { return IsLevelValid() && IsCompleted() && !FlagOf(EventKeys::Rewarded); }

void TQVTreasureHuntEvent::ApplyLoadData(bool force) {
  TQVTimeBaseEvent::ApplyLoadData(force);
  VerifyValid(false);
  const Variant* digs = SaveData()->TryGet(EventKeys::CurrCounter);
  // A missing counter loads as 0 and so does a negative one: a stored -2 becomes 0.
  attemptRemains = digs ? std::max(0, digs->asInt()) : 0;
  const Variant* step = SaveData()->TryGet(EventKeys::CurrStep);
  m_currStep = step ? step->asInt() : 0;
  const auto row = DataTable::Get<EventTable::Data>(TQVEventType::TreasureHunt);
  m_maxStep = row ? row->GoalLevels : 0;
  // Must come after m_currStep is set, since the level is looked up by that step.
  UpdateCurrentLevel();
  Engine::Debug::Log(System::Format("[TRACE] ApplyLoadData : {0}", m_currStep));
}

void TQVTreasureHuntEvent::UpdateCurrentLevel() {
  // Both are cleared first, so a failed lookup leaves null and not the previous step's level;
  // NextStep then takes no step and LoadLevel loads nothing.
  CurrentLevelInfo = nullptr;
  CurrLevelData = nullptr;
  const auto levels = TuningData::Instance().Get<EventLevels>();
  if (levels) CurrentLevelInfo = levels->FindEventLevel(TypeName(TQVEventType::TreasureHunt), m_currStep);
  if (!CurrentLevelInfo) return;
  const auto list = TuningData::Instance().Get<LevelList>();
  CurrLevelData = CurrentLevelInfo->Import<EventLevels::Data>(list ? list->GetLevelDataByName(CurrentLevelInfo->levelName) : nullptr);
  if (CurrLevelData) CurrLevelData->SetEventType(TQVEventType::TreasureHunt);
}

void TQVTreasureHuntEvent::OnRenewdEvent() {
  Engine::Debug::Log("[Trace] OnRenewdEvent : " + TypeName(eventType));
  TQVTimeBaseEvent::OnRenewdEvent();
  // Every period starts with the row's digs, whatever was left.
  const EventList::Data* row = Info();
  // Without a schedule row, or with a negative maxValue, the period starts with 0 attempts.
  attemptRemains = row ? std::max(0, row->maxValue) : 0;
  (*SaveData())[EventKeys::CurrCounter].SetasInt(attemptRemains);
  // Reset before UpdateCurrentLevel so that the first level is resolved. The attempts are already
  // in the record, but the step gets there only through SaveCurrentState, which needs IsDirty.
  m_currStep = 0;
  UpdateCurrentLevel();
  IsDirty = true;
}

void TQVTreasureHuntEvent::SaveCurrentState(bool isForce) {
  if (isForce || IsDirty) (*SaveData())[EventKeys::CurrStep].SetasInt(m_currStep);
  TQVTimeBaseEvent::SaveCurrentState(isForce);
}

void TQVTreasureHuntEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) {
  // With a chest pending, the base update is bypassed. OnPreUpdate then returns at once because
  // the hunt is completed, so the work falls to OnPostUpdate, which requests the reward.
  if (!HasRewardsEvent()) {
    TQVTimeBaseEvent::OnUpdate(frame, option);
    return;
  }
  OnPreUpdate(frame, option);
  OnPostUpdate(frame, option);
}

void TQVTreasureHuntEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  if (IsCompleted() || !frame) return;
  frame->StartTimer(TimeSeconds(), false);
  // A frame that is not active drops the pending startup request.
  if (!frame->isActiveAndEnabled() && IsNeedStartup) IsNeedStartup = false;
  if (TimeSeconds() > 0) frame->ToggleFrame(true);
  if (auto* widget = frame->gameObject()->GetComponent<UI::WidgetBase>()) {
    widget->ToggleNewMark(IsNewMark());
    if (IsActivated()) widget->SetActivated();
  }
}

void TQVTreasureHuntEvent::OnPostUpdate(UI::IEventUIFrame* frame, Option option) {
  if (option == Option::HoldPostUpdate) return;
  // While the UI is locked the chest is not opened; the event type is reserved with the widget
  // manager instead, and HasRewardsEvent stays true for a later update.
  if (UILockHandler::IsLocked()) {
    if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) widgets->ReserveTriggerEvent(eventType);
    return;
  }
  if (HasRewardsEvent()) RequestReward(frame, nullptr);
}

void TQVTreasureHuntEvent::RequestReward(UI::IEventUIFrame* frame, std::function<void()> callback) {
  // A call made while a claim is running returns without running its callback. The flag is raised
  // before StartChest and lowered when the chest closes.
  if (IsRunningAnimation) return;
  IsRunningAnimation = true;
  const auto table = TuningData::Instance().Get<TreasureHuntReward>("TreasureHuntReward");
  const TreasureHuntReward::Data* row = table ? table->GetFinalReward() : nullptr;
  if (!row) {
    // Without its row the claim ends at once, so a later one is not shut out.
    Engine::Debug::LogError("[TreasureHunt] no final reward row");
    IsRunningAnimation = false;
    return;
  }
  const Engine::Ref<TQVTreasureHuntEvent> self(this);
  const Engine::Ref<UI::IEventUIFrame> target(frame);
  // Records whether a frame was passed at all; the win popup passes null, and then there is no
  // event view to close. The Ref covers a frame that goes away while the chest is open.
  const bool withFrame = frame != nullptr;
  const std::string bundleId = row->RewardId.value_or("");
  StartChest(
      bundleId, row->idx,
      [self, target, withFrame, callback] {
        // Lowered before the callback, so whatever the callback starts finds the claim finished.
        if (self) self->IsRunningAnimation = false;
        if (withFrame && target) target->CloseEventView();
        if (callback) callback();
      },
      [self] {
        // Rewarded is written on the claim, not on the close: a chest that closes unclaimed leaves
        // HasRewardsEvent true, and OnUpdate can open it again.
        if (!self) return;
        (*self->SaveData())[EventKeys::Rewarded].SetasString("1");
        self->IsDirty = true;
      });
  // Logged once StartChest has been called, without waiting for the claimed callback.
  std::map<std::string, std::string> properties{{"Bundle", bundleId}, {"Unique_Id", std::to_string(UniqueId())}};
  Ports::Analytics().LogEventWithinSession(EventName(*this, "_Rewards"), properties);
}

void TQVTreasureHuntEvent::AddAttempttCount(int32_t cnt) {
  Engine::Debug::Log("[TreasureHunt] add Attempt " + std::to_string(cnt));
  // Takes negative counts too and stops at 0: with 1 left, -1 gives 0, and another -1 still gives
  // 0. The record is updated along with the field, so the two agree.
  attemptRemains = std::max(0, attemptRemains + cnt);
  (*SaveData())[EventKeys::CurrCounter].SetasInt(attemptRemains);
  IsDirty = true;
}

// The cost is taken at the attempt; neither OnLevelFail nor OnLevelQuit gives it back.
void TQVTreasureHuntEvent::OnLevelAttempt(const ArgBundle*) { AddAttempttCount(-1); }

// The result tells whether the hunt is still open, not whether a step was taken: it is false on
// the last win and also on a call after completion.
bool TQVTreasureHuntEvent::NextStep() {
  if (CurrLevelData && !IsCompleted()) {
    ++m_currStep;
    Engine::Debug::Log(System::Format("[TRACE] {0} NextStep {1} : {2} / {3}", TypeName(eventType), TypeName(eventType),
                                      m_currStep, m_maxStep));
    const Ports::LevelTally tally = Ports::LevelPlay().Tally();
    // Adds to the total held in the record, with a missing entry counting as 0: 5 held and 3
    // collected make 8.
    const auto add = [this](const char* key, int32_t amount) {
      const Variant* held = SaveData()->TryGet(key);
      (*SaveData())[key].SetasInt((held ? held->asInt() : 0) + amount);
    };
    add(EventKeys::SpellBooks, tally.spellBooksCollected);
    add(EventKeys::Moons, tally.collectedMoons);
    GameData* hub = GameData::Instance();
    std::map<std::string, std::string> properties{
        {"event_curr_steps", std::to_string(m_currStep)},
        {"event_max_steps", std::to_string(m_maxStep)},
        {"Unique_Id", std::to_string(UniqueId())},
        {"coins_balance",
         std::to_string(hub && hub->playerData ? hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO) : 0)},
        {"moves_used", std::to_string(tally.movesUsed)},
        {"moves_left", std::to_string(tally.movesLeft)}};
    Ports::Analytics().AppendDifficultyLog(properties);
    Ports::Analytics().LogEventWithinSession(EventName(*this, "_Progress"), properties);
    if (GameData* hub = GameData::Instance(); hub && hub->Prefs()) hub->Prefs()->SetEventStepFailCounter(0);
    GameEventTrigger::Trigger(eGameEvent::levelMoveNext);
  }
  // Asked again after the increment. The last step writes Done and the step straight into the
  // record; an earlier one only resolves the next level and leaves the step to SaveCurrentState.
  if (IsCompleted()) {
    (*SaveData())[EventKeys::Done].SetasString("1");
    (*SaveData())[EventKeys::CurrStep].SetasInt(m_currStep);
  } else {
    UpdateCurrentLevel();
  }
  IsDirty = true;
  return !IsCompleted();
}

void TQVTreasureHuntEvent::OnLevelComplete(const ArgBundle* args) {
  NextStep();
  if (!IsCompleted()) {
    ShowLevelStartPopup();
    return;
  }
  auto bundle = ClimbPattern::CompleteJourney(*this, args);
  const Engine::Ref<TQVTreasureHuntEvent> self(this);
  // The listener has to be in place before the bundle is handed to the popup. Closing the popup
  // opens the chest, and closing the chest returns to the map, so the scene is not left before the
  // reward is shown.
  bundle->AddListner("OnClose", [self](const ArgBundle&) {
    if (self)
      self->RequestReward(nullptr, [] { MatchThree::MatchThreeGame::ReturnToMap(MatchThree::MatchThreeGame::ExitGame::Win); });
  });
  OpenPopup("Harrowind.TQV.TreasureHuntLevelWinPopup", std::move(bundle));
}

void TQVTreasureHuntEvent::ShowLevelStartPopup() {
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this));
  OpenPopup(kLevelStartPopup, std::move(bundle));
}

// m_currStep and CurrLevelData stay untouched, so the start popup offers the same level again.
void TQVTreasureHuntEvent::OnLevelFail(const ArgBundle* args) {
  auto bundle = std::make_shared<ArgBundle>(args ? *args : ArgBundle());
  bundle->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this), true);
  bundle->PutInt("maxStep", m_maxStep, true);
  bundle->PutInt("currStep", StepDisplayNum(), true);
  Ports::LevelPlay().LevelFailure();
  bundle->PutBool("TryAgain", true, true);
  OpenPopup(kLevelStartPopup, std::move(bundle));
  if (GameManager* app = GameManager::Instance()) ++app->EventLevelFailCounter;
}

void TQVTreasureHuntEvent::OnLevelQuit(const ArgBundle*) {
  // Returning to the map makes sense only from the match scene; a quit reported from another scene
  // does nothing.
  if (Engine::SceneManager::GetActiveScene().name() != "MatchThree") return;
  MatchThree::MatchThreeGame::ReturnToMap(MatchThree::MatchThreeGame::ExitGame::Quit);
}

UI::IEventUIFrame* TQVTreasureHuntEvent::RefreshUI(UI::IEventUIFrame* frame) {
  // A finished hunt shows a timer of 0 even if the period still has time left. A null frame is
  // handed back as it came.
  if (frame) frame->StartTimer(FlagOf(EventKeys::Done) ? 0 : TimeSeconds(), false);
  return frame;
}

bool TQVTreasureHuntEvent::ActivateEvent(bool) {
  EventVariantDataSet* record = SaveData();
  // A second activation returns false here, so MarkDate keeps the time of the first one and the
  // activation is logged once.
  if (!record || IsActivated() || !IsValid()) return false;
  ToggleMark(true);
  (*record)[EventKeys::MarkDate].SetasLong(TimestampHelper::CurrentUTCTimestamp());
  IsDirty = true;
  std::map<std::string, std::string> properties{{"Unique_Id", std::to_string(UniqueId())}};
  Ports::Analytics().LogEventWithinSession(EventName(*this, "_Activated"), properties);
  return true;
}

bool TQVTreasureHuntEvent::StartActivateEventLevel() {
  // The result is ignored on purpose of re-entry: an event already activated returns false, and
  // its level must still load.
  ActivateEvent(false);
  LoadLevel();
  return true;
}

void TQVTreasureHuntEvent::LoadLevel() {
  if (GameData* hub = GameData::Instance(); hub && CurrLevelData) hub->LoadSceneFromScaleform(CurrLevelData, false, false);
}

void TQVTreasureHuntEvent::OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args) {
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(popupClass, nullptr, std::move(args), false);
}

void TQVTreasureHuntEvent::StartChest(const std::string& bundleId, int32_t index, std::function<void()> onClose,
                                      std::function<void()> onClaimed) {
  // The argument of the claimed callback is dropped, so onClaimed learns only that the helper
  // called back.
  RewardHelper::StartEventTreasureHuntReward(bundleId, index, std::move(onClose), [onClaimed](const auto&) {
    if (onClaimed) onClaimed();
  });
}

}  // namespace Harrowind::TQV::EventSystem
