/*
 * Keeps the callbacks of one shared controller in a list and runs the last one when the back key
 * goes down. Registering and removing go through the shared instance, while the key routine works
 * on its own object.
 */
#include "ui/framework/popups/BackbuttonController.h"

#include <algorithm>

#include "platform/engine/input/Input.h"

namespace Harrowind::TQV::UI {

bool BackbuttonController::Register(const BackbuttonCallback& callback, bool force) {
  BackbuttonController* controller = Instance();
  if (!callback || controller == nullptr) return false;
  auto& list = controller->callbackList;
  // Forcing allows duplicates, and each copy then needs its own Unregister.
  if (!force && std::find(list.begin(), list.end(), callback) != list.end()) return false;
  list.push_back(callback);
  return true;
}

bool BackbuttonController::Unregister(const BackbuttonCallback& callback) {
  BackbuttonController* controller = Instance();
  if (!callback || controller == nullptr) return false;
  auto& list = controller->callbackList;
  const auto it = std::find(list.begin(), list.end(), callback);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool BackbuttonController::TriggerButtonCallback(bool autoRemove) {
  if (callbackList.empty()) return false;
  // A copy is run because the callback may change the list. Removing the entry first keeps
  // anything it registers on top.
  const BackbuttonCallback newest = callbackList.back();
  if (autoRemove) callbackList.pop_back();
  newest();
  return true;
}

void BackbuttonController::Startup() {
  // Stopping the earlier routine keeps a second Startup from polling the key twice per frame.
  if (keyRoutine_) StopRoutine(keyRoutine_);
  keyRoutine_ = StartRoutine(KeyRoutine());
}

Engine::Routine BackbuttonController::KeyRoutine() {
  while (true) {
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape)) {
      TriggerButtonCallback(false);
      // The pause spaces out triggers, by 0.3 seconds unless the interval is changed.
      co_await Engine::Wait::Seconds(button_interval);
    } else {
      co_await Engine::Wait::NextFrame();
    }
  }
}

}  // namespace Harrowind::TQV::UI
