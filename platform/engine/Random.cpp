/*
 * Advances one shared four-word state and derives whole and decimal draws from it. Any draw moves
 * the sequence for all callers, so adding or reordering draws changes every later result for the
 * same seed. Until InitState or SetState is called, a fixed starting state is used, so unseeded
 * runs repeat too.
 */
#include "platform/engine/Random.h"

namespace Engine {
namespace {

Random::State& Current() {
  static Random::State state = [] {
    Random::State s{};
    uint32_t x = 0x12345678u;
    s.s0 = x;
    s.s1 = x = 1812433253u * x + 1;
    s.s2 = x = 1812433253u * x + 1;
    s.s3 = 1812433253u * x + 1;
    return s;
  }();
  return state;
}

}  // namespace

void Random::InitState(int32_t seed) {
  uint32_t x = static_cast<uint32_t>(seed);
  State s{};
  s.s0 = x;
  s.s1 = x = 1812433253u * x + 1;
  s.s2 = x = 1812433253u * x + 1;
  s.s3 = 1812433253u * x + 1;
  Current() = s;
}

uint32_t Random::Next() {
  State& s = Current();
  uint32_t t = s.s0 ^ (s.s0 << 11);
  s.s0 = s.s1;
  s.s1 = s.s2;
  s.s2 = s.s3;
  s.s3 = s.s3 ^ (s.s3 >> 19) ^ (t ^ (t >> 8));
  return s.s3;
}

int32_t Random::Range(int32_t min, int32_t max) {
  // An empty range returns without drawing, so the sequence does not move; the float overload
  // draws even when min equals max.
  if (max <= min) return min;
  // Widened to 64 bits because max - min can exceed int32_t. For Range(-2, 3) the span is 5, and a
  // draw of 7 gives -2 + 7 % 5 = 0.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(Next() % span));
}

float Random::value() {
  // 23 random bits over 2^23 - 1, so 0 and 1 both occur.
  return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu);
}

float Random::Range(float min, float max) {
  const float t = value();
  return min + (max - min) * t;
}

Random::State Random::state() { return Current(); }
void Random::SetState(const State& s) { Current() = s; }

}  // namespace Engine
