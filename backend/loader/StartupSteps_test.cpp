// The start-up steps run by the sequencer: kid-safe mode keeps the account offline and skips the
// social, crash-reporting, advert, sign-in and leaderboard parts; the tuning text assets load one
// after another; the content step finds everything cached.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "backend/AccountServiceRegistration.h"
#include "backend/loader/AccountSteps.h"
#include "backend/loader/ContentSteps.h"
#include "backend/loader/RemoteContentLoader.h"
#include "backend/loader/ServiceSteps.h"
#include "backend/loader/SystemLoader.h"
#include "backend/loader/TQVEventSystemLoader.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/rx/MessageBroker.h"
#include "platform/vendors/CrashReporter.h"
#include "session/account/AccountService.h"
#include "session/ports/testing/FakeAdverts.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "session/ports/testing/FakeNotifications.h"
#include "session/ports/testing/FakeLiveEvents.h"
#include "session/ports/testing/FakeSocial.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/ContentListRegistration.h"

namespace {

using Harrowind::TQV::TuningData;
using Harrowind::TQV::Loader::RemoteContentLoader;
using Harrowind::TQV::Loader::RemoteContentTuningLoader;

// Reads the whole crash-report log as one string, so tests can compare the positions of two lines;
// a file that cannot be opened gives an empty string.
std::string CrashLog() {
  std::ifstream in(Vendors::CrashReporter::FilePath());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a fresh runtime and log capture, and builds its sequencer through Add.
class StartupStepsTest : public ::testing::Test {
 protected:
  StartupStepsTest() {
    TQV::PlayFabService::RegisterAccountServices();
  }
  // Ports, hooks and the account service outlive a test, so they are reset here, which also
  // happens when an ASSERT ends the test early.
  ~StartupStepsTest() override {
    Ports::BindNullObjects();
    TuningData::SetHooks({});
    AccountService::SetHooks({});
    AccountService::Destroy();
  }

  // Appends a step to the sequencer, creating the sequencer on the first call, so steps run in the
  // order of the Add calls. Steps are children of the loader's object and are destroyed with it.
  // Setting loader to nullptr makes the next call build a new sequencer.
  template <typename Step>
  Step* Add(const std::string& name) {
    if (!loader) loader = Engine::GameObject::Create("Startup")->AddComponent<SystemLoader>();
    auto* step = Engine::GameObject::Create(name, loader->transform())->AddComponent<Step>();
    loader->Loaders.push_back(step);
    return step;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  SystemLoader* loader = nullptr;
};

// Each service the steps can reach, counting the calls; every one answers at once.
struct ServiceCalls {
  std::shared_ptr<Ports::Testing::FakeAdverts> adverts = std::make_shared<Ports::Testing::FakeAdverts>();
  // Refers to the fake's own counter, so it must stay below adverts: members are initialised in
  // declaration order. The same holds for each ScopedPort and the fake it binds.
  int32_t& ads = adverts->initialised;
  Ports::Testing::BoundFakeAnalytics analytics;
  std::shared_ptr<Ports::Testing::FakeSocial> social = SignedIn();
  Ports::Testing::ScopedPort<ISocial> socialPort{social};
  std::shared_ptr<Ports::Testing::FakeLiveEvents> events = AllEnabled();
  Ports::Testing::ScopedPort<ILiveEvents> eventsPort{events};

  // With this answer the Firebase step passes its dependency check instead of completing at once
  // as if there were no service.
  ServiceCalls() { analytics->firebaseAnswer = {true, "Available"}; }
  static std::shared_ptr<Ports::Testing::FakeSocial> SignedIn() {
    auto fake = std::make_shared<Ports::Testing::FakeSocial>();
    fake->gpgsLoggedIn = true;
    return fake;
  }
  static std::shared_ptr<Ports::Testing::FakeLiveEvents> AllEnabled() {
    auto fake = std::make_shared<Ports::Testing::FakeLiveEvents>();
    fake->eventsEnabled = true;
    return fake;
  }
};

TEST_F(StartupStepsTest, KidSafeModeWithoutAnAccountLinkPlaysOfflineAndSkipsTheOnlineParts) {
  struct Case {
    int32_t kidsSafe;
    bool skipped;
  };
  // Both modes run the same list of steps, so the preference alone accounts for the difference:
  // {1, true} expects 0 calls to each service, {0, false} expects 1.
  for (const Case c : {Case{1, true}, Case{0, false}}) {
    // Preferences persist between cases; clearing them keeps what the first run stored out of the
    // second.
    Engine::PlayerPrefs::DeleteAll();
    Engine::PlayerPrefs::SetInt("KidsSafeEnabled", c.kidsSafe);
    ServiceCalls calls;
    // ServiceCalls binds its other fakes itself, but the adverts fake is bound here.
    const Ports::Testing::ScopedPort<Ports::IAdverts> advertsPort(calls.adverts);
    TuningData::Instance().SetIsTitleDataLoaded(true);
    // Forces Add to build a new sequencer, since the previous case destroyed its own.
    loader = nullptr;
    Add<AccountServiceLoader>("AccountServiceLoader");
    Add<LoginLoader>("LoginLoader");
    Add<FacebookLoader>("FacebookLoader");
    Add<FirebaseLoader>("FirebaseLoader");
    Add<AdsLoader>("AdsLoader");
    auto* events = Add<TQVEventSystemLoader>("TQVEventSystemLoader");
    // The flag still stands from the last case until this run starts.
    ASSERT_TRUE(runtime.RunUntil([&] { return events->IsCompleted() && SystemLoader::IsCompleted(); }, 20))
        << "kid-safe " << c.kidsSafe << ", at " << (loader->current() ? loader->current()->IdString() : "none");
    EXPECT_TRUE(events->IsCompleted());
    // Offline in both cases: with kid-safe mode off it is the lack of a configured title that
    // keeps the account offline, as in the empty-title row of
    // AConfiguredTitleGoesOnlineUnlessKidSafeModeKeepsItOffline.
    EXPECT_EQ(AccountService::Instance().ServiceType, AccountService::AccountServiceType::Offline);
    const int32_t expected = c.skipped ? 0 : 1;
    EXPECT_EQ(calls.analytics->firebaseChecks, expected);
    EXPECT_EQ(calls.social->facebookInits, expected) << "kid-safe " << c.kidsSafe;
    EXPECT_EQ(calls.ads, expected);
    EXPECT_EQ(calls.social->signIns, expected);
    // Only whether there were requests is compared, so the step may make more than one.
    EXPECT_EQ(calls.social->leaderboardRequests > 0, !c.skipped);
    Engine::Object::Destroy(loader->gameObject());
    // Runs a frame after Destroy so the old sequencer and its steps are gone before the next case.
    runtime.RunFrames(1);
  }
}

// Push messages start only once the crash-reporting service says it is available; a run without
// that service ends the step at once, and one that is unavailable logs why.
TEST_F(StartupStepsTest, TheFirebaseStepStartsPushMessagesOnlyWhenTheServiceIsAvailable) {
  // An answer of nullopt stands for a run without the service. pushStarts is the expected count
  // for each push call: listeners, topic and permission.
  struct Case {
    std::optional<std::pair<bool, std::string>> answer;
    int pushStarts;
    bool failureLogged;
  };
  const Case cases[] = {{std::nullopt, 0, false},
                        {std::pair<bool, std::string>{true, "Available"}, 1, false},
                        {std::pair<bool, std::string>{false, "UnavailableOther"}, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer ? c.answer->second : "no service");
    Engine::PlayerPrefs::DeleteAll();
    Ports::Testing::BoundFakeAnalytics analytics;
    analytics->firebaseAnswer = c.answer;
    Ports::Testing::BoundFakeNotifications notifications;
    // The capture is shared by all three cases; without this, the "SubscribeAsync completed" line
    // of the second would still be found in the third.
    log.lines.clear();
    loader = nullptr;
    auto* step = Add<FirebaseLoader>("FirebaseLoader");
    ASSERT_TRUE(runtime.RunUntil([&] { return step->IsCompleted(); }, 10));
    EXPECT_EQ(notifications->firebaseReady, c.pushStarts);
    // The count constructor gives an empty list for 0 and {"Test"} for 1, "Test" being the step's
    // default topic.
    EXPECT_EQ(notifications->topics, std::vector<std::string>(c.pushStarts, "Test"));
    EXPECT_EQ(notifications->permissionRequests, c.pushStarts);
    // TaskReport writes this line only for a task that was neither cancelled nor given errors.
    EXPECT_EQ(log.Has("SubscribeAsync completed", Engine::LogType::Log), c.pushStarts == 1);
    EXPECT_EQ(log.Has("Could not resolve all Firebase dependencies: UnavailableOther", Engine::LogType::Error),
              c.failureLogged);
    Engine::Object::Destroy(loader->gameObject());
    runtime.RunFrames(1);
  }
}

TEST_F(StartupStepsTest, TheEventsStepFailsWhenTheEventsCannotStart) {
  auto liveEvents = std::make_shared<Ports::Testing::FakeLiveEvents>();
  liveEvents->initializeError = "no event manager";
  Ports::Testing::ScopedPort<ILiveEvents> bound(liveEvents);
  // A reference, so the check after the run reads the fake's final value and not the one from
  // before it.
  const bool& loaded = liveEvents->loaded;
  TuningData::Instance().SetIsTitleDataLoaded(true);
  auto* events = Add<TQVEventSystemLoader>("TQVEventSystemLoader");
  // Waits for the failed state, as this step is not expected to complete; the sequencer then ends
  // its run.
  ASSERT_TRUE(runtime.RunUntil([&] { return events->IsFailed(); }, 20));
  EXPECT_FALSE(events->IsCompleted());
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(log.Has("[ TQVEventSystemLoader ] the events did not start: no event manager", Engine::LogType::Error));
}

TEST_F(StartupStepsTest, AConfiguredTitleGoesOnlineUnlessKidSafeModeKeepsItOffline) {
  using Type = AccountService::AccountServiceType;
  // The last two rows share a title and differ only in the kid-safe flag, which shows that the
  // flag overrides a configured title.
  struct Case {
    const char* title;
    int32_t kidSafe;
    Type expected;
  } cases[] = {{"", 0, Type::Offline}, {"A1B2C", 0, Type::PlayFab}, {"A1B2C", 1, Type::Offline}};
  for (const Case& c : cases) {
    AccountServiceLoader::commandLineTitleId = c.title;
    Engine::PlayerPrefs::SetInt("KidsSafeEnabled", c.kidSafe);
    auto* step = Add<AccountServiceLoader>("AccountServiceLoader");
    // Called directly: no frame runs in this test, so the sequencer that Add built never starts
    // the steps, and each must complete within this call.
    step->Initalize();
    EXPECT_EQ(AccountService::Instance().ServiceType, c.expected) << c.title << " kid-safe " << c.kidSafe;
    EXPECT_TRUE(step->IsCompleted());
  }
  // The title is a static member and would otherwise carry over into later tests.
  AccountServiceLoader::commandLineTitleId.clear();
  Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
  // The log covers all three cases, so going offline by choice must not warn either.
  EXPECT_EQ(log.Count(Engine::LogType::Warning), 0u);
}

TEST_F(StartupStepsTest, TheFourTextAssetsLoadOneAfterAnotherAndTheStepEndsAfterTheAvatars) {
  std::vector<std::string> asked;
  int32_t avatarsAnswered = -1;
  TuningData::Hooks hooks;
  // Records the address at the moment of asking and answers later from the main-thread queue. The
  // posted lambda copies address and answer, which belong to this call and are gone when it runs;
  // the test's own locals outlive the wait and are taken by reference.
  hooks.loadTextAsset = [&](const std::string& address, auto answer) {
    asked.push_back(address);
    // Answered a frame later, as a download would be.
    Engine::MainThread::Post([&, address, answer] {
      if (address == "TextFiles/AvatarsList") avatarsAnswered = Engine::Time::frameCount();
      answer(Harrowind::TQV::TuningResources::LoadText(address), "");
    });
  };
  // Must be in place before the first frame, when the sequencer can start the step and ask for
  // text.
  TuningData::SetHooks(std::move(hooks));
  Harrowind::TQV::RegisterLocalization(TuningData::Instance());
  Harrowind::TQV::RegisterContentLists(TuningData::Instance());
  auto* step = Add<RemoteContentTuningLoader>("RemoteContentTuningLoader");
  // On a timeout the message gives the number of assets asked for and the crash log, which show
  // where the chain stopped.
  ASSERT_TRUE(runtime.RunUntil([&] { return step->IsCompleted(); }, 60)) << asked.size() << "\n" << CrashLog();
  EXPECT_EQ(asked, (std::vector<std::string>{"TextFiles/Localizationdata", "TextFiles/Story", "TextFiles/FilterWords",
                                            "TextFiles/AvatarsList"}));
  EXPECT_GE(Engine::Time::frameCount(), avatarsAnswered);
  const std::string crash = CrashLog();
  // The log is written in order, so a smaller offset means an earlier line: Localization before
  // Story here, FilterWords before Avatars below.
  EXPECT_LT(crash.find("RemoteContentTuningLoader Localization Loaded"), crash.find("RemoteContentTuningLoader Story Loaded"));
  EXPECT_LT(crash.find("RemoteContentTuningLoader FilterWords Loaded"), crash.find("RemoteContentTuningLoader Avatars Loaded"));
}

TEST_F(StartupStepsTest, ContentAllCachedSucceedsOnTheFirstAttemptWithoutProgress) {
  int32_t progressMessages = 0;
  // Subscribed before the step exists, so no progress message can be missed.
  Rx::Disposable listen = Rx::MessageBroker::Default().Receive<RemoteContentLoader::RemoteContentUpdateProgress>().Subscribe(
      [&](const auto&) { ++progressMessages; });
  auto* step = Add<RemoteContentLoader>("RemoteContentLoader");
  ASSERT_TRUE(runtime.RunUntil([&] { return step->IsCompleted(); }, 30));
  // The handler refers to the local counter, so listening ends before the test does.
  listen.Dispose();
  // With nothing left to download there is no progress to publish.
  EXPECT_EQ(progressMessages, 0);
  const std::string crash = CrashLog();
  EXPECT_NE(crash.find("RemoteContent Size Remaining 0 (0 bytes)"), std::string::npos) << crash;
  // The number in brackets is the attempt, so (1) shows that no retry was needed.
  EXPECT_NE(crash.find("RemoteContent Download Success (1)"), std::string::npos) << crash;
  EXPECT_LT(crash.find("RemoteContent CacheDownloadSizes Start"), crash.find("RemoteContent CacheDownloadSizes Complete"));
}

}  // namespace
