#pragma once
// The one entry point of the live events: every part of the game reaches an event through these
// static look-ups (safe before the manager exists: they find nothing), switches a kind on or off,
// and asks the events to re-read the schedule. The main menu's event update runs the one-shot
// pre-check listeners and then the queued requests, unless a UI lock is held.
//
//   if (auto* streak = TQVEventManager::Get(TQVEventType::Streak)) streak->OnLevelStart();
//   manager->AddQueueExecute(request);   // an ArgBundle with an "Execute" listener, optionally a "uid"
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "events/engine/EventHandler.h"
#include "events/engine/TQVEventHandler.h"
#include "events/engine/TQVTimeBaseEvent.h"
#include "foundation/core/SingletonMono.h"
#include "platform/engine/Ref.h"
#include "session/hub/ArgBundle.h"

namespace Harrowind::TQV::EventSystem {

class TQVEventManager : public Utilities::SingletonMono<TQVEventManager> {
 public:
  using Predicate = TQVEventHandler::Predicate;

  Engine::Ref<TQVEventHandler> eventHandler;  // set in the scene
  // Set by the events' start-up step once it has applied the schedule; never reset.
  static bool IsLoaded;
  // Each listener gets the scene name at the next event update, once.
  EventHandler<std::string> onPreEventCheck;
  std::deque<ArgBundle> queueEvent;

  TQVEventHandler* Handler() const { return eventHandler.get(); }
  // Clears the habitat state and the queue, then creates the events (once).
  void Initialize();
  // Drops a request whose "uid" is already queued.
  void AddQueueExecute(ArgBundle request);
  void OnUpdate(const std::string& sceneName);

  static TQVBaseEvent* Get(TQVEventType type);
  template <typename T>
  static T* Get(TQVEventType type) {
    return dynamic_cast<T*>(Get(type));
  }
  template <typename T>
  static T* Get() {
    const TQVEventHandler* handler = CurrentHandler();
    return handler ? handler->Get<T>() : nullptr;
  }
  static TQVBaseEvent* Get(const Predicate& predicate);
  static std::vector<TQVBaseEvent*> Fetch(const Predicate& predicate);
  static bool IsEnabled(TQVEventType type);
  // Enabled, registered and valid.
  static bool IsValid(TQVEventType type);
  // Valid, time-based and inside its period.
  static bool IsOnPeriod(TQVEventType type);
  static void ToggleEvent(TQVEventType type, bool value, bool needRefresh = false);
  static void CheckingUpdateSchedule(bool force = false);
  // Each event with a live row: the row's type switched to its `actived`, then the event's own load.
  static void ApplyLoadData();

 protected:
  void OnDestroy() override;

 private:
  static TQVEventHandler* CurrentHandler();
};

}  // namespace Harrowind::TQV::EventSystem
