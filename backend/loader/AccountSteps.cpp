/*
 * Runs the account's start-up steps, each of which opens its timing scope through the base and
 * then either completes at once or leaves a callback that completes it later. The step that picks
 * the service type must run before the offline data step, which reads that type to decide whether
 * it has work. The policy step waits for a button press and the sign-in step for a platform
 * answer, and both pass straight through when there is nothing to wait for.
 */
#include "backend/loader/AccountSteps.h"

#include <exception>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/playfab/LoginModels.h"
#include "session/account/AccountService.h"
#include "session/hub/AudioData.h"
#include "session/hub/GameData.h"
#include "session/ports/SocialPort.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/StorePort.h"

namespace {

using Type = AccountService::AccountServiceType;

// The named button anywhere below a popup's object, shown or not, when the popup is there: the
// popup lays its buttons out on its panel.
Engine::Button* PopupButton(const Engine::Ref<Engine::GameObject>& popup, std::string_view name) {
  if (!popup) return nullptr;
  for (Engine::Button* button : popup->GetComponentsInChildren<Engine::Button>(true))
    if (button->gameObject()->name == name) return button;
  return nullptr;
}

}  // namespace

// The result is empty when neither source has a title, which Initalize takes as a reason to go
// offline.
std::string AccountServiceLoader::ConfiguredTitleId() {
  if (!commandLineTitleId.empty()) return commandLineTitleId;
  return Engine::PlayerPrefs::GetString("title-id", "");
}

bool AccountServiceLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  // Online when a backend title is configured and kid-safe mode is off; offline otherwise.
  const Type type = !ConfiguredTitleId().empty() && !AccountService::KidSafeActive() ? Type::PlayFab : Type::Offline;
  AccountService::Instance().SetAccountServiceType(type);
  Completed();
  return true;
}

// Stores a default of 0 only for an account with no PlayFab link, no stored value and a popup that
// has its quit button. It does not wait for an answer: every path, exceptions included, reaches
// Completed.
bool AgeVerificationLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  if (!AccountService::HasPlayFabAccountLinked()) {
    try {
      const GameManager* manager = GameManager::Instance();
      if (!Engine::PlayerPrefs::HasKey(KEY) && manager && PopupButton(manager->AgeVerificationPopup, "quitButton")) {
        Engine::PlayerPrefs::SetInt(KEY, 0);
      }
    } catch (...) {
    }
  }
  Completed();
  return true;
}

// Stays open only when consent is not yet stored as 1 and the accept button was found. Without the
// button nothing could end the wait, so the step completes at once.
bool PrivacyPolicyLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  try {
    const GameManager* manager = GameManager::Instance();
    Engine::Button* accept = manager ? PopupButton(manager->GDPRPopup, "acceptButton") : nullptr;
    if (Engine::PlayerPrefs::GetInt(KEY, 0) != 1 && accept) {
      acceptButton_ = accept;
      acceptListener_ = accept->onClick.AddListener([this] { OnAccept(); });
      // If this throws, control falls through to Completed, which takes the listener off again.
      manager->GDPRPopup->SetActive(true);
      return true;
    }
  } catch (...) {
  }
  Completed();
  return true;
}

void PrivacyPolicyLoader::OnAccept() {
  if (GameData* hub = GameData::Instance(); hub && hub->AudioClips) hub->AudioClips->PlaySound(EAudioClips::Audio_Button);
  // Stored before completing, so the next start reads 1 and skips the popup.
  Engine::PlayerPrefs::SetInt(KEY, 1);
  Completed();
}

// Token 0 means no listener is attached. Resetting it lets this run again, or run without a popup,
// with nothing to remove.
void PrivacyPolicyLoader::Completed() {
  if (acceptButton_ && acceptListener_ != 0) acceptButton_->onClick.RemoveListener(acceptListener_);
  acceptListener_ = 0;
  BaseSystemInitializer::Completed();
}

bool LoginLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  ISocial& social = Ports::Social();
  const bool gpgs = social.IsGPGSLoggedIn();
  // The Apple setting is read only when GPGS is not signed in, so at most one of the two flags is
  // true.
  const bool apple = !gpgs && Engine::PlayerPrefs::GetInt("Apple_Login", 0) == 1;
  // Without a sign-in service no sign-in event could come: nothing to wait for.
  if (AccountService::KidSafeActive() || (!gpgs && !apple)) {
    Completed();
    return true;
  }
  // The step is held through a Ref and tested first, so an answer that finds it gone is dropped.
  social.InitializeLogin([ref = Engine::Ref<LoginLoader>(this)](const std::string& code) {
    if (ref) ref->OnSignedIn(code);
  });
  return true;
}

// The code is not used; its arrival is what ends the wait.
void LoginLoader::OnSignedIn(const std::string& /*code*/) { Completed(); }

bool LocalFileDataLoader::Initalize() {
  BaseSystemInitializer::Initalize();
  AccountService& account = AccountService::Instance();
  if (account.ServiceType != Type::Offline) {
    Completed();
    return true;
  }
  Harrowind::TQV::TuningData& tuning = Harrowind::TQV::TuningData::Instance();
  // The tables are loaded and flagged before the login begins, so its callback finds them in
  // place.
  tuning.LoadLocalFile(false);
  tuning.SetIsTitleDataLoaded(true);
  account.Login([ref = Engine::Ref<LocalFileDataLoader>(this)](const PlayFab::ClientModels::LoginResult& result) {
    // Completes before the hub is looked at, so a session without one still lets start-up go on.
    if (ref) ref->Completed();
    GameData* hub = GameData::Instance();
    if (!hub) return;
    hub->OnLogin(result.PlayFabId, result.InfoResultPayload.value_or(PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload{}),
                 result.NewlyCreated);
    // The backend's post-login call, after which the store sorts the player into a shop segment.
    TQV::PlayFabService::Api::Models::PostLoginRequest request;
    // Without player data the request keeps its default PreviousLogin.
    if (hub->playerData) request.PreviousLogin = hub->playerData->previousLogin;
    AccountService::Instance().PostLogin(request, [](const auto&) {
      // Fetched again because the answer may come after the hub seen at login has gone.
      GameData* session = GameData::Instance();
      if (session && session->StoreManager) Ports::Store().PostLogin(*session->StoreManager);
    });
  });
  return true;
}
