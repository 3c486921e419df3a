/*
 * Gives the game static access to the scene's event handler and runs queued requests on the event
 * update. Initialize installs the hooks through which level code asks about events, then has the
 * handler create them. The static calls go through CurrentHandler, which yields null when the
 * manager or its handler is absent, so they fall back to null, false, an empty list or no action.
 * Applying the schedule sets each event's enabled flag before that event loads its state.
 */
#include "events/engine/TQVEventManager.h"

#include <exception>
#include <utility>

#include "platform/engine/Debug.h"
#include "session/hub/TQVEventInterfaces.h"
#include "tuning/helpers/LevelHelper.h"
#include "ui/framework/popups/UILockHandler.h"
#include "session/ports/HabitatsPort.h"

namespace Harrowind::TQV::EventSystem {

bool TQVEventManager::IsLoaded = false;

namespace {

// Level play and the level screens see the registered events through the session's look-up.
TQVEventLookup::Found Find(TQVEventType type) {
  TQVBaseEvent* event = TQVEventManager::Get(type);
  if (!event) return {};
  // The last slot is null for an event that is not time-based; an unregistered type gives an empty
  // result.
  return {event, event, dynamic_cast<TQVTimeBaseEvent*>(event)};
}

}  // namespace

TQVEventHandler* TQVEventManager::CurrentHandler() {
  const TQVEventManager* manager = Instance();
  return manager ? manager->eventHandler.get() : nullptr;
}

void TQVEventManager::Initialize() {
  Ports::Habitats().Clear();
  // The queue is emptied on each call, even when the handler has already been initialized, so
  // requests added earlier are lost.
  queueEvent.clear();
  // Both hooks go in before the handler creates its events, so they already answer while the
  // Create calls run.
  TQVEventLookup::SetFinder(Find);
  LevelHelper::SetEventValidHook([](TQVEventType type) { return IsValid(type); });
  if (TQVEventHandler* handler = Handler()) handler->Initialize();
}

void TQVEventManager::OnDestroy() {
  // Only the current instance removes the hooks; a second manager being destroyed must not cut off
  // the live one.
  if (Instance() == this) {
    TQVEventLookup::SetFinder(nullptr);
    LevelHelper::SetEventValidHook(nullptr);
  }
  SingletonMono<TQVEventManager>::OnDestroy();
}

void TQVEventManager::AddQueueExecute(ArgBundle request) {
  const std::string uid = request.GetString("uid", "");
  // Requests without a uid are never treated as duplicates. A uid is compared only with what is
  // still waiting: two requests with "a" in a row keep the first, but "a" can be queued again once
  // a pass has taken it.
  if (!uid.empty()) {
    for (const ArgBundle& queued : queueEvent)
      if (queued.GetString("uid", "") == uid) return;
  }
  queueEvent.push_back(std::move(request));
}

void TQVEventManager::OnUpdate(const std::string& sceneName) {
  // Under a lock nothing is consumed; listeners and requests both wait for a later update.
  if (UILockHandler::IsLocked()) return;
  // Runs before the empty test, so listeners fire without any queued request, and a request that a
  // listener adds joins this same pass.
  onPreEventCheck.Flush(sceneName);
  if (queueEvent.empty()) return;
  // The pass runs what was queued before it; a request queued meanwhile waits for the next one.
  std::deque<ArgBundle> pass = std::move(queueEvent);
  // A moved-from deque has unspecified contents, so it is cleared before requests start adding to
  // it again.
  queueEvent.clear();
  for (const ArgBundle& request : pass) {
    const ArgBundle::Listener execute = request.GetListner("Execute");
    if (!execute) continue;
    // Caught per request, so one failure does not stop the rest. The failed request is not queued
    // again.
    try {
      execute(request);
    } catch (const std::exception& e) {
      Engine::Debug::LogException(e, this);
    }
  }
}

TQVBaseEvent* TQVEventManager::Get(TQVEventType type) {
  const TQVEventHandler* handler = CurrentHandler();
  return handler ? handler->Get(type) : nullptr;
}

TQVBaseEvent* TQVEventManager::Get(const Predicate& predicate) {
  const TQVEventHandler* handler = CurrentHandler();
  return handler ? handler->Get(predicate) : nullptr;
}

std::vector<TQVBaseEvent*> TQVEventManager::Fetch(const Predicate& predicate) {
  const TQVEventHandler* handler = CurrentHandler();
  return handler ? handler->Fetch(predicate) : std::vector<TQVBaseEvent*>{};
}

bool TQVEventManager::IsEnabled(TQVEventType type) {
  const TQVEventHandler* handler = CurrentHandler();
  return handler && handler->IsEnabled(type);
}

bool TQVEventManager::IsValid(TQVEventType type) {
  if (!IsEnabled(type)) return false;
  const TQVBaseEvent* event = Get(type);
  return event && event->IsValid();
}

bool TQVEventManager::IsOnPeriod(TQVEventType type) {
  if (!IsValid(type)) return false;
  const auto* event = dynamic_cast<const TQVTimeBaseEvent*>(Get(type));
  return event && !event->IsInvalidPeriod();
}

void TQVEventManager::ToggleEvent(TQVEventType type, bool value, bool needRefresh) {
  if (TQVEventHandler* handler = CurrentHandler()) handler->ToggleEvent(type, value, needRefresh);
}

void TQVEventManager::CheckingUpdateSchedule(bool force) {
  const TQVEventHandler* handler = CurrentHandler();
  if (!handler) return;
  Engine::Debug::Log("[TRACE] CheckingUpdateSchedule ---------------------------------- ");
  for (TQVBaseEvent* event : handler->eventList()) event->CheckUpdatSchedule(force);
}

void TQVEventManager::ApplyLoadData() {
  TQVEventHandler* handler = CurrentHandler();
  const auto schedule = TQVBaseEvent::Schedule();
  if (!handler || !schedule) return;
  for (TQVBaseEvent* event : handler->eventList()) {
    const EventList::Row row = schedule->FindLiveEvent(event->eventType);
    if (!row) continue;
    // Refresh is off because the event's own load follows on the next line; turning it on would
    // load twice. Events without a live row keep their present flag and state.
    handler->ToggleEvent(row->type, row->actived, false);
    event->ApplyLoadData(false);
  }
}

}  // namespace Harrowind::TQV::EventSystem
