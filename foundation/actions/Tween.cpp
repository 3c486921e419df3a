/*
 * Evaluates the easing curves. The entry points switch on the type and pass the progress to the
 * sine or power formulas, while Ease picks the in or out curve by the sign of its acceleration and
 * mixes the result with the linear input. No state is kept between calls. The formulas take
 * doubles and give floats, and a type without a curve throws rather than falling back to linear.
 */
#include "foundation/actions/Tween.h"

#include <cmath>
#include <string>

#include "foundation/actions/MathHelper.h"

namespace Harrowind::TQV {

namespace {

// The exponent comes from the enumerator's distance to Linear (2): Quadratic (4) gives 2, Quintic
// (7) gives 5. Reordering EasingType or inserting a value would silently change the curves.
int32_t PowerOf(EasingType type) { return static_cast<int32_t>(type) - static_cast<int32_t>(EasingType::Linear); }

[[noreturn]] void NoCurve(EasingType type) {
  throw NotImplementedException("No easing curve for EasingType " + std::to_string(static_cast<int32_t>(type)));
}

// 0.5 itself already counts as past the step.
float StepOf(double s) { return s < 0.5 ? 0.0f : 1.0f; }

}  // namespace

float Tween::Ease(double linearStep, float acceleration, EasingType type) {
  const double eased = acceleration > 0.0f   ? EaseIn(linearStep, type)
                       : acceleration < 0.0f ? EaseOut(linearStep, type)
                                             : linearStep;
  // The blend starts from the linear value: at 0.5 with Quadratic and acceleration 0.5, eased is
  // 0.25 and the result 0.375. With acceleration 2 it runs past the curve to 0.
  return MathHelper::Lerp(linearStep, eased, std::fabs(static_cast<double>(acceleration)));
}

float Tween::EaseIn(double linearStep, EasingType type) {
  switch (type) {
    case EasingType::Step: return StepOf(linearStep);
    case EasingType::Linear: return static_cast<float>(linearStep);
    case EasingType::Sine: return Sine::EaseIn(linearStep);
    case EasingType::Quadratic:
    case EasingType::Cubic:
    case EasingType::Quartic:
    case EasingType::Quintic: return Power::EaseIn(linearStep, PowerOf(type));
    default: NoCurve(type);
  }
}

float Tween::EaseOut(double linearStep, EasingType type) {
  switch (type) {
    case EasingType::Step: return StepOf(linearStep);
    case EasingType::Linear: return static_cast<float>(linearStep);
    case EasingType::Sine: return Sine::EaseOut(linearStep);
    case EasingType::Quadratic:
    case EasingType::Cubic:
    case EasingType::Quartic:
    case EasingType::Quintic: return Power::EaseOut(linearStep, PowerOf(type));
    default: NoCurve(type);
  }
}

float Tween::EaseInOut(double linearStep, EasingType type) {
  switch (type) {
    case EasingType::Step: return StepOf(linearStep);
    case EasingType::Linear: return static_cast<float>(linearStep);
    case EasingType::Sine: return Sine::EaseInOut(linearStep);
    case EasingType::Quadratic:
    case EasingType::Cubic:
    case EasingType::Quartic:
    case EasingType::Quintic: return Power::EaseInOut(linearStep, PowerOf(type));
    default: NoCurve(type);
  }
}

float Tween::EaseInOut(double linearStep, EasingType easeInType, EasingType easeOutType) {
  // Each half evaluates the full in-out curve at the unscaled progress. The linear, sine and power
  // curves all pass through 0.5 at the middle, so a mix of them joins without a jump.
  return linearStep < 0.5 ? EaseInOut(linearStep, easeInType) : EaseInOut(linearStep, easeOutType);
}

// The final "+ 1" and "* 0.5" are taken in single precision.
float Tween::Sine::EaseIn(double s) {
  // The sine runs from -1 to 0 over the range, and adding 1 lifts it to 0..1.
  return static_cast<float>(std::sin(s * MathHelper::HalfPi - MathHelper::HalfPi)) + 1.0f;
}

float Tween::Sine::EaseOut(double s) { return static_cast<float>(std::sin(s * MathHelper::HalfPi)); }

float Tween::Sine::EaseInOut(double s) {
  return (static_cast<float>(std::sin(s * MathHelper::Pi - MathHelper::HalfPi)) + 1.0f) * 0.5f;
}

float Tween::Power::EaseIn(double s, int32_t power) { return static_cast<float>(std::pow(s, power)); }

float Tween::Power::EaseOut(double s, int32_t power) {
  // (s - 1) is negative inside the range, so an even power loses its sign and has to be subtracted
  // from 1, while an odd one is added. At 0.25, Quadratic gives 1 - 0.5625 = 0.4375 and Cubic 1 -
  // 0.421875 = 0.578125.
  const double sign = power % 2 == 0 ? -1.0 : 1.0;
  return static_cast<float>(sign * (sign + std::pow(s - 1.0, power)));
}

float Tween::Power::EaseInOut(double s, int32_t power) {
  // Doubling gives each half its own unit range. For Cubic at 0.75, s becomes 1.5 and the second
  // half gives 0.5 * (-0.125 + 2) = 0.9375.
  s *= 2.0;
  if (s < 1.0) return static_cast<float>(std::pow(s, power) * 0.5);
  const double sign = power % 2 == 0 ? -1.0 : 1.0;
  return static_cast<float>(sign * 0.5 * (std::pow(s - 2.0, power) + 2.0 * sign));
}

}  // namespace Harrowind::TQV
