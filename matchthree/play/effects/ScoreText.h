#pragma once
// The animator-driven floating scores: ScoreText shows the number as text, ScoreDisplay as digit
// objects each with its own animator. Both fade out over the last quarter of their "animating"
// state and go back to their pool once the animator reaches a "finished" state.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"

class ObjectPool;

namespace Harrowind::TQV::MatchThree {

// The fade and the return to the pool, alike for both.
class FloatingScore : public Engine::Component {
 public:
  Engine::Color baseColor = Engine::Color::white();
  Engine::Ref<Engine::Animator> animator;
  // The pool it returns to; owned by whoever took it out.
  ObjectPool* pool = nullptr;

  virtual void SetScoreValue(int32_t score, Engine::Color color) = 0;
  virtual void AdjustDigitColor(Engine::Color color) = 0;

 protected:
  void Update() override;
  // Once the animator is finished, before it waits for the next score.
  virtual void OnFinished() {}
};

class ScoreText : public FloatingScore {
 public:
  Engine::Ref<Engine::Text> text;

  void SetScoreValue(int32_t score, Engine::Color color) override;
  void AdjustDigitColor(Engine::Color color) override;

  std::unique_ptr<Engine::Component> Clone() const override;
};

class ScoreDisplay : public FloatingScore {
 public:
  // Digit objects from the units up; each carries its own animator.
  std::vector<Engine::Ref<Engine::GameObject>> Digits;

  void SetScoreValue(int32_t score, Engine::Color color) override;
  void AdjustDigitColor(Engine::Color color) override;

  std::unique_ptr<Engine::Component> Clone() const override;

 protected:
  void OnFinished() override;
};

// The alpha of a floating score at the animator's normalised time: 1 until 0.75, then fading to
// 0 at 1.
float ScoreFadeAlpha(float normalizedTime);

}  // namespace Harrowind::TQV::MatchThree
