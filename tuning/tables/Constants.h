#pragma once
// The per-language constants of the built-in byte table "Constants_<language>": the values the
// session reads of it. Zero until that table is read, which keeps the starter offer off.
#include <cstdint>

namespace Harrowind::TQV {

class Constants {
 public:
  static inline int32_t starterPackNumDays = 0;
  static inline int32_t starterPackStartLevel = 0;
  static inline int32_t starterPackEndLevel = 0;
};

}  // namespace Harrowind::TQV
