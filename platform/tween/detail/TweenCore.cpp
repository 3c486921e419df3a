#include "platform/tween/detail/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Tweening::Detail {
namespace {
// Frame steps summed in floats fall a hair short of whole seconds: a tween that is this close to
// its end (or a loop's) has reached it.
constexpr float kEndTolerance = 1e-4f;

// Runs a callback that may be replaced or cleared while it runs.
void Fire(const TweenCallback& callback) {
  if (!callback) return;
  const TweenCallback copy = callback;
  copy();
}
}  // namespace

float TweenCore::FullDuration() const { return LoopDuration() * static_cast<float>(loops > 0 ? loops : 1); }

float TweenCore::EndTime() const {
  if (loops > 0) return delay + FullDuration();
  return delay + LoopDuration() * static_cast<float>(currentLoop + 1);
}

float TweenCore::NextEventTime() const {
  if (onUpdate) return elapsed;
  if (!started) return delay;
  if (loops == 1 || !onStepComplete) return EndTime();
  return std::min(EndTime(), delay + LoopDuration() * static_cast<float>(currentLoop + 1));
}

void TweenCore::Goto(float time) {
  if (killed) return;
  if (time < delay) {
    if (!started) return;
    time = delay;  // a sequence running backwards puts a started tween back at its start
  }
  if (!started) {
    started = true;
    Startup();
    Fire(onStart);
    if (killed) return;
  }
  const float local = time - delay;
  const float d = LoopDuration();
  int loop = 0;
  float t = 1.0f;
  bool ending = false;
  if (d <= 0.0f) {
    loop = loops > 0 ? loops - 1 : 0;
    ending = true;
  } else if (loops > 0 && local >= d * static_cast<float>(loops) - kEndTolerance) {
    loop = loops - 1;
    ending = true;
  } else {
    loop = static_cast<int>(std::floor((local + kEndTolerance) / d));
    t = std::max(0.0f, (local - static_cast<float>(loop) * d) / d);
  }
  const int stepsDone = loop - currentLoop;
  currentLoop = loop;

  float u = t;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) u = 1.0f - u;
  Apply(loop, EaseFunctions::Evaluate(ease, u, overshoot, period));
  if (killed) return;
  Fire(onUpdate);
  for (int i = 0; i < stepsDone && !killed; ++i) Fire(onStepComplete);
  if (killed) return;
  if (ending) {
    if (!complete) {
      complete = true;
      Fire(onStepComplete);
      if (!killed) Fire(onComplete);
    }
  } else {
    complete = false;
  }
}

void TweenCore::MarkKilled(bool notify) {
  if (killed) return;
  killed = true;
  ++tweensLeaving;
  if (notify) Fire(onKill);
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
}

}  // namespace Tweening::Detail
