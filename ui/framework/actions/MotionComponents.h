#pragma once
// Two small motions without the node graph: TweenShake starts an endless shake of its object
// when its animation has ended; Rotate2D spins its object every frame.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/anim/Animator.h"
#include "ui/framework/popups/AnimationEvent.h"

namespace Harrowind::Animation {

class TweenShake : public Engine::MonoBehaviour {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<::AnimationEvent> animattionEvent;

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TweenShake>(*this); }
  void PlayFireAnimation() const;
  void OnFireEnd();

 protected:
  void Start() override;
};

class Rotate2D : public Engine::MonoBehaviour {
 public:
  float rotationSpeed = 0.0f;
  bool useUnscaledTime = false;
  Engine::Vector3 rotationVector{};

  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Rotate2D>(*this); }

 protected:
  void Update() override;
};

}  // namespace Harrowind::Animation
