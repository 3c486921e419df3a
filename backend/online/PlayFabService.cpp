/*
 * Carries the account's calls to the backend: logins, links and the friends list go straight to
 * the client, while others, such as the duplicate-login check, pass through requestQueue. A login
 * runs in stages: Login picks the Google or the device credentials, LoginSuccess copies the answer
 * into the service, and FinishLogin hands it to the caller and publishes the login message.
 * Between the last two, level results still waiting for the player are sent and the player's state
 * is read again. A renewal by device id takes the shorter way through RefreshSuccess.
 */
#include "backend/online/PlayFabService.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "backend/loader/AccountSteps.h"
#include "backend/online/KeychainManager.h"
#include "backend/online/RechargeTimes.h"
#include "backend/requests/CloudFunctions.h"
#include "backend/requests/StandardRequests.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SystemInfo.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/system/Guid.h"
#include "session/hub/GameManager.h"
#include "session/ports/SocialPort.h"

namespace TQV::PlayFabService {

namespace CM = PlayFab::ClientModels;

PlayFab::PlayFabSettings PlayFabService::ConfiguredSettings() {
  PlayFab::PlayFabSettings settings;
  settings.TitleId = AccountServiceLoader::ConfiguredTitleId();
  // An address from the command line wins over the one saved in the preferences.
  settings.BaseAddress =
      commandLineBackendAddress.empty() ? Engine::PlayerPrefs::GetString("backend-address", "") : commandLineBackendAddress;
  return settings;
}

PlayFabService::PlayFabService()
    : PlayFabService(std::make_unique<PlayFab::PlayFabRestClient>(ConfiguredSettings()), ConfiguredSettings().TitleId) {}

// levelResults gets three functions: how to send a result, how to offer the player a retry, and
// which errors make a later attempt worthwhile. They capture this, so the service must not move
// while the outbox lives.
PlayFabService::PlayFabService(std::unique_ptr<PlayFab::IPlayFabClient> client, std::string titleId)
    : levelResults(
          [this](const Api::Models::LevelCompleteRequest& request, LevelResultOutbox::Callback onResponse) {
            // The outbox sends again by itself; the player's try-again only hurries it.
            Api::Models::LevelCompleteRequest sent = request;
            sent.ShowRetryRequestPrompt = false;
            requestQueue.Send(std::make_shared<Api::LevelComplete>(std::move(sent), std::move(onResponse)));
          },
          [this](const PlayFabServiceError& error, Action retryNow) { PopupRetryLostConnection(error, std::move(retryNow)); },
          [this](const PlayFabServiceError& error) { return MayGoThroughLater(error); }),
      client_(std::move(client)),
      titleId_(std::move(titleId)) {
  requestQueue.QueueListener = this;
  requestQueue.Client = client_.get();
  requestQueue.SetDefaultParameter("AppVersion", Engine::Application::version());
  requestQueue.SetDefaultParameter("Platform", "android");
  requestQueue.SetRequestTemplate(typeid(Api::GetUserInventory),
                                  PlayFabServiceQueue::RequestTemplate{PlayFabServiceQueue::RequestQueueType::QueueSameOperation});
}

PlayFabService::~PlayFabService() { *alive_ = false; }

// Tells the outbox whether a result is worth sending again after an error. A 503 or 429 says yes;
// a 400 says no unless the queue counts that error as retryable. Without a PlayFab error the
// answer is yes just when the function itself failed to run.
bool PlayFabService::MayGoThroughLater(const PlayFabServiceError& error) const {
  if (error.playFabError) {
    const int32_t http = error.playFabError->HttpCode;
    return requestQueue.CanRetryPlayFabErrorCode(error) || http == 0 || http == 401 || http == 408 || http == 429 || http >= 500;
  }
  // The function could not run; custom errors are the function's own refusal.
  return error.functionExecutionError.has_value();
}

std::string PlayFabService::SavedUserId() const { return Engine::PlayerPrefs::GetString("PlayFabMasterAccount", ""); }

// The first location counts. Empty without a profile or a location, which LoginSuccess turns into
// nullopt before it asks for the country's name.
std::string PlayFabService::PlayerCountryCode() const {
  if (!currentPlayerProfile_ || currentPlayerProfile_->Locations.empty()) return {};
  return currentPlayerProfile_->Locations.front().CountryCode;
}

// The backend keeps the account; there is nothing to write here.
void PlayFabService::Save() {}

void PlayFabService::SetDefaultRequestParameter(const std::string& key, const System::Json& value) {
  requestQueue.SetDefaultParameter(key, value);
}

// A stored id wins; the steps below run when the store has none. The player's account hangs on
// this value, so changing how it is built gives a new player wherever no id has been stored yet.
std::string PlayFabService::DeviceId() {
  std::string id = KeychainManager::GetValue(DeviceIdKey);
  if (id.empty()) {
    // A machine holds a device per data folder: each folder is its own player.
    uint64_t folder = 14695981039346656037ull;
    // An FNV-1a hash of the path: the same folder gives the same suffix in each run and build,
    // which std::hash does not promise.
    for (const unsigned char c : Engine::Application::persistentDataPath()) folder = (folder ^ c) * 1099511628211ull;
    char suffix[17];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(folder));
    id = Engine::SystemInfo::deviceUniqueIdentifier() + "-" + suffix;
    KeychainManager::SetValue(DeviceIdKey, id);
  }
  return id;
}

// Asks for the whole player state in the login's own answer. LoginSuccess reads the account info,
// profile and recharge times from it, so a flag dropped here leaves those fields empty there.
CM::GetPlayerCombinedInfoRequestParams PlayFabService::CombinedInfoRequest(const std::vector<std::string>& titleKeys) const {
  CM::GetPlayerCombinedInfoRequestParams info;
  info.GetTitleData = info.GetUserAccountInfo = info.GetUserData = info.GetUserReadOnlyData = true;
  info.GetUserVirtualCurrency = info.GetUserInventory = info.GetPlayerProfile = true;
  info.TitleDataKeys = titleKeys;
  CM::PlayerProfileViewConstraints shown;
  shown.ShowDisplayName = shown.ShowExperimentVariants = shown.ShowLocations = shown.ShowTags = true;
  // The login message carries the profile's origination.
  shown.ShowOrigination = true;
  info.ProfileConstraints = shown;
  return info;
}

void PlayFabService::Login(const std::vector<std::string>& titleKeys, LoginCallback onResponse) {
  accountId_ = Engine::PlayerPrefs::GetString("AccountId", "");
  // A new id is kept in memory until LoginSuccess stores it; a login that fails does not write it
  // to the preferences.
  if (accountId_.empty()) accountId_ = System::Guid::NewGuid().ToString();
  const CM::GetPlayerCombinedInfoRequestParams info = CombinedInfoRequest(titleKeys);
  ISocial& social = Ports::Social();
  // Sign-in with Apple has no road on this platform.
  if (!social.AppleIdToken().empty()) return;
  const std::string code = social.ServerAuthCode();
  if (!code.empty()) {
    LoginGooglePlayServices(info, code, std::move(onResponse), false);
    return;
  }
  LoginAndroid(info, std::move(onResponse), false);
}

void PlayFabService::Login(std::function<void(const CM::LoginResult&)>) { throw NotImplementedException("Login"); }

// Signs in by device id and creates the account if the id is new. The refresh flag decides where
// the answer goes: RefreshSuccess for a renewal, LoginSuccess for a full login.
void PlayFabService::LoginAndroid(const CM::GetPlayerCombinedInfoRequestParams& info, LoginCallback callback, bool refresh) {
  CM::LoginWithAndroidDeviceIDRequest request;
  request.AndroidDeviceId = DeviceId();
  request.AndroidDevice = Engine::SystemInfo::deviceModel();
  request.OS = Engine::SystemInfo::operatingSystem();
  request.CreateAccount = true;
  request.InfoRequestParameters = info;
  request.TitleId = titleId_;
  // The answer can arrive after the service is gone. The weak handle expires with alive_, and both
  // callbacks test it before they touch this.
  const std::weak_ptr<bool> alive = alive_;
  client_->LoginWithAndroidDeviceID(
      request,
      [this, alive, callback, refresh](const CM::LoginResult& result) {
        if (alive.expired()) return;
        if (refresh) RefreshSuccess(result, callback);
        else LoginSuccess(result, callback, "AndroidDevice", false);
      },
      [this, alive, info, callback, refresh](const PlayFab::PlayFabError& error) {
        if (alive.expired()) return;
        // The retry repeats this login with the same arguments. It tests the handle again, since
        // it may be run long after the error.
        ErrorHandler<CM::LoginResult>(
            error, callback,
            [this, alive, info, callback, refresh] {
              if (!alive.expired()) LoginAndroid(info, callback, refresh);
            },
            "LoginAndroid");
      });
}

void PlayFabService::LoginGooglePlayServices(const CM::GetPlayerCombinedInfoRequestParams& info, const std::string& code,
                                             LoginCallback callback, bool refresh) {
  CM::LoginWithGooglePlayGamesServicesRequest request;
  request.ServerAuthCode = code;
  request.TitleId = titleId_;
  request.CreateAccount = true;
  request.InfoRequestParameters = info;
  const std::weak_ptr<bool> alive = alive_;
  client_->LoginWithGooglePlayGamesServices(
      request,
      [this, alive, callback, refresh](const CM::LoginResult& result) {
        if (!alive.expired()) LoginSuccess(result, callback, "GooglePlayGames", refresh);
      },
      [this, alive, info, code, callback, refresh](const PlayFab::PlayFabError& error) {
        if (alive.expired()) return;
        ErrorHandler<CM::LoginResult>(
            error, callback,
            [this, alive, info, code, callback, refresh] {
              if (!alive.expired()) LoginGooglePlayServices(info, code, callback, refresh);
            },
            "LoginGooglePlayServices");
      });
}

// Copies the answer into the service, then passes it on. result is taken by value because the
// recharge times are converted in place before the caller sees them.
void PlayFabService::LoginSuccess(CM::LoginResult result, const LoginCallback& callback, const std::string& provider,
                                  bool refresh) {
  IsLoggedIn_.SetValue(true);
  const std::optional<System::DateTime> expiry =
      result.EntityToken ? result.EntityToken->TokenExpiration : std::optional<System::DateTime>();
  TokenExpiration_.SetValue(expiry);
  Engine::PlayerPrefs::SetString("AccountId", accountId_);
  userId_ = result.EntityToken && result.EntityToken->Entity ? result.EntityToken->Entity->Id : std::string();
  playFabMasterAccountId_ = result.PlayFabId;
  playerLastLoginTime_ = result.LastLoginTime;
  // The time of the current login is worked out as the token's expiry less one day: an expiry on
  // Tuesday 12:00 means Monday 12:00. Without an expiry the device's clock stands in.
  playerCurrLoginTime_ = expiry ? *expiry - System::TimeSpan::FromDays(1) : System::DateTime::UtcNow();
  LoginTimeStamp_ = Engine::Time::realtimeSinceStartup();
  sessionTicket_ = result.SessionTicket;
  // From here on queued requests carry this ticket; ResetSession takes it out again.
  requestQueue.SetDefaultParameter("SessionTicket", sessionTicket_);
  bool socialLink = false;
  if (result.InfoResultPayload) {
    auto& payload = *result.InfoResultPayload;
    // RefreshPayload has to do the same conversion for the times it reads anew.
    ToGameRechargeTimes(payload.UserVirtualCurrencyRechargeTimes);
    socialLink = payload.AccountInfo && payload.AccountInfo->FacebookInfo;
    treatmentAssignment_ = TreatmentAssignment{};
    if (result.treatmentAssignment) treatmentAssignment_.Variables = result.treatmentAssignment->Variables;
    currentPlayerProfile_ = payload.PlayerProfile;
    if (payload.AccountInfo && payload.AccountInfo->TitleInfo) {
      const CM::UserTitleInfo& title = *payload.AccountInfo->TitleInfo;
      displayName_ = title.DisplayName;
      avatarID_ = title.AvatarUrl;
      if (title.FirstLogin) playerFirstLoginTime_ = *title.FirstLogin;
      playerCreatedTime_ = title.Created;
    }
    const std::string code = PlayerCountryCode();
    countryName_ = GameManager::GetCountryName(code.empty() ? std::nullopt : std::optional<std::string>(code)).value_or("");
  }
  HasSocialConnection_.SetValue(socialLink);
  // Has to come before the two saves below: it compares the new ids with the ones still in the
  // preferences.
  CheckOldAccount(result.PlayFabId, userId_);
  Engine::PlayerPrefs::SetString("PlayFabMasterAccount", result.PlayFabId);
  Engine::PlayerPrefs::SetString("PlayFabTitleAccount", userId_);
  Engine::Debug::Log("Playfab id = " + result.PlayFabId);
  Engine::PlayerPrefs::Save();
  // Level results earned before this start reach the backend before the game reads the player's
  // state from the login: the next level is the one after them, on the coins they brought.
  if (!refresh && levelResults.PendingFor(result.PlayFabId) > 0) {
    const std::weak_ptr<bool> alive = alive_;
    // FinishLogin waits for the outbox here, so the caller's callback comes later and the lambda
    // keeps its own copies. After a delivery the login's state is out of date and is read again;
    // otherwise it is used as it is, so that the player still gets in.
    levelResults.SignedIn(result.PlayFabId, [this, alive, result, callback, provider](bool delivered) {
      if (alive.expired()) return;
      if (!delivered) {
        FinishLogin(result, callback, provider, false);
        return;
      }
      RefreshPayload(result, [this, alive, callback, provider](const CM::LoginResult& fresh) {
        if (!alive.expired()) FinishLogin(fresh, callback, provider, false);
      });
    });
    return;
  }
  FinishLogin(result, callback, provider, refresh);
}

// Starts three reads and calls done when the last has ended, whether they succeeded or not. left
// goes 3, 2, 1, 0, so a further read needs a higher start, and each read must call finish exactly
// once.
void PlayFabService::RefreshPayload(const CM::LoginResult& result, std::function<void(const CM::LoginResult&)> done) {
  if (!result.InfoResultPayload) {
    done(result);
    return;
  }
  // Each read that fails leaves the login's own part in place.
  auto fresh = std::make_shared<CM::LoginResult>(result);
  auto left = std::make_shared<int32_t>(3);
  const std::weak_ptr<bool> alive = alive_;
  const auto finish = [fresh, left, alive, done = std::move(done)] {
    if (--*left == 0 && !alive.expired()) done(*fresh);
  };
  const auto kept = [finish](const PlayFab::PlayFabError& error) {
    Engine::Debug::LogWarning("The player's state could not be read again after the login: " + error.ErrorMessage);
    finish();
  };
  client_->GetUserData(
      CM::GetUserDataRequest{},
      [fresh, finish](const CM::GetUserDataResult& data) {
        fresh->InfoResultPayload->UserData = data.Data;
        finish();
      },
      kept);
  client_->GetUserReadOnlyData(
      CM::GetUserDataRequest{},
      [fresh, finish](const CM::GetUserDataResult& data) {
        fresh->InfoResultPayload->UserReadOnlyData = data.Data;
        finish();
      },
      kept);
  client_->GetUserInventory(
      CM::GetUserInventoryRequest{},
      [fresh, finish](const CM::GetUserInventoryResult& inventory) {
        auto& payload = *fresh->InfoResultPayload;
        payload.UserInventory = inventory.Inventory;
        payload.UserVirtualCurrency = inventory.VirtualCurrency;
        payload.UserVirtualCurrencyRechargeTimes = inventory.VirtualCurrencyRechargeTimes;
        ToGameRechargeTimes(payload.UserVirtualCurrencyRechargeTimes);
        finish();
      },
      kept);
}

// Ends a login. The caller gets the state first, then the outbox learns who is signed in, and
// after that the message goes out and the friends and statistics are fetched, so listeners find
// the caller's part done.
void PlayFabService::FinishLogin(const CM::LoginResult& result, const LoginCallback& callback, const std::string& provider,
                                 bool refresh) {
  if (callback) {
    PlayFabServiceResponse<CM::LoginResult> response;
    response.Result = result;
    callback(response);
  }
  levelResults.SignedIn(result.PlayFabId);
  // A renewal ends here: the player has not changed, so no second login message is sent.
  if (refresh) return;
  LoginSuccessEvent message;
  message.playfabId = result.PlayFabId;
  message.provider = provider;
  if (currentPlayerProfile_ && !currentPlayerProfile_->Origination.empty()) message.origination = currentPlayerProfile_->Origination;
  message.newlyCreated = result.NewlyCreated;
  if (result.InfoResultPayload) message.virtualCurrency = result.InfoResultPayload->UserVirtualCurrency;
  Rx::MessageBroker::Default().Publish(message);
  FetchFriends();
  GetStatisticsValue({});
}

// Renews the session with an empty info request, so the answer brings no player state; the true
// flag sends it to RefreshSuccess.
void PlayFabService::RefreshLogin(LoginCallback onResponse) {
  accountId_ = Engine::PlayerPrefs::GetString("AccountId", "");
  LoginAndroid(CM::GetPlayerCombinedInfoRequestParams{}, std::move(onResponse), true);
}

// Sets just the flag and the expiry; names and profile stay as LoginSuccess left them. The outbox
// is told the stored master id, since the player is the same.
void PlayFabService::RefreshSuccess(const CM::LoginResult& result, const LoginCallback& callback) {
  IsLoggedIn_.SetValue(true);
  TokenExpiration_.SetValue(result.EntityToken ? result.EntityToken->TokenExpiration : std::optional<System::DateTime>());
  if (callback) {
    PlayFabServiceResponse<CM::LoginResult> response;
    response.Result = result;
    callback(response);
  }
  levelResults.SignedIn(playFabMasterAccountId_);
}

// Notes a change of account on this device. With A saved and B logging in, A goes to Old_Master_Id
// and an error is logged. Nothing is noted on a first login, when no id is saved, or when master
// and title id both match; a new title id alone counts as a change.
void PlayFabService::CheckOldAccount(const std::string& masterId, const std::string& titleId) {
  if (Engine::PlayerPrefs::GetInt("Apple_Login", 0) == 1) return;
  const std::string previousMaster = Engine::PlayerPrefs::GetString("PlayFabMasterAccount", "");
  const std::string previousTitle = Engine::PlayerPrefs::GetString("PlayFabTitleAccount", "");
  if (previousMaster.empty() || (previousMaster == masterId && previousTitle == titleId)) return;
  Engine::PlayerPrefs::SetString("Old_Master_Id", previousMaster);
  Engine::PlayerPrefs::SetString("Old_User_Id", previousTitle);
  Engine::PlayerPrefs::Save();
  Engine::Debug::LogError("Account Restore Required");
}

// Replaces the whole list on success. A failure is just logged, as the login has already been
// reported by then.
void PlayFabService::FetchFriends() {
  CM::GetFriendsListRequest request;
  request.IncludeFacebookFriends = false;
  request.IncludeSteamFriends = false;
  CM::PlayerProfileViewConstraints shown;
  shown.ShowAvatarUrl = shown.ShowDisplayName = shown.ShowTags = true;
  request.ProfileConstraints = shown;
  const std::weak_ptr<bool> alive = alive_;
  client_->GetFriendsList(
      request,
      [this, alive](const CM::GetFriendsListResult& result) {
        if (alive.expired()) return;
        _friends = result.Friends;
        for (const auto& friendInfo : _friends) Engine::Debug::Log("Friends" + friendInfo.FriendPlayFabId);
      },
      [](const PlayFab::PlayFabError& error) { Engine::Debug::LogError(error.GenerateErrorReport()); });
}

void PlayFabService::CheckDuplicateLogin(bool initialLogin, std::optional<System::DateTime> expiration, FlagCallback onResponse) {
  Api::Models::CheckDuplicateLoginRequest request;
  // The expiry goes along just for an initial login; otherwise the request leaves it out.
  if (initialLogin) request.SessionExpire = expiration;
  Queue<Api::CheckDuplicateLogin>(std::move(request), std::move(onResponse));
}

// Drops the credentials before it clears the logged-in flag. PlayFabLoginObserver answers that
// change with a new login, which must not start while the old session is still in place.
void PlayFabService::ResetSession() {
  client_->ForgetAllCredentials();
  sessionTicket_.clear();
  // No later request may carry the ticket of the session just ended.
  requestQueue.RemoveDefaultParameter("SessionTicket");
  levelResults.SignedIn({});
  IsLoggedIn_.SetValue(false);
  TokenExpiration_.SetValue(std::nullopt);
}

void PlayFabService::CheckIOSDeviceChange(std::function<void(bool)>) { throw NotImplementedException("CheckIOSDeviceChange"); }

// Common frame for the link methods. send starts the client call with the two handlers built here,
// api names the call for ErrorHandler, and retry repeats the whole link method.
void PlayFabService::Link(const std::string& api, const std::string& failureLog, FlagCallback callback,
                          std::function<void(std::function<void()>, std::function<void(const PlayFab::PlayFabError&)>)> send,
                          Action retry) {
  const std::weak_ptr<bool> alive = alive_;
  send(
      [this, alive, callback] {
        if (alive.expired()) return;
        // Set before the callback, so the caller already sees the account as connected;
        // PlayFabLoginObserver also watches this flag to start its duplicate pulse.
        HasSocialConnection_.SetValue(true);
        if (callback) {
          PlayFabServiceResponse<bool> response;
          response.Result = true;
          callback(response);
        }
        Engine::Debug::Log("Success linking");
      },
      [this, alive, api, failureLog, callback, retry](const PlayFab::PlayFabError& error) {
        if (alive.expired()) return;
        ErrorHandler<bool>(error, callback, retry, api);
        Engine::Debug::Log(failureLog);
      });
}

void PlayFabService::LinkFacebook(const std::string& accessToken, FlagCallback onResponse) {
  Link(
      "LinkFacebook", "Error linking", onResponse,
      [this, accessToken](auto ok, auto fail) {
        CM::LinkFacebookAccountRequest request;
        request.AccessToken = accessToken;
        client_->LinkFacebookAccount(request, [ok](const CM::EmptyResult&) { ok(); }, fail);
      },
      [this, alive = std::weak_ptr<bool>(alive_), accessToken, onResponse] {
        if (!alive.expired()) LinkFacebook(accessToken, onResponse);
      });
}

void PlayFabService::LinkGooglePlayService(const std::string& serverAuthCode, FlagCallback onResponse) {
  Link(
      "LinkGooglePlayService", "Error GPS linking", onResponse,
      [this, serverAuthCode](auto ok, auto fail) {
        CM::LinkGooglePlayGamesServicesAccountRequest request;
        request.ServerAuthCode = serverAuthCode;
        client_->LinkGooglePlayGamesServicesAccount(request, [ok](const CM::EmptyResult&) { ok(); }, fail);
      },
      [this, alive = std::weak_ptr<bool>(alive_), serverAuthCode, onResponse] {
        if (!alive.expired()) LinkGooglePlayService(serverAuthCode, onResponse);
      });
}

// status decides ForceLink, which the plain link leaves at its default. The api name differs too,
// so errors of the two can be told apart.
void PlayFabService::ForceLinkGooglePlayService(const std::string& serverAuthCode, bool status, FlagCallback onResponse) {
  Link(
      "ForceLinkGooglePlayService", "Error GPS linking", onResponse,
      [this, serverAuthCode, status](auto ok, auto fail) {
        CM::LinkGooglePlayGamesServicesAccountRequest request;
        request.ServerAuthCode = serverAuthCode;
        request.ForceLink = status;
        client_->LinkGooglePlayGamesServicesAccount(request, [ok](const CM::EmptyResult&) { ok(); }, fail);
      },
      [this, alive = std::weak_ptr<bool>(alive_), serverAuthCode, status, onResponse] {
        if (!alive.expired()) ForceLinkGooglePlayService(serverAuthCode, status, onResponse);
      });
}

// The token comes from the caller here, apart from Login, which has no Apple sign-in.
void PlayFabService::LinkAppleAccount(const std::string& idToken, FlagCallback onResponse) {
  Link(
      "LinkAppleAccount", "Error Apple linking", onResponse,
      [this, idToken](auto ok, auto fail) {
        CM::LinkAppleRequest request;
        request.IdentityToken = idToken;
        client_->LinkApple(request, [ok](const CM::EmptyResult&) { ok(); }, fail);
      },
      [this, alive = std::weak_ptr<bool>(alive_), idToken, onResponse] {
        if (!alive.expired()) LinkAppleAccount(idToken, onResponse);
      });
}

}  // namespace TQV::PlayFabService
