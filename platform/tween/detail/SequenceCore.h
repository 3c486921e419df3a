#pragma once
// A sequence's timeline: nested tweens and callbacks placed at times, played as one tween.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/detail/TweenCore.h"

namespace Tweening::Detail {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  // Each returns false (and places nothing) for a tween that is gone or already nested.
  bool Append(const std::shared_ptr<TweenCore>& tween);
  bool Join(const std::shared_ptr<TweenCore>& tween);
  bool Insert(float at, const std::shared_ptr<TweenCore>& tween);
  bool Prepend(const std::shared_ptr<TweenCore>& tween);
  void AppendInterval(float seconds);
  void PrependInterval(float seconds);
  void AppendCallback(std::function<void()> callback);
  void InsertCallback(float at, std::function<void()> callback);

  // Also the next nested start, end or callback of the loop running forwards.
  float NextEventTime() const override;
  void MarkKilled(bool notify) override;
  bool Targets(const Engine::Object* object) const override;

 protected:
  float LoopDuration() const override { return length_; }
  void Apply(int loop, float eased) override;

 private:
  struct Item {
    float at = 0.0f;
    std::shared_ptr<TweenCore> tween;
    std::function<void()> callback;
  };
  bool Adopt(const std::shared_ptr<TweenCore>& tween, float& span);
  void Shift(float seconds);
  // Moves the timeline from `from` to `to`, firing callbacks passed going forwards.
  void Run(float from, float to);

  std::vector<Item> items_;
  float length_ = 0.0f;
  float lastStart_ = 0.0f;
  float position_ = -1.0f;  // before the start, so callbacks at 0 fire
  int lastLoop_ = 0;
};

}  // namespace Tweening::Detail
