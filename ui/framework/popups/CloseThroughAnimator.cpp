/*
 * Starts the close clip and leaves the caller's step with the AnimationEvent beside the animator,
 * adding that component if it is absent.
 */
#include "ui/framework/popups/CloseThroughAnimator.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "ui/framework/popups/AnimationEvent.h"

namespace Harrowind::TQV {

void CloseThroughAnimator(Engine::Animator* animator, std::function<void()> atEnd) {
  if (animator == nullptr) {
    if (atEnd) atEnd();
    return;
  }
  animator->SetTrigger("Close");
  auto* events = animator->GetComponent<::AnimationEvent>();
  if (events == nullptr) events = animator->gameObject()->AddComponent<::AnimationEvent>();
  // Must come before OnExit, or the new step would be removed too.
  events->RemoveCallBack();
  events->OnExit(std::move(atEnd));
}

}  // namespace Harrowind::TQV
