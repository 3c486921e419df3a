/*
 * Wires the continue and close buttons to one handler, OnContinue, which asks for the close clip
 * and plays the button sound.
 */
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
    // Clearing first keeps a repeated InitializePopup from stacking a second OnContinue on the
    // button.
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

}  // namespace Harrowind::TQV
