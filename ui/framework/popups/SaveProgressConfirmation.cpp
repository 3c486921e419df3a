/*
 * Shows a popup that either links or logs out the games sign-in, as chosen by the bundle's "Login"
 * flag. OnShow sets up the texts and the button listener; a tap starts Connect or DisConnect, and
 * the sign-in port's completion callback leads through OnConnect or OnDisconnect to
 * CloseAnimation. The popup thus stays open until the port answers or the player closes it. Both
 * the close button and the delayed close of the base class end in the same CloseAnimation.
 */
#include "ui/framework/popups/SaveProgressConfirmation.h"

#include "session/hub/GameManager.h"
#include "session/ports/GamesSignInPort.h"
#include "ui/framework/popups/PopupFrame.h"
#include "ui/framework/popups/PopupLayout.h"
#include "ui/framework/popups/PopupTemplates.h"
#include "ui/framework/templates/TemplateKit.h"
#include "session/ports/AudioPort.h"

namespace Harrowind::TQV {

void SaveProgressConfirmation::OnShow() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
  InitializePopup();
}

void SaveProgressConfirmation::InitializePopup() {
  // A missing bundle and a missing flag both mean connect. With "Login" set to false the button
  // calls DisConnect and the texts become id_ui_311 and id_string_95.
  const bool login = argBundle ? argBundle->GetBool("Login", true) : true;
  if (googlePlaygames_Button) googlePlaygames_Button->SetActive(true);
  if (google_ContinueButton) {
    // A second set-up replaces the first listener rather than adding another.
    if (continueListener_ != 0) google_ContinueButton->onClick.RemoveListener(continueListener_);
    const Engine::Ref<SaveProgressConfirmation> self(this);
    // The flag is captured by value, so a changed bundle takes effect only when InitializePopup
    // runs again.
    continueListener_ = google_ContinueButton->onClick.AddListener([self, login] {
      if (!self) return;
      if (login) {
        self->Connect();
      } else {
        self->DisConnect();
      }
    });
  }
  if (const GameManager* manager = GameManager::Instance()) {
    if (descriptionText) manager->LocalizeText(login ? "id_ui_310" : "id_ui_311", descriptionText.get());
    if (google_continue_Text) manager->LocalizeText(login ? "id_ui_132" : "id_string_95", google_continue_Text.get());
  }
}

void SaveProgressConfirmation::Connect() {
  // Linking may finish after the popup has been closed and destroyed; the reference turns the late
  // callback into a no-op.
  const Engine::Ref<SaveProgressConfirmation> self(this);
  Ports::GamesSignIn().Link([self] {
    if (self) self->OnConnect();
  });
  Ports::Audio().PlayButtonSound();
}

void SaveProgressConfirmation::DisConnect() {
  const Engine::Ref<SaveProgressConfirmation> self(this);
  Ports::GamesSignIn().Logout([self] {
    if (self) self->OnDisconnect();
  });
  Ports::Audio().PlayButtonSound();
}

void SaveProgressConfirmation::OnConnect() {
  if (argBundle)
    if (const auto success = argBundle->GetListner("Success")) success(ArgBundle{});
  CloseAnimation();
}

void SaveProgressConfirmation::OnDisconnect() { CloseAnimation(); }

// Replaces the base's binding so that the close button runs CloseAnimation instead of
// ClosePopupClicked. The back key follows, since CloseOnBackButton invokes this button's onClick.
void SaveProgressConfirmation::CloseButtonListner(Engine::Button* button, bool add) {
  if (button != nullptr && add) button->onClick.AddListener([this] { CloseAnimation(); });
}

std::function<void()> SaveProgressConfirmation::MethodByName(const std::string& name) {
  // TryDelayedClose looks the method up here. Without this entry it would get an empty function
  // and the close would skip the button's press animation.
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

// The template carries the connect texts; InitializePopup overwrites them for the chosen mode once
// the popup is shown and a game manager exists.
Engine::GameObject* SaveProgressConfirmation::BuildTemplate() {
  namespace L = UISystem::PopupLayout;
  using UISystem::PopupTemplates::Localized;
  UISystem::PopupFrame frame = UISystem::BuildPopupFrame("SaveProgressConfirmation", L::kPanelSize);
  auto* popup = UISystem::AttachPopup<SaveProgressConfirmation>(frame);
  frame.title->text = Localized("id_save_progress_title", "Save Progress");
  Engine::Image* badge = UISystem::BuildPicture(frame.panel, "GooglePlayGames", "menu_icon_google", L::kNoticeIcon.offset, L::kIconSize);
  popup->googlePlaygames_Button = badge->gameObject();
  popup->descriptionText = UISystem::BuildLabel(frame.panel, "Description", {0.0f, -60.0f}, L::kMessageSize, L::kMessageFontSize,
                                                Localized("id_ui_310", "Connect Google Play Games to save your progress."));
  Engine::Text* label = nullptr;
  popup->google_ContinueButton = UISystem::BuildButton(frame.panel, "ContinueButton", L::kYesSprite, L::kNoticeButtonOffset,
                                                       L::kButtonSize, Localized("id_ui_132", "Connect"), &label);
  popup->google_continue_Text = label;
  return frame.root;
}

}  // namespace Harrowind::TQV
