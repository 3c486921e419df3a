#pragma once
// The settings tab's account and app buttons: support, Facebook, the Google Play Games sign-in,
// the profile button with the player's avatar and its new-avatar badge, the language popup, the
// advert-consent options, the privacy-policy page and the survey slots. The tab's five switches
// and its opening and closing belong to the main menu, which calls ShowSurvey each time it shows
// the tab and TurnOffSurvey when it leaves it. Every part may be missing from the layout.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "session/hub/ArgBundle.h"

namespace Harrowind::TQV {

class AvatarSpriteContainer;

class MainMenuSettings : public Engine::Cloneable<MainMenuSettings, Engine::MonoBehaviour> {
 public:
  // The advert-consent service above this layer: whether consent applies to the player, and
  // opening its privacy-options form. Empty: the button keeps its state.
  struct ConsentHooks {
    std::function<bool()> consentRequired;
    std::function<void()> showConsentForm;
  };
  static ConsentHooks& Consent();

  Engine::Ref<Engine::Button> GetSupport;
  Engine::Ref<Engine::Button> facebookConnectButton;
  Engine::Ref<Engine::Button> googlePlayConnectButton;
  Engine::Ref<Engine::Text> facebookConnectText;
  Engine::Ref<Engine::Text> googlePlayGamesConnectText;
  Engine::Ref<Engine::Text> appleConnectText;
  Engine::Ref<Engine::GameObject> googleLoginButton;
  Engine::Ref<Engine::GameObject> appleLoginButton;
  Engine::Ref<Engine::Button> changeUsernameButton;
  Engine::Ref<Engine::Button> facebookLikeButton;
  Engine::Ref<Engine::Button> surveyButton;
  std::vector<Engine::Ref<Engine::Button>> surveyButtons;
  Engine::Ref<Engine::Button> privacyPolicyButton;
  Engine::Ref<Engine::Text> getSupportText;
  Engine::Ref<Engine::Image> playerAvatar;
  std::shared_ptr<AvatarSpriteContainer> AvatarImages;
  Engine::Ref<Engine::GameObject> palyerProfileNotificationDot;
  Engine::Ref<Engine::GameObject> newAvatarHeilighter;
  Engine::Ref<Engine::GameObject> newBanner;
  Engine::Ref<Engine::GameObject> facebookHolder;
  Engine::Ref<Engine::Button> languageChangeButton;
  Engine::Ref<Engine::Button> consentButton;


  void ShowSurvey();
  void TurnOffSurvey();
  void TurnOffAllSurvey();
  void UpdateButtonText();
  void UpdatePlayerAvatarSprite();
  void UpdateFacebookButton();
  void UpdateLoginButton();
  void UpdateBadges();
  void CheckConsentButton();

  void OnPrivacyPolicyClick();
  void OnFacebookConnectClick();
  void OnUsernameClick();
  void OnLanguageButtonClick();
  void OnSurveyButtonClick(const std::string& popupType, std::shared_ptr<ArgBundle> bundle);
  void OnGooglePlayGamesLogin() { UpdateLoginButton(); }
  void OnGooglePlayGamesLogout();
  void OnAppleLogin() { UpdateLoginButton(); }
  void OnAppleLogOut();
  void OnFacebookLogout();
  void OnFacebookLoginFailed();

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool kidSafe_ = false;
  bool setUp_ = false;
  bool consentBound_ = false;
};

}  // namespace Harrowind::TQV
