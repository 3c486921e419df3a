/*
 * Turns the account's logged-in flag into timers: a login arms a logout timer, its end sets the
 * flag to false, and that change starts repeated re-logins until the flag is true again. Start
 * makes the first subscriptions, and a change of service makes those to the account anew. A
 * separate routine repeats the duplicate-login check for as long as PulseSeconds stays above 0 and
 * no duplicate has been found.
 */
#include "backend/online/PlayFabLoginObserver.h"

#include "backend/loader/PlayFabDataLoader.h"
#include "platform/engine/Debug.h"
#include "platform/rx/MessageBroker.h"
#include "platform/rx/Observables.h"
#include "platform/system/Clock.h"
#include "session/account/AccountService.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"

namespace {

// 0 when the constants are not loaded, which callers take as no pulse.
float PulseSeconds() {
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  return constants ? constants->DuplicateConnectPulseSeconds : 0.0f;
}

}  // namespace

void PlayFabLoginObserver::Start() {
  Rx::MessageBroker& broker = Rx::MessageBroker::Default();
  // Both end with the component.
  broker.Receive<AccountService::AccountServiceTypeChanged>().Subscribe([this](const auto&) { SubscribeToService(); }).AddTo(this);
  broker.Receive<PlayFabDataLoader::PlayFabDataLoaderComplete>().Subscribe([this](const auto&) { ProcessSocialConnect(); }).AddTo(this);
  // A service chosen before this component started is watched too.
  if (AccountService::Instance().Implementation() != nullptr) SubscribeToService();
}

void PlayFabLoginObserver::OnDestroy() {
  for (auto& s : serviceSubscriptions_) s.Dispose();
  serviceSubscriptions_.clear();
  Stop(logoutTimer_);
  Stop(loginTimer_);
}

void PlayFabLoginObserver::Stop(Rx::Disposable& timer) {
  timer.Dispose();
  timer = Rx::Disposable();
}

void PlayFabLoginObserver::SubscribeToService() {
  // The facade destroyed the previous service: its subscriptions go first.
  for (auto& s : serviceSubscriptions_) s.Dispose();
  serviceSubscriptions_.clear();
  AccountService& account = AccountService::Instance();
  if (account.Implementation() == nullptr) return;
  // A false before the first login is just the starting state; InitialLogin keeps it from
  // triggering a re-login.
  serviceSubscriptions_.push_back(account.IsLoggedIn().Subscribe([this](bool loggedIn) {
    if (loggedIn) {
      OnLoggedIn();
    } else if (InitialLogin) {
      RefreshLogin();
    }
  }));
  serviceSubscriptions_.push_back(account.HasSocialConnection().Subscribe([this](bool) { ProcessSocialConnect(); }));
  for (const auto& s : serviceSubscriptions_) s.AddTo(this);
}

void PlayFabLoginObserver::OnLoggedIn() {
  Engine::Debug::Log("PlayFabLoginObserver Player logged in");
  // Counted from the device's clock, not from the token's own expiry: a login at 10:00 runs out at
  // 16:00.
  logoutExpiration = System::DateTime::UtcNow() + System::TimeSpan::FromHours(LoginLifetimeHours);
  InitialLogin = true;
  Stop(loginTimer_);
  StartRefreshTimer(logoutExpiration);
}

void PlayFabLoginObserver::StartRefreshTimer(System::DateTime expiration) {
  Stop(logoutTimer_);
  const System::DateTime now = System::DateTime::UtcNow();
  const std::string when = expiration.ToString();
  // A resume can come after the end has passed during the pause. Setting the flag then leads
  // through its subscription to RefreshLogin.
  if (now >= expiration) {
    Engine::Debug::Log("PlayFabLoginObserver Already expired " + when);
    AccountService::Instance().IsLoggedIn().SetValue(false);
    return;
  }
  Engine::Debug::Log("PlayFabLoginObserver Auto refresh login token set " + when);
  logoutTimer_ = Rx::Observables::Timer(expiration - now, true).Subscribe([this, when](int64_t) {
    Engine::Debug::Log("PlayFabLoginObserver Auto refresh login token nulled " + when);
    // The handle is cleared first, so HasLogoutTimer is already false when the flag's listeners
    // run.
    logoutTimer_ = Rx::Disposable();
    AccountService::Instance().IsLoggedIn().SetValue(false);
  });
  logoutTimer_.AddTo(this);
}

void PlayFabLoginObserver::RefreshLogin() {
  if (!InitialLogin) return;
  Engine::Debug::Log("PlayFabLoginObserver Refresh Login");
  Stop(loginTimer_);
  // Sent by hand because the interval first fires after a minute.
  SendRelogin();
  loginTimer_ = Rx::Observables::Interval(System::TimeSpan::FromMinutes(ReloginMinutes), true).Subscribe([this](int64_t) {
    SendRelogin();
  });
  loginTimer_.AddTo(this);
}

void PlayFabLoginObserver::SendRelogin() {
  AccountService& account = AccountService::Instance();
  // After a detected duplicate the interval may still tick, but nothing is sent.
  if (account.Implementation() == nullptr || account.DuplicateLoginDetected()) return;
  // The expiry as its text form keeps it: whole seconds.
  std::optional<System::DateTime> previous = account.TokenExpiration().Value();
  if (previous) {
    const int64_t ticks = previous->Ticks();
    previous = System::DateTime(ticks - ticks % System::Clock::TicksPerSecond, previous->Kind());
  }
  account.RefreshLogin([previous](const auto& response) {
    if (!response.IsSuccess()) return;
    AccountService::Instance().CheckDuplicateLogin(false, previous, [](const auto&) {});
  });
}

void PlayFabLoginObserver::OnApplicationPause(bool paused) {
  if (paused) return;
  AccountService& account = AccountService::Instance();
  if (!account.Initialized || account.Implementation() == nullptr) return;
  if (account.IsLoggedIn().Value()) {
    // Keeps the old end time, so pausing does not lengthen a login: after five hours away, one
    // hour is left.
    StartRefreshTimer(logoutExpiration);
  } else {
    RefreshLogin();
  }
}

void PlayFabLoginObserver::ProcessSocialConnect() {
  // An earlier pulse is stopped first, so repeated messages do not leave two running.
  if (duplicatePulse_) StopRoutine(*duplicatePulse_);
  duplicatePulse_.reset();
  AccountService& account = AccountService::Instance();
  if (account.Implementation() == nullptr || !account.HasSocialConnection().Value()) return;
  // A pulse that would end at once is not started.
  const bool tuned = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>() != nullptr;
  if (!account.Initialized || !tuned || PulseSeconds() <= 0.0f || account.DuplicateLoginDetected()) return;
  duplicatePulse_ = StartRoutine(DuplicatePulse());
}

Engine::Routine PlayFabLoginObserver::DuplicatePulse() {
  AccountService& account = AccountService::Instance();
  while (!account.DuplicateLoginDetected() && PulseSeconds() > 0.0f) {
    co_await Engine::Wait::Seconds(PulseSeconds());
    // The service can vanish during the wait. While logged out the check is skipped, but the loop
    // goes on.
    if (account.Implementation() == nullptr) break;
    if (account.IsLoggedIn().Value()) account.CheckDuplicateLogin(false, account.TokenExpiration().Value(), [](const auto&) {});
  }
  duplicatePulse_.reset();
}
