// The login observer on the virtual clock, and the games sign-in links over the stand-in provider.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backend/loader/testing/ScriptedAccount.h"
#include "backend/online/LoginManager.h"
#include "backend/online/PlayFabLoginObserver.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/vendors/GamesSignIn.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "tuning/titledata/TuningData.h"

namespace {

namespace CM = PlayFab::ClientModels;
using Harrowind::TQV::TuningData;
using Testing::ScriptedAccount;
using Type = AccountService::AccountServiceType;

// Drives the observer through a scripted account whose observable values the test sets by hand.
// The account records each re-login and duplicate check, so the tests count requests instead of
// waiting for a server.
class LoginObserverTest : public ::testing::Test {
 protected:
  LoginObserverTest() {
    // Set before the service type, because choosing the type makes the account through this
    // factory. The service owns the account; the raw pointer follows the latest one made.
    AccountService::SetFactory(Type::PlayFab, [this] {
      auto made = std::make_unique<ScriptedAccount>(values);
      account = made.get();
      return made;
    });
    AccountService::Instance().SetAccountServiceType(Type::PlayFab);
    SetPulse(5);
  }
  ~LoginObserverTest() override {
    // The factory captures this fixture, so it is cleared before the fixture goes away.
    AccountService::SetFactory(Type::PlayFab, nullptr);
    AccountService::Destroy();
    TuningData::Destroy();
  }

  // Loads the pulse length as tuning data: SetPulse(5) gives {"DuplicateConnectPulseSeconds": 5}.
  // Zero is the setting that turns the pulse off.
  static void SetPulse(int32_t seconds) {
    const auto loaded = TuningData::Instance().Load(
        Harrowind::TQV::TitleDataMap{{"TitleConstants", "{\"DuplicateConnectPulseSeconds\": " + std::to_string(seconds) + "}"}}, true);
    ASSERT_TRUE(loaded) << loaded.error;
  }
  void StartObserver() {
    observer = Engine::GameObject::Create("AppMain")->AddComponent<PlayFabLoginObserver>();
    runtime.RunFrames(1);
  }
  // Counts log lines that begin with the text. Searching from position 0 matches a prefix only, so
  // messages with a varying end still count.
  size_t Lines(const std::string& start) const {
    size_t n = 0;
    for (const auto& line : log.lines) n += line.message.rfind(start, 0) == 0 ? 1 : 0;
    return n;
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  // Held by the fixture and given to each account made, so the values carry on across a change of
  // service.
  std::shared_ptr<ScriptedAccount::Values> values = std::make_shared<ScriptedAccount::Values>();
  ScriptedAccount* account = nullptr;
  PlayFabLoginObserver* observer = nullptr;
};

TEST_F(LoginObserverTest, APauseAcrossTheLifetimeExpiresOnResumeAndReLogsInAtOnceThenEveryMinute) {
  StartObserver();
  // No re-login before a first login succeeded.
  values->loggedIn.SetValueAndForceNotify(false);
  // 130 seconds covers two full one-minute intervals, enough for a wrongly started re-login timer
  // to show itself.
  runtime.AdvanceTime(130.0);
  EXPECT_TRUE(account->relogins.empty());

  values->loggedIn.SetValue(true);
  EXPECT_EQ(Lines("PlayFabLoginObserver Player logged in"), 1u);
  EXPECT_TRUE(observer->HasLogoutTimer());
  runtime.SetPaused(true);
  // Six and a half hours is past the six-hour lifetime. The time passes while paused, so the
  // expiry can only be noticed on resume.
  runtime.SkipRealTime(6.5 * 3600.0);
  runtime.SetPaused(false);
  EXPECT_EQ(Lines("PlayFabLoginObserver Already expired "), 1u);
  EXPECT_FALSE(values->loggedIn.Value());
  // The first re-login goes out on resume, without waiting for the minute timer.
  EXPECT_EQ(account->relogins.size(), 1u);
  // 61 seconds passes the first minute mark and gives the second request; 60 more, 121 in all,
  // passes the next and gives the third.
  runtime.AdvanceTime(61.0);
  EXPECT_EQ(account->relogins.size(), 2u);
  runtime.AdvanceTime(60.0);
  EXPECT_EQ(account->relogins.size(), 3u);

  // A successful re-login checks for a duplicate; a detected duplicate stops the re-logins.
  account->relogins.back()(ScriptedAccount::Ok(CM::LoginResult{}));
  ASSERT_EQ(account->duplicateChecks.size(), 1u);
  // This check follows a renewed login, so it must not be marked as the initial one.
  EXPECT_FALSE(account->duplicateChecks.front().initial);
  account->duplicateDetected = true;
  // Three minutes would bring about three more requests if the timer still acted, so an unchanged
  // count shows that the duplicate holds them back.
  runtime.AdvanceTime(180.0);
  EXPECT_EQ(account->relogins.size(), 3u);
}

TEST_F(LoginObserverTest, TheLifetimeRunsOutWhileTheAppRunsAndTheLoginRenews) {
  StartObserver();
  values->loggedIn.SetValue(true);
  // Frames of ten seconds cover the six hours in about 2,160 steps.
  runtime.SetDeltaTime(10.0);
  // 6 * 3600 + 20 = 21,620 seconds, two frames past the lifetime. The app keeps running here, so
  // the timer itself has to notice the expiry, and it logs a different line from the resume path.
  runtime.AdvanceTime(6.0 * 3600.0 + 20.0);
  EXPECT_EQ(Lines("PlayFabLoginObserver Auto refresh login token nulled "), 1u);
  EXPECT_FALSE(values->loggedIn.Value());
  ASSERT_GE(account->relogins.size(), 1u);
  // Logged in again: the minute timer stops.
  values->loggedIn.SetValue(true);
  // Counted after the login is back, so that only requests sent from here on can make a
  // difference.
  const size_t sent = account->relogins.size();
  runtime.AdvanceTime(180.0);
  EXPECT_EQ(account->relogins.size(), sent);
  EXPECT_FALSE(observer->HasLoginTimer());
}

// The pulse follows the social connection: it starts once, repeats at the tuned interval and ends
// when the connection does.
TEST_F(LoginObserverTest, TheDuplicatePulseRunsOnceForASocialConnectionAndNotAtAll) {
  StartObserver();
  values->loggedIn.SetValue(true);
  values->social.SetValueAndForceNotify(true);
  // A forced second notice with the same value must not start a second pulse, which would double
  // the counts below.
  values->social.SetValueAndForceNotify(true);
  EXPECT_TRUE(observer->HasDuplicatePulse());
  // With a five-second pulse, 5.5 seconds gives one check and 10.5 seconds gives two.
  runtime.AdvanceTime(5.5);
  EXPECT_EQ(account->duplicateChecks.size(), 1u);
  runtime.AdvanceTime(5.0);
  EXPECT_EQ(account->duplicateChecks.size(), 2u);
  values->social.SetValue(false);
  EXPECT_FALSE(observer->HasDuplicatePulse());

  SetPulse(0);
  // The connection went to false above, so this is a real change that would start a pulse if its
  // length were not zero.
  values->social.SetValue(true);
  EXPECT_FALSE(observer->HasDuplicatePulse());
  runtime.AdvanceTime(20.0);
  // Twenty seconds would have held four five-second pulses. The count stays at the two from
  // before.
  EXPECT_EQ(account->duplicateChecks.size(), 2u);
}

TEST_F(LoginObserverTest, AServiceChangeDropsTheSubscriptionsToTheServiceBefore) {
  StartObserver();
  // The accounts share their values, so a subscription kept from before would hear them too.
  AccountService::Instance().SetAccountServiceType(Type::PlayFab);
  // The second change checks that the observer also lets go of a subscription made after the
  // first. With none dropped, the login below would be logged three times instead of once.
  AccountService::Instance().SetAccountServiceType(Type::PlayFab);
  values->loggedIn.SetValue(true);
  EXPECT_EQ(Lines("PlayFabLoginObserver Player logged in"), 1u);
}

// Sets up what the link and logout paths touch: a scripted account, a provider that answers, a
// GameManager to carry out the reload and an empty Restart scene for it to load. Reloads are
// counted by the loads of that scene.
class LoginManagerTest : public ::testing::Test {
 protected:
  LoginManagerTest() {
    AccountService::SetFactory(Type::PlayFab, [this] {
      auto made = std::make_unique<ScriptedAccount>();
      account = made.get();
      return made;
    });
    AccountService::Instance().SetAccountServiceType(Type::PlayFab);
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    Engine::SceneManager::Register("Restart", [](Engine::Scene&) {});
    reloads = Engine::SceneManager::sceneLoaded.Add([this](Engine::Scene scene, Engine::LoadSceneMode) {
      if (scene.name() == "Restart") ++reloaded;
    });
    Vendors::GamesSignIn::SetMode(Vendors::GamesSignIn::Mode::Ok);
  }
  ~LoginManagerTest() override {
    Engine::SceneManager::sceneLoaded.Remove(reloads);
    Vendors::GamesSignIn::SetMode(Vendors::GamesSignIn::Mode::None);
    // Drops the singleton with the handlers tests have added to it. Some capture a test's local
    // variables by reference and must not be called in a later test.
    LoginManager::Destroy();
    AccountService::SetFactory(Type::PlayFab, nullptr);
    AccountService::Destroy();
  }

  // Links, then answers the link with the code.
  void LinkAnswered(std::optional<PlayFab::PlayFabErrorCode> code) {
    // An empty code stands for success. The link is answered only after the request has reached
    // the account, because the sign-in and the auth code come first.
    LoginManager::Instance().LinkGPS([this] { ++callbacks; });
    ASSERT_TRUE(runtime.RunUntil([&] { return !account->links.empty(); }, 10));
    EXPECT_EQ(account->links.back().code, Vendors::GamesSignIn::TestAuthCode);
    account->links.back().answer(code ? ScriptedAccount::Failed<bool>(*code) : ScriptedAccount::Ok(true));
    // Lets a requested reload finish loading its scene before the caller reads the counters.
    runtime.RunFrames(2);
  }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  ScriptedAccount* account = nullptr;
  int32_t callbacks = 0, reloaded = 0;
  System::Event<Engine::Scene, Engine::LoadSceneMode>::Token reloads = 0;
};

TEST_F(LoginManagerTest, LinkAnswersDecideTheStoredSignInTheCallbackAndTheReload) {
  // The expected state right after the first link answer: the stored flag, the callbacks run, the
  // reloads and the link requests sent so far.
  struct Case {
    std::optional<PlayFab::PlayFabErrorCode> code;
    int32_t stored, callbacks, reloads;
    size_t links;
  } cases[] = {
      {std::nullopt, 1, 1, 0, 1},
      {PlayFab::PlayFabErrorCode::LinkedAccountAlreadyClaimed, 1, 1, 1, 1},
      {PlayFab::PlayFabErrorCode::AccountAlreadyLinked, 1, 1, 1, 1},
      // A deleted account links by force, which reloads once it succeeds.
      {PlayFab::PlayFabErrorCode::AccountDeleted, 0, 1, 0, 2},
      {PlayFab::PlayFabErrorCode::Unknown, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // Each case starts from no stored flag, a new account with no recorded links and counters at
    // zero, so results don't add up across cases.
    Engine::PlayerPrefs::DeleteKey(LoginManager::GPSLoginKey);
    AccountService::Instance().SetAccountServiceType(Type::PlayFab);
    callbacks = reloaded = 0;
    LinkAnswered(c.code);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(LoginManager::GPSLoginKey, 0), c.stored) << static_cast<int>(c.code.value_or(PlayFab::PlayFabErrorCode::Success));
    EXPECT_EQ(callbacks, c.callbacks);
    EXPECT_EQ(reloaded, c.reloads);
    ASSERT_EQ(account->links.size(), c.links);
    // Only the deleted account gets here. After the first answer it stands at flag 0, one callback
    // and no reload; the forced link's success then brings the flag and the reload to 1.
    if (c.links == 2) {
      EXPECT_TRUE(account->links.back().force);
      account->links.back().answer(ScriptedAccount::Ok(true));
      runtime.RunFrames(2);
      EXPECT_EQ(Engine::PlayerPrefs::GetInt(LoginManager::GPSLoginKey, 0), 1);
      EXPECT_EQ(reloaded, 1);
    }
  }
  // The code itself never reaches the log.
  for (const auto& line : log.lines) EXPECT_EQ(line.message.find(Vendors::GamesSignIn::TestAuthCode), std::string::npos) << line.message;
}

// Covers both ways in with a provider that refuses: linking stays silent towards its caller, while
// start-up raises the failure event.
TEST_F(LoginManagerTest, AFailedAuthenticationLogsItAndRunsNothing) {
  Vendors::GamesSignIn::SetMode(Vendors::GamesSignIn::Mode::Fail);
  LoginManager::Instance().LinkGPS([this] { ++callbacks; });
  runtime.RunFrames(3);
  EXPECT_TRUE(log.Has("GPS Fail", Engine::LogType::Error));
  // Without authentication no code is asked for, so no link request may reach the account.
  EXPECT_TRUE(account->links.empty());
  EXPECT_EQ(callbacks, 0);

  // At start-up the failure is said too, so the sign-in step does not wait for a code.
  int32_t failed = 0, codes = 0;
  LoginManager::Instance().onGPSInitializeFailed.Add([&] { ++failed; });
  LoginManager::Instance().onGPSInitialize.Add([&](const std::string&) { ++codes; });
  LoginManager::Instance().InitializeLogin();
  runtime.RunFrames(3);
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(codes, 0);
  // The start-up failure is a plain log line, since play goes on without the games account; the
  // link failure above is logged as an error.
  EXPECT_TRUE(log.Has("GPGS Fail", Engine::LogType::Log));
}

// Logout needs no answer from the provider or the backend, so a few frames are enough to see all
// three effects once each.
TEST_F(LoginManagerTest, LogoutRaisesItsEventRunsTheCallbackAndReloads) {
  int32_t loggedOut = 0;
  LoginManager::Instance().onGPSLogout.Add([&] { ++loggedOut; });
  LoginManager::Instance().Logout([this] { ++callbacks; });
  runtime.RunFrames(2);
  EXPECT_EQ(loggedOut, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(reloaded, 1);
}

}  // namespace
