#pragma once
// A handle to one running tween or sequence, made by DOTween::To, the DO... shortcuts or
// DOTween::Sequence. Settings chain and must be made before the tween starts (right after making
// it, in the same frame):
//
//   Tweening::DOScale(icon->transform(), 1.2f, 0.3f).SetEase(Tweening::Ease::OutBack).SetLoops(2, Tweening::LoopType::Yoyo)
//       .OnComplete([this] { Close(); });
//
// Handles are cheap to copy; every copy controls the same tween. A handle to a finished or killed
// tween stays safe to use and does nothing.
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/detail/TweenCore.h"

namespace Engine {
class Object;
}

namespace Tweening {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Detail::TweenCore> core) : core_(std::move(core)) {}

  // Not killed (a completed tween kept with SetAutoKill(false) is still active).
  bool IsActive() const { return core_ && !core_->killed; }
  bool IsPlaying() const { return IsActive() && !core_->paused && !core_->complete; }
  bool IsComplete() const { return core_ && core_->complete; }
  explicit operator bool() const { return IsActive(); }

  // Seconds after the delay: one loop, or every loop (infinite loops count once).
  float Duration(bool includeLoops = true) const;
  // Seconds played after the delay.
  float Elapsed() const;

  Tween& SetEase(Ease ease, float overshootOrAmplitude = EaseFunctions::DefaultOvershoot, float period = 0.0f);
  Tween& SetDelay(float seconds);
  // `loops` -1 repeats forever; Yoyo plays every second loop backwards; Incremental goes on from
  // where the last loop ended.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is taken as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // True: runs on unscaled (real) frame time, whatever Time::timeScale is.
  Tween& SetUpdate(bool independentUpdate);
  // The tween is killed, without callbacks, once the target is destroyed; DOTween::Kill and
  // IsTweening find it by its target. The shortcuts set it.
  Tween& SetTarget(Engine::Object* target);
  // False keeps a completed tween (IsComplete) until it is killed.
  Tween& SetAutoKill(bool autoKill = true);

  Tween& OnStart(TweenCallback callback);
  Tween& OnUpdate(TweenCallback callback);
  Tween& OnStepComplete(TweenCallback callback);
  Tween& OnComplete(TweenCallback callback);
  Tween& OnKill(TweenCallback callback);

  // Ends the tween; with `complete` it first jumps to its end (OnComplete runs). OnKill runs.
  void Kill(bool complete = false);
  // Jumps to the end (OnComplete runs); killed then unless auto-kill is off.
  void Complete();
  void Pause();
  void Play();

  const std::shared_ptr<Detail::TweenCore>& core() const { return core_; }

 private:
  std::shared_ptr<Detail::TweenCore> core_;
};

using Tweener = Tween;

}  // namespace Tweening
