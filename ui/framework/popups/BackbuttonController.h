#pragma once
// The stack of back-key callbacks. Whoever registers one (each open message box, the tutorial's
// skip popup) takes the device back key before any popup does: the newest callback runs on each
// press until its owner unregisters it. The session hub adds the controller to its own object.
#include <cstdint>
#include <vector>

#include "foundation/core/SingletonMono.h"
#include "platform/engine/Routine.h"
#include "ui/framework/popups/BoundCallback.h"

namespace Harrowind::TQV::UI {

using BackbuttonCallback = UISystem::BoundCallback;

class BackbuttonController : public Utilities::SingletonMono<BackbuttonController> {
 public:
  std::vector<BackbuttonCallback> callbackList;  // the newest is last
  float button_interval = 0.3f;

  int32_t WaitCount() const { return static_cast<int32_t>(callbackList.size()); }

  // False for an empty callback, without a controller, or when already registered and not forced.
  static bool Register(const BackbuttonCallback& callback, bool force);
  // Removes the first copy; false for an empty or unknown callback or without a controller.
  static bool Unregister(const BackbuttonCallback& callback);
  // Runs the newest callback (removing it first with autoRemove); false when there is none.
  bool TriggerButtonCallback(bool autoRemove);
  // Starts the controller's own key routine, which polls the back key itself.
  void Startup();

 private:
  Engine::Routine KeyRoutine();
  Engine::RoutineHandle keyRoutine_;
};

}  // namespace Harrowind::TQV::UI
