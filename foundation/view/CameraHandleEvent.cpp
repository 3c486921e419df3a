/*
 * Holds the single camera event broker in a static slot that is filled on first use and emptied
 * when the engine runtime resets.
 */
#include "foundation/view/CameraHandleEvent.h"

#include <memory>

#include "platform/engine/Runtime.h"

namespace {
std::unique_ptr<CameraHandleEvent>& Slot() {
  static std::unique_ptr<CameraHandleEvent> slot;
  // A static initialiser runs once, so the reset handler is registered once however often the slot
  // is asked for.
  static const bool hooked = [] {
    Engine::Runtime::AddResetHandler([] { slot.reset(); });
    return true;
  }();
  (void)hooked;
  return slot;
}
}  // namespace

CameraHandleEvent& CameraHandleEvent::Broker() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<CameraHandleEvent>();
  return *slot;
}

void CameraHandleEvent::Dispose() {
  std::lock_guard guard(lock_);
  if (isDisposed) return;
  // Set under the lock that Receive takes, so no new subscription can come between the flag and
  // the clearing.
  isDisposed = true;
  broker_.Clear();
}
