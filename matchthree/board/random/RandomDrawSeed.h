#pragma once
// Test support: seeds the engine's generator so that its next whole-number draw in [0, span)
// gives the wanted value, to steer a single weighted or uniform pick.
#include <cstdint>
#include <stdexcept>

#include "platform/engine/Random.h"

namespace Harrowind::TQV::MatchThree {

inline void SeedNextDraw(int32_t span, int32_t value) {
  for (int32_t seed = 1; seed < 100000; ++seed) {
    Engine::Random::InitState(seed);
    if (Engine::Random::Range(0, span) == value) {
      Engine::Random::InitState(seed);
      return;
    }
  }
  throw std::logic_error("no seed gives that draw");
}

}  // namespace Harrowind::TQV::MatchThree
