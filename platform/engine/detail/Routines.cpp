/*
 * Runs the coroutines and delayed calls that components start, as timed by the world's clock. A
 * started routine runs at once to its first wait, which BeginWait records in the promise;
 * RoutinePhase later asks Ready whether that wait is over and resumes the innermost routine of
 * each chain. InvokePhase does the like for scheduled calls. Stopping a routine empties its slot
 * and cancelling a call marks it, and the lists are compacted only at the end of a phase, so
 * indices hold while callbacks run. NextWake reads the same slots to tell how long nothing needs
 * to run.
 */
#include <algorithm>
#include <limits>

#include "platform/engine/Debug.h"
#include "platform/engine/detail/World.h"

namespace Engine {

// Records what a suspending routine waits for, for Ready to read. The amount counts only for the
// two kinds of seconds, as an offset from the scaled or the unscaled clock.
void Detail::BeginWait(RoutinePromise& promise, WaitKind kind, double amount, std::function<bool()> predicate) {
  World& w = World::Get();
  promise.wait = kind;
  promise.suspendedFrame = w.clock.frameCount;
  promise.predicate = std::move(predicate);
  switch (kind) {
    case WaitKind::Seconds:
      promise.until = w.clock.time + amount;
      break;
    case WaitKind::RealSeconds:
      promise.until = w.clock.unscaledTime + amount;
      break;
    case WaitKind::EndOfFrame: {
      // This frame's end when it is still ahead, else the next frame's.
      const bool ahead = w.inFrame && w.phase < Phase::EndOfFrame;
      // Here until holds a frame number, not a time. In frame 7 a wait begun before the
      // end-of-frame phase gets 7 and resumes in that same frame; one begun in that phase or
      // outside a frame gets 8.
      promise.until = ahead ? w.clock.frameCount : w.clock.frameCount + 1;
      break;
    }
    default:
      promise.until = 0.0;
  }
}

std::coroutine_handle<> Detail::RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> h) noexcept {
  if (auto parent = h.promise().parent) {
    // Unlinking the finished child makes the parent the innermost routine again, so the next phase
    // checks the parent's own wait. Returning its handle resumes it directly.
    parent.promise().child = {};
    return parent;
  }
  return std::noop_coroutine();
}

bool Routine::await_suspend(Handle awaiting) {
  // The parent stays empty during this first run: a child that ends without waiting then goes to
  // the no-op coroutine and comes back here, instead of resuming a parent still in the middle of
  // suspending. The result false lets the parent carry on at once. Only a child that really waits
  // is linked, both ways: phases go down by child, endings go up by parent.
  handle_.promise().parent = {};
  handle_.resume();
  if (handle_.done()) return false;
  handle_.promise().parent = awaiting;
  awaiting.promise().child = handle_;
  return true;
}

namespace Detail {

namespace {

// Whether the innermost routine of a chain may go on in this phase.
bool Ready(const RoutinePromise& p, const World& w, bool endOfFrame) {
  if (p.wait == WaitKind::EndOfFrame) return endOfFrame && w.clock.frameCount >= p.until;
  if (endOfFrame) return false;
  // Even a wait of zero seconds or a predicate that is already true resumes in a later frame than
  // the one it began in.
  if (w.clock.frameCount <= p.suspendedFrame) return false;
  switch (p.wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Seconds:
      // The small margin keeps rounding in the summed clock from costing an extra frame.
      return w.clock.time + 1e-7 >= p.until;
    case WaitKind::RealSeconds:
      return w.clock.unscaledTime + 1e-7 >= p.until;
    case WaitKind::Until:
      return !p.predicate || p.predicate();
    case WaitKind::While:
      return !p.predicate || !p.predicate();
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

}  // namespace

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  if (owner->destroying_ || !owner->isActiveAndEnabled()) {
    Debug::LogError("Routine couldn't be started because the component '" + owner->name() +
                    "' is disabled or its object is inactive.");
    return {};
  }
  auto slot = std::make_unique<RoutineSlot>();
  slot->id = ++lastRoutineId_;
  slot->owner = owner;
  slot->handle = routine.release();
  RoutineSlot* raw = slot.get();
  routines_.push_back(std::move(slot));
  ++owner->routineCount_;
  const RoutineHandle handle{raw->id};
  // The routine's first stretch runs inside this call and may start others, growing the list. The
  // slot lives on the heap, so the reference stays good, and the id was copied out beforehand.
  ResumeSlot(*raw);
  return handle;
}

void World::ResumeSlot(RoutineSlot& slot) {
  slot.running = true;
  slot.handle.resume();
  slot.running = false;
  if (slot.handle.done()) {
    if (auto error = slot.handle.promise().error) Debug::LogException(error);
    FinishRoutine(slot);
  } else if (slot.stop) {
    FinishRoutine(slot);
  }
}

void World::FinishRoutine(RoutineSlot& slot) {
  if (!slot.handle) return;
  // A coroutine can't be destroyed while its own body runs, as when a routine stops itself. The
  // request is noted, and ResumeSlot or RoutinePhase finishes the slot once control is back.
  if (slot.running) {
    slot.stop = true;
    return;
  }
  // The slot is emptied before the frame is destroyed: destructors of the routine's locals may
  // call in here again and then find no handle. The slot itself stays until CompactRoutines.
  auto handle = std::exchange(slot.handle, {});
  if (slot.owner != nullptr) --slot.owner->routineCount_;
  slot.owner = nullptr;
  routinesDirty_ = true;
  handle.destroy();
}

void World::StopRoutine(Component* owner, RoutineHandle handle) {
  if (!handle || owner->routineCount_ == 0) return;
  for (auto& slot : routines_) {
    if (slot && slot->id == handle.id && slot->owner == owner) {
      FinishRoutine(*slot);
      return;
    }
  }
}

void World::MarkShownOnly(const Component* owner, RoutineHandle handle) {
  if (!handle) return;
  for (auto& slot : routines_) {
    if (slot && slot->id == handle.id && slot->owner == owner) {
      slot->shownOnly = true;
      return;
    }
  }
}

void World::StopAllRoutines(Component* owner) {
  if (owner->routineCount_ == 0) return;
  for (size_t i = 0; i < routines_.size() && owner->routineCount_ > 0; ++i) {
    RoutineSlot* slot = routines_[i].get();
    if (slot != nullptr && slot->owner == owner && slot->handle) FinishRoutine(*slot);
  }
}

void World::CompactRoutines() {
  if (!routinesDirty_) return;
  std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) { return !s->handle; });
  routinesDirty_ = false;
}

void World::RoutinePhase(bool endOfFrame) {
  // Routines started during this phase have already run their first stretch and lie beyond this
  // count, so they wait for the next phase.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineSlot* slot = routines_[i].get();
    if (!slot->handle || slot->running) continue;
    Routine::Handle leaf = slot->handle;
    while (leaf.promise().child) leaf = leaf.promise().child;
    bool ready = false;
    Guard([&] { ready = Ready(leaf.promise(), *this, endOfFrame); });
    if (!ready) continue;
    // Resuming the innermost routine goes on into the routines awaiting it as each one ends.
    slot->running = true;
    leaf.resume();
    slot->running = false;
    if (slot->handle.done()) {
      if (auto error = slot->handle.promise().error) Debug::LogException(error);
      FinishRoutine(*slot);
    } else if (slot->stop) {
      FinishRoutine(*slot);
    }
  }
  CompactRoutines();
}

// Gives the real seconds until something here is due, 0 for work wanted every frame, or nothing
// when no slot sets a time. While not shown, routines marked shownOnly don't count.
std::optional<double> World::NextWake(bool shown) const {
  std::optional<double> soonest;
  const auto keep = [&soonest](double seconds) {
    seconds = std::max(0.0, seconds);
    if (!soonest || seconds < *soonest) soonest = seconds;
  };
  const auto keepGameTime = [&](double at) {
    // Game time is turned into real time: at time 10 with a scale of 0.5, a wait until 12 is 4
    // seconds away. At scale 0 the clock stands still, so such waits give no wake time.
    if (clock.timeScale > 0.0f) keep((at - clock.time) / clock.timeScale);
  };
  for (const auto& slot : routines_) {
    if (!slot->handle) continue;
    if (!shown && slot->shownOnly) continue;
    Routine::Handle leaf = slot->handle;
    while (leaf.promise().child) leaf = leaf.promise().child;
    const RoutinePromise& p = leaf.promise();
    switch (p.wait) {
      case WaitKind::Seconds:
        keepGameTime(p.until);
        break;
      case WaitKind::RealSeconds:
        keep(p.until - clock.unscaledTime);
        break;
      case WaitKind::Until:
      case WaitKind::While:
        break;  // polled each frame, they turn on what other sources move
      default:
        keep(0.0);  // resumes every frame
    }
  }
  for (const auto& slot : invokes_)
    if (!slot->cancelled && slot->wakes) keepGameTime(slot->next);
  for (const PendingDestroy& pending : destroys_) keepGameTime(pending.time);
  return soonest;
}

// ---- scheduled calls ----

InvokeHandle World::AddInvoke(Component* owner, std::function<void()> call, double delay, double rate,
                              bool repeating, bool wakes) {
  if (!call) return {};
  if (owner->destroying_ || !owner->isActiveAndEnabled()) {
    Debug::LogError("Invoke couldn't be scheduled because the component '" + owner->name() +
                    "' is disabled or its object is inactive.");
    return {};
  }
  auto slot = std::make_unique<InvokeSlot>();
  slot->id = ++lastInvokeId_;
  slot->owner = owner;
  slot->call = std::move(call);
  slot->next = clock.time + std::max(0.0, delay);
  slot->rate = rate;
  slot->repeating = repeating;
  slot->wakes = wakes;
  const InvokeHandle handle{slot->id};
  invokes_.push_back(std::move(slot));
  ++owner->invokeCount_;
  return handle;
}

void World::CancelInvoke(Component* owner, uint64_t id) {
  if (owner->invokeCount_ == 0) return;
  for (auto& slot : invokes_) {
    // An id of 0 matches all calls of the owner; handed-out ids start from a raised counter and
    // are looked up one by one.
    if (slot->cancelled || slot->owner != owner || (id != 0 && slot->id != id)) continue;
    slot->cancelled = true;
    --owner->invokeCount_;
    invokesDirty_ = true;
    if (id != 0) return;
  }
}

bool World::IsInvoking(const Component* owner, uint64_t id) const {
  if (owner->invokeCount_ == 0) return false;
  if (id == 0) return true;
  for (const auto& slot : invokes_) {
    if (!slot->cancelled && slot->owner == owner && slot->id == id) return true;
  }
  return false;
}

void World::CompactInvokes() {
  if (!invokesDirty_) return;
  std::erase_if(invokes_, [](const std::unique_ptr<InvokeSlot>& s) { return s->cancelled; });
  invokesDirty_ = false;
}

void World::InvokePhase() {
  const size_t count = invokes_.size();
  for (size_t i = 0; i < count; ++i) {
    InvokeSlot* slot = invokes_[i].get();
    // A long frame makes up the calls it spans, within reason.
    for (int calls = 0; calls < 10000 && !slot->cancelled && slot->next <= clock.time + 1e-7; ++calls) {
      if (!slot->repeating) {
        // Marked as done and counted off before it runs, so a cancel from inside the call skips it
        // and can't lower the owner's count twice.
        slot->cancelled = true;
        --slot->owner->invokeCount_;
        invokesDirty_ = true;
        auto call = std::move(slot->call);
        Guard(call);
        break;
      }
      // Moved on before the call, from the planned time and not from now, so the rhythm doesn't
      // drift. With next 1.0, rate 0.25 and the clock at 1.6, it runs three times and leaves next
      // at 1.75. Without a rate, the step of 1e-6 exceeds the loop's margin, giving one call per
      // phase.
      slot->next = slot->rate > 0.0 ? slot->next + slot->rate : clock.time + 1e-6;
      auto& call = slot->call;
      Guard(call);
    }
  }
  CompactInvokes();
}

}  // namespace Detail
}  // namespace Engine
