/*
 * Keeps two listener lists, one for callbacks that take the argument and one for those that don't.
 * Adding first removes by the same id as an explicit removal does, so an id stands at most once in
 * each list.
 */
#include "matchthree/gameevents/GameEventTrigger.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Debug.h"

namespace Harrowind::TQV {
namespace {

template <typename List>
void RemoveId(List& list, const GameEventTrigger::ListenerId& id) {
  std::erase_if(list, [&](const auto& e) { return e.id == id; });
}

// Exceptions end here so that the loops in _EventTrigger go on to the next listener.
template <typename F, typename... Args>
void Deliver(const F& callback, eGameEvent gameEvent, Args&&... args) {
  try {
    callback(gameEvent, std::forward<Args>(args)...);
  } catch (const std::exception& e) {
    Engine::Debug::LogError("[GameEvent] listener failed on " + System::Enum::ToString(gameEvent));
    Engine::Debug::LogException(e);
  } catch (...) {
    Engine::Debug::LogError("[GameEvent] listener failed on " + System::Enum::ToString(gameEvent));
  }
}

}  // namespace

void GameEventTrigger::Add(ListenerId id, Callback callback) {
  RemoveId(onListener, id);
  onListener.push_back({std::move(id), std::move(callback)});
}

void GameEventTrigger::AddArg(ListenerId id, ArgCallback callback) {
  RemoveId(onListenerArg, id);
  onListenerArg.push_back({std::move(id), std::move(callback)});
}

void GameEventTrigger::Remove(const ListenerId& id) { RemoveId(onListener, id); }
void GameEventTrigger::RemoveArg(const ListenerId& id) { RemoveId(onListenerArg, id); }

void GameEventTrigger::_EventTrigger(eGameEvent gameEvent, const System::Object& arg) {
  // Listeners may add or remove listeners while they are called.
  const auto withArg = onListenerArg;
  for (const auto& e : withArg) Deliver(e.callback, gameEvent, arg);
  // This copy is taken after the argument listeners have run, so plain listeners they added or
  // removed already count for this event. Changes made during the loop below don't affect it.
  const auto plain = onListener;
  for (const auto& e : plain) Deliver(e.callback, gameEvent);
}

}  // namespace Harrowind::TQV
