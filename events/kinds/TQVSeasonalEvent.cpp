/*
 * Runs a seasonal climb inside a habitat of its own, with one level per step, a currency count and
 * a reward table. CreateForm supplies a kind's popups, reward call and habitat group before Create
 * registers the play button. ApplyLoadData checks the tables before it restores the state from the
 * record, ActivateEvent marks the start and switches habitat, and a won level adds coins and moves
 * the step. OnUpdate drives the widget: it reloads a stale period, then OnPostUpdate shows
 * progress, pays rewards or opens the ending box. Steps and counts live in fields and return to
 * the record in SaveCurrentState.
 */
#include "events/kinds/TQVSeasonalEvent.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVHabitatReceiver.h"
#include "records/events/EventKeys.h"
#include "events/screens/EventProgressBar.h"
#include "events/screens/WidgetManager.h"
#include "events/screens/WidgetSeasonalEvent.h"
#include "foundation/core/Timer.h"
#include "foundation/data/TimestampHelper.h"
#include "models/habitats/HabitatCompletion.h"
#include "models/habitats/HabitatManager.h"
#include "models/habitats/HabitatMessages.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Format.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/UpdatedCurrency.h"
#include "session/player/PlayerData.h"
#include "session/player/Preferences.h"
#include "matchthree/gameevents/GameEventTrigger.h"
#include "tuning/habitats/HabitatTuning.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/RandomLevelDataSets.h"
#include "ui/framework/popups/UILockHandler.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/EventHabitatPlay.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/MainMenuPort.h"
#include "session/ports/HabitatsPort.h"

namespace Harrowind::TQV::EventSystem {

namespace {

// The result points into the hub's player data, which keeps ownership; it is null without a hub or
// a player.
HabitatProgress* PlayerHabitats() {
  GameData* hub = GameData::Instance();
  return hub && hub->playerData ? &hub->playerData->HabitatProgress : nullptr;
}

// The first habitat of the group wins. The pointer leads into the tuning's own list, so Create
// copies the habitat instead of keeping the pointer.
const Habitat* FindTunedHabitat(const std::string& groupId) {
  for (const Habitat& habitat : HabitatTuning::Instance().Customs)
    if (habitat.GroupId == groupId) return &habitat;
  return nullptr;
}

// The table's rows as the objective's steps.
TQVObjective::Steps Steps(const SeasonalReward& table) {
  // The rows are copied, so the objective's reward pointer refers to its own list and not to the
  // tuning table.
  TQVObjective::Steps steps;
  for (const SeasonalReward::Data& row : table.Items) steps.Items.push_back(row);
  return steps;
}

}  // namespace

// ---- derived values

bool TQVSeasonalEvent::IsInside() const { return LongOf(EventKeys::InCustomMap) > 0; }

bool TQVSeasonalEvent::HasParticipantReward() const {
  const auto table = SeasonalReward();
  // Only the exact value EnterFirst counts: a player who has not entered yet has a lower one, and
  // any other value also means no reward is due.
  if (LongOf(EventKeys::Enter) != EnterFirst || !table) return false;
  const auto* first = table->GetByIdx(0);
  return first && first->RewardId && !first->RewardId->empty();
}

bool TQVSeasonalEvent::IsSmallWin() const { return LongOf(EventKeys::ShowSmallWin) > 0; }

bool TQVSeasonalEvent::HasRewardsEvent() const {
  if (!IsActivated() || !IsLevelValid()) return false;
  // An unclaimed final reward is enough by itself; the participation reward is looked at only when
  // none is due.
  if (IsCompleted() && !IsRewarded()) return true;
  return HasParticipantReward();
}

// Negative once the period has ended, which callers use as the sign of expiry: 30 seconds past the
// end gives -30, and exactly 0 does not count as expired yet. The clamp comes before the
// narrowing, so 3,000,000,000 seconds left becomes 2,147,483,647 and does not wrap to a negative
// number.
int32_t TQVSeasonalEvent::TimeSeconds() const {
  const int64_t left = GetCurrentPeriodEndTimeStamp() - TimestampHelper::CurrentUTCTimestamp();
  return static_cast<int32_t>(
      std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool TQVSeasonalEvent::CheckShowInfoPopup() const { return IsValid() && IsOpenEvent() && TimeSeconds() > 0; }

// ApplyLoadData fills missing_, so an event whose tables are incomplete reads as invalid wherever
// this is asked.
bool TQVSeasonalEvent::IsValid() const { return missing_.empty() && TQVTimeBaseRandomLevelEvent::IsValid(); }

// ---- creation and loading

void TQVSeasonalEvent::Create(TQVEventHandler* owner) {
  // CreateForm has normally set this already; an empty setting stands in otherwise. FindTable is
  // asked only when the setting brings no table.
  if (!setting) setting = std::make_unique<SettingData>();
  if (!setting->SeasonalReward) setting->SeasonalReward = FindTable();
  // The habitat is a scene setting; without one the tuning's habitat of the group stands in.
  if (eventHabitat.Id.empty() && !eventHabitat.GroupId.empty())
    if (const Habitat* tuned = FindTunedHabitat(eventHabitat.GroupId)) eventHabitat = *tuned;
  TQVTimeBaseRandomLevelEvent::Create(owner);
  // Each seasonal event that is created assigns these hooks again. That does no harm, because they
  // find the event by its type and hold no instance.
  UI::WidgetSeasonalEvent::seasonalEvents = {
      [](TQVEventType type) -> TQVBaseEvent* { return TQVEventManager::Get<TQVSeasonalEvent>(type); },
      [](TQVBaseEvent* event) {
        if (auto* seasonal = TQVEventManager::Get<TQVSeasonalEvent>(event->eventType)) seasonal->ExitEvent();
      }};
  // The menu's play button, inside this habitat, opens the event's level start.
  const Engine::Ref<TQVSeasonalEvent> self(this);
  // Registered under the habitat group with this event as owner; OnDestroy unregisters with the
  // same pair, so the group must not change in between.
  EventHabitatPlay::Register(
      eventHabitat.GroupId, this,
      [self] {
        if (self) self->ShowLevelStartPopup();
      },
      [self] {
        // Also answers when the event is gone: the label then stays "Level" with number 1.
        EventHabitatPlay::Label label{"id_ui_47", "Level", 1};
        if (!self) return label;
        // The header shows the event's currency beside the event's level number.
        Rx::MessageBroker::Default().Publish(UpdatedCurrency("PK", self->CurrentCount()));
        if (self->eventType == TQVEventType::Halloween) label = {"id_ui_254", "Halloween", std::nullopt};
        if (self->eventType == TQVEventType::Christmas) label = {"id_ui_279", "Christmas", std::nullopt};
        label.number = self->StepDisplayNum();
        return label;
      },
      [self]() -> EventHabitatPlay::LevelRecord { return self ? self->CurrLevelData : nullptr; });
  // The receiver works on the event's record directly, and its callback marks the event dirty so
  // that the change gets saved.
  if (auto* receiver = gameObject()->GetComponent<TQVHabitatReceiver>())
    receiver->Register(eventHabitat.GroupId, SaveData(), [self = Engine::Ref<TQVSeasonalEvent>(this)] {
      if (self) self->IsDirty = true;
    });
}

void TQVSeasonalEvent::OnDestroy() { EventHabitatPlay::Unregister(eventHabitat.GroupId, this); }

// Puts the event back at its start. Without forcerenew only the state is cleared; with it the
// event is also deactivated and the player is taken out of the habitat.
void TQVSeasonalEvent::ResetEvent(bool forcerenew) {
  TQVTimeBaseRandomLevelEvent::ResetEvent(forcerenew);
  const auto table = SeasonalReward();
  if (!objective_ && table) objective_ = std::make_unique<TQVObjective>(eventType, Steps(*table));
  if (objective_) {
    // Reset(nullptr) zeroes goal and counts, then UpdateNext(0) takes the first row. With an empty
    // list the goal stays 0, which IsSuccess never accepts.
    objective_->Reset(nullptr);
    objective_->UpdateNext(0);
  }
  habitatProgress = HabitatProgress::Data();
  if (!forcerenew) return;
  DeactiveEvent();
  StartRoutine(ReturnNextFrame());
}

// Waits a frame, so the habitat is not left in the middle of the reset that started this routine.
Engine::Routine TQVSeasonalEvent::ReturnNextFrame() {
  co_await Engine::Wait::NextFrame();
  Ports::Habitats().ReturnToBack(false);
}

// Names the first thing lacking, for the log line in ApplyLoadData; an empty string means the
// period can run.
std::string TQVSeasonalEvent::FindMissingData() const {
  const auto table = SeasonalReward();
  if (!table || !table->IsValid()) return "reward table";
  if (!table->GetFinalReward()) return "final reward row";
  // A habitat without Sets still passes when the tuning knows its group.
  if (eventHabitat.Id.empty() || (eventHabitat.Sets.empty() && !FindTunedHabitat(eventHabitat.GroupId)))
    return "habitat " + eventHabitat.GroupId;
  const auto sets = TuningData::Instance().Get<RandomLevelDataSets>();
  if (!sets) return "level sets";
  // Special levels need a non-empty list, while random levels only need an entry for their type.
  if (UsesSpecialLevels() ? sets->GetSpecialLevels(LevelListType()).empty() : !sets->dicLevelSets.contains(LevelListType()))
    return "level set " + TypeName(LevelListType());
  return {};
}

void TQVSeasonalEvent::ApplyLoadData(bool force) {
  TQVTimeBaseRandomLevelEvent::ApplyLoadData(force);
  // Asks again on each load until a table is found, which covers a Create that ran before the
  // table was available.
  if (setting && !setting->SeasonalReward) setting->SeasonalReward = FindTable();
  // An objective that already exists keeps its steps and its counts here; ApplySavedState
  // refreshes the counts later.
  if (!objective_ && SeasonalReward()) {
    objective_ = std::make_unique<TQVObjective>(eventType, Steps(*SeasonalReward()));
    objective_->UpdateNext(0);
  }
  if (!SeasonalReward()) {
    Engine::Debug::LogError("SeasonalReward is null");
    missing_ = "reward table";
    return;
  }
  // A period the tables cannot carry stays closed and leaves the record as it is.
  missing_ = Info() ? FindMissingData() : std::string();
  if (!missing_.empty()) {
    Engine::Debug::LogError(System::Format("[TQVEvent] {0} stays closed: the tables lack its {1}", TypeName(eventType), missing_));
    return;
  }
  const EventList::Data* row = Info();
  // Only notes that the ending box is due; OnUpdate opens it. This needs an ended period, a player
  // who had activated the event, no box already open and a row that asks for the popup.
  if (IsInvalidPeriod() && IsActivated() && !expiredMsgBox && row && row->endPopup) isExpiredEvent = true;
  VerifyValid(false);
  if (UsesSpecialLevels()) {
    GenerateSpecialLevelList(LevelListType());
  } else if (GenerateLevelList(LevelListType())) {
    levelList->ConvertLevelDataType(eventType);
  }
  // Without a level list the fields keep their values and the record is not read.
  if (levelList) ApplySavedState();
}

void TQVSeasonalEvent::ApplySavedState() {
  EventVariantDataSet* record = SaveData();
  if (!record || !levelList) return;
  m_currStep = static_cast<int32_t>(LongOf(EventKeys::CurrStep));
  // Set equal to the loaded step, so that OnPostUpdate does not take loading for progress and run
  // the progress step.
  prevStep = m_currStep;
  m_maxStep = levelList->MaxStep();
  if (objective_) {
    objective_->count = static_cast<int32_t>(LongOf(EventKeys::CurrCounter));
    objective_->arrived = static_cast<int32_t>(LongOf(EventKeys::PrevCounter));
    // Past the last row FindIndex gives the step count, which is no valid position. With 3 rows,
    // min(3, 2) keeps the objective on the last one.
    objective_->UpdateNext(std::min(objective_->list.FindIndex(m_currStep), objective_->list.MaxStep() - 1));
  }
  m_failCount = static_cast<int32_t>(LongOf(EventKeys::FailCounter));
  CurrLevelData = levelList->GetLevel(m_currStep);
  habitatProgress.Clear();
  const Variant* saved = record->TryGet(EventKeys::Progress);
  const std::string progress = saved ? saved->asString() : std::string();
  size_t start = 0;
  // Splits the text SaveHabitatProgress joined. For "a1|b2" the first bar is at 2, giving "a1";
  // start becomes 3, no further bar is found, the end at 5 gives "b2", and start 6 ends the loop.
  // Empty pieces are skipped, so an empty text adds nothing.
  while (start <= progress.size()) {
    const size_t bar = std::min(progress.find('|', start), progress.size());
    if (bar > start) habitatProgress.AddCompleted(progress.substr(start, bar - start));
    start = bar + 1;
  }
  IsDirty = true;
}

// ---- entering and leaving

bool TQVSeasonalEvent::ActivateEvent(bool force) {
  EventVariantDataSet* record = SaveData();
  // A repeated call on an active event skips this block and only enters the habitat; force starts
  // it afresh.
  if (record && (force || (!IsActivated() && IsValid()))) {
    ToggleMark(true);
    (*record)[EventKeys::MarkDate].SetasLong(TimestampHelper::CurrentUTCTimestamp());
    (*record)[EventKeys::FailCounter].SetasInt(0);
    // Reads the record back, so the fail counter just set to 0 reaches m_failCount as well.
    ApplySavedState();
    auto own = PeriodProperties();
    SendEvent("SeasonalEvent_Activated", std::move(own));
  }
  if (record && IsActivated() && !HabitatManager::IsCurrentHabitat(eventHabitat.GroupId)) {
    // Raised only from below, so entering again does not turn a later Enter value back and make
    // the participation reward due a second time.
    if (LongOf(EventKeys::Enter) < EnterFirst) {
      (*record)[EventKeys::Enter].SetasInt(EnterFirst);
      IsDirty = true;
    }
    // Hands over pointers to this event's own members, not to copies.
    Ports::Habitats().SwitchHabitat(&eventHabitat, &habitatProgress, true);
  }
  return true;
}

void TQVSeasonalEvent::ExitEvent() {
  // Both the record and the habitat shown must say the player is inside; otherwise there is
  // nothing to leave.
  if (!IsInside() || !HabitatManager::IsCurrentHabitat(eventHabitat.GroupId)) return;
  // Added before the return, so the listener is in place for the next pre-event check, which then
  // fetches the inventory.
  if (TQVEventManager* manager = TQVEventManager::Instance())
    manager->onPreEventCheck.AddListener(this, "RefreshInventory", [](const std::string&) {
      AccountService::Instance().GetUserInventory(nullptr);
    });
  Ports::Habitats().ReturnToBack(true);
}

void TQVSeasonalEvent::DeactiveEvent() {
  Engine::Debug::Log("[Trace] DeactiveEvent : " + TypeName(eventType));
  if (EventVariantDataSet* record = SaveData()) {
    record->RemoveKey(EventKeys::No);
    record->RemoveKey(EventKeys::loop);
  }
  TQVTimeBaseRandomLevelEvent::DeactiveEvent();
}

// ---- levels

void TQVSeasonalEvent::OnLevelComplete(const ArgBundle* args) {
  TQVTimeBaseRandomLevelEvent::OnLevelComplete(args);
  m_failCount = 0;
  // Sent before NextStep, which replaces CurrLevelData with the next level.
  SendEvent("SeasonalEvent_level_complete", {{"levelName", CurrLevelData ? CurrLevelData->lvName : std::string()}});
  const int32_t coins = args ? args->GetInt("Seasonal_coins", 0) : 0;
  if (coins > 0) {
    AddObjectiveCount(coins);
    Commit();
  }
  // Asked before NextStep as well, so the answer belongs to the step just won. The mark stays in
  // the record until the widget update can show it.
  if (HasSmallWin()) {
    (*SaveData())[EventKeys::ShowSmallWin].SetasInt(1);
    IsDirty = true;
  }
  NextStep();
}

void TQVSeasonalEvent::OnLevelFail(const ArgBundle* args) {
  TQVTimeBaseRandomLevelEvent::OnLevelFail(args);
  ++m_failCount;
  IsDirty = true;
}

// The amount goes straight into count, and Commit then folds in anything still waiting. In a valid
// event with count 40 and 5 waiting, adding 10 gives 55, which is the figure published.
void TQVSeasonalEvent::AddObjectiveCount(int32_t amount, bool) {
  if (!objective_) return;
  objective_->count += amount;
  Commit();
  IsDirty = true;
  Rx::MessageBroker::Default().Publish(UpdatedCurrency("PK", objective_->count));
}

void TQVSeasonalEvent::Commit() {
  if (!objective_) return;
  // What was gathered while the event is not valid is thrown away and does not wait for a later
  // period.
  if (IsValid()) objective_->CommitObjectives();
  else objective_->ClearCollectCount();
}

bool TQVSeasonalEvent::NextStep() {
  if (CurrLevelData && !IsCompleted()) {
    // Keeps the old step, so that OnPostUpdate can see the move: after a win at step 4, prevStep
    // is 4 and m_currStep is 5.
    prevStep = m_currStep;
    ++m_currStep;
    GameEventTrigger::Trigger(eGameEvent::levelMoveNext);
    SendEvent("SeasonalEvent_Progress", PeriodProperties());
    // This counter belongs to the player's preferences and is separate from m_failCount, which
    // OnLevelComplete clears.
    if (GameData* hub = GameData::Instance(); hub && hub->Prefs()) hub->Prefs()->SetEventStepFailCounter(0);
    Engine::Debug::Log(System::Format("[Trace] {0} NextStep {1} : {2} / {3}", TypeName(eventType), TypeName(eventType),
                                      m_currStep, m_maxStep));
  }
  if (IsCompleted()) {
    SendEvent("SeasonalEvent_Complete", PeriodProperties());
  } else if (levelList) {
    // Not reached on completion, so CurrLevelData stays on the last level.
    CurrLevelData = levelList->GetLevel(m_currStep);
  }
  IsDirty = true;
  return !IsCompleted();
}

void TQVSeasonalEvent::SaveCurrentState(bool isForce) {
  // The fields are copied into the record before the base call, so its saving includes them. The
  // habitat's progress is not among them; SaveHabitatProgress writes it.
  if (EventVariantDataSet* record = SaveData(); record && (isForce || IsDirty)) {
    (*record)[EventKeys::CurrCounter].SetasInt(CurrentCount());
    (*record)[EventKeys::PrevCounter].SetasInt(objective_ ? objective_->arrived : 0);
    (*record)[EventKeys::CurrStep].SetasInt(m_currStep);
    (*record)[EventKeys::FailCounter].SetasInt(m_failCount);
  }
  TQVTimeBaseRandomLevelEvent::SaveCurrentState(isForce);
}

void TQVSeasonalEvent::SaveHabitatProgress() {
  // The build view builds into the player's record of the habitat: take what it holds.
  if (const HabitatProgress* player = PlayerHabitats())
    if (const auto* built = player->GetHabitatProgress(eventHabitat.Id)) habitatProgress = *built;
  // Joins the ids with bars, so "a1" and "b2" become "a1|b2", the form ApplySavedState splits. An
  // id must therefore not contain a bar.
  std::string joined;
  for (const std::string& id : habitatProgress.ActionsCompleted) joined += (joined.empty() ? "" : "|") + id;
  (*SaveData())[EventKeys::Progress].SetasString(joined);
  IsDirty = true;
}

// ---- popups and levels started from screens

void TQVSeasonalEvent::OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args) {
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current())
    popups->ShowPopup(popupClass, nullptr, std::move(args), false);
}

void TQVSeasonalEvent::StartBundleReward(std::shared_ptr<ArgBundle> args, std::shared_ptr<Bundle> bundle,
                                         RewardHelper::Received onReceived) {
  RewardHelper::StartEventBundleReward(std::move(args), std::move(bundle), nullptr, std::move(onReceived));
}

void TQVSeasonalEvent::ShowExpiredMessageBox(int32_t) {
  // expiredMsgBox stays set until the box closes, so repeated widget updates do not stack further
  // boxes.
  if (expiredMsgBox || !setting) return;
  expiredMsgBox = true;
  auto args = std::make_shared<ArgBundle>();
  args->AddListner("OnClose", [self = Engine::Ref<TQVSeasonalEvent>(this)](const ArgBundle&) {
    if (!self) return;
    self->expiredMsgBox = false;
    self->isExpiredEvent = false;
    // The period ends for the player only when the box is closed: the event is deactivated first,
    // then the habitat is left if it is still the current one.
    self->DeactiveEvent();
    if (HabitatManager::IsCurrentHabitat(self->eventHabitat.GroupId)) Ports::Habitats().ReturnToBack(true);
  });
  OpenPopup(setting->endingPopup, std::move(args));
}

// A negative time opens the ending box and a valid event its level start. In other cases, such as
// missing tables, the widget is queued for another update.
void TQVSeasonalEvent::ShowLevelStartPopup() {
  if (TimeSeconds() < 0) {
    ShowExpiredMessageBox();
  } else if (IsValid() && setting) {
    auto args = std::make_shared<ArgBundle>();
    args->PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(this));
    OpenPopup(setting->levelStartPopup, std::move(args));
  } else if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) {
    widgets->ReserveTriggerEvent(eventType);
  }
}

void TQVSeasonalEvent::StartEventLevel() {
  if (TimeSeconds() < 0) {
    ShowExpiredMessageBox();
  } else if (IsValid() && CurrLevelData) {
    if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform(CurrLevelData, false, false);
  }
}

void TQVSeasonalEvent::OnTimeOver(UI::IEventUIFrame* frame) {
  TQVTimeBaseRandomLevelEvent::OnTimeOver(frame);
  // Queues the widget, so the next update sees that the time is up and can act on it.
  if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) widgets->ReserveTriggerEvent(eventType);
}

// ---- the widget update

UI::IEventUIFrame* TQVSeasonalEvent::RefreshUI(UI::IEventUIFrame* frame) {
  // Only frames that carry the seasonal widget get the countdown; the frame is returned unchanged
  // either way.
  if (frame && frame->gameObject()->GetComponent<UI::WidgetSeasonalEvent>()) frame->StartTimer(TimeSeconds(), true);
  return frame;
}

void TQVSeasonalEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) {
  const bool current = HabitatManager::IsCurrentHabitat(eventHabitat.GroupId);
  if (frame && (current || HasRewardsEvent())) frame->ToggleFrame(true);
  // Comes before the validity checks, so a reward still due is handed out even after the period
  // has closed.
  if (HasRewardsEvent()) {
    OnPreUpdate(frame, option);
    OnPostUpdate(frame, option);
    return;
  }
  if (isExpiredEvent) ShowExpiredMessageBox();
  const EventList::Data* row = Info();
  if (row && row->actived) {
    if (!IsValid()) {
      // closingWidgetAnimation is set when the final reward was taken inside the habitat. While
      // the player is still there the flag is kept, and the view closes on an update after
      // leaving.
      if (IsDateTimeValid() && IsLevelValid() && frame && closingWidgetAnimation) {
        frame->ToggleFrame(true);
        if (current) return;
        closingWidgetAnimation = false;
        const Engine::Ref<UI::IEventUIFrame> target(frame);
        // The close waits until the frame is active, or gives up quietly once the frame is gone.
        Utilities::Timer::WaitUntil([target] { return !target || target->isActiveAndEnabled(); },
                                    [target] {
                                      if (target) target->CloseEventView();
                                    });
      }
      return;
    }
    if (frame)
      frame->SetTimeOverCallback([self = Engine::Ref<TQVSeasonalEvent>(this), target = Engine::Ref<UI::IEventUIFrame>(frame)] {
        if (self) self->OnTimeOver(target.get());
      });
    if (IsInvalidPeriod()) {
      // Reset without force, so the player is not sent out of the habitat, then loaded again to
      // build the state for the present period.
      ResetEvent(false);
      ApplyLoadData(true);
    }
    const EventVariantDataSet* record = TQVBaseEvent::SaveData();
    // A looping event needs a record of the current period or a reward due; one that does not loop
    // goes on regardless. Otherwise control falls through and the widget is hidden.
    if ((record && record->IsCurrentPeriod()) || !row->loop || HasRewardsEvent()) {
      OnPreUpdate(frame, option);
      OnPostUpdate(frame, option);
      return;
    }
  }
  if (frame) frame->ToggleFrame(false);
}

void TQVSeasonalEvent::OnPreUpdate(UI::IEventUIFrame* frame, Option) {
  if (!frame) return;
  // The record still holds the last saved values, so a difference means a step or count has not
  // been saved yet.
  if (LongOf(EventKeys::CurrStep) != m_currStep || LongOf(EventKeys::CurrCounter) != CurrentCount()) IsDirty = true;
  // A completed event hides its widget. A frame that is inactive at startup only uses up
  // IsNeedStartup this time, and a later update shows it.
  if (IsCompleted()) frame->ToggleFrame(false);
  else if (!frame->isActiveAndEnabled() && IsNeedStartup) IsNeedStartup = false;
  else if (TimeSeconds() > 0) frame->ToggleFrame(true);
  RefreshUI(frame);
}

void TQVSeasonalEvent::ProgressBarStep() {
  IsRunningAnimation = true;
  IsRunningAnimation = false;
  // OnPostUpdate returns right after this call, so the widget is queued again for the final reward
  // to be reached on a later pass.
  if (IsCompleted())
    if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) widgets->ReserveTriggerEvent(eventType);
}

void TQVSeasonalEvent::OnPostUpdate(UI::IEventUIFrame* frame, Option option) {
  // The rest concerns the habitat screen, so nothing happens while the player is outside or the
  // caller holds this stage back.
  if (option == Option::HoldPostUpdate || !frame || !IsInside()) return;
  Ports::IMainMenu& menu = Ports::MainMenu();
  const std::string group = menu.CurrentHabitatGroup().value_or("");
  Engine::GameObject* progressBar = menu.SeasonalProgressBar();
  // Only the two decoration habitats show this bar; the other kinds skip it.
  if ((group == "DudavOrur" || group == "DwimbleLagoon") && progressBar) {
    if (auto* bar = progressBar->GetComponent<UI::EventProgressBar>()) {
      const auto smallWins = SmallWinlist();
      // The small-win list is a local value, so the pointer is good only within this block; null
      // stands for no list.
      bar->InIt(m_currStep, m_maxStep, smallWins ? &*smallWins : nullptr);
    }
    progressBar->SetActive(true);
    Rx::MessageBroker::Default().Publish(SeasonalDecorationEnter{});
  }
  if (IsSmallWin() && !IsCompleted()) CheckSmallWin();
  // Rewards and popups wait while the screen is locked or an animation runs; the queued widget
  // brings the update back.
  if (UILockHandler::IsLocked() || IsRunningAnimation) {
    if (UI::WidgetManager* widgets = UI::WidgetManager::Instance()) widgets->ReserveTriggerEvent(eventType);
    return;
  }
  if (!IsCompleted() || !IsDone()) {
    Engine::Debug::Log(System::Format("[Trace] {0} {1} / {2} : {3}", TypeName(eventType), m_currStep, m_maxStep, CurrentCount()));
    // Takes up a step change once: prevStep catches up, and the return leaves rewards to a later
    // pass.
    if (prevStep != m_currStep) {
      prevStep = m_currStep;
      ProgressBarStep();
      return;
    }
  }
  bool giving = false;
  if (HasRewardsEvent()) {
    if (IsCompleted() && !IsRewarded()) {
      giving = true;
      const Engine::Ref<TQVSeasonalEvent> self(this);
      const Engine::Ref<UI::IEventUIFrame> target(frame);
      StartRoutine(StartRewardRoutine(frame, nullptr,
                                      [self, target] {
                                        if (!self) return;
                                        // Outside the habitat the view can close at once. Inside,
                                        // the flag is set before leaving, so that OnUpdate closes
                                        // the view once the player is back.
                                        if (!HabitatManager::IsCurrentHabitat(self->eventHabitat.GroupId)) {
                                          if (target) target->CloseEventView();
                                        } else {
                                          self->closingWidgetAnimation = true;
                                          Ports::Habitats().ReturnToBack(true);
                                        }
                                      },
                                      0.0f));
    } else if (setting && setting->hasFirstPlayReward) {
      // Whether a reward was started here is read from IsRunningAnimation afterwards.
      CheckRewardFirstPlay();
      giving = IsRunningAnimation;
    }
  }
  // The ending box is held back while a reward is being given, since closing it would deactivate
  // the event.
  if (!giving && TimeSeconds() < 0) ShowExpiredMessageBox();
}

// ---- the forms

namespace {

template <typename Table>
std::shared_ptr<const SeasonalReward> StoreTable(const char* slot) {
  return TuningData::Instance().Get<Table>(slot);
}

}  // namespace

// A group set on the scene's habitat wins over the kind's default. The setting must be in place
// before Create, which reads it. The call names TQVSeasonalEvent explicitly, because a plain
// Create would go to the kind's own override, which calls CreateForm, and never end.
void TQVSeasonalEvent::CreateForm(TQVEventHandler* owner, SettingData form, const char* habitat) {
  if (eventHabitat.GroupId.empty()) eventHabitat.GroupId = habitat;
  setting = std::make_unique<SettingData>(std::move(form));
  TQVSeasonalEvent::Create(owner);
}

std::shared_ptr<const SeasonalReward> TQVHalloweenEvent::FindTable() const { return StoreTable<HalloweenReward>("HalloweenReward"); }

void TQVHalloweenEvent::Create(TQVEventHandler* owner) {
  // hasFirstPlayReward lets OnPostUpdate give the participation reward; without it only the final
  // one is paid there.
  CreateForm(owner,
             {.hasFirstPlayReward = true,
              .reward_key = "HalloweenRewardList",
              .endingPopup = "Harrowind.TQV.HalloweenEndingPopup",
              .levelStartPopup = "Harrowind.TQV.HalloweenLevelStartPopup",
              .StartEventSeasonalEventCall = &RewardHelper::StartEventHalloweenReward},
             "Halloween");
}

std::shared_ptr<const SeasonalReward> TQVChristmasEvent::FindTable() const { return StoreTable<ChristmasReward>("ChristmasReward"); }

void TQVChristmasEvent::Create(TQVEventHandler* owner) {
  CreateForm(owner,
             {.hasFirstPlayReward = true,
              .reward_key = "ChristmasRewardList",
              .endingPopup = "Harrowind.TQV.ChristmasEndingPopup",
              .levelStartPopup = "Harrowind.TQV.ChristmasLevelStartPopup",
              .StartEventSeasonalEventCall = &RewardHelper::StartEventChristmasReward},
             "Christmas");
}

std::shared_ptr<const SeasonalReward> TQVDudavOrur::FindTable() const { return StoreTable<DecorationReward>("DecorationReward"); }

void TQVDudavOrur::Create(TQVEventHandler* owner) {
  // hasFirstPlayReward is not named here, so it keeps the default of SettingData.
  CreateForm(owner,
             {.reward_key = "DecorationRewardList",
              .endingPopup = "Harrowind.TQV.ZelvadorDudavOrurEndingPopup",
              .levelStartPopup = "Harrowind.TQV.ZelvadorDudavOrurLevelStartPopup",
              .StartEventSeasonalEventCall = &RewardHelper::StartDecorationEventReward},
             "DudavOrur");
}

// Reads the same DecorationReward table as TQVDudavOrur, so a change to its rows reaches both
// kinds.
std::shared_ptr<const SeasonalReward> TQVDwimbleLagoon::FindTable() const { return StoreTable<DecorationReward>("DecorationReward"); }

void TQVDwimbleLagoon::Create(TQVEventHandler* owner) {
  // Differs from TQVDudavOrur only in its popups and habitat group. OnPostUpdate compares the
  // group by this exact text, so renaming it here alone would lose the progress bar.
  CreateForm(owner,
             {.reward_key = "DecorationRewardList",
              .endingPopup = "Harrowind.TQV.DwimbleLagoonEndingPopup",
              .levelStartPopup = "Harrowind.TQV.DwimbleLagoonLevelStartPopup",
              .StartEventSeasonalEventCall = &RewardHelper::StartDecorationEventReward},
             "DwimbleLagoon");
}

}  // namespace Harrowind::TQV::EventSystem
