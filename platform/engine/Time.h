#pragma once
// The frame clock. Game time advances by deltaTime = frame step x timeScale each frame; unscaled
// time by the real step. The runtime sets these at the start of each frame.
#include <cstdint>

namespace Engine {

class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  // Seconds of game time at the start of this frame.
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  // Seconds of real time since the runtime started (the virtual clock in headless runs).
  static float realtimeSinceStartup();
  static float timeScale();
  // Negative values are taken as 0.
  static void SetTimeScale(float scale);
  // Frames begun since the runtime started (1 during the first frame).
  static int32_t frameCount();
  // The longest game-time step one frame may take (default 1/3 s).
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
};

}  // namespace Engine
