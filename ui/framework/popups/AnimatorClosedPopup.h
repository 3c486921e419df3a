#pragma once
// A popup that closes through its template's animator: CloseAnimation waits out the close
// button's press (the popup's own delay, with or without the click sound), plays "Close" and,
// when the clip ends, DestroyPanel closes the popup. The delayed close and the clip's event reach
// both by name. A popup with more to do on its way out overrides DestroyPanel.
#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "ui/framework/popups/UIBasePopup.h"

namespace Harrowind::TQV {

class AnimatorClosedPopup : public UISystem::UIBasePopup {
 public:
  // Set in the template.
  Engine::Ref<Engine::Animator> baseAnimator;

  void CloseAnimation();
  virtual void DestroyPanel() { UIBasePopup::ClosePopupClicked(); }
  std::function<void()> MethodByName(const std::string& name) override;

 protected:
  // Whether an ask to close plays the close now (a popup that closes once says no after it).
  virtual bool ClosePlays() const { return true; }
  // The wait before the close (negative: POPUP_CLOSE_ANIM_DELAY) and whether it clicks.
  explicit AnimatorClosedPopup(float closeDelay = 0.0f, bool closeClicks = false)
      : closeDelay_(closeDelay), closeClicks_(closeClicks) {}

 private:
  float closeDelay_;
  bool closeClicks_;
};

}  // namespace Harrowind::TQV
