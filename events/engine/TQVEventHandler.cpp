/*
 * Registers the scene's event components once, then serves look-ups, save loading and per-frame
 * ticking from that registration. The map answers look-ups by type, while the vector keeps
 * registration order for every walk over the events. Enabled flags live in a third container,
 * independent of registration, so a type can be switched before or without its event existing.
 * Entries may read as null later, which is why the walks test each one.
 */
#include "events/engine/TQVEventHandler.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/playfab/PlayerRecords.h"
#include "platform/rx/MessageBroker.h"

namespace Harrowind::TQV::EventSystem {

void TQVEventHandler::Initialize() {
  if (isInitialized) return;
  for (const Engine::Ref<TQVBaseEvent>& loader : Loaders) {
    TQVBaseEvent* event = loader.get();
    // A type is taken only after a successful Create, so if the first loader of a type throws, a
    // later loader of the same type still gets its turn.
    if (!event || events_.contains(event->eventType)) continue;
    try {
      event->Create(this);
    } catch (const std::exception& e) {
      Engine::Debug::LogException(e, event);
      continue;
    }
    events_.emplace(event->eventType, event);
    order_.push_back(event);
  }
  // Set even when some events failed to create, so those are not tried again. Tick does nothing
  // until this point.
  isInitialized = true;
  Rx::MessageBroker::Default().Publish(NotificationUpdateMessage{});
}

void TQVEventHandler::DeserializeSaveData(const std::map<std::string, PlayFab::ClientModels::UserDataRecord>& records) {
  for (const auto& [key, record] : records) {
    for (TQVBaseEvent* event : order_) {
      EventVariantDataSet* save = event ? event->SaveData() : nullptr;
      if (!save || save->header != key) continue;
      // A record that does not read is logged by Deserialize and stays empty.
      save->Deserialize(record.Value);
      break;
    }
  }
}

std::vector<TQVBaseEvent*> TQVEventHandler::eventList() const {
  std::vector<TQVBaseEvent*> live;
  live.reserve(order_.size());
  for (TQVBaseEvent* event : order_)
    if (event) live.push_back(event);
  return live;
}

TQVBaseEvent* TQVEventHandler::Get(TQVEventType type) const {
  const auto it = events_.find(type);
  return it == events_.end() ? nullptr : it->second;
}

TQVBaseEvent* TQVEventHandler::Get(const Predicate& predicate) const {
  for (TQVBaseEvent* event : order_)
    if (event && predicate(*event)) return event;
  return nullptr;
}

std::vector<TQVBaseEvent*> TQVEventHandler::Fetch(const Predicate& predicate) const {
  std::vector<TQVBaseEvent*> found;
  for (TQVBaseEvent* event : order_)
    if (event && predicate(*event)) found.push_back(event);
  return found;
}

bool TQVEventHandler::IsEnabled(TQVEventType type) const {
  const auto it = lstEnabled.find(type);
  return it != lstEnabled.end() && it->second;
}

void TQVEventHandler::ToggleEvent(TQVEventType type, bool value, bool needRefresh) {
  Engine::Debug::Log("[Trace] " + TQVBaseEvent::TypeName(type) + " Event is " + (value ? "Enabled" : "Disabled"));
  // The flag is stored before any refresh because an event's ApplyLoadData may read it back, as
  // the streak does to decide whether to drop its count.
  lstEnabled[type] = value;
  if (TQVBaseEvent* event = Get(type); event && needRefresh) event->ApplyLoadData(false);
}

void TQVEventHandler::Tick() {
  if (!isInitialized) return;
  for (TQVBaseEvent* event : order_) {
    if (!event) continue;
    if (IsEnabled(event->eventType)) event->OnUpdateTick();
    // Tested after OnUpdateTick, so a change made by this frame's tick is saved in the same frame.
    if (event->IsDirty) event->SaveCurrentState(false);
  }
}

}  // namespace Harrowind::TQV::EventSystem
