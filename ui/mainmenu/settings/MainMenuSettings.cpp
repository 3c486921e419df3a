/*
 * Drives the settings tab's buttons: it wires clicks, sets labels and visibility from account
 * state and title constants, and opens popups. Start reads the kid-safe state first, because the
 * later steps depend on it, then binds the buttons and draws everything once. After that, language
 * and badge messages redraw the parts they affect, and popup results come back through listeners
 * placed in the bundle. The survey slots are filled by ShowSurvey on request. Missing layout parts
 * and services are skipped throughout.
 */
#include "ui/mainmenu/settings/MainMenuSettings.h"

#include "foundation/assets/AvatarSpriteContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/rx/MessageBroker.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/hub/ISocialNetworkLogin.h"
#include "session/hub/NotificationBadgeData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/localization/LanguageChange.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LeaderboardsData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/gates/PrivacyGates.h"

namespace Harrowind::TQV {

namespace {

void PlayButtonSound() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
}

// Returns a copy; before the table is loaded the type's default values apply, so callers need no
// null check.
TitleConstants Constants() {
  const auto constants = TuningData::Instance().Get<TitleConstants>();
  return constants ? *constants : TitleConstants();
}

// Counted from 0, and also 0 when there is no hub or level info, so such a player is treated as
// being on the first level.
int32_t SelectedLevelIndex() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->SelectedLevelIndex() : 0;
}

void ShowPopup(const std::string& type, std::shared_ptr<ArgBundle> bundle) {
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->ShowPopup(type, nullptr, std::move(bundle), false);
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// The advert-consent service reports that consent does not apply on this build.
bool FacebookLoggedIn() {
  const ISocialNetworkLogin* login = ISocialNetworkLogin::Current();
  return login != nullptr && login->IsLoggedIn();
}
// Without a hook, consent counts as not required and the button is left as the layout has it.
bool ConsentRequired() {
  const auto& required = MainMenuSettings::Consent().consentRequired;
  return required && required();
}
bool GooglePlayGamesLoggedIn() { return Engine::PlayerPrefs::GetInt("GPS_Login", 0) == 1; }

}  // namespace

void MainMenuSettings::Start() {
  // Read once and kept: UpdateButtonText and UpdateLoginButton both use it, so it has to be set
  // before they are called below.
  kidSafe_ = AccountService::KidSafeActive();
  const Engine::Ref<MainMenuSettings> self(this);
  // The listener keeps a checked reference, so a click that arrives after this component is
  // destroyed does nothing.
  const auto bind = [self](const Engine::Ref<Engine::Button>& button, void (MainMenuSettings::*handler)()) {
    if (button) button->onClick.AddListener([self, handler] { if (self) (self.get()->*handler)(); });
  };
  if (GetSupport) GetSupport->onClick.AddListener([] {
    if (GameManager* app = GameManager::Instance()) app->OpenSupport();
    PlayButtonSound();
  });
  // In kid-safe mode the whole Facebook block is hidden and its button never gets a handler.
  if (!facebookConnectButton || kidSafe_) {
    SetShown(facebookHolder, false);
  } else {
    bind(facebookConnectButton, &MainMenuSettings::OnFacebookConnectClick);
  }
  bind(privacyPolicyButton, &MainMenuSettings::OnPrivacyPolicyClick);
  UpdateButtonText();
  // A locked profile button is hidden and left unbound. With UnlockProfile at 5, index 3 is level
  // 4 and locked, while index 4 is level 5 and open. This is decided once, in Start.
  if (changeUsernameButton) {
    // Counted from 1: the level the play button takes.
    const bool locked = kidSafe_ || SelectedLevelIndex() + 1 < Constants().UnlockProfile;
    changeUsernameButton->gameObject()->SetActive(!locked);
    if (!locked) bind(changeUsernameButton, &MainMenuSettings::OnUsernameClick);
  }
  bind(languageChangeButton, &MainMenuSettings::OnLanguageButtonClick);
  UpdatePlayerAvatarSprite();
  UpdateFacebookButton();
  UpdateLoginButton();
  // The sign-in services' events come with those services.
  Rx::MessageBroker::Default()
      .Receive<LanguageChange::LanguageChanged>()
      .Subscribe([this](const LanguageChange::LanguageChanged&) {
        UpdateButtonText();
        UpdateLoginButton();
      })
      .AddTo(this);
  // The subscription is tied to this component's lifetime, which is what allows the handler to
  // capture a plain pointer.
  Rx::MessageBroker::Default()
      .Receive<PlayerData::BadgeDataUpdateEvent>()
      .Subscribe([this](const PlayerData::BadgeDataUpdateEvent&) { UpdateBadges(); })
      .AddTo(this);
  UpdateBadges();
  setUp_ = true;
}

// Asked again on each enable, so a consent requirement that becomes known later still brings the
// button up.
void MainMenuSettings::OnEnable() { CheckConsentButton(); }

void MainMenuSettings::UpdateButtonText() {
  const GameManager* app = GameManager::Instance();
  if (app == nullptr || !getSupportText) return;
  if (kidSafe_) {
    app->LocalizeText("id_ui_192", getSupportText.get(), std::string("Parental Support"));
  } else {
    app->LocalizeText("id_ui_39", getSupportText.get());
  }
}

// The container set on this component wins over the game manager's. With no avatar id the current
// sprite stays.
void MainMenuSettings::UpdatePlayerAvatarSprite() {
  const std::string avatar = AccountService::Instance().avatarID();
  if (avatar.empty() || !playerAvatar) return;
  std::shared_ptr<AvatarSpriteContainer> images = AvatarImages;
  if (!images)
    if (GameManager* app = GameManager::Instance()) images = app->GetAvatarSpriteContainer();
  if (images) playerAvatar->sprite = images->GetSpriteByLabel(avatar);
}

void MainMenuSettings::UpdateFacebookButton() {
  const GameManager* app = GameManager::Instance();
  const bool signedIn = FacebookLoggedIn();
  if (facebookConnectText && app != nullptr) app->LocalizeText(signedIn ? "id_string_95" : "id_ui_132", facebookConnectText.get());
  // Only a signed-out player loses the button when Facebook login is switched off; a signed-in one
  // keeps it, since the same button logs out. Nothing here shows it again.
  if (!signedIn && !Constants().AllowFacebookLogin() && facebookConnectButton) facebookConnectButton->gameObject()->SetActive(false);
}

void MainMenuSettings::UpdateLoginButton() {
  if (kidSafe_) return;
  const GameManager* app = GameManager::Instance();
  const bool signedIn = GooglePlayGamesLoggedIn();
  if (googlePlayGamesConnectText && app != nullptr)
    app->LocalizeText(signedIn ? "id_string_95" : "id_ui_132", googlePlayGamesConnectText.get());
  // Shown first and then hidden if need be, so each call decides afresh and a button hidden
  // earlier can return.
  SetShown(googleLoginButton, true);
  if (!signedIn && !Constants().AllowGoogleLogin()) SetShown(googleLoginButton, false);
}

void MainMenuSettings::UpdateBadges() {
  // The dot is the precondition for all three markers: without it the highlight and the banner are
  // left untouched too.
  if (!palyerProfileNotificationDot) return;
  const GameData* hub = GameData::Instance();
  bool any = false;
  if (hub != nullptr && hub->playerData)
    for (const auto& item : hub->playerData->Badges().items) any = any || item.type == NotificationBadgeData::TypeAvatars;
  SetShown(palyerProfileNotificationDot, any);
  SetShown(newAvatarHeilighter, any);
  SetShown(newBanner, any);
}

// Only ever shows the button, and may be called often: OnEnable and each ShowSurvey come through
// here. The flag keeps repeated calls from adding a second listener, which would open the form
// twice on one click.
void MainMenuSettings::CheckConsentButton() {
  if (!consentButton || !ConsentRequired()) return;
  consentButton->gameObject()->SetActive(true);
  if (consentBound_) return;
  consentBound_ = true;
  consentButton->onClick.AddListener([] {
    if (const auto& show = MainMenuSettings::Consent().showConsentForm) show();
  });
}

MainMenuSettings::ConsentHooks& MainMenuSettings::Consent() {
  static ConsentHooks hooks;
  return hooks;
}

void MainMenuSettings::ShowSurvey() {
  CheckConsentButton();
  // Clears the slots of the previous showing first, so a survey that is no longer due does not
  // stay visible.
  TurnOffAllSurvey();
  const auto table = TuningData::Instance().Get<SurveyData>();
  if (!table) return;
  const GameManager* app = GameManager::Instance();
  const double purchases = app != nullptr ? app->cumulativePrice : 0.0;
  // Advances only for surveys that are due, so the slots fill without gaps: if the first survey is
  // off and the next two are due, they take slots 0 and 1. Due surveys beyond the number of slots
  // are dropped.
  size_t slot = 0;
  for (const SurveyData::Data& survey : table->surveydataList) {
    if (slot >= surveyButtons.size()) break;
    if (!survey.Status) continue;
    std::string popup;
    // The index is compared as it stands, counted from 0: a condition of 3 is met from index 3,
    // the fourth level.
    if (survey.Condition == "Level" && SelectedLevelIndex() >= survey.ConditionValue) popup = "Harrowind.TQV.SurveyPopup";
    if (survey.Condition == "Price" && purchases >= static_cast<double>(survey.ConditionValue)) popup = "Harrowind.TQV.SurveyMvpPopup";
    if (popup.empty()) continue;
    // The slot is used up even when its button is missing, so that survey is skipped and does not
    // move to the next slot.
    const Engine::Ref<Engine::Button>& button = surveyButtons[slot++];
    if (!button) continue;
    button->gameObject()->SetActive(true);
    // Only the survey of the latest showing.
    button->onClick.RemoveAllListeners();
    auto bundle = std::make_shared<ArgBundle>();
    bundle->PutObject("SurveyData", survey, true);
    const Engine::Ref<MainMenuSettings> self(this);
    // The listener owns a share of the bundle, so it outlives this loop and each click passes the
    // same one.
    button->onClick.AddListener([self, popup, bundle] { if (self) self->OnSurveyButtonClick(popup, bundle); });
  }
}

// Also hides the single survey button, which ShowSurvey does not touch.
void MainMenuSettings::TurnOffSurvey() {
  if (surveyButton) surveyButton->gameObject()->SetActive(false);
  TurnOffAllSurvey();
}

void MainMenuSettings::TurnOffAllSurvey() {
  for (const auto& button : surveyButtons)
    if (button) button->gameObject()->SetActive(false);
}

void MainMenuSettings::OnSurveyButtonClick(const std::string& popupType, std::shared_ptr<ArgBundle> bundle) {
  PlayButtonSound();
  ShowPopup(popupType, std::move(bundle));
}

void MainMenuSettings::OnPrivacyPolicyClick() {
  PlayButtonSound();
  Engine::Application::OpenURL(WebSiteAddress() + GDPRPopup::PrivacyPath);
}

// One button for both directions: signed in it logs out, otherwise it opens the confirmation
// popup, whose result arrives through "OnLogin".
void MainMenuSettings::OnFacebookConnectClick() {
  PlayButtonSound();
  if (FacebookLoggedIn()) {
    OnFacebookLogout();
    return;
  }
  auto bundle = std::make_shared<ArgBundle>();
  const Engine::Ref<MainMenuSettings> self(this);
  bundle->PutListner("OnLogin", [self](const ArgBundle& result) {
    if (!self) return;
    self->UpdateFacebookButton();
    // A result without a "Success" value counts as a failure and brings up the message popup.
    if (!result.GetBool("Success", false)) self->OnFacebookLoginFailed();
    self->UpdateFacebookButton();
  });
  ShowPopup("Harrowind.TQV.FacebookConfirmationPopup", bundle);
}

void MainMenuSettings::OnFacebookLoginFailed() {
  const GameManager* app = GameManager::Instance();
  auto bundle = std::make_shared<ArgBundle>();
  // Falls back to an empty message when there is no game manager or the text is not found.
  bundle->PutString("Message", app != nullptr ? app->GetlocalizeString("id_string_21").value_or("") : std::string());
  bundle->PutBool("ShowCharacter", true);
  ShowPopup("Harrowind.TQV.GenericConfirmPopup", bundle);
}

void MainMenuSettings::OnFacebookLogout() {
  PlayButtonSound();
  // While an account deletion is pending, the player stays signed in and the game is not reloaded.
  if (AccountService::Instance().PendingAccountDeletion()) return;
  if (ISocialNetworkLogin* login = ISocialNetworkLogin::Current()) login->Logout();
  // Comes after the logout, because the label is chosen from the current sign-in state; the reload
  // comes last.
  UpdateFacebookButton();
  if (GameManager* app = GameManager::Instance()) app->ReloadGame();
}

void MainMenuSettings::OnGooglePlayGamesLogout() {
  UpdateLoginButton();
  Engine::PlayerPrefs::SetInt("GPS_Login", 0);
  Engine::PlayerPrefs::Save();
}

void MainMenuSettings::OnAppleLogOut() {
  UpdateLoginButton();
  Engine::PlayerPrefs::SetInt("Apple_Login", 0);
  Engine::PlayerPrefs::Save();
}

void MainMenuSettings::OnUsernameClick() {
  PlayButtonSound();
  auto bundle = std::make_shared<ArgBundle>();
  bundle->PutBool("firstTimeLeaderboard", false);
  const Engine::Ref<MainMenuSettings> self(this);
  // The avatar is read again once the profile popup closes, so a change made there appears on the
  // tab.
  bundle->PutListner("OnClose", [self](const ArgBundle&) { if (self) self->UpdatePlayerAvatarSprite(); });
  ShowPopup("Harrowind.TQV.PlayerProfilePopup", bundle);
}

void MainMenuSettings::OnLanguageButtonClick() { ShowPopup("Harrowind.TQV.LanguagePopup", nullptr); }

}  // namespace Harrowind::TQV
