/*
 * Drives the wrapper from initialisation to listener calls against the test advert client, with
 * time moved by hand. In mode None loads fail, and in mode Fail adverts load but their display
 * fails, so the two modes reach different handlers. Listeners record their names in calls, and
 * comparing the whole list also catches a listener that ran twice. Start has to come before a
 * show, since it installs the handlers and loads the adverts.
 */
#include "services/ads/AppLovinWrapper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/vendors/AnalyticsSink.h"
#include "platform/vendors/TestAdverts.h"
#include "services/ads/RewardAds.h"
#include "services/analytics/AmplitudeWrapper.h"
#include "services/analytics/CindralDataAnalytics.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "session/ports/testing/ScopedNullPorts.h"

namespace {

using Harrowind::Utilities::Testing::TestLogCapture;
using Vendors::TestAdverts;

constexpr const char* kCaller = "Harrowind::TQV::OutofMovesPopup";

class AppLovinWrapperTest : public ::testing::Test {
 protected:
  // Declared first, so it is set up before the runtime and the wrapper and destroyed after them.
  Ports::Testing::ScopedNullPorts ports;
  AppLovinWrapperTest() {
    TestAdverts::Reset();
    // The runtime member already exists here, as members are constructed before the constructor
    // body runs.
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
  }
  ~AppLovinWrapperTest() override {
    // The client's mode and the account service outlive the fixture, so both are cleaned up for
    // the next test.
    TestAdverts::SetMode(TestAdverts::Mode::Normal);
    TestAdverts::Reset();
    AccountService::Destroy();
  }
  void Start() { wrapper->Init(RewardAds::GetUniqueAdPlacementIds(RewardAds::MediatorApplovin)); }
  // Without a real "RewardFailed" listener the bundle still holds an empty one under that key, the
  // case in which the wrapper must fall back to "RewardFailure".
  ArgBundle Request(bool withRewardFailed, bool withFailure) {
    ArgBundle bundle;
    bundle.PutString("WatchAt", kCaller);
    bundle.PutListner("RewardSuccess", [this](const ArgBundle&) { calls.push_back("success"); });
    if (withFailure) bundle.PutListner("RewardFailure", [this](const ArgBundle&) { calls.push_back("failure"); });
    if (withRewardFailed)
      bundle.PutListner("RewardFailed", [this](const ArgBundle&) { calls.push_back("rewardFailed"); });
    else
      bundle.PutListner("RewardFailed", ArgBundle::Callback());
    return bundle;
  }
  void ShowRewarded(bool withRewardFailed = true, bool withFailure = true) {
    wrapper->ShowAdPlacement(reward, RewardAds::OutOfMoves, Request(withRewardFailed, withFailure));
  }

  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  GameManager* app = nullptr;
  std::shared_ptr<AppLovinWrapper> wrapper = std::make_shared<AppLovinWrapper>();
  const std::string reward = AppLovinWrapper::Android_rewardId();
  const std::string interstitial = AppLovinWrapper::Android_intestitial();
  std::vector<std::string> calls;
};

TEST_F(AppLovinWrapperTest, InterstitialLoadFailuresRetryAfterGrowingDelays) {
  TestAdverts::SetMode(TestAdverts::Mode::None);
  Start();
  // The first load fails inside Start, so one attempt is counted before time moves.
  EXPECT_EQ(wrapper->retryAttempt, 1);
  struct Step {
    double advance;
    int32_t attempt;
  };
  // The totals are 0.9, 1.1, 2.9 and 3.2 s. The first retry is due after 1 s and the second about
  // 2 s later, so each pair of steps looks just before and just after a retry.
  for (const Step step : {Step{0.9, 1}, Step{0.2, 2}, Step{1.8, 2}, Step{0.3, 3}}) {
    runtime.AdvanceTime(step.advance);
    EXPECT_EQ(wrapper->retryAttempt, step.attempt) << step.advance;
  }
  TestAdverts::SetMode(TestAdverts::Mode::Normal);
  // The third wait lasts 3 s from about the 3 s mark: at 5.7 s in total it is still running, and
  // by 6.2 s the load has succeeded.
  runtime.AdvanceTime(2.5);
  EXPECT_FALSE(TestAdverts::IsInterstitialReady(interstitial));
  runtime.AdvanceTime(0.5);
  EXPECT_TRUE(TestAdverts::IsInterstitialReady(interstitial));
  EXPECT_EQ(wrapper->retryAttempt, 0);
  // After a success the next failure waits one second again.
  TestAdverts::SetMode(TestAdverts::Mode::None);
  wrapper->LoadInterstitial();
  EXPECT_EQ(wrapper->retryAttempt, 1);
  TestAdverts::SetMode(TestAdverts::Mode::Normal);
  runtime.AdvanceTime(1.1);
  EXPECT_EQ(wrapper->retryAttempt, 0);
}

TEST_F(AppLovinWrapperTest, AnInterstitialSucceedsOnDisplayAndReloadsAfterAFailedOne) {
  Start();
  ASSERT_TRUE(wrapper->IsInterstitialAvailable(interstitial));
  // Sampled inside the success listener, which proves that success comes while the advert is on
  // screen and not after it closes.
  bool showingAtSuccess = false;
  ArgBundle bundle = Request(false, true);
  bundle.PutListner("RewardSuccess", [&](const ArgBundle&) { showingAtSuccess = TestAdverts::IsShowing(); }, true);
  wrapper->ShowInterstitial(interstitial, RewardAds::DefaultInterstitial, bundle);
  EXPECT_TRUE(showingAtSuccess);
  runtime.AdvanceTime(3.2);
  EXPECT_FALSE(TestAdverts::IsShowing());
  EXPECT_TRUE(TestAdverts::IsInterstitialReady(interstitial));  // reloaded once hidden

  TestAdverts::SetMode(TestAdverts::Mode::Fail);
  wrapper->ShowInterstitial(interstitial, RewardAds::DefaultInterstitial, Request(true, true));
  // Even with both failure listeners given, a failed interstitial calls none of them.
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(TestAdverts::IsInterstitialReady(interstitial));  // loaded again at once
}

TEST_F(AppLovinWrapperTest, ARewardedAdvertRewardsOnceAfterThreeSecondsAndLoadsTheNext) {
  Start();
  ShowRewarded();
  // 2.8 s is just short of the three seconds; the next step brings the total to 3.1 s.
  runtime.AdvanceTime(2.8);
  EXPECT_TRUE(calls.empty());
  runtime.AdvanceTime(0.3);
  EXPECT_EQ(calls, std::vector<std::string>{"success"});
  // A second report of the same showing grants nothing more.
  TestAdverts::Events().rewardedReceivedReward(reward, {"coins", 1}, {});
  EXPECT_EQ(calls, std::vector<std::string>{"success"});
  runtime.RunFrames(2);
  EXPECT_FALSE(TestAdverts::IsShowing());
  // Available again without a new request from the test, because the reward handler loaded the
  // next advert.
  EXPECT_TRUE(wrapper->IsAdPlacementAvailable(reward));
}

TEST_F(AppLovinWrapperTest, AnAdvertThatEndsWithoutItsRewardReportsItsFailure) {
  enum class End { DisplayFails, ClosedEarly, NoLongerReady };
  struct Case {
    End end;
    bool withRewardFailed;
    const char* expected;  // empty: nothing
  };
  // Each way of ending runs with and without a real "RewardFailed" listener, to check both the
  // preferred listener and the fallback.
  const Case cases[] = {{End::DisplayFails, true, "rewardFailed"}, {End::DisplayFails, false, "failure"},
                        {End::ClosedEarly, true, "rewardFailed"},  {End::ClosedEarly, false, "failure"},
                        {End::NoLongerReady, true, "rewardFailed"}, {End::NoLongerReady, false, "failure"}};
  Start();
  for (const Case& c : cases) {
    calls.clear();
    // A display failure in an earlier case changes both fields, so each case starts from known
    // values.
    app->adsRunning = false;
    app->currentAppState = GameManager::AppState::Idle;
    TestAdverts::SetMode(TestAdverts::Mode::Normal);
    // Loaded in Normal mode before the mode changes, because the case before may have used up the
    // advert.
    wrapper->ForceRequest(RewardAds::GetDefaultPlacement());
    if (c.end == End::DisplayFails) TestAdverts::SetMode(TestAdverts::Mode::Fail);
    if (c.end == End::NoLongerReady) {
      TestAdverts::SetMode(TestAdverts::Mode::Fail);
      // Shown past the wrapper, so the advert is spent while no request of the wrapper is pending.
      TestAdverts::ShowRewardedAd(reward);  // used up elsewhere
      TestAdverts::SetMode(TestAdverts::Mode::Normal);
      calls.clear();
      // The direct show also ran the wrapper's display-failed handler, which sets these fields;
      // undoing that leaves the checks below to measure ShowRewarded alone.
      app->adsRunning = false;
      app->currentAppState = GameManager::AppState::Idle;
    }
    ShowRewarded(c.withRewardFailed, true);
    if (c.end == End::ClosedEarly) {
      runtime.AdvanceTime(1.0);
      ASSERT_TRUE(TestAdverts::IsShowing());
      TestAdverts::CloseShowing();
      // Runs to 4 s in total, past the moment of the reward, so a late reward after the early
      // close would show up in calls.
      runtime.AdvanceTime(3.0);
    }
    EXPECT_EQ(calls, std::vector<std::string>{c.expected}) << static_cast<int>(c.end) << c.withRewardFailed;
    // Of the three endings only the failed display touches the application state.
    const bool displayFailed = c.end == End::DisplayFails;
    EXPECT_EQ(app->adsRunning, displayFailed);
    EXPECT_EQ(app->currentAppState == GameManager::AppState::Busy, displayFailed);
  }
}

TEST_F(AppLovinWrapperTest, RevenueGoesToTheHubAndTheInHouseClientUnderTheCallersName) {
  Engine::GameObject* analytics = Engine::GameObject::Create("Analytics");
  analytics->AddComponent<AmplitudeWrapper>();
  CindralDataAnalytics* inHouse = analytics->AddComponent<CindralDataAnalytics>();
  inHouse->OnPlayerDataLoaded(true);
  // Empties the queue, so that nothing queued during the setup remains in it.
  inHouse->clearQueue();
  Start();
  ShowRewarded();
  wrapper->ShowInterstitial(interstitial, RewardAds::DefaultInterstitial, Request(false, false));  // busy: nothing
  runtime.AdvanceTime(3.2);
  // The rewarded advert is over after 3.2 s, so this one is shown. Its revenue is reported during
  // the show call, and the output can be read without moving time.
  wrapper->ShowInterstitial(interstitial, RewardAds::DefaultInterstitial, Request(false, false));

  std::vector<std::string> units;
  std::ifstream in(Vendors::AnalyticsSink::FilePath());
  // The sink's file holds one JSON object per line; only the impressions are kept, in the order
  // they were written.
  for (std::string line; std::getline(in, line);) {
    const auto json = nlohmann::json::parse(line);
    if (json.value("name", "") == "ad_impression") units.push_back(line);
  }
  ASSERT_EQ(units.size(), 2u);
  EXPECT_NE(units[0].find(std::string("\"") + kCaller + "\""), std::string::npos) << units[0];
  // The test client names its network placement "test-" plus the unit id, and interstitial revenue
  // is reported under that name.
  EXPECT_NE(units[1].find("\"test-" + interstitial + "\""), std::string::npos) << units[1];
  // A queue without a value is read as an empty array, so the size check fails with a clear
  // message instead of the parser throwing.
  const auto queued = nlohmann::json::parse(inHouse->GetAllEventsInQueue().value_or("[]"));
  std::vector<std::string> placements;
  for (const auto& event : queued)
    if (event.value("event_name", "") == "ad_revenue") placements.push_back(event.dump());
  ASSERT_EQ(placements.size(), 2u);
  EXPECT_NE(placements[0].find(kCaller), std::string::npos);
}

}  // namespace
