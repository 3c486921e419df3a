#pragma once
// Keeps the player logged in after start-up: every backend login lives 6 hours, after which the
// player counts as logged out and a re-login goes out at once and then once a minute until one
// succeeds; a resume from pause re-checks the lifetime; while the account has a social connection
// a duplicate-login check goes out at the tuned interval.
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/system/DateTime.h"

class PlayFabLoginObserver : public Engine::MonoBehaviour {
 public:
  static constexpr double LoginLifetimeHours = 6.0;
  static constexpr double ReloginMinutes = 1.0;

  System::DateTime logoutExpiration = System::DateTime::UtcNow();
  bool InitialLogin = false;

  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void StartRefreshTimer(System::DateTime expiration);
  void RefreshLogin();
  void ProcessSocialConnect();

  bool HasLogoutTimer() const { return static_cast<bool>(logoutTimer_); }
  bool HasLoginTimer() const { return static_cast<bool>(loginTimer_); }
  bool HasDuplicatePulse() const { return duplicatePulse_.has_value(); }

 private:
  void SubscribeToService();
  void OnLoggedIn();
  void SendRelogin();
  Engine::Routine DuplicatePulse();
  static void Stop(Rx::Disposable& timer);

  Rx::Disposable logoutTimer_;
  Rx::Disposable loginTimer_;
  std::optional<Engine::RoutineHandle> duplicatePulse_;
  std::vector<Rx::Disposable> serviceSubscriptions_;
};
