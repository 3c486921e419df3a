#pragma once
// The engine's one shared pseudo-random generator (xorshift128). Every random draw of the game
// comes from here, so that --seed (InitState) makes a whole run repeatable.
#include <cstdint>

namespace Engine {

class Random {
 public:
  static void InitState(int32_t seed);

  // Whole numbers in [min, max): max is excluded; min when max <= min.
  static int32_t Range(int32_t min, int32_t max);
  // Decimals in [min, max]: both ends can be drawn.
  static float Range(float min, float max);
  // A decimal in [0, 1], both ends included.
  static float value();

  // The generator's state, to save and restore a sequence.
  struct State {
    uint32_t s0, s1, s2, s3;
  };
  static State state();
  static void SetState(const State& s);

 private:
  static uint32_t Next();
};

}  // namespace Engine
