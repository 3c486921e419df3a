/*
 * Maps a tween's progress, normally 0 to 1, to eased progress through one switch over the ease
 * type. The curves are stateless, so the result depends on the arguments alone. Families with a
 * helper derive their other forms from it: an "in" curve is the "out" curve mirrored as 1 - f(1 -
 * t), and an "in-out" curve squeezes one form into each half so that both meet at 0.5. Back and
 * Elastic curves leave the 0 to 1 range on the way, so callers can't assume a bounded result.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace Tweening {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas that meet at 1, since n is d squared: the first reaches n / (d * d) = 1, and each
// later one is shifted to its own centre and raised by its lowest value. At t = 0.5 the second
// applies: t becomes about -0.0455, giving 0.015625 + 0.75 = 0.765625.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic about its end (the "out" form): an oscillation decaying towards 1.
float OutElastic(float t, float amplitude, float period) {
  if (t <= 0.0f) return 0.0f;
  // The decay still leaves 2^-10 of swing here, so the end is pinned to land exactly on 1.
  if (t >= 1.0f) return 1.0f;
  // asin(1 / a) is defined only for a of at least 1.
  const float a = std::fmax(amplitude, 1.0f);
  // This phase shift makes the sine -1 / a at t = 0, so the curve starts at 0; with a = 1 it is a
  // quarter period.
  const float s = period / (2.0f * kPi) * std::asin(1.0f / a);
  return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * kPi) / period) + 1.0f;
}

float InPower(float t, int power) { return std::pow(t, static_cast<float>(power)); }
float OutPower(float t, int power) { return 1.0f - std::pow(1.0f - t, static_cast<float>(power)); }
float InOutPower(float t, int power) {
  // The factor 2^(power - 1) brings the first half to 0.5 at t = 0.5. For power 2, t = 0.25 gives
  // 0.125 and t = 0.75 gives 0.875.
  return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                  : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) / 2.0f;
}

}  // namespace

float EaseFunctions::Evaluate(Ease ease, float t, float overshoot, float period) {
  // The default overshoot belongs to Back; Elastic then swings with amplitude 1.
  const float amplitude = overshoot == DefaultOvershoot ? 1.0f : overshoot;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    case Ease::InExpo:
      // Without the pin, t = 0 would give 2^-10 instead of 0.
      return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc:
      // fmax keeps the root real when t strays past 1.
      return 1.0f - std::sqrt(std::fmax(0.0f, 1.0f - t * t));
    case Ease::OutCirc:
      return std::sqrt(std::fmax(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - std::sqrt(std::fmax(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                      : (std::sqrt(std::fmax(0.0f, 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f))) + 1.0f) / 2.0f;
    case Ease::InElastic:
      return 1.0f - OutElastic(1.0f - t, amplitude, period > 0.0f ? period : 0.3f);
    case Ease::OutElastic:
      return OutElastic(t, amplitude, period > 0.0f ? period : 0.3f);
    case Ease::InOutElastic: {
      // Each half runs at double speed, so a period of 0.45 spans 0.225 of t.
      const float p = period > 0.0f ? period : 0.45f;
      return t < 0.5f ? (1.0f - OutElastic(1.0f - 2.0f * t, amplitude, p)) / 2.0f
                      : (OutElastic(2.0f * t - 1.0f, amplitude, p) + 1.0f) / 2.0f;
    }
    case Ease::InBack:
      return (overshoot + 1.0f) * t * t * t - overshoot * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u;
    }
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((s + 1.0f) * 2.0f * t - s)) / 2.0f
                      : (std::pow(2.0f * t - 2.0f, 2.0f) * ((s + 1.0f) * (t * 2.0f - 2.0f) + s) + 2.0f) / 2.0f;
    }
    case Ease::InBounce:
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // A value matching no case eases linearly.
  return t;
}

}  // namespace Tweening
