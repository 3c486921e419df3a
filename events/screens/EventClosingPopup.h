#pragma once
// An event popup that closes once, through its animator's "Close" clip: its close button and the
// back key ask for the clip (a delayed close waits its turn), the clip's end dismisses it. Once
// it is dismissed a further ask plays nothing, unless the popup replays its close.
#include <functional>
#include <string>

#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "ui/framework/popups/AnimatorClosedPopup.h"

namespace Harrowind::TQV {

class EventClosingPopup : public AnimatorClosedPopup {
 public:
  void RemapReferences(const Engine::CloneMap& map) override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  // Dismisses, once, after OnDismiss.
  void DestroyPanel() override;

 protected:
  EventClosingPopup() : AnimatorClosedPopup(-1.0f, true) {}
  bool ClosePlays() const override { return !closed_ || ReplaysClose(); }
  // What the popup does as it goes, just before it is dismissed.
  virtual void OnDismiss() {}
  // Whether an ask after the dismissal still plays the close (its click and clip) again.
  virtual bool ReplaysClose() const { return false; }
  // The opener's "OnClose" listener hears the popup's bundle.
  void CallOnClose();
  // Dismisses at once and for good, without OnDismiss.
  void DismissSilently();

 private:
  bool closed_ = false;
};

}  // namespace Harrowind::TQV
