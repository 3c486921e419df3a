/*
 * Forwards each call of the live-events port to the class that does the work: the event manager
 * and its handler, the trophy rooms' claims, the end-game loop or the widget manager. The service
 * keeps no state, so an answer reflects what those classes hold at the moment of the call. Answers
 * about an event are put together from its tuning row, its step counters and its save record.
 * Where a lookup finds nothing, the result is an empty list, an empty optional, false or no
 * action; only start-up insists on a manager.
 */
#include "events/kinds/LiveEventsService.h"

#include <algorithm>
#include <utility>

#include "events/engine/TQVEventManager.h"
#include "events/kinds/TQVEndGameLoop.h"
#include "events/kinds/TQVTrophyRoomEvents.h"
#include "events/screens/WidgetKeyCollect.h"
#include "events/screens/WidgetManager.h"
#include "records/events/EventKeys.h"
#include "platform/system/Exceptions.h"
#include "tuning/helpers/LevelHelper.h"

namespace Harrowind::TQV::EventSystem {

namespace {
// The manager is looked up afresh for each call and may have no handler yet, so callers have to
// test the result for null.
TQVEventHandler* Handler() {
  TQVEventManager* manager = TQVEventManager::Instance();
  return manager ? manager->Handler() : nullptr;
}
}  // namespace

void LiveEventsService::InitializeEvents() {
  TQVEventManager* manager = TQVEventManager::Instance();
  // Start-up can't go on without a manager, so this throws, whereas QueueEventRequest drops its
  // request in the same situation.
  if (!manager) throw System::InvalidOperationException("the event system has no manager");
  manager->Initialize();
}

// A save key is the header of an event's save record. Events without a record add no key, so the
// list can be shorter than the event list.
std::vector<std::string> LiveEventsService::EventSaveKeys() {
  std::vector<std::string> keys;
  if (const TQVEventHandler* handler = Handler())
    for (TQVBaseEvent* event : handler->eventList())
      if (event->SaveData()) keys.push_back(event->SaveData()->header);
  return keys;
}

void LiveEventsService::DeserializeEventSaves(const Records& records) {
  if (TQVEventHandler* handler = Handler()) handler->DeserializeSaveData(records);
}

void LiveEventsService::ApplyEventLoadData() { TQVEventManager::ApplyLoadData(); }

bool LiveEventsService::IsEventEnabled(EventType type) { return TQVEventManager::IsEnabled(type); }

void LiveEventsService::ToggleEvent(EventType type, bool enabled) { TQVEventManager::ToggleEvent(type, enabled); }

void LiveEventsService::SetEventsLoaded() { TQVEventManager::IsLoaded = true; }

std::optional<ILiveEvents::CurrentEvent> LiveEventsService::CurrentLevelEvent() {
  const TQVEventType type = LevelHelper::CurrentLevelDataType();
  // A plain level has no event type, and an event level's type may have no registered event. Both
  // end in an empty answer, so the rest can use the event freely.
  if (type == TQVEventType::None) return std::nullopt;
  TQVBaseEvent* event = TQVEventManager::Get(type);
  if (!event) return std::nullopt;
  const EventList::Data* row = event->Info();
  CurrentEvent current;
  current.nick = row && row->nick ? *row->nick : TQVBaseEvent::TypeName(type);
  current.currentStep = event->currStep();
  // Steps count from zero but are shown from one, capped at the last step. With a maxStep of 10,
  // step 3 shows as 4, and a finished event at step 10 still shows 10 instead of 11.
  current.StepDisplayNum = std::min(event->currStep() + 1, event->maxStep());
  current.isEndGameLoop = type == TQVEventType::EndGameLoop;
  // The loop number comes from the save record; without a record or a loop entry, current.loop
  // keeps its initial value.
  if (const EventVariantDataSet* record = event->SaveData())
    if (const Variant* loop = record->TryGet(EventKeys::loop)) current.loop = loop->asInt();
  return current;
}

bool LiveEventsService::ResetWarning(EventInterface* event, std::function<void()> onYes, const ArgBundle& arg,
                                     bool autoConfirmFirstLevel) {
  return TrophyRoomLevelClaims::ResetWarning(event, std::move(onYes), arg, autoConfirmFirstLevel);
}

bool LiveEventsService::FirstLevelReward(EventInterface* event, std::function<void()> continuation) {
  return TrophyRoomLevelClaims::FirstLevelReward(event, std::move(continuation));
}

void LiveEventsService::ClaimSmallWin(int32_t index, std::function<void()> onAnswered) {
  TrophyRoomLevelClaims::ClaimSmallWin(index, std::move(onAnswered));
}

void LiveEventsService::PutEventObject(ArgBundle& args, EventType type) {
  // Without a registered event the bundle is left as it was, so a reader has to cope with a
  // missing "TQVEventObject".
  if (TQVBaseEvent* event = TQVEventManager::Get(type)) args.PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(event), true);
}

std::optional<EndGameLoopView> LiveEventsService::RunningEndGameLoop() { return TQVEndGameLoop::Running(); }

void LiveEventsService::QueueEventRequest(ArgBundle request) {
  if (TQVEventManager* manager = TQVEventManager::Instance()) manager->AddQueueExecute(std::move(request));
}

std::optional<IPlayerHistory::LiveEvent> LiveEventsService::LiveEvent(TQVEventType type) {
  const TQVBaseEvent* event = TQVEventManager::Get(type);
  if (!event) return std::nullopt;
  const EventList::Data* row = event->Info();
  // The nick falls back to the type's name when the event has no tuning row or the row has no
  // nick, as in CurrentLevelEvent.
  return IPlayerHistory::LiveEvent{event->currStep(), event->UniqueId(),
                                   row && row->nick ? *row->nick : TQVBaseEvent::TypeName(type)};
}

bool LiveEventsService::IsEventWidgetShown(EventType type) {
  const UI::WidgetManager* widgets = UI::WidgetManager::Instance();
  const UI::IEventUIFrame* frame = widgets != nullptr ? widgets->Get(type) : nullptr;
  // A widget that exists but is switched off counts as not shown.
  return frame != nullptr && frame->isActiveAndEnabled();
}

void LiveEventsService::RefreshKeyCollectWidget() {
  UI::WidgetManager* widgets = UI::WidgetManager::Instance();
  if (widgets == nullptr || !widgets->WidgetKeyCollect) return;
  if (auto* key = widgets->WidgetKeyCollect->GetComponentInChildren<UI::WidgetKeyCollect>(true)) key->Initialize();
}

}  // namespace Harrowind::TQV::EventSystem
