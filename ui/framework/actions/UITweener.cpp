/*
 * Advances a tween's factor between 0 and 1 on each update, shapes it through the curve and hands
 * the result to the subclass, which blends its two ends and writes to the driven component. The
 * sign of the per-second rate is the direction, so playing, resetting and turning round all work
 * through that one field. Update does nothing until playing is switched on, and waits out the
 * start delay before it moves the factor. While it waits or runs it also requests a frame in time
 * for the next turning point.
 */
#include "ui/framework/actions/UITweener.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDeadlines.h"
#include "platform/engine/Time.h"

namespace Harrowind::Animation {

// Recomputes the rate only when the length differs from the one it was last derived from. The old
// sign is carried over: a tween running backwards with a new length of 2 gets -0.5.
float UITweener::AmountPerDelta() {
  if (currentDuration != tweenLength) {
    currentDuration = tweenLength;
    // A length of zero would divide by zero, so it falls back to a rate of 1 per second.
    const float rate = tweenLength > 0.0f ? std::abs(1.0f / tweenLength) : 1.0f;
    amountPerDelta = (amountPerDelta >= 0.0f ? 1.0f : -1.0f) * rate;
  }
  return amountPerDelta;
}

void UITweener::OnEnable() {
  if (autoPlayOnEnable) ResetToBeginning(true);
}

void UITweener::OnDisable() {
  // Clearing this makes the start delay count afresh on the next run. The factor is kept, so the
  // tween stands where it was.
  started = false;
  updating = false;
}

void UITweener::Start() { Update(); }

void UITweener::Update() {
  if (!updating) return;
  const float delta = useRealTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
  const float now = useRealTime ? Engine::Time::unscaledTime() : Engine::Time::time();
  if (!started) {
    started = true;
    // The start time is fixed on the first update after a reset, not at the reset itself. Play
    // leaves the flag alone, so turning a started tween round does not wait again.
    startTime = now + startDelay;
  }
  if (now < startTime) {
    Engine::FrameDeadlines::RequestShownWithin(startTime - now, useRealTime);
    return;
  }
  tweenFactor += delta * AmountPerDelta();
  isFinished = false;
  switch (tweenMode) {
    case TweenMode::Once:
      // The comparison is strict, so a tween resting exactly at 1 can be played backwards without
      // finishing at once.
      if (tweenFactor > 1.0f || tweenFactor < 0.0f) {
        tweenFactor = std::clamp(tweenFactor, 0.0f, 1.0f);
        isFinished = true;
        // The end value is written before the completion event, so listeners already see the final
        // state.
        Sample();
        onComplete.Invoke();
        updating = false;
      }
      break;
    case TweenMode::Loop:
      if (tweenFactor > 1.0f) {
        // Only the fraction is kept, so overshoot is not lost: 1.2 goes on at 0.2. A long step
        // that passes several ends still raises one event.
        tweenFactor -= std::floor(tweenFactor);
        onLoop.Invoke();
      }
      break;
    case TweenMode::PingPong:
      if (tweenFactor > 1.0f) {
        // The overshoot is reflected off the end: 1.2 becomes 0.8 and the rate turns negative.
        // Below 0 the same happens, with -0.3 becoming 0.3.
        tweenFactor = 1.0f - (tweenFactor - std::floor(tweenFactor));
        amountPerDelta = -amountPerDelta;
      } else if (tweenFactor < 0.0f) {
        const float back = -tweenFactor;
        tweenFactor = back - std::floor(back);
        amountPerDelta = -amountPerDelta;
      }
      break;
    default:
      Engine::Debug::LogError("Do not recognize TweenMode: " + std::to_string(static_cast<int32_t>(tweenMode)));
      break;
  }
  // The finishing branch has already sampled, and a second call would raise the value event twice.
  if (!isFinished) Sample();
  // A clock that skips frames runs on to the end, or to the loop's turn.
  if (updating && amountPerDelta != 0.0f) {
    // The remaining factor divided by the rate gives seconds: at 0.25 with a rate of 0.5, 0.75 /
    // 0.5 = 1.5 seconds are left.
    const float left = amountPerDelta > 0.0f ? 1.0f - tweenFactor : tweenFactor;
    Engine::FrameDeadlines::RequestShownWithin(left / std::abs(amountPerDelta), useRealTime);
  }
}

void UITweener::Sample() {
  TweenUpdate(Curve(tweenFactor), isFinished);
  onValueUpdated.Invoke();
}

void UITweener::Play(bool forward) {
  // Reading the rate through the method first picks up a changed length. The factor is untouched,
  // so the motion goes on from its present place.
  const float rate = std::abs(AmountPerDelta());
  amountPerDelta = forward ? rate : -rate;
  updating = true;
}

void UITweener::ResetToBeginning(bool play) {
  started = false;
  if (play) updating = true;
  // A backward tween begins at the far end. Sampling straight away shows that value even while a
  // start delay is still to run.
  tweenFactor = AmountPerDelta() < 0.0f ? 1.0f : 0.0f;
  Sample();
}

void UITweener::SetTweenToStart() {
  tweenFactor = 0.0f;
  TweenUpdate(Curve(0.0f), true);
  onValueUpdated.Invoke();
}

void UITweener::SetTweenToEnd() {
  tweenFactor = 1.0f;
  TweenUpdate(Curve(1.0f), true);
  onValueUpdated.Invoke();
}

void UITweener::Reset() {
  // The component has to be taken first, because both ends are read from it. Once the tween has
  // started, its ends are left as they are.
  TakeComponent();
  if (started) return;
  SetStartToCurrentValue();
  SetEndToCurrentValue();
  ResetToBeginning(false);
}

void TweenFloat::TweenUpdate(float factor, bool finished) {
  (void)finished;
  // The factor is not clamped here, so a curve that overshoots carries the value past its end: 1.2
  // between 0 and 10 gives 12.
  SetValue(from + (to - from) * factor);
}

void TweenColour::TweenUpdate(float factor, bool finished) {
  (void)finished;
  const Engine::Color a = fromColour;
  const Engine::Color b = toColour;
  SetColourValue(
      {a.r + (b.r - a.r) * factor, a.g + (b.g - a.g) * factor, a.b + (b.b - a.b) * factor, a.a + (b.a - a.a) * factor});
}

void TweenVector::TweenUpdate(float factor, bool finished) {
  (void)finished;
  SetValue({from.x + (to.x - from.x) * factor, from.y + (to.y - from.y) * factor, from.z + (to.z - from.z) * factor});
}

Engine::Vector3 TweenPosition::Value() const {
  if (!operatingTransform) return {};
  // Reading and writing must use the same space, or an end taken from the current value would move
  // the object when applied.
  return useWorldMode ? operatingTransform->position() : operatingTransform->localPosition();
}
void TweenPosition::SetValue(Engine::Vector3 value) {
  if (!operatingTransform) return;
  if (useWorldMode) {
    operatingTransform->SetPosition(value);
  } else {
    operatingTransform->SetLocalPosition(value);
  }
}

Engine::Vector3 TweenRotation::Value() const {
  return operatingTransform ? operatingTransform->localEulerAngles() : Engine::Vector3{};
}
void TweenRotation::SetValue(Engine::Vector3 value) {
  if (operatingTransform) operatingTransform->SetLocalEulerAngles(value);
}

Engine::Vector3 TweenScale::Value() const {
  return operatingTransform ? operatingTransform->localScale() : Engine::Vector3{};
}
void TweenScale::SetValue(Engine::Vector3 value) {
  if (operatingTransform) operatingTransform->SetLocalScale(value);
}

void TweenSizeDelta::TweenUpdate(float factor, bool finished) {
  (void)finished;
  if (!tweenTransform) return;
  tweenTransform->SetSizeDelta({fromSizeDelta.x + (toSizeDelta.x - fromSizeDelta.x) * factor,
                                fromSizeDelta.y + (toSizeDelta.y - fromSizeDelta.y) * factor});
}
void TweenSizeDelta::SetStartToCurrentValue() {
  if (tweenTransform) fromSizeDelta = tweenTransform->sizeDelta();
}
void TweenSizeDelta::SetEndToCurrentValue() {
  if (tweenTransform) toSizeDelta = tweenTransform->sizeDelta();
}

std::unique_ptr<Engine::Component> TweenCanvasGroupAlpha::Clone() const {
  return std::make_unique<TweenCanvasGroupAlpha>(*this);
}
std::unique_ptr<Engine::Component> TweenGraphicColour::Clone() const {
  return std::make_unique<TweenGraphicColour>(*this);
}
std::unique_ptr<Engine::Component> TweenSpriteColour::Clone() const {
  return std::make_unique<TweenSpriteColour>(*this);
}
std::unique_ptr<Engine::Component> TweenPosition::Clone() const { return std::make_unique<TweenPosition>(*this); }
std::unique_ptr<Engine::Component> TweenRotation::Clone() const { return std::make_unique<TweenRotation>(*this); }
std::unique_ptr<Engine::Component> TweenScale::Clone() const { return std::make_unique<TweenScale>(*this); }
std::unique_ptr<Engine::Component> TweenSizeDelta::Clone() const { return std::make_unique<TweenSizeDelta>(*this); }

}  // namespace Harrowind::Animation
