/*
 * Carries out the calls on a tween handle by writing to the core it shares with other handles, so
 * a change made through one is seen by all. On an empty handle the calls do nothing, and the
 * setters still return the handle for chaining. Plain settings also reach a core that is no longer
 * active, while callbacks, Kill and Complete need an active one.
 */
#include "platform/tween/Tween.h"

#include "platform/engine/Object.h"

namespace Tweening {

float Tween::Duration(bool includeLoops) const {
  if (!core_) return 0.0f;
  return includeLoops ? core_->FullDuration() : core_->duration;
}

float Tween::Elapsed() const {
  if (!core_) return 0.0f;
  // `elapsed` includes the delay: with a delay of 0.5, 0.2 reads as 0 and 2.0 as 1.5.
  const float played = core_->elapsed - core_->delay;
  return played < 0.0f ? 0.0f : played;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (core_) {
    core_->ease = ease;
    core_->overshoot = overshootOrAmplitude;
    core_->period = period;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (core_) core_->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (core_) {
    // Any negative count becomes -1, the mark for endless that Complete tests for; 0 becomes one
    // run.
    core_->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    core_->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (core_) core_->relative = relative;
  return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
  if (core_) core_->unscaled = independentUpdate;
  return *this;
}

Tween& Tween::SetTarget(Engine::Object* target) {
  if (core_) {
    core_->target = target;
    core_->hasTarget = target != nullptr;
    // Clears what was noted about the previous target, so it is not applied to the new one.
    core_->targetObjectKnown = false;
  }
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (core_) core_->autoKill = autoKill;
  return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
  if (IsActive()) core_->onStart = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(TweenCallback callback) {
  if (IsActive()) core_->onUpdate = std::move(callback);
  return *this;
}
Tween& Tween::OnStepComplete(TweenCallback callback) {
  if (IsActive()) core_->onStepComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnComplete(TweenCallback callback) {
  if (IsActive()) core_->onComplete = std::move(callback);
  return *this;
}
Tween& Tween::OnKill(TweenCallback callback) {
  if (IsActive()) core_->onKill = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  if (!IsActive()) return;
  // Keeps the core alive while its own callbacks run.
  const std::shared_ptr<Detail::TweenCore> keep = core_;
  // The jump to the end is skipped for endless loops, for a tween already complete and for one
  // whose target is gone; the kill below happens all the same.
  if (complete && keep->loops > 0 && !keep->complete && !keep->TargetGone()) keep->Goto(keep->EndTime());
  keep->MarkKilled(true);
}

void Tween::Complete() {
  // A tween that loops forever has no end to jump to.
  if (!IsActive() || core_->loops < 0) return;
  const std::shared_ptr<Detail::TweenCore> keep = core_;
  if (!keep->complete && !keep->TargetGone()) {
    keep->elapsed = keep->EndTime();
    keep->Goto(keep->elapsed);
  }
  // A nested tween is left for its sequence to end, and one without auto-kill stays available to
  // be played again.
  if (keep->autoKill && !keep->nested) keep->MarkKilled(true);
}

void Tween::Pause() {
  if (core_) core_->paused = true;
}

void Tween::Play() {
  if (!core_) return;
  core_->paused = false;
  // Clearing the flag is not enough for a parked core, which has to be unparked as well.
  if (core_->parked) Detail::Unpark(core_);
}

}  // namespace Tweening
