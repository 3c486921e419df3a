#pragma once
// How a spawned copy is placed under its parent: as the template has it, or reset to the
// parent's origin and to unit scale. Bit flags; callers pass None or both.
#include <cstdint>

namespace Harrowind::Utilities {

enum class SpawnOption : int32_t {
  None = 0,
  LocalPosZero = 1,
  LocalScaleOne = 2,
};

constexpr SpawnOption operator|(SpawnOption a, SpawnOption b) {
  return static_cast<SpawnOption>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasOption(SpawnOption options, SpawnOption flag) {
  return (static_cast<int32_t>(options) & static_cast<int32_t>(flag)) != 0;
}

}  // namespace Harrowind::Utilities
