#pragma once
// A tween made of tweens and callbacks laid out on one timeline, played, looped, eased and killed
// as one. Tweens placed in a sequence are controlled by it from then on.
//
//   auto s = Tweening::DOTween::Sequence();
//   s.Append(Tweening::DOScale(t, 1.2f, 0.2f));
//   s.Join(Tweening::DOFade(group, 1.0f, 0.2f));
//   s.AppendInterval(0.5f);
//   s.AppendCallback([this] { OnShown(); });
#include <functional>

#include "platform/tween/Tween.h"

namespace Tweening {

namespace Detail {
class SequenceCore;
}

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<Detail::SequenceCore> core);

  // After everything placed so far.
  Sequence& Append(const Tween& tween);
  // At the same time as the last tween placed.
  Sequence& Join(const Tween& tween);
  // At `atPosition` seconds from the start.
  Sequence& Insert(float atPosition, const Tween& tween);
  // Before everything, which moves back by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atPosition, std::function<void()> callback);

 private:
  Detail::SequenceCore* sequence() const;
};

}  // namespace Tweening
