/*
 * Offers either a retry or a continue button, chosen anew at each showing, and turns a tap into a
 * listener call followed by the animated close. Without a bundle the continue button shows and a
 * tap just closes.
 */
#include "ui/framework/popups/LostConnectionPopup.h"

#include "session/ports/AudioPort.h"

void LostConnectionPopup::OnShow() {
  if (baseAnimator) {
    baseAnimator->Rebind();
    baseAnimator->SetTrigger("Open");
  }
  SetAllowTryAgain(argBundle ? argBundle->GetBool("AllowRetry", false) : false);
  // Listeners are bound at the first showing only; binding again would make one tap call the
  // bundle's listener twice.
  if (!bound_) {
    bound_ = true;
    if (tryAgainButton) tryAgainButton->onClick.AddListener([this] { OnTryAgain(); });
    if (continueButton) continueButton->onClick.AddListener([this] { OnContinue(); });
  }
}

void LostConnectionPopup::SetAllowTryAgain(bool value) {
  if (tryAgainButton) tryAgainButton->SetEnabled(value);
  if (tryAgainContainer) tryAgainContainer->SetActive(value);
  if (continueButton) continueButton->SetEnabled(!value);
  if (continueContainer) continueContainer->SetActive(!value);
}

void LostConnectionPopup::CloseButtonListner(Engine::Button* button, bool add) {
  (void)add;
  // Hides whatever button it is given, for adding and removing alike.
  if (button != nullptr) button->gameObject()->SetActive(false);
}

void LostConnectionPopup::OnTryAgain() {
  Ports::Audio().PlayButtonSound();
  if (argBundle) {
    // The listener gets a new empty bundle, not the popup's own, and runs before the close starts.
    if (const ArgBundle::Listener listener = argBundle->GetListner("OnTryAgain")) listener(ArgBundle());
  }
  CloseAnimation();
}

void LostConnectionPopup::OnContinue() {
  Ports::Audio().PlayButtonSound();
  if (argBundle) {
    ArgBundle::Listener listener = argBundle->GetListner("OnContinue");
    if (!listener) listener = argBundle->GetListner("OnTryAgain");
    if (listener) listener(ArgBundle());
  }
  CloseAnimation();
}

void LostConnectionPopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

std::function<void()> LostConnectionPopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}
