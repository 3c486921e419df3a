#pragma once
// The state every tween and sequence shares, and the one routine that puts a tween at a point of
// its timeline (delay, loops, yoyo, ease, callbacks). Handles and the manager hold it shared.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/system/InlineFunction.h"
#include "platform/tween/Ease.h"

namespace Tweening {

enum class LoopType { Restart, Yoyo, Incremental };

// A tween's callback keeps its target in place: a callback capturing a reference would otherwise
// cost an allocation for every tween made, and another each time it fires (it runs from a copy).
using TweenCallback = System::InlineFunction<void()>;

namespace Detail {

// Bumped whenever a tween is killed or taken into a sequence: the manager's list then holds one
// to drop.
inline uint64_t tweensLeaving = 0;

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Puts the tween at `time` seconds of its own timeline (its delay included). Starts it on the
  // first call past the delay, runs OnStart, OnUpdate, OnStepComplete and OnComplete as they fall.
  void Goto(float time);
  // Seconds from the end of the delay to the end of the last loop; infinite loops count once.
  float FullDuration() const;
  // The end of the timeline, delay included (infinite loops: the end of the current loop).
  float EndTime() const;
  // The time on its own timeline of the next thing it does that others may see (its start, a loop's
  // end, its end), for a clock that skips frames; a tween with an OnUpdate callback needs each one.
  virtual float NextEventTime() const;
  // Marks the tween dead, runs OnKill when `notify`, and drops every callback.
  virtual void MarkKilled(bool notify);
  bool TargetGone() const { return hasTarget && !target; }
  bool HasTarget(const Engine::Object* object) const { return hasTarget && target.get() == object; }
  // This tween, or a tween nested in it, targets `object`.
  virtual bool Targets(const Engine::Object* object) const { return HasTarget(object); }

  // Settings.
  float duration = 0.0f;
  float delay = 0.0f;
  int loops = 1;  // -1: forever
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Unset;
  float overshoot = EaseFunctions::DefaultOvershoot;
  float period = 0.0f;
  bool relative = false;
  bool unscaled = false;
  bool autoKill = true;
  bool hasTarget = false;
  Engine::Ref<Engine::Object> target;
  TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  float elapsed = 0.0f;  // driven by the manager for tweens that are not nested
  bool started = false;
  bool complete = false;
  bool killed = false;
  bool paused = false;
  bool nested = false;
  int currentLoop = 0;

  // The manager's bookkeeping: its place in the update order, and whether it rests (paused or
  // finished, so not looked at each frame) and has been moved to the resting list, there not yet
  // finished (only such a resting tween can still be found by its target); and whether it is in
  // the list walked each frame, so that a replay need not search that list.
  uint64_t order = 0;
  bool listed = false;
  bool parked = false;
  bool shelved = false;
  bool shelvedUnfinished = false;
  // The game object the target is or lies on, found once for the manager's deadlines (a target's
  // object never changes); a new target forgets it.
  const Engine::GameObject* targetObject = nullptr;
  bool targetObjectKnown = false;

 protected:
  virtual float LoopDuration() const { return duration; }
  // Reads start values; called once, when the delay has passed.
  virtual void Startup() {}
  // Sets the animated value for loop `loop` at eased progress `eased`.
  virtual void Apply(int loop, float eased) = 0;
};

// A resting tween set playing again goes back to its place among the updated ones.
void Unpark(const std::shared_ptr<TweenCore>& tween);

}  // namespace Detail
}  // namespace Tweening
