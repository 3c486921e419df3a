#pragma once
// A tween of one value of any type with + - and scaling by a float (float, Vector2, Vector3,
// Color): read through a getter when it starts, written through a setter at every step. The
// getter, setter and curve hold their targets in place: every moving piece of a cascade makes a
// tween, and its reference to the transform would put each of them on the heap.
#include <functional>
#include <utility>

#include "platform/system/InlineFunction.h"
#include "platform/tween/detail/TweenCore.h"

namespace Tweening::Detail {

template <typename T>
class ValueTween final : public TweenCore {
 public:
  using Getter = System::InlineFunction<T()>;
  using Setter = System::InlineFunction<void(T)>;
  // Replaces the straight line from start to end (punch, shake, path): the value at eased progress.
  using Curve = System::InlineFunction<T(const T& start, float eased)>;
  // Adjusts the end once the start is known (the shortest turn of a rotation).
  using EndRule = std::function<T(const T& start, const T& end)>;

  ValueTween(Getter getter, Setter setter, T end, float seconds)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
    duration = seconds;
  }

  void SetCurve(Curve curve) { curve_ = std::move(curve); }
  void SetEndRule(EndRule rule) { endRule_ = std::move(rule); }
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Startup() override {
    start_ = getter_();
    T end = relative ? start_ + end_ : end_;
    if (endRule_) end = endRule_(start_, end);
    change_ = end - start_;
  }

  void Apply(int loop, float eased) override {
    if (curve_) {
      setter_(curve_(start_, eased));
    } else if (loopType == LoopType::Incremental) {
      setter_(start_ + change_ * (static_cast<float>(loop) + eased));
    } else {
      setter_(start_ + change_ * eased);
    }
  }

 private:
  Getter getter_;
  Setter setter_;
  T end_;
  T start_{};
  T change_{};
  Curve curve_;
  EndRule endRule_;
};

}  // namespace Tweening::Detail
