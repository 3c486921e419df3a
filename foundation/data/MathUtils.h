#pragma once
// Number comparison and mapping: approximate equality, linear interpolation, clamping, range
// tests, component-wise vector products and quotients, and range mapping without clamping.
#include <cstdint>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

class MathUtils {
 public:
  static bool Approximately(float a, float b);
  // In effect exact equality: the tolerance is the smallest positive double.
  static bool Approximately(double a, double b);
  static double Lerp(double a, double b, double t);
  static double LerpUnclamped(double a, double b, double t);

  // min is tested first, so min wins when min > max and val < min.
  template <typename T>
  static T Clamp(T val, T min, T max) {
    if (val < min) return min;
    if (val <= max) return val;
    return max;
  }

  static bool Between(float value, float min, float max) { return min <= value && value <= max; }
  static bool Between(double value, double min, double max) { return min <= value && value <= max; }
  static bool Between(int32_t value, int32_t min, int32_t max) { return min <= value && value <= max; }
  static bool Between(int64_t value, int64_t min, int64_t max) { return min <= value && value <= max; }

  static Engine::Vector2 Mul(Engine::Vector2 a, Engine::Vector3 b) { return {a.x * b.x, a.y * b.y}; }
  static Engine::Vector3 Mul(Engine::Vector3 a, Engine::Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Engine::Vector2 Div(Engine::Vector2 a, Engine::Vector3 b) { return {a.x / b.x, a.y / b.y}; }
  static Engine::Vector3 Div(Engine::Vector3 a, Engine::Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

  // No clamping; fromHigh == fromLow divides by zero.
  static float Map(int32_t value, int32_t fromLow, int32_t fromHigh, float toLow, float toHigh);
  static float Map(float value, float fromLow, float fromHigh, float toLow, float toHigh);
};
