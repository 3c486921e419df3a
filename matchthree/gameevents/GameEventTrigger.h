#pragma once
// The game-event bus: raisers announce an eGameEvent (with an optional argument), listeners that
// keep statistics about the player hear it, and neither knows the other. Delivery is synchronous,
// argument listeners first, then plain ones, each in the order they were added. A listener is
// known by its object and method, so adding it again only moves it to the end:
//
//   GameEventTrigger::AddListener(this, &LevelHistoryManager::OnTrigger);
//   GameEventTrigger::Trigger(eGameEvent::levelFailed);
//   GameEventTrigger::RemoveListener(this, &LevelHistoryManager::OnTrigger);
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Singleton.h"
#include "matchthree/gameevents/eGameEvent.h"
#include "platform/system/Object.h"

namespace Harrowind::TQV {

class GameEventTrigger : public Utilities::Singleton<GameEventTrigger> {
 public:
  using Callback = std::function<void(eGameEvent)>;
  using ArgCallback = std::function<void(eGameEvent, const System::Object&)>;

  // Who a callback is: the object and the method it names (or a plain function).
  struct ListenerId {
    const void* target = nullptr;
    std::string method;
    bool operator==(const ListenerId&) const = default;

    template <typename T, typename M>
    static ListenerId Of(const T* object, M method) {
      ListenerId id{object, std::string(sizeof(M), '\0')};
      std::memcpy(id.method.data(), &method, sizeof(M));
      return id;
    }
  };

  template <typename T>
  static void AddListener(T* object, void (T::*method)(eGameEvent)) {
    Instance().Add(ListenerId::Of(object, method), [object, method](eGameEvent e) { (object->*method)(e); });
  }
  template <typename T>
  static void AddListener(T* object, void (T::*method)(eGameEvent, const System::Object&)) {
    Instance().AddArg(ListenerId::Of(object, method),
                      [object, method](eGameEvent e, const System::Object& arg) { (object->*method)(e, arg); });
  }
  static void AddListener(void (*function)(eGameEvent)) {
    Instance().Add(ListenerId::Of<void>(nullptr, function), function);
  }
  static void AddListener(void (*function)(eGameEvent, const System::Object&)) {
    Instance().AddArg(ListenerId::Of<void>(nullptr, function), function);
  }

  template <typename T>
  static void RemoveListener(T* object, void (T::*method)(eGameEvent)) {
    Instance().Remove(ListenerId::Of(object, method));
  }
  template <typename T>
  static void RemoveListener(T* object, void (T::*method)(eGameEvent, const System::Object&)) {
    Instance().RemoveArg(ListenerId::Of(object, method));
  }
  static void RemoveListener(void (*function)(eGameEvent)) { Instance().Remove(ListenerId::Of<void>(nullptr, function)); }
  static void RemoveListener(void (*function)(eGameEvent, const System::Object&)) {
    Instance().RemoveArg(ListenerId::Of<void>(nullptr, function));
  }

  static void Trigger(eGameEvent gameEvent, const System::Object& arg = {}) { Instance()._EventTrigger(gameEvent, arg); }

  GameEventTrigger() { alive_ = true; }
  ~GameEventTrigger() override { alive_ = false; }
  // The bus, when it exists and has not been torn down (listeners that end at exit ask this).
  static GameEventTrigger* Alive() { return alive_ ? InstanceOrNull() : nullptr; }

  // Nothing reads it in the delivery; kept for the callers that set it.
  bool IsDisabled = false;

  void Add(ListenerId id, Callback callback);
  void AddArg(ListenerId id, ArgCallback callback);
  void Remove(const ListenerId& id);
  void RemoveArg(const ListenerId& id);
  // A listener that throws is logged; the listeners after it still get the event.
  void _EventTrigger(eGameEvent gameEvent, const System::Object& arg);

  size_t ListenerCount() const { return onListener.size() + onListenerArg.size(); }

 private:
  template <typename F>
  struct Entry {
    ListenerId id;
    F callback;
  };
  std::vector<Entry<Callback>> onListener;
  std::vector<Entry<ArgCallback>> onListenerArg;
  // Plain so it still reads after the statics are destroyed at exit.
  static inline bool alive_ = false;
};

}  // namespace Harrowind::TQV
