/*
 * Works on its arguments alone and keeps no state; Clamp holds the results of Lerp, InverseLerp
 * and Repeat in range, and PingPong folds the result of Repeat.
 */
#pragma once
// Small float helpers every component reaches for: clamping, interpolation and tolerant equality.
#include <algorithm>
#include <cmath>

namespace Engine {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  // The smallest normal float, not the gap between 1 and the next float: added to an ordinary
  // value it changes nothing.
  static constexpr float Epsilon = 1.17549435e-38f;

  // NaN fails both comparisons and comes back unchanged.
  static float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
  static int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends give 0 instead of a division by zero. Between 10 and 20, 15 gives 0.5 and 25 is
  // held at 1.
  static float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target once it is within reach prevents overshoot: with a maxDelta of 3
    // towards 10, 5 becomes 8 and 9 becomes 10.
    return std::fabs(target - current) <= maxDelta ? target : current + (target > current ? maxDelta : -maxDelta);
  }
  // Equal within a tolerance scaled to the values, as float arithmetic needs.
  static bool Approximately(float a, float b) {
    // Around 1000000 the tolerance is about 1. Near zero the scaled part vanishes, and the Epsilon
    // floor is what lets 0 equal 0 under the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  static float Abs(float v) { return std::fabs(v); }
  // Zero counts as positive.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Min(float a, float b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static float Sqrt(float v) { return std::sqrt(v); }
  static float Pow(float v, float p) { return std::pow(v, p); }
  static float Sin(float v) { return std::sin(v); }
  static float Cos(float v) { return std::cos(v); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }
  static float Floor(float v) { return std::floor(v); }
  static float Ceil(float v) { return std::ceil(v); }
  static float Round(float v) { return std::nearbyint(v); }  // halves go to even
  static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
  static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
  static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
  // Rounding down makes negative values wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. The clamp
  // catches results that rounding pushes just outside the range.
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  static float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2.0f);
    // For a length of 3, t = 4 gives 3 - 1 = 2, t = 5 gives 1 and t = 6 is back at 0.
    return length - std::fabs(r - length);
  }
};

}  // namespace Engine
