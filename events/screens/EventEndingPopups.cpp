#include "events/screens/EventEndingPopups.h"

#include "ui/framework/popups/CloseThroughAnimator.h"
#include "session/ports/AudioPort.h"

namespace Harrowind::TQV {

void EventEndingPopupBase::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  InitializePopup();
}

void EventEndingPopupBase::InitializePopup() {
  if (continueButton) {
    continueButton->onClick.RemoveAllListeners();
    continueButton->onClick.AddListener([this] { OnContinue(); });
  }
}

void EventEndingPopupBase::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { OnContinue(); });
}

void EventEndingPopupBase::OnContinue() {
  CloseAnimation();
  Ports::Audio().PlayButtonSound();
}

void EventEndingPopupBase::CloseAnimation() {
  if (TryDelayedClose(Const_CloseAnimation, -1.0f, true)) return;
  // Each pass replaces the end step of the one before, so the end runs once.
  CloseThroughAnimator(baseAnimator.get(), [this] { DestroyPanel(); });
}

void EventEndingPopupBase::DestroyPanel() {
  if (closing_) return;
  closing_ = true;
  if (argBundle)
    if (const auto onClose = argBundle->GetListner("OnClose")) onClose(*argBundle);
  UIBasePopup::ClosePopupClicked();
}

std::function<void()> EventEndingPopupBase::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  if (name == "DestroyPanel") return [this] { DestroyPanel(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
