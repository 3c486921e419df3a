/*
 * Keeps one shared count and list of enabled locks and runs the registered callbacks at each lock
 * and release. OnEnable and OnDisable change the count and the list first and run the callbacks
 * after, so a callback that asks IsLocked gets the new answer.
 */
#include "ui/framework/popups/UILockHandler.h"

#include <algorithm>

#include "platform/engine/Runtime.h"

namespace Harrowind::TQV {

namespace {

struct LockState {
  std::vector<UnlockHandlerCallback> unlockListener;
  std::vector<UnlockHandlerCallback> lockListener;
  int32_t openCount = 0;
  std::vector<UILockHandler*> lockList;
};

// One state per run of the engine: a new runtime starts unlocked.
LockState& State() {
  static LockState state;
  static const bool hooked = [] {
    // The reset assigns into the same object, so references handed out by State() stay valid.
    Engine::Runtime::AddResetHandler([] { State() = LockState(); });
    return true;
  }();
  (void)hooked;
  return state;
}

void RunAll(const std::vector<UnlockHandlerCallback>& callbacks) {
  // A callback may add or remove callbacks while it runs, which would invalidate a walk over the
  // live vector. One removed during the run is still called in it.
  const auto snapshot = callbacks;
  for (const auto& call : snapshot) call();
}

void RemoveOne(std::vector<UnlockHandlerCallback>& list, const UnlockHandlerCallback& callback) {
  const auto it = std::find(list.begin(), list.end(), callback);
  if (it != list.end()) list.erase(it);
}

}  // namespace

int32_t UILockHandler::OpenCount() { return State().openCount; }
// Sets the number only: locks() keeps its entries, and later enables and disables count on from
// this value.
void UILockHandler::SetOpenCount(int32_t value) { State().openCount = value; }
const std::vector<UILockHandler*>& UILockHandler::locks() { return State().lockList; }

void UILockHandler::AddUnlockCallback(const UnlockHandlerCallback& callback) {
  if (!callback) return;
  // Removing first also moves a callback that is added again to the end of the calling order.
  RemoveOne(State().unlockListener, callback);
  State().unlockListener.push_back(callback);
}

void UILockHandler::RemoveUnlockCallback(const UnlockHandlerCallback& callback) {
  if (callback) RemoveOne(State().unlockListener, callback);
}

void UILockHandler::ClearUnlockCallback() { State().unlockListener.clear(); }

void UILockHandler::AddLockCallback(const UnlockHandlerCallback& callback) {
  if (callback) State().lockListener.push_back(callback);
}

void UILockHandler::RemoveLockCallback(const UnlockHandlerCallback& callback) {
  if (callback) RemoveOne(State().lockListener, callback);
}

void UILockHandler::ClearLockCallback() { State().lockListener.clear(); }

uint64_t UILockHandler::AddDisabledListener(DisabledCallback callback) {
  if (!callback) return 0;
  // Tokens start at 1, so the 0 returned for an empty callback matches no listener.
  onDisabled.push_back({++lastToken_, std::move(callback)});
  return lastToken_;
}

void UILockHandler::RemoveDisabledListener(uint64_t token) {
  std::erase_if(onDisabled, [token](const Disabled& entry) { return entry.token == token; });
}

void UILockHandler::OnEnable() {
  LockState& state = State();
  ++state.openCount;
  state.lockList.push_back(this);
  RunAll(state.lockListener);
}

void UILockHandler::OnDisable() {
  LockState& state = State();
  // With two locks enabled the count goes from 2 to 1, and the unlock callbacks run although
  // IsLocked is still true.
  --state.openCount;
  std::erase(state.lockList, this);
  RunAll(state.unlockListener);
  // Copied as in RunAll, since a listener may remove itself by its token while it runs.
  const auto listeners = onDisabled;
  for (const auto& entry : listeners) entry.call(gameObject());
}

}  // namespace Harrowind::TQV
