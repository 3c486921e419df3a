/*
 * Ties a live event to one version of a leaderboard. Broker messages bring the current board into
 * leaderBoardInfo, and activation copies its version, id and reset time into the save record;
 * comparing the two versions then tells whether the event is on the current period. OnUpdate ends
 * an event past its time, restarts the countdown and resets a record of another version before the
 * update hooks run. When the countdown ends, OnTimeOver schedules the inventory refresh and asks
 * for a widget update.
 */
#include "events/kinds/TQVLeaderboardEvent.h"

#include <utility>

#include "events/engine/TQVEventHandler.h"
#include "events/engine/TQVEventManager.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetManager.h"
#include "foundation/data/ConvertHelper.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Routine.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameData.h"

namespace Harrowind::TQV::EventSystem {

bool TQVLeaderboardEvent::IsValid() const { return leaderBoardInfo != nullptr && TQVBaseEvent::IsValid(); }

void TQVLeaderboardEvent::Create(TQVEventHandler* owner) {
  TQVTimeBaseEvent::Create(owner);  // resets through the kind's ResetEvent
  // The callback captures this, so AddTo binds the subscription to the component's lifetime.
  Rx::MessageBroker::Default()
      .Receive<LeaderboardUpdateEvent>()
      .Subscribe([this](const LeaderboardUpdateEvent& message) { OnLeaderboardMessage(message); })
      .AddTo(this);
}

void TQVLeaderboardEvent::OnLeaderboardMessage(const LeaderboardUpdateEvent& message) {
  if (!message.info || !TQVEventManager::IsEnabled(eventType)) return;
  const std::optional<std::string> id = LeaderBoardId();
  const std::optional<std::string> group = LeaderBoardGroupId();
  const bool sameId = id && *id == message.info->id;
  // An empty group in the row must not match, or it would accept boards that have no group either.
  const bool sameGroup = group && !group->empty() && *group == message.info->groupId;
  if (sameId || sameGroup) OnUpdateLeaderBoard(message.info);
}

void TQVLeaderboardEvent::OnUpdateLeaderBoard(std::shared_ptr<const LeaderboardInfo> info) {
  const bool first = leaderBoardInfo == nullptr;
  leaderBoardInfo = std::move(info);
  // Load data is applied for the first board alone; a later version is noticed in OnUpdate by
  // comparing it with the saved one.
  if (first) ApplyLoadData(true);
}

void TQVLeaderboardEvent::ResetEvent(bool forcerenew) {
  TQVTimeBaseEvent::ResetEvent(forcerenew);
  EventVariantDataSet* record = SaveData();
  // Written only when the key is missing, so a version that is still in the record after the base
  // reset is kept.
  if (record && !record->hasKey(KeyLeaderboardVersion)) (*record)[KeyLeaderboardVersion].SetasInt(-1);
}

int32_t TQVLeaderboardEvent::SavedLeaderboardVersion() const {
  const EventVariantDataSet* record = TQVBaseEvent::SaveData();
  if (!record || !record->hasKey(KeyLeaderboardVersion)) return -1;
  return static_cast<int32_t>(LongOf(KeyLeaderboardVersion));
}

bool TQVLeaderboardEvent::IsActivated() const { return SavedLeaderboardVersion() != -1; }

bool TQVLeaderboardEvent::IsValidLeaderboard() const {
  return (leaderBoardInfo ? leaderBoardInfo->version : -99) == SavedLeaderboardVersion();
}

std::optional<std::string> TQVLeaderboardEvent::LeaderBoardGroupId() const {
  const EventList::Data* row = Info();
  if (!row) return std::nullopt;
  return row->GetTask(0);
}

std::optional<std::string> TQVLeaderboardEvent::LeaderBoardId() const {
  if (leaderBoardInfo) return leaderBoardInfo->id;
  return LeaderBoardGroupId();
}

bool TQVLeaderboardEvent::ActivateEvent(bool force) {
  if (!leaderBoardInfo) return false;
  // Force skips the activated and validity tests, but not the need for a board above.
  if (!force && (IsActivated() || !IsValid())) return false;
  Engine::Debug::Log("[Trace] ActivateEvent : " + TypeName(eventType));
  EventVariantDataSet* record = SaveData();
  if (!record) return false;
  (*record)[KeyLeaderboardVersion].SetasInt(leaderBoardInfo->version);
  (*record)[KeyLeaderboardId].SetasString(leaderBoardInfo->id);
  (*record)[EventKeys::MarkDate].SetasLong(TimestampHelper::CurrentUTCTimestamp());
  // Without a reset time an end date already in the record is left as it is.
  if (leaderBoardInfo->nextReset)
    (*record)[EventKeys::EndDate].SetasLong(TimestampHelper::GetTimestamp(leaderBoardInfo->nextReset).value_or(0));
  Ports::Leaderboards().Commits(leaderBoardInfo->id);
  IsDirty = true;
  return true;
}

void TQVLeaderboardEvent::DeactiveEvent() {
  savedVersion.reset();
  if (EventVariantDataSet* record = SaveData()) (*record)[KeyLeaderboardVersion].SetasInt(-1);
  IsDirty = true;
}

void TQVLeaderboardEvent::OnTimeOver(UI::IEventUIFrame*) {
  Engine::Debug::Log("[TRACE] OnTimeOver : " + TypeName(eventType));
  // A missing or empty "delay" keeps the default of 10 seconds; "delay:3" gives 3.
  float delay = DefaultDelaySeconds;
  if (const EventList::Data* row = Info())
    if (const auto text = row->GetTaskByKey("delay"); text && !text->empty()) delay = ConvertHelper::ToFloat32(*text, DefaultDelaySeconds);
  StartRoutine(RefreshInventoryAfter(delay));
  ReserveTrigger();
}

Engine::Routine TQVLeaderboardEvent::RefreshInventoryAfter(float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  RefreshInventory(false);
}

void TQVLeaderboardEvent::RefreshInventory(bool force) {
  if (GameData* hub = GameData::Instance()) hub->RequestGetUserInventory(nullptr, force);
}

void TQVLeaderboardEvent::ReserveTrigger() const {
  if (UI::WidgetManager* manager = UI::WidgetManager::Instance()) manager->ReserveTriggerEvent(eventType);
}

Engine::Routine TQVLeaderboardEvent::TimerLoop(int32_t totalSeconds, std::function<void()> callback) {
  while (totalSeconds > 0) {
    co_await Engine::Wait::Seconds(1.0f);
    --totalSeconds;
  }
  if (callback) callback();
}

void TQVLeaderboardEvent::RestartTimer(int32_t totalSeconds, std::function<void()> callback) {
  // One countdown at a time: updates come repeatedly, and leftover timers would each report time
  // over.
  if (coTimer) StopRoutine(coTimer);
  coTimer = StartRoutine(TimerLoop(totalSeconds, std::move(callback)));
}

void TQVLeaderboardEvent::OnUpdate(UI::IEventUIFrame* frame, Option option) {
  if (!leaderBoardInfo) {
    if (frame) frame->ToggleFrame(false);
    return;
  }
  const int32_t left = TimeSeconds();
  // Ends the event and returns, so the hooks do not run on a closed period. At exactly 0 neither
  // this nor the countdown below applies.
  if (left < 0 && IsActivated()) {
    DeactiveEvent();
    return;
  }
  if (left > 0) {
    // The countdown can outlast the event or its frame, so it holds references that are checked
    // when it fires; OnTimeOver may then get a null frame.
    const Engine::Ref<TQVLeaderboardEvent> self(this);
    const Engine::Ref<UI::IEventUIFrame> target(frame);
    RestartTimer(left, [self, target] {
      if (self) self->OnTimeOver(target.get());
    });
  }
  // Saved 12 against a board at 13 resets the record before the hooks read it. An event not yet
  // activated holds -1 and comes through here as well.
  if (leaderBoardInfo->version != SavedLeaderboardVersion()) {
    ResetEvent(false);
    ApplyLoadData(true);
  }
  OnPreUpdate(frame, option);
  OnPostUpdate(frame, option);
  IsDirty = true;
}

void TQVLeaderboardEvent::VerifyValid(bool force) {
  EventVariantDataSet* record = SaveData();
  if (!Info() || IsNeedStartup || !record) return;
  // A record already on the board's version is left alone unless forced. Otherwise it is cleared,
  // apart from the kept keys, before OnRenewdEvent runs, so that hook starts from the cleared
  // record.
  if (!force && (leaderBoardInfo ? leaderBoardInfo->version : -99) == SavedLeaderboardVersion()) return;
  IsDirty = true;
  record->ClearValues(dontResetItems);
  OnRenewdEvent();
}

}  // namespace Harrowind::TQV::EventSystem
