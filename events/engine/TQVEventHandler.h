#pragma once
// Holds one event component per live-event kind: creates them in the order of Loaders (the first
// of a type wins; one whose Create throws is logged and left out), keeps each type's enabled flag,
// ticks the enabled events every frame and saves every dirty one, enabled or not.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "events/engine/TQVBaseEvent.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace PlayFab::ClientModels {
struct UserDataRecord;
}

namespace Harrowind::TQV::EventSystem {

// Published once the events are created: the local notifications are scheduled again on it.
struct NotificationUpdateMessage {};

class TQVEventHandler : public Engine::MonoBehaviour {
 public:
  using Predicate = std::function<bool(const TQVBaseEvent&)>;

  // Set in the scene; the order of creation.
  std::vector<Engine::Ref<TQVBaseEvent>> Loaders;
  bool isInitialized = false;

  // Runs once.
  void Initialize();
  // Loads each user-data record into the event whose save record has that key; marks nothing dirty.
  void DeserializeSaveData(const std::map<std::string, PlayFab::ClientModels::UserDataRecord>& records);
  // The registered events in the order they were registered.
  std::vector<TQVBaseEvent*> eventList() const;

  TQVBaseEvent* Get(TQVEventType type) const;
  // The first registered event whose class is exactly T.
  template <typename T>
  T* Get() const {
    for (TQVBaseEvent* event : order_)
      if (event && typeid(*event) == typeid(T)) return static_cast<T*>(event);
    return nullptr;
  }
  TQVBaseEvent* Get(const Predicate& predicate) const;
  std::vector<TQVBaseEvent*> Fetch(const Predicate& predicate) const;
  // An absent type counts as switched off.
  bool IsEnabled(TQVEventType type) const;
  void ToggleEvent(TQVEventType type, bool value, bool needRefresh = false);
  // The per-frame tick: OnUpdateTick of each enabled event, then the save of each dirty one.
  void Tick();

 protected:
  void Update() override { Tick(); }

 private:
  std::map<TQVEventType, Engine::Ref<TQVBaseEvent>> events_;
  std::vector<Engine::Ref<TQVBaseEvent>> order_;
  std::map<TQVEventType, bool> lstEnabled;
};

}  // namespace Harrowind::TQV::EventSystem
