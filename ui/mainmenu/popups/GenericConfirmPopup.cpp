/*
 * Fills the message box from its argument bundle when shown and reports the answer through the
 * bundle's listeners. OnShow starts the opening animation, binds the support button and lets
 * SetMessage decide part by part what is visible. Answers and the close button first call their
 * listener and then start the animated close. Listeners are looked up at the click, so argBundle
 * has to stay in place until then.
 */
#include "ui/mainmenu/popups/GenericConfirmPopup.h"

#include "platform/engine/Debug.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"

namespace Harrowind::TQV {

namespace {
// Without a hub or its clips the sound is skipped.
void PlayClip(EAudioClips clip) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip);
}
}  // namespace

void GenericConfirmPopup::OnShow() {
  if (baseAnimator) {
    // Resets the animator first, so that a box shown again opens from its initial state.
    baseAnimator->Rebind();
    baseAnimator->SetTrigger("Open");
  }
  InitializePopup();
}

void GenericConfirmPopup::InitializePopup() {
  // SetMessage never clears this button's listeners, so without the flag a second showing would
  // make one tap call GetSupport() twice.
  if (supportButton && !supportBound_) {
    supportBound_ = true;
    supportButton->onClick.AddListener([this] { GetSupport(); });
  }
  // Without a bundle the defaults apply: an empty message, no answers and a visible close button.
  SetMessage(argBundle ? *argBundle : ArgBundle());
}

void GenericConfirmPopup::SetMessage(const ArgBundle& bundle) {
  Engine::Debug::Log("Message Setting");
  if (info) info->text = bundle.GetString("Message", "");
  // Cleared before anything is added, so repeated calls leave one handler at most and a hidden
  // answer has none.
  if (YesButton) YesButton->onClick.RemoveAllListeners();
  if (NoButton) NoButton->onClick.RemoveAllListeners();
  if (supportButtonContainer) supportButtonContainer->SetActive(bundle.GetBool("Support", false));
  if (closeButton) closeButton->gameObject()->SetActive(bundle.GetBool("CanClose", true));

  const std::string yesText = bundle.GetString("YesText", "");
  if (yesButtonContainer) yesButtonContainer->SetActive(!yesText.empty());
  if (!yesText.empty()) {
    if (yesButtonText) yesButtonText->text = yesText;
    if (YesButton) YesButton->onClick.AddListener([this] { OnYes(); });
  }
  const std::string noText = bundle.GetString("NoText", "");
  if (noButtonContainer) noButtonContainer->SetActive(!noText.empty());
  if (!noText.empty()) {
    if (noButtonText) noButtonText->text = noText;
    if (NoButton) NoButton->onClick.AddListener([this] { OnNo(); });
  }
  if (statusCodeText) {
    const std::string status = bundle.GetString("StatusCode", "");
    statusCodeText->gameObject()->SetActive(!status.empty());
    if (!status.empty()) statusCodeText->text = status;
  }
  if (CharacterGameObject) CharacterGameObject->SetActive(bundle.GetBool("ShowCharacter", false));
}

void GenericConfirmPopup::GetSupport() {
  if (GameManager* manager = GameManager::Instance()) manager->OpenSupport();
}

void GenericConfirmPopup::CallListener(const char* name) const {
  if (!argBundle) return;
  if (const ArgBundle::Listener listener = argBundle->GetListner(name)) listener(ArgBundle());
}

void GenericConfirmPopup::OnYes() {
  PlayClip(EAudioClips::Audio_Button);
  CallListener("OnYes");
  CloseAnimation();
}

void GenericConfirmPopup::OnNo() {
  PlayClip(EAudioClips::Audio_Cancel);
  CallListener("OnNo");
  CloseAnimation();
}

void GenericConfirmPopup::CloseAction() { CallListener("OnClose"); }

void GenericConfirmPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] {
    CloseAction();
    CloseAnimation();
  });
}

void GenericConfirmPopup::CloseAnimation() { CloseWithAnimation(baseAnimator.get()); }

std::function<void()> GenericConfirmPopup::MethodByName(const std::string& name) {
  // The returned call holds a bare this and must not outlive the popup.
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

}  // namespace Harrowind::TQV
