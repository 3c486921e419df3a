/*
 * Drives two looping looks of a sprite. SepiaFade derives its strength from the engine time alone
 * and keeps no timer, while BlinkBob adds up frame times and blends from the position and alpha
 * that Start recorded.
 */
#include "matchthree/play/effects/SpriteFades.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/scene2d/SpriteRenderer.h"

namespace Harrowind::TQV::MatchThree {

float SepiaFade::Strength(float time) {
  // A triangle wave: time 1 gives r 0.5 and strength 0.5, time 2 gives 1, and time 3 gives 0.5
  // again.
  const float r = std::fmod(time * 0.5f, 2.0f);
  return 1.0f - std::fabs(r - 1.0f);
}

void SepiaFade::Update() { material.SetFloat("_Strength", Strength(Engine::Time::time())); }

void BlinkBob::Start() {
  start_ = transform()->localPosition();
  if (sRenderer.get() == nullptr) sRenderer = GetComponent<Engine::SpriteRenderer>();
  if (const Engine::SpriteRenderer* renderer = sRenderer.get()) startAlpha_ = renderer->color.a;
}

void BlinkBob::Update() {
  const float cycle = TowardTime + ReturnTime;
  // With a zero cycle fmod would yield NaN, which would spread to the position and the alpha.
  if (cycle <= 0.0f) return;
  timer_ = std::fmod(timer_ + Engine::Time::deltaTime(), cycle);
  // 0 at the start, 1 at the peak.
  const float toward = TowardTime > 0.0f ? timer_ / TowardTime : 1.0f;
  const float back = ReturnTime > 0.0f ? (timer_ - TowardTime) / ReturnTime : 1.0f;
  // With both times at 0.5, a timer_ of 0.25 is halfway out and 0.75 halfway back, so both give k
  // 0.5.
  const float k = timer_ < TowardTime ? toward : 1.0f - back;
  transform()->SetLocalPosition(start_ + PeakDeltaPosition * k);
  if (Engine::SpriteRenderer* renderer = sRenderer.get()) renderer->color.a = startAlpha_ + (PeakAlpha - startAlpha_) * k;
}

}  // namespace Harrowind::TQV::MatchThree
