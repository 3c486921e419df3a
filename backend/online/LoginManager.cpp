/*
 * Turns a games provider sign-in into a server auth code and uses that code either to start a
 * session or to link the backend account. Both paths authenticate first if needed, then go through
 * RequestCode, which stores the code in the singleton before passing it on. Start-up reports its
 * outcome through events, which LoginManagerSignIn::SignIn turns into a single callback. Linking
 * instead branches on the backend's answer: it may store the sign-in flag, run the caller's
 * callback, reload the game or link again by force.
 */
#include "backend/online/LoginManager.h"

#include <memory>
#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/vendors/GamesSignIn.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"

namespace {

using Vendors::GamesSignIn;

constexpr int32_t AccountAlreadyLinked = 1011;
constexpr int32_t LinkedAccountAlreadyClaimed = 1012;
constexpr int32_t AccountDeleted = 1322;

// Without a GameManager this does nothing, so the callers need no check of their own.
void ReloadGame() {
  if (GameManager* manager = GameManager::Instance()) manager->ReloadGame();
}

}  // namespace

// Reads the stored flag, not the provider's present state. A missing key counts as not logged in.
bool LoginManager::IsGPGSLoggedIn() { return Engine::PlayerPrefs::GetInt(GPSLoginKey, 0) == 1; }

void LoginManager::CacheServerAuthCode(const std::string& code) { ServerAuthCode = code; }

// The code is cached before then runs, so a continuation may read ServerAuthCode instead of its
// argument. An empty code is cached too and replaces the one before.
void LoginManager::RequestCode(std::function<void(const std::string&)> then) {
  GamesSignIn::RequestServerSideAccess(false, [then = std::move(then)](const std::string& code) {
    LoginManager::Instance().CacheServerAuthCode(code);
    then(code);
  });
}

void LoginManager::InitializeLogin() {
  const auto withCode = [](const std::string& code) {
    LoginManager& self = LoginManager::Instance();
    // Being authenticated does not ensure a code. An empty one is reported as a failure, so
    // listeners of onGPSInitialize never get an empty string from here.
    if (code.empty()) {
      self.onGPSInitializeFailed.Invoke();
      return;
    }
    self.onGPSInitialize.Invoke(code);
  };
  if (GamesSignIn::IsAuthenticated()) {
    Engine::Debug::Log("GPGS Already Authunticated");
    RequestCode(withCode);
    return;
  }
  GamesSignIn::Authenticate([this, withCode](GamesSignIn::SignInStatus status) {
    if (status != GamesSignIn::SignInStatus::Success) {
      Engine::Debug::Log("GPGS Fail");
      // Nothing signs in, and the sign-in step must not wait for a code that never comes.
      onGPSInitializeFailed.Invoke();
      return;
    }
    Engine::Debug::Log("GPGS Success");
    RequestCode(withCode);
  });
}

// On a failed authentication the callback is dropped without being run, so a caller can't rely on
// it to learn of the failure.
void LoginManager::LinkGPS(Callback callback) {
  Engine::Debug::Log("GPGS Login");
  if (GamesSignIn::IsAuthenticated()) {
    Engine::Debug::Log("GPGS Already Authunticated");
    Link(std::move(callback));
    return;
  }
  GamesSignIn::Authenticate([this, callback = std::move(callback)](GamesSignIn::SignInStatus status) {
    if (status != GamesSignIn::SignInStatus::Success) {
      Engine::Debug::LogError("GPS Fail");
      return;
    }
    Engine::Debug::Log("GPGS Success");
    Link(callback);
  });
}

void LoginManager::Link(Callback callback) {
  // The argument is ignored because RequestCode has just put the same code in ServerAuthCode.
  RequestCode([this, callback = std::move(callback)](const std::string&) {
    AccountService::Instance().LinkGooglePlayService(ServerAuthCode, [this, callback](const auto& response) {
      if (response.IsSuccess()) {
        Engine::Debug::Log("GPGS link Success");
        SaveGPSLoginSession();
        if (callback) callback();
        return;
      }
      // A failure that carries no PlayFab error ends here, with no flag stored, no callback and no
      // reload. An error number outside the three handled below ends the same way.
      if (!response.error || !response.error->playFabError) return;
      const auto code = static_cast<int32_t>(response.error->playFabError->Error);
      if (code == AccountAlreadyLinked || code == LinkedAccountAlreadyClaimed) {
        // The next start signs in with the games account and logs in to the account it belongs to.
        SaveGPSLoginSession();
        // The flag is saved and the callback run before the reload, so both are done when the game
        // starts over.
        if (callback) callback();
        ReloadGame();
      } else if (code == AccountDeleted) {
        // The callback runs before the forced link has been answered. The flag and the reload wait
        // for that answer.
        if (callback) callback();
        ForceLinkToDeleteAccount();
      }
    });
  });
}

void LoginManager::ForceLinkToDeleteAccount() {
  // Asks for another code instead of reusing the one sent with the refused link.
  RequestCode([this](const std::string&) {
    AccountService::Instance().ForceLinkGooglePlayService(ServerAuthCode, true, [this](const auto& response) {
      // Only a successful forced link stores the flag and reloads; a failure leaves things as they
      // were.
      if (!response.IsSuccess()) return;
      Engine::Debug::Log("GPS link Success");
      SaveGPSLoginSession();
      ReloadGame();
    });
  });
}

void LoginManager::Logout(Callback callback) {
  Engine::Debug::Log("Yes login Manager");
  // Listeners hear of the logout first, then the caller, and the reload comes last.
  onGPSLogout.Invoke();
  if (callback) callback();
  ReloadGame();
}

void LoginManager::LinkApple(Callback) { Engine::Debug::Log("Apple Login"); }

void LoginManager::SaveGPSLoginSession() {
  // Stored before the event, so a listener that calls IsGPGSLoggedIn already gets true.
  Engine::PlayerPrefs::SetInt(GPSLoginKey, 1);
  Engine::PlayerPrefs::Save();
  onGPSLogin.Invoke();
}

void LoginManager::SaveAppleLoginSession() {
  Engine::PlayerPrefs::SetInt(AppleLoginKey, 1);
  Engine::PlayerPrefs::Save();
  onAppleLogin.Invoke();
}

void LoginManagerSignIn::Link(std::function<void()> done) { LoginManager::Instance().LinkGPS(std::move(done)); }
void LoginManagerSignIn::Logout(std::function<void()> done) { LoginManager::Instance().Logout(std::move(done)); }

// A failed sign-in answers with no code, so the step goes on to the device login.
void LoginManagerSignIn::SignIn(std::function<void(const std::string&)> done) {
  LoginManager& manager = LoginManager::Instance();
  // Shared because finish is copied into both handlers before either token exists. The handlers
  // see the tokens once they are filled in below.
  auto tokens = std::make_shared<std::pair<System::Event<const std::string&>::Token, System::Event<>::Token>>();
  const auto finish = [tokens, done](const std::string& code) {
    LoginManager& self = LoginManager::Instance();
    // Whichever event comes first removes both handlers, so done runs once and a later sign-in
    // does not reach this caller.
    self.onGPSInitialize.Remove(tokens->first);
    self.onGPSInitializeFailed.Remove(tokens->second);
    if (done) done(code);
  };
  // Both handlers must be in place before InitializeLogin, since a provider that answers at once
  // would otherwise raise its event unheard.
  tokens->first = manager.onGPSInitialize.Add([finish](const std::string& code) { finish(code); });
  tokens->second = manager.onGPSInitializeFailed.Add([finish] { finish(""); });
  manager.InitializeLogin();
}

std::string LoginManagerSignIn::ServerAuthCode() { return LoginManager::Instance().ServerAuthCode; }

std::string LoginManagerSignIn::AppleIdToken() { return LoginManager::Instance().idToken; }
