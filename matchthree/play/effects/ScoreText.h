#pragma once
// The animator-driven floating scores: ScoreText shows the number as text, ScoreDisplay as digit
// objects each with its own animator. Both fade out over the last quarter of their "animating"
// state and go back to their pool once the animator reaches a "finished" state.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

class ObjectPool;

namespace Engine {
class Animator;
class GameObject;
class Text;
}  // namespace Engine

namespace Harrowind::TQV::MatchThree {

class ScoreText : public Engine::Component {
 public:
  Engine::Ref<Engine::Text> text;
  Engine::Color baseColor = Engine::Color::white();
  Engine::Ref<Engine::Animator> animator;
  // The pool it returns to; owned by whoever took it out.
  ObjectPool* pool = nullptr;

  void SetScoreValue(int32_t score, Engine::Color color);
  void AdjustDigitColor(Engine::Color color);

  std::unique_ptr<Engine::Component> Clone() const override;

 protected:
  void Update() override;
};

class ScoreDisplay : public Engine::Component {
 public:
  // Digit objects from the units up; each carries its own animator.
  std::vector<Engine::Ref<Engine::GameObject>> Digits;
  Engine::Ref<Engine::Animator> animator;
  Engine::Color baseColor = Engine::Color::white();
  ObjectPool* pool = nullptr;

  void SetScoreValue(int32_t score, Engine::Color color);
  void AdjustDigitColor(Engine::Color color);

  std::unique_ptr<Engine::Component> Clone() const override;

 protected:
  void Update() override;
};

// The alpha of a floating score at the animator's normalised time: 1 until 0.75, then fading to
// 0 at 1.
float ScoreFadeAlpha(float normalizedTime);

}  // namespace Harrowind::TQV::MatchThree
