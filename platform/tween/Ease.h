#pragma once
// The easing curves of the tween library: each maps a tween's linear progress (0..1) to the eased
// progress that its value follows. Back and Elastic overshoot past 0 and 1; Back takes an
// overshoot amount, Elastic an amplitude and a period.
namespace Tweening {

enum class Ease {
  Unset = 0,  // the tween takes DOTween::defaultEaseType
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

class EaseFunctions {
 public:
  static constexpr float DefaultOvershoot = 1.70158f;

  // `overshoot`: how far Back goes beyond its ends, or Elastic's amplitude (below 1 counts as 1).
  // `period`: Elastic's period as a fraction of the tween (0 picks 0.3, or 0.45 for InOut).
  static float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot, float period = 0.0f);
};

}  // namespace Tweening
