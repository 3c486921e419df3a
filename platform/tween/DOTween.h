#pragma once
// The tween library's entry point: tweens of any value through a getter and a setter, sequences,
// and killing or finding tweens by their target. Tweens advance once per frame in the Update
// phase, on game time (or real time with SetUpdate(true)), driven by a hidden object kept across
// scenes; every tween is dropped when a new engine runtime starts.
//
//   float volume = 0;
//   Tweening::DOTween::To([&] { return volume; }, [&](float v) { volume = v; }, 1.0f, 0.5f)
//       .SetEase(Tweening::Ease::Linear);
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/detail/ValueTween.h"

namespace Engine {
class Object;
}

namespace Tweening {

class DOTween {
 public:
  // The ease of new tweens (sequences start Linear).
  static inline Ease defaultEaseType = Ease::OutQuad;

  template <typename T>
  static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                  T endValue, float duration) {
    return Add(std::make_shared<Detail::ValueTween<T>>(std::move(getter), std::move(setter), endValue, duration));
  }

  static Tweening::Sequence Sequence();

  // Kills the running tweens and sequences whose target is `target`; returns how many.
  static int Kill(const Engine::Object* target, bool complete = false);
  // A running tween targets `target` (a tween nested in a sequence counts).
  static bool IsTweening(const Engine::Object* target);
  static int KillAll(bool complete = false);
  static int TotalPlayingTweens();

  // Advances every tween as one frame does; for runs without the engine's frame loop.
  static void ManualUpdate(float deltaTime, float unscaledDeltaTime);

  // Starts managing a tween made elsewhere (the shortcuts use it).
  static Tween Add(std::shared_ptr<Detail::TweenCore> tween);
};

}  // namespace Tweening
