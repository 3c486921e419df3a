#pragma once
// Signs in with the games provider, keeps the server auth code the backend login sends, links the
// games account to the backend account (handling the already-linked and deleted-account answers)
// and logs out. Lives for the whole process.
#include <functional>
#include <string>

#include "foundation/core/Singleton.h"
#include "platform/system/Event.h"
#include "session/ports/GamesSignInPort.h"

class LoginManager : public Harrowind::Utilities::Singleton<LoginManager> {
 public:
  using Callback = std::function<void()>;

  static constexpr const char* GPSLoginKey = "GPS_Login";
  static constexpr const char* AppleLoginKey = "Apple_Login";

  System::Event<const std::string&> onGPSInitialize;
  // Start-up sign-in ended without a code; the sign-in step goes on without it.
  System::Event<> onGPSInitializeFailed;
  System::Event<const std::string&> onAppleInitialized;
  System::Event<> onGPSLogout, onGPSLogin, onAppleLogout, onAppleLogin;

  std::string ServerAuthCode;
  std::string idToken;

  static bool IsGPGSLoggedIn();
  void InitializeLogin();
  void Login(Callback callback) { LinkGPS(std::move(callback)); }
  void LinkGPS(Callback callback);
  void ForceLinkToDeleteAccount();
  void Logout(Callback callback);
  void LinkApple(Callback callback);
  void SaveGPSLoginSession();
  void SaveAppleLoginSession();
  void CacheServerAuthCode(const std::string& code);

 private:
  void RequestCode(std::function<void(const std::string&)> then);
  void Link(Callback callback);
};

// The menus' way to the sign-in: the one process-wide LoginManager.
class LoginManagerSignIn : public Ports::IGamesSignIn {
 public:
  void Link(std::function<void()> done) override;
  void Logout(std::function<void()> done) override;
  void SignIn(std::function<void(const std::string& code)> done) override;
  std::string ServerAuthCode() override;
  std::string AppleIdToken() override;
};
