#pragma once
// The main menu's small notice popups, each opened by class through the popup manager:
// - ExitPopup: leave the game or keep playing (the back key on the map); "OnClose" with its own
//   bundle at the end of every close.
// - ThanksPopup: the thanks-for-playing notice at the level cap, with the kid-safe notice.
// - DownloadContentPopup: the progress of the content download named by "AddressableContainer"
//   and "AddressableKey".
// - FacebookConfirmationPopup: asks before linking the Facebook account; "OnLogin" gets "Success".
// - ForceUpdatePopup: sends the player to the app's store page.
// - EventDetailsPopup: a live event's explanation ("Desc") with its remaining time ("TimeSeconds").
// - DailyQuestGiftPopup: a plain notice.
// Each closes through its "Close" clip; the download and Facebook popups follow their managers
// only while they live.
#include <functional>
#include <memory>
#include <string>

#include "foundation/assets/SpritesContainer.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Event.h"
#include "platform/system/Guid.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/widgets/CountdownPanel.h"
#include "ui/framework/widgets/RadialProgressView.h"

namespace Harrowind::TQV {

// What the notice popups share: the close through the animator and the close button's binding.
class NoticePopup : public UISystem::UIBasePopup {
 public:
  Engine::Ref<Engine::Animator> baseAnimator;

  void CloseButtonListner(Engine::Button* button, bool add) override;
  virtual void CloseAnimation();
  // The popup's own last step, then the base close.
  virtual void DestroyPanel() { UISystem::UIBasePopup::ClosePopupClicked(); }
  std::function<void()> MethodByName(const std::string& name) override;

 protected:
  void Open();
  // Runs the close: "Close", then DestroyPanel once the clip ends.
  void CloseByClip();
  // Calls the bundle's listener of that name with no bundle.
  void CallListener(const char* name) const;
};

class ExitPopup : public Engine::Cloneable<ExitPopup, NoticePopup> {
 public:
  Engine::Ref<Engine::Button> keepPlaying;
  Engine::Ref<Engine::Button> quitButton;

  ExitPopup() { POPUP_CLOSE_ANIM_DELAY = 0.0f; }
  void OnShow() override;
  void ClosePopupClicked() override;
  void DestroyPanel() override;
  void OnKeepPlaying();
  void OnQuit();

 private:
  bool closing_ = false;
};

class ThanksPopup : public Engine::Cloneable<ThanksPopup, NoticePopup> {
 public:
  Engine::Ref<Engine::GameObject> eglExpired;

  void OnShow() override;
  // Binds the button to the close even when asked to unbind.
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void CloseAnimation() override;
  // At the end of the close clip: kid-safe mode closes; else the end-game loop's follow-up.
  void ClosePopup() override;
};

class DownloadContentPopup : public Engine::Cloneable<DownloadContentPopup, NoticePopup> {
 public:
  Engine::Ref<Harrowind::TQV::RadialProgressView> progressView;  // filled by the fraction
  System::Guid activeGuid;
  Engine::Ref<Engine::Button> ContinueButton;

  void OnShow() override;
  void InitializePopup();
  void OnRemoteDownloadProgress(const System::Guid& id, float fraction);
  void DestroyPanel() override;

 protected:
  void OnDestroy() override;

 private:
  void Unsubscribe();
  System::Event<System::Guid, float>::Token progressToken_ = 0;
};

class FacebookConfirmationPopup : public Engine::Cloneable<FacebookConfirmationPopup, NoticePopup> {
 public:
  Engine::Ref<Engine::Button> ContinueButton;

  void OnShow() override;
  void InitializePopup();
  void OnContinue();
  void OnFacebookLogin(const std::string& facebookId);
  void OnFacebookLoginFailed(const std::string& errorMsg);
  void CloseAnimation() override;

 protected:
  void OnDestroy() override;

 private:
  void StopListening();
  uint64_t loginToken_ = 0;
  uint64_t loginFailedToken_ = 0;
};

class ForceUpdatePopup : public Engine::Cloneable<ForceUpdatePopup, NoticePopup> {
 public:
  static constexpr const char* StoreDetailsLink = "https://play.google.com/store/apps/details?id=";
  Engine::Ref<Engine::Button> UpdateButton;

  void OnShow() override;
  void RedirecttoPlayStore();
};

class EventDetailsPopup : public Engine::Cloneable<EventDetailsPopup, NoticePopup> {
 public:
  Engine::Ref<Engine::Button> YesButton;
  Engine::Ref<KTZ::Framework::UI::CountdownPanel> timerPanel;
  Engine::Ref<Engine::Text> yesButtonText;
  Engine::Ref<Engine::Text> title;
  Engine::Ref<Engine::Text> info;
  Engine::Ref<Engine::GameObject> CharacterGameObject;
  std::shared_ptr<SpritesContainer> characterSpriteContainer;

  void OnShow() override;
  void CloseButtonListner(Engine::Button* button, bool add) override;
  void InitializePopup();
  void SetMessage(const ArgBundle& bundle);
  void SetCharacter(const ArgBundle& bundle);
};

class DailyQuestGiftPopup : public Engine::Cloneable<DailyQuestGiftPopup, NoticePopup> {
 public:
  Engine::Ref<Engine::Button> CloseButton;

  void OnShow() override;
  // No delayed-close guard.
  void CloseAnimation() override { CloseByClip(); }
  void CloseButtonListner(Engine::Button*, bool) override {}
};

}  // namespace Harrowind::TQV
