/*
 * Plays the booster character's run as a small state machine that Update advances frame by frame.
 * TriggerAnimatedBooster works out the path and starts the slide in, and Slide serves both moves,
 * reading the shared start position and timer. Callers follow the run through the stage and
 * triggerEffect.
 */
#include "matchthree/play/BoosterAnimationController.h"

#include <algorithm>

#include "platform/engine/Time.h"

namespace Harrowind::TQV::MatchThree {

void BoosterAnimationController::Fire(const char* trigger) {
  if (Engine::Animator* animator = activeAnimator.get()) animator->SetTrigger(trigger);
}

void BoosterAnimationController::TriggerAnimatedBooster(int32_t boosterType, Engine::Vector3 targetPosition,
                                                        bool fromRight) {
  activeDwimble = boosterType >= 4 && boosterType <= 10 ? dummy : Engine::Ref<Engine::GameObject>();
  Engine::GameObject* character = activeDwimble.get();
  if (character == nullptr) {
    stage = BoosterStage::Finished;
    return;
  }
  character->SetActive(true);
  activeAnimator = character->GetComponent<Engine::Animator>();
  const Engine::Vector3 from = fromRight ? defaultPositionRight : defaultPositionLeft;
  const Engine::Vector3 other = fromRight ? defaultPositionLeft : defaultPositionRight;
  Engine::Transform* at = character->transform();
  const Engine::Vector3 scale = at->localScale();
  // The x scale is overwritten with 1 or -1 to mirror the character, while y and z keep their
  // values.
  at->SetLocalScale({fromRight ? 1.0f : -1.0f, scale.y, scale.z});
  // The start takes the target's height, so the slide in is purely horizontal: from x -6 to a
  // target at x 2 the offset is 8.
  startPosition = {from.x, targetPosition.y, from.z};
  at->SetPosition(startPosition);
  deltaPosition = {targetPosition.x - startPosition.x, 0.0f, 0.0f};
  endDeltaPosition = {other.x - targetPosition.x - startPosition.x, 0.0f, 0.0f};
  activeBoosterTimer = 0.0f;
  Fire("RunIn");
  stage = BoosterStage::SlideIn;
}

bool BoosterAnimationController::Slide(const Engine::Vector3& offset) {
  activeBoosterTimer += Engine::Time::deltaTime();
  // An animate time of zero or less counts as arrived, which avoids dividing by zero.
  const float t = activeBoosterAnimateTime > 0.0f ? std::min(activeBoosterTimer / activeBoosterAnimateTime, 1.0f) : 1.0f;
  activeDwimble->transform()->SetPosition(startPosition + offset * t);
  return t >= 1.0f;
}

void BoosterAnimationController::Update() {
  if (stage == BoosterStage::Ready) return;
  if (stage == BoosterStage::Finished) {
    if (Engine::GameObject* character = dummy.get()) character->transform()->SetPosition(defaultPositionLeft);
    return;
  }
  // Slide uses the character without a check, so a run whose character is gone must end here.
  if (activeDwimble.get() == nullptr) {
    stage = BoosterStage::Finished;
    return;
  }
  switch (stage) {
    case BoosterStage::SlideIn:
      if (!Slide(deltaPosition)) return;
      Fire("Booster");
      stage = BoosterStage::Animate;
      break;
    case BoosterStage::Animate: {
      const Engine::Animator* animator = activeAnimator.get();
      // Without an animator there is no tag to wait for, and the run goes on at once.
      if (animator != nullptr && !animator->IsCurrentStateTag(0, "finished")) return;
      Fire("RunOut");
      triggerEffect = true;
      // Slide measures from the start position and the timer, so both are reset before the way
      // out.
      startPosition = activeDwimble->transform()->position();
      activeBoosterTimer = 0.0f;
      stage = BoosterStage::SlideOut;
      break;
    }
    case BoosterStage::SlideOut:
      if (!Slide(endDeltaPosition)) return;
      Fire("Done");
      activeDwimble->SetActive(false);
      stage = BoosterStage::Finished;
      break;
    default:
      break;
  }
}

}  // namespace Harrowind::TQV::MatchThree
