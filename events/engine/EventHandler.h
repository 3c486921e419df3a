#pragma once
// A one-shot listener list: listeners are added once each (a listener is known by its owner and
// name, as a delegate is by its target and method) and all run, in the order they were added, at
// the next Flush, which then forgets them.
//
//   onPreEventCheck.AddListener(this, "ReturnToHabitat", [](const std::string& scene) { ... });
//   onPreEventCheck.Flush("MainMenu");
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Harrowind::TQV::EventSystem {

template <typename T>
class EventHandler {
 public:
  using Callback = std::function<void(const T&)>;

  bool IsEventHandlerRegistered(const void* target, const std::string& method) const {
    for (const Entry& entry : onEventHandler)
      if (entry.target == target && entry.method == method) return true;
    return false;
  }
  // False when that listener is already in the list.
  bool AddListener(const void* target, std::string method, Callback callback) {
    if (IsEventHandlerRegistered(target, method)) return false;
    onEventHandler.push_back({target, std::move(method), std::move(callback)});
    return true;
  }
  // The list is taken first, so a listener that adds another keeps it for the next flush.
  void Flush(const T& argument) {
    if (onEventHandler.empty()) return;
    std::vector<Entry> listeners = std::move(onEventHandler);
    onEventHandler.clear();
    for (const Entry& entry : listeners)
      if (entry.callback) entry.callback(argument);
  }
  bool empty() const { return onEventHandler.empty(); }

 private:
  struct Entry {
    const void* target;
    std::string method;
    Callback callback;
  };
  std::vector<Entry> onEventHandler;
};

}  // namespace Harrowind::TQV::EventSystem
