/*
 * Picks indices at random and intersects two segments. Both weighted draws add up the weights,
 * take one number from the generator and walk the list, subtracting each weight passed until the
 * remainder fits inside one. Only the decimal draw needs a second walk.
 */
#include "foundation/data/Facade.h"

#include <limits>

#include "platform/system/Exceptions.h"

namespace Harrowind::Utilities {

int32_t Facade::GetRandomInt(int32_t maxValue) { return Engine::Random::Range(0, maxValue); }

int32_t Facade::GetRandomWeight(const std::vector<float>& weights) {
  if (weights.empty()) return -1;
  float sum = 0;
  for (float w : weights) sum += w;
  float r = Engine::Random::Range(0.0f, sum);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i]) return static_cast<int32_t>(i);
    r -= weights[i];
  }
  // A draw of exactly the sum (both ends can be drawn) falls past the walk: it belongs to the
  // last weight that can be chosen at all.
  for (size_t i = weights.size(); i-- > 0;)
    if (weights[i] > 0) return static_cast<int32_t>(i);
  return -1;
}

int32_t Facade::GetRandomWeight(const std::vector<int32_t>& weights) {
  if (weights.empty()) return -1;
  int32_t sum = 0;
  for (int32_t w : weights)
    if (__builtin_add_overflow(sum, w, &sum)) throw System::OverflowException("Arithmetic operation resulted in an overflow.");
  int32_t r = Engine::Random::Range(0, sum);
  // With weights 2 and 3 the draw is 0 to 4: 0 and 1 pick index 0, while 2 fails the first test,
  // becomes 0 and picks index 1.
  for (size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i]) return static_cast<int32_t>(i);
    r -= weights[i];
  }
  return -1;
}

bool Facade::CheckCross(Engine::Vector2 AP1, Engine::Vector2 AP2, Engine::Vector2 BP1, Engine::Vector2 BP2,
                        Engine::Vector2& result) {
  const Engine::Vector2 dA(AP2.x - AP1.x, AP2.y - AP1.y);
  const Engine::Vector2 dB(BP2.x - BP1.x, BP2.y - BP1.y);
  // The cross product of the directions; zero means parallel or collinear segments, or one without
  // length, and guards the divisions below.
  const float d = dA.x * dB.y - dA.y * dB.x;
  if (d == 0.0f) return false;
  const float u = dA.x * (AP1.y - BP1.y) - dA.y * (AP1.x - BP1.x);
  const float v = (AP1.y - BP1.y) * dB.x - (AP1.x - BP1.x) * dB.y;
  // Both are zero only when the segments start at the same point, which does not count as a
  // crossing.
  if (u == 0.0f && v == 0.0f) return false;
  const float s = u / d;
  const float t = v / d;
  // s runs along B and t along A, ends included; result stays untouched unless both lie in range.
  if (s < 0.0f || s > 1.0f || t < 0.0f || t > 1.0f) return false;
  result = Engine::Vector2(BP1.x + dB.x * s, BP1.y + dB.y * s);
  return true;
}

}  // namespace Harrowind::Utilities
