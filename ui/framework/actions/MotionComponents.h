#pragma once
// Two small motions without the node graph: TweenShake starts an endless shake of its object
// when its animation has ended; Rotate2D spins its object every frame.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/anim/Animator.h"
#include "ui/framework/popups/AnimationEvent.h"

namespace Harrowind::Animation {

class TweenShake : public Engine::Cloneable<TweenShake, Engine::MonoBehaviour> {
 public:
  Engine::Ref<Engine::Animator> animator;
  Engine::Ref<::AnimationEvent> animattionEvent;

  void PlayFireAnimation() const;
  void OnFireEnd();

 protected:
  void Start() override;
};

class Rotate2D : public Engine::Cloneable<Rotate2D, Engine::MonoBehaviour> {
 public:
  float rotationSpeed = 0.0f;
  bool useUnscaledTime = false;
  Engine::Vector3 rotationVector{};


 protected:
  void Update() override;
};

}  // namespace Harrowind::Animation
