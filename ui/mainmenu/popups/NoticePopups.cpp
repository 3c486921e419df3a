/*
 * Runs the notice popups from the opening animation to the close. Each OnShow triggers the
 * animation and connects the popup's own buttons. The shared close asks TryDelayedClose first,
 * then plays the closing clip and removes the popup at its end; some popups replace that last step
 * or add a listener call. Handlers given to buttons, the animator, the downloader and the sign-in
 * hold a Ref and test it, as the popup may be gone when they run. The download and Facebook popups
 * also hold subscription tokens that must be given back.
 */
#include "ui/mainmenu/popups/NoticePopups.h"

#include <cmath>

#include "ui/framework/popups/CloseThroughAnimator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/playfab/PlayFabError.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ISocialNetworkLogin.h"
#include "session/hub/TQVEventInterfaces.h"
#include "session/ports/ContentDownloadsPort.h"
#include "ui/framework/popups/AnimationEvent.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Harrowind::TQV {

namespace {

void PlayClip(EAudioClips clip) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(clip);
}

// Accepts an empty reference, so a template may leave the part out.
void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// --- shared

void NoticePopup::Open() {
  if (baseAnimator) baseAnimator->SetTrigger("Open");
}

void NoticePopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  const Engine::Ref<NoticePopup> self(this);
  button->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
}

void NoticePopup::CloseAnimation() {
  // True means that the delayed close has taken over and nothing more may happen here. The name
  // passed is the one MethodByName turns back into this method.
  if (TryDelayedClose(Const_CloseAnimation, POPUP_CLOSE_ANIM_DELAY, true)) return;
  CloseByClip();
}

void NoticePopup::CloseByClip() {
  const Engine::Ref<NoticePopup> self(this);
  // DestroyPanel runs at the clip's end, which is where a subclass hooks in its clean-up.
  CloseThroughAnimator(baseAnimator.get(), [self] { if (self) self->DestroyPanel(); });
}

std::function<void()> NoticePopup::MethodByName(const std::string& name) {
  if (name == Const_CloseAnimation) return [this] { CloseAnimation(); };
  return UIBasePopup::MethodByName(name);
}

void NoticePopup::CallListener(const char* name) const {
  // Neither a missing bundle nor a missing listener is an error; the popup then just closes
  // unreported.
  if (!argBundle) return;
  if (const ArgBundle::Listener listener = argBundle->GetListner(name)) listener(ArgBundle());
}

// --- exit

void ExitPopup::OnShow() {
  Open();
  const Engine::Ref<ExitPopup> self(this);
  if (keepPlaying) keepPlaying->onClick.AddListener([self] { if (self) self->OnKeepPlaying(); });
  if (quitButton) quitButton->onClick.AddListener([self] { if (self) self->OnQuit(); });
}

void ExitPopup::ClosePopupClicked() {
  // The back key's close; the clip's end comes back here through DestroyPanel.
  if (closing_) {
    // The qualified call matters: an unqualified one would enter this override again without end,
    // since closing_ is already set.
    UISystem::UIBasePopup::ClosePopupClicked();
    return;
  }
  CloseAnimation();
}

// Here "OnClose" receives the popup's own bundle, whereas CallListener hands over an empty one.
void ExitPopup::DestroyPanel() {
  if (argBundle)
    if (const ArgBundle::Listener listener = argBundle->GetListner("OnClose")) listener(*argBundle);
  // Set before the base call, so that a ClosePopupClicked() arriving from now on goes through to
  // the base instead of starting the animation again.
  closing_ = true;
  UISystem::UIBasePopup::ClosePopupClicked();
}

void ExitPopup::OnKeepPlaying() {
  PlayClip(EAudioClips::Audio_Button);
  CloseAnimation();
}

void ExitPopup::OnQuit() {
  PlayClip(EAudioClips::Audio_Button);
  CloseAnimation();
  // Quit does not wait for the closing clip to end.
  Engine::Application::Quit();
}

// --- thanks for playing

void ThanksPopup::OnShow() {
  Open();
  SetShown(eglExpired, AccountService::KidSafeActive());
}

// Ignores the flag and attaches the handler even when called with add false.
void ThanksPopup::CloseButtonListner(Engine::Button* button, bool) { NoticePopup::CloseButtonListner(button, true); }

void ThanksPopup::CloseAnimation() {
  if (TryDelayedClose(Const_CloseAnimation, POPUP_CLOSE_ANIM_DELAY, true)) return;
  const Engine::Ref<ThanksPopup> self(this);
  // Differs from the shared close in its end: ClosePopupClicked() instead of DestroyPanel().
  CloseThroughAnimator(baseAnimator.get(), [self] { if (self) self->ClosePopupClicked(); });
}

void ThanksPopup::ClosePopup() {
  using EventSystem::TQVEventLookup;
  // Without the end-game loop no leaderboard can be asked for: that closes as on an error.
  if (!AccountService::KidSafeActive() && TQVEventLookup::Get(EventSystem::TQVEventType::EndGameLoop).object != nullptr)
    if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup("Harrowind.TQV.EndGameLoopInfoPopup", nullptr, nullptr, false);
  // Reached with or without the follow-up popup, which is requested before this one goes.
  UISystem::UIBasePopup::ClosePopup();
}

// --- content download

void DownloadContentPopup::OnShow() {
  Open();
  InitializePopup();
}

void DownloadContentPopup::InitializePopup() {
  // Cleared first, so that each early return below leaves no download to follow and progress
  // reports are ignored.
  activeGuid = System::Guid::Empty;
  Ports::IContentDownloads& downloads = Ports::ContentDownloads();
  auto* progress = downloads.DownloadProgress();
  // A token of 0 means not subscribed; the test keeps a second call from adding a second handler.
  if (progress != nullptr && progressToken_ == 0) {
    const Engine::Ref<DownloadContentPopup> self(this);
    progressToken_ = progress->Add([self](System::Guid id, float fraction) {
      if (self) self->OnRemoteDownloadProgress(id, fraction);
    });
  }
  if (ContinueButton) {
    const Engine::Ref<DownloadContentPopup> self(this);
    ContinueButton->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
  }
  if (!progressView || !argBundle) return;
  const std::string container = argBundle->GetString("AddressableContainer", "");
  // An unknown container has no labels to look up, so the bar stays as it is.
  if (!downloads.HasContainer(container)) return;
  activeGuid = downloads.ActiveDownload(downloads.LabelsOf(container, argBundle->GetString("AddressableKey", "")));
}

void DownloadContentPopup::OnRemoteDownloadProgress(const System::Guid& id, float fraction) {
  // The test for Empty is needed as well: a report with an empty id would otherwise match a popup
  // that follows no download.
  if (progressView && id == activeGuid && !(activeGuid == System::Guid::Empty)) progressView->SetPercentage(fraction);
}

// May run twice, from DestroyPanel() and again from OnDestroy(); the reset token turns the second
// run into nothing.
void DownloadContentPopup::Unsubscribe() {
  if (progressToken_ == 0) return;
  if (auto* progress = Ports::ContentDownloads().DownloadProgress()) progress->Remove(progressToken_);
  progressToken_ = 0;
}

void DownloadContentPopup::DestroyPanel() {
  // Leaves the downloader's list before the close, so that no report reaches a popup on its way
  // out.
  Unsubscribe();
  NoticePopup::DestroyPanel();
}

// Destroyed without its close (a scene change) it must not stay on the downloader's list.
void DownloadContentPopup::OnDestroy() {
  Unsubscribe();
  NoticePopup::OnDestroy();
}

// --- Facebook

void FacebookConfirmationPopup::OnShow() {
  Open();
  InitializePopup();
}

void FacebookConfirmationPopup::InitializePopup() {
  const Engine::Ref<FacebookConfirmationPopup> self(this);
  if (ContinueButton) ContinueButton->onClick.AddListener([self] { if (self) self->OnContinue(); });
}

void FacebookConfirmationPopup::OnContinue() {
  PlayClip(EAudioClips::Audio_Button);
  ISocialNetworkLogin* login = ISocialNetworkLogin::Current();
  if (login == nullptr) {
    // A missing sign-in service is treated as a failed login, so the listener still hears
    // "Success" false and the popup closes.
    OnFacebookLoginFailed("Facebook sign-in is not available");
    return;
  }
  // Drops the handlers of an earlier press, so that pressing twice does not report one login
  // twice.
  StopListening();
  const Engine::Ref<FacebookConfirmationPopup> self(this);
  loginToken_ = login->LoginSucceeded().Add([self](const std::string& facebookId) {
    if (!self) return;
    // Either outcome removes both handlers, as the popup waits for one answer per press.
    self->StopListening();
    self->OnFacebookLogin(facebookId);
  });
  loginFailedToken_ = login->LoginFailed().Add([self](const std::optional<std::string>& error) {
    if (!self) return;
    self->StopListening();
    self->OnFacebookLoginFailed(error.value_or(""));
  });
  // Called after both handlers are in place, so an answer given during the call itself is not
  // missed.
  login->Login();
}

void FacebookConfirmationPopup::StopListening() {
  if (ISocialNetworkLogin* login = ISocialNetworkLogin::Current()) {
    if (loginToken_ != 0) login->LoginSucceeded().Remove(loginToken_);
    if (loginFailedToken_ != 0) login->LoginFailed().Remove(loginFailedToken_);
  }
  // Cleared even when the service is gone, because the tokens are of no use without it.
  loginToken_ = loginFailedToken_ = 0;
}

void FacebookConfirmationPopup::OnDestroy() {
  StopListening();
  NoticePopup::OnDestroy();
}

void FacebookConfirmationPopup::OnFacebookLogin(const std::string& facebookId) {
  Engine::Debug::Log("Facebook is logged in");
  (void)facebookId;
  const Engine::Ref<FacebookConfirmationPopup> self(this);
  const ISocialNetworkLogin* login = ISocialNetworkLogin::Current();
  const std::string token = login != nullptr ? login->AccessToken().value_or("") : std::string();
  // A sign-in alone is not yet success: "OnLogin" reports true only after the account service has
  // linked the account.
  AccountService::Instance().LinkFacebook(token, [self](const PlayFabService::PlayFabServiceResponse<bool>& response) {
    if (response.IsSuccess()) {
      // The popup may have been destroyed while the request was under way, and its bundle and
      // listener with it.
      if (!self) return;
      if (self->argBundle)
        if (const ArgBundle::Listener listener = self->argBundle->GetListner("OnLogin")) {
          ArgBundle result;
          result.PutBool("Success", true);
          listener(result);
        }
      self->CloseAnimation();
      return;
    }
    const auto& error = response.error->playFabError;
    // An error without PlayFab details counts as Unknown, which is neither of the two codes tested
    // next.
    const auto code = error ? error->Error : PlayFab::PlayFabErrorCode::Unknown;
    // The account is already tied to another one, so the game reloads. This does not use self and
    // happens even if the popup is gone.
    if (code == PlayFab::PlayFabErrorCode::AccountAlreadyLinked || code == PlayFab::PlayFabErrorCode::LinkedAccountAlreadyClaimed)
      if (GameManager* app = GameManager::Instance()) app->ReloadGame();
  });
}

// The listener hears of the failure before the close starts, while argBundle is still at hand.
void FacebookConfirmationPopup::OnFacebookLoginFailed(const std::string& errorMsg) {
  Engine::Debug::Log("Facebook login failed: " + errorMsg);
  if (argBundle)
    if (const ArgBundle::Listener listener = argBundle->GetListner("OnLogin")) {
      ArgBundle result;
      result.PutBool("Success", false);
      listener(result);
    }
  CloseAnimation();
}

void FacebookConfirmationPopup::CloseAnimation() { NoticePopup::CloseAnimation(); }

// --- forced update

void ForceUpdatePopup::OnShow() {
  Open();
  const Engine::Ref<ForceUpdatePopup> self(this);
  if (UpdateButton) UpdateButton->onClick.AddListener([self] { if (self) self->RedirecttoPlayStore(); });
}

void ForceUpdatePopup::RedirecttoPlayStore() {
  PlayClip(EAudioClips::Audio_Button);
  // The application's identifier is appended directly, so StoreDetailsLink has to end where the
  // identifier belongs.
  Engine::Application::OpenURL(std::string(StoreDetailsLink) + Engine::Application::identifier());
  CloseAnimation();
}

// --- event details

void EventDetailsPopup::OnShow() {
  // The reset comes before Open(), so that it cannot undo the trigger set there.
  if (baseAnimator) baseAnimator->Rebind();
  Open();
  InitializePopup();
}

void EventDetailsPopup::InitializePopup() {
  // Without a bundle the defaults apply: no timer, a visible close button and no character.
  const ArgBundle bundle = argBundle ? *argBundle : ArgBundle();
  SetMessage(bundle);
  SetCharacter(bundle);
}

// Replaces the shared handler in order to report "OnClose" before closing.
void EventDetailsPopup::CloseButtonListner(Engine::Button* button, bool add) {
  if (button == nullptr || !add) return;
  const Engine::Ref<EventDetailsPopup> self(this);
  button->onClick.AddListener([self] {
    if (!self) return;
    self->CallListener("OnClose");
    self->CloseAnimation();
  });
}

void EventDetailsPopup::SetMessage(const ArgBundle& bundle) {
  const int32_t seconds = bundle.GetInt("TimeSeconds", 0);
  if (timerPanel) {
    // Zero, a negative value or a missing entry hides the timer; 1 is the smallest value that
    // starts it.
    if (seconds < 1) {
      timerPanel->gameObject()->SetActive(false);
    } else {
      timerPanel->StartTimer(seconds, true);
    }
  }
  if (YesButton) {
    // Keeps one handler however often the message is set.
    YesButton->onClick.RemoveAllListeners();
    const Engine::Ref<EventDetailsPopup> self(this);
    YesButton->onClick.AddListener([self] {
      if (!self) return;
      PlayClip(EAudioClips::Audio_Button);
      self->CallListener("OnYes");
      self->CloseAnimation();
    });
  }
  if (closeButton) closeButton->gameObject()->SetActive(bundle.GetBool("CanClose", true));
  // The entry is tried as a text id first and shown as it stands when no translation is found. An
  // empty one leaves the present text alone.
  const std::string desc = bundle.GetString("Desc", "");
  if (!desc.empty() && info)
    if (const GameManager* app = GameManager::Instance()) info->text = app->GetlocalizeString(desc).value_or(desc);
  SetShown(CharacterGameObject, bundle.GetBool("ShowCharacter", false));
}

void EventDetailsPopup::SetCharacter(const ArgBundle& bundle) {
  const std::string label = bundle.GetString("character", "");
  // The picture sits on the first child of the character object; without a label or a child
  // nothing changes.
  if (label.empty() || !CharacterGameObject || CharacterGameObject->transform()->childCount() == 0) return;
  auto* image = CharacterGameObject->transform()->GetChild(0)->GetComponent<Engine::Image>();
  if (image == nullptr) return;
  // Without a sprite container the picture is cleared, so no earlier character remains.
  image->sprite = characterSpriteContainer ? characterSpriteContainer->GetSpriteByLabel(label) : nullptr;
}

// --- daily-quest gift

void DailyQuestGiftPopup::OnShow() {
  Open();
  const Engine::Ref<DailyQuestGiftPopup> self(this);
  if (CloseButton) CloseButton->onClick.AddListener([self] { if (self) self->CloseAnimation(); });
}

}  // namespace Harrowind::TQV
