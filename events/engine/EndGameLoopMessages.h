#pragma once
// The end-game loop's messages: the exit screens ask it to leave its habitat; a debug request
// forces the loop's version (a level cap, or the legacy loop).
#include <cstdint>

namespace Harrowind::TQV::EventSystem {

struct EGLExitRequest {};

struct EGLForceVersion {
  int32_t LevelCap = 0;
  bool LegacyEGL = false;
};

}  // namespace Harrowind::TQV::EventSystem
