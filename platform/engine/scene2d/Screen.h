#pragma once
// The logical screen the game lays itself out on: portrait 1080x1920 unless a back end sets the
// window's size. Screen points have their origin at the lower-left corner with y upwards.
#include <cstdint>

namespace Engine {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4, AutoRotation = 5 };

class Screen {
 public:
  static constexpr int32_t DefaultWidth = 1080;
  static constexpr int32_t DefaultHeight = 1920;
  static constexpr float DefaultDpi = 420.0f;

  static int32_t width();
  static int32_t height();
  static float dpi();
  static ScreenOrientation orientation();

  // Sizes of 0 or less are refused (the screen keeps its size).
  static void SetResolution(int32_t width, int32_t height);
  static void SetDpi(float dpi);
  static void SetOrientation(ScreenOrientation orientation);
  // Back to the defaults (a new runtime does this).
  static void Reset();
};

}  // namespace Engine
