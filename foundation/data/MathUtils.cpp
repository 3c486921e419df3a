/*
 * Compares, blends and maps numbers; the blends differ only in whether t is limited to 0 to 1.
 */
#include "foundation/data/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Mathf.h"

bool MathUtils::Approximately(float a, float b) {
  // The tolerance grows with the larger magnitude, about 0.001 at 1000. The Epsilon term keeps it
  // above zero, so two zeros pass the strict comparison.
  return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), Engine::Mathf::Epsilon * 8.0f);
}

bool MathUtils::Approximately(double a, double b) {
  constexpr double e = std::numeric_limits<double>::denorm_min();
  return b - e <= a && a <= b + e;
}

double MathUtils::Lerp(double a, double b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * b + (1 - t) * a;
}

double MathUtils::LerpUnclamped(double a, double b, double t) { return b * t + (1 - t) * a; }

float MathUtils::Map(int32_t value, int32_t fromLow, int32_t fromHigh, float toLow, float toHigh) {
  // The casts come before the division, so 5 in 0 to 10 gives a half, not zero.
  return (toHigh - toLow) * static_cast<float>(value - fromLow) / static_cast<float>(fromHigh - fromLow) + toLow;
}

float MathUtils::Map(float value, float fromLow, float fromHigh, float toLow, float toHigh) {
  return (value - fromLow) * (toHigh - toLow) / (fromHigh - fromLow) + toLow;
}
