/*
 * Start builds the two curves before it launches the routine, because the routine reads them each
 * frame to place the object.
 */
#include "foundation/actions/SampleAnimation.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void SampleAnimation::Start() {
  BuildCurves();
  StartRoutine(Play());
}

void SampleAnimation::BuildCurves() {
  const Engine::Vector3 target = targetPoint ? targetPoint->transform()->localPosition() : Engine::Vector3::zero();
  curveY = Engine::AnimationCurve({Engine::Keyframe(0.0f, 0.0f), Engine::Keyframe(1.0f, target.y)});
  // With a target x of 200 the keys are 0 at the start, -300 at half time and 200 at the end.
  curveX = Engine::AnimationCurve(
      {Engine::Keyframe(0.0f, 0.0f), Engine::Keyframe(1.0f, target.x), Engine::Keyframe(0.5f, target.x - 500.0f)});
}

Engine::Routine SampleAnimation::Play() {
  co_await Engine::Wait::NextFrame();
  float targetTime = 1.0f;
  float animationTime = 0.0f;
  // The countdown is tested before each step, so the last one can pass one second: with frames of
  // 0.3 there are four steps, the last at 1.2.
  while (targetTime > 0.0f) {
    const float dt = Engine::Time::deltaTime();
    targetTime -= dt;
    animationTime += dt;
    if (flower) flower->transform()->SetLocalPosition({curveX.Evaluate(animationTime), curveY.Evaluate(animationTime), 1.0f});
    co_await Engine::Wait::NextFrame();
  }
}
