/*
 * Closes the popup by way of its animator and offers both closing steps by name, passing other
 * names to the base class.
 */
#include "ui/framework/popups/AnimatorClosedPopup.h"

#include "ui/framework/popups/CloseThroughAnimator.h"

namespace Harrowind::TQV {

void AnimatorClosedPopup::CloseAnimation() {
  if (!ClosePlays()) return;
  // When this returns true the close is left to the delayed call, so the animator must not start
  // yet.
  if (TryDelayedClose(Const_CloseAnimation, closeDelay_, closeClicks_)) return;
  CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

std::function<void()> AnimatorClosedPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
