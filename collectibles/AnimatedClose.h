#pragma once
// The close the collectibles' popups share: the base may defer it; then "Close" and, when its clip
// ends, the popup's own close. A popup gone before the clip ends is not touched.
#include <functional>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

// `onClosing` runs once the base has let the close go on.
template <typename Popup>
void AnimatedClose(Popup& popup, Engine::Animator* animator, bool& closing, const std::function<void()>& onClosing = nullptr) {
  if (closing) return;
  if (popup.TryDelayedClose(UISystem::UIBasePopup::Const_CloseAnimation, -1.0f, true)) return;
  closing = true;
  if (onClosing) onClosing();
  if (animator == nullptr) {
    popup.DestroyPanel();
    return;
  }
  animator->SetTrigger("Close");
  auto* events = animator->GetComponent<::AnimationEvent>();
  if (events == nullptr) events = animator->gameObject()->AddComponent<::AnimationEvent>();
  events->RemoveCallBack();
  const Engine::Ref<Popup> self(&popup);
  events->OnExit([self] {
    if (self) self->DestroyPanel();
  });
}

}  // namespace Harrowind::TQV
