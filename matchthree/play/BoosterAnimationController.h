#pragma once
// The booster character of the level: on TriggerAnimatedBooster it slides in from one side to the
// booster's target, plays its booster animation, and slides out to the other side. The booster
// animation state only makes it ready and triggers it straight to the end; the character then
// keeps its place at the left side.
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/anim/Animator.h"

namespace Harrowind::TQV::MatchThree {

class BoosterAnimationController : public Engine::MonoBehaviour {
 public:
  enum class BoosterStage { Ready = 0, SlideIn = 1, Animate = 2, SlideOut = 3, Finished = 4 };

  // The character object, set in the scene.
  Engine::Ref<Engine::GameObject> dummy;
  Engine::Ref<Engine::GameObject> activeDwimble;
  Engine::Ref<Engine::Animator> activeAnimator;
  float activeBoosterTimer = 0.0f;
  float activeBoosterAnimateTime = 1.0f;
  Engine::Vector3 startPosition;
  Engine::Vector3 deltaPosition;
  Engine::Vector3 endDeltaPosition;
  Engine::Vector3 defaultPositionLeft;
  Engine::Vector3 defaultPositionRight;
  bool triggerEffect = false;
  BoosterStage stage = BoosterStage::Finished;

  // Booster types 4 to 10 have the character; any other finishes at once.
  void TriggerAnimatedBooster(int32_t boosterType, Engine::Vector3 targetPosition, bool fromRight);
  void SetReady() {
    triggerEffect = false;
    stage = BoosterStage::Ready;
  }
  bool IsReady() const { return stage == BoosterStage::Ready; }
  bool IsFinished() const { return stage == BoosterStage::Finished; }
  // Skips the animation.
  void TriggerBooster() {
    stage = BoosterStage::Finished;
    triggerEffect = true;
  }

  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<BoosterAnimationController>(*this);
  }

 protected:
  void Update() override;

 private:
  void Fire(const char* trigger);
  // Moves from the start by the offset over the animate time; true once there.
  bool Slide(const Engine::Vector3& offset);
};

}  // namespace Harrowind::TQV::MatchThree
