#pragma once
// Easing: maps linear progress (0..1, not clamped) to eased progress by a family of curves, easing
// in, out or both, and blends linear and eased progress by an acceleration factor. The timed UI
// actions and the curve tweens pass their progress through Ease.
#include <cstdint>
#include <stdexcept>

namespace Harrowind::TQV {

enum class EasingType : int32_t { None = 0, Step = 1, Linear = 2, Sine = 3, Quadratic = 4, Cubic = 5, Quartic = 6, Quintic = 7 };

// Raised for an easing type that has no curve (None, or a value outside the enumeration).
class NotImplementedException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Tween {
 public:
  // Eased in for a positive acceleration, out for a negative one, linear for 0 (the type is then
  // not looked at); |acceleration| blends from linear (0) to eased (1) and overshoots beyond.
  static float Ease(double linearStep, float acceleration, EasingType type);

  static float EaseIn(double linearStep, EasingType type);
  static float EaseOut(double linearStep, EasingType type);
  static float EaseInOut(double linearStep, EasingType type);
  // easeInType for the first half, easeOutType for the second.
  static float EaseInOut(double linearStep, EasingType easeInType, EasingType easeOutType);

  class Sine {
   public:
    static float EaseIn(double s);
    static float EaseOut(double s);
    static float EaseInOut(double s);
  };

  class Power {
   public:
    static float EaseIn(double s, int32_t power);
    static float EaseOut(double s, int32_t power);
    static float EaseInOut(double s, int32_t power);
  };
};

}  // namespace Harrowind::TQV
