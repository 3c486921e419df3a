#pragma once
// The constants and the interpolation the easing curves use. Pi and HalfPi are the single
// precision values, used in double arithmetic, so eased values match the game's data exactly.

namespace Harrowind::TQV {

class MathHelper {
 public:
  static constexpr float Pi = 3.14159274f;
  static constexpr float HalfPi = 1.57079637f;

  // (to - from) * step + from, in double precision.
  static float Lerp(double from, double to, double step) { return static_cast<float>((to - from) * step + from); }
};

}  // namespace Harrowind::TQV
