/*
 * Plays adverts through the static RewardAds calls against the test advert client, on a headless
 * clock the test moves by hand. Both listeners append to one list, so comparing the whole list
 * checks which listener ran, how often, and that the caller's name came back under "WatchAt".
 */
#include "services/RewardAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/vendors/TestAdverts.h"

namespace {

using Vendors::TestAdverts;

class RewardAdsTest : public ::testing::Test {
 protected:
  // The mode is static state of the client, so it is put back for the tests that run later.
  ~RewardAdsTest() override { TestAdverts::SetMode(TestAdverts::Mode::Normal); }
  void Show(const std::string& placement) {
    RewardAds::ShowAdPlacement(
        placement, "Caller", [this](const ArgBundle& r) { results.push_back("ok:" + r.GetString("WatchAt", "")); },
        [this](const ArgBundle& r) { results.push_back("fail:" + r.GetString("WatchAt", "")); });
  }
  Engine::HeadlessRuntime runtime;
  std::vector<std::string> results;
};

TEST_F(RewardAdsTest, TestAdvertShowsForThreeSecondsThenRewards) {
  // The counter is static and may already hold showings from other tests, so only its growth is
  // checked.
  const int32_t before = RewardAds::ShownThisRun();
  ASSERT_TRUE(RewardAds::IsAdPlacementAvailable(RewardAds::PreLevelBooster));
  Show(RewardAds::PreLevelBooster);
  runtime.RunFrames(1);
  EXPECT_TRUE(TestAdverts::IsShowing());
  EXPECT_FALSE(RewardAds::IsAdPlacementAvailable(RewardAds::GetMoreBoosters));  // one at a time
  // 2.5 s falls short of the three seconds and 3.5 s lies past them.
  runtime.AdvanceTime(2.5);
  EXPECT_TRUE(results.empty());
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(results, std::vector<std::string>{"ok:Caller"});
  EXPECT_EQ(RewardAds::ShownThisRun(), before + 1);
  runtime.RunFrames(1);
  EXPECT_FALSE(TestAdverts::IsShowing());
}

TEST_F(RewardAdsTest, UnknownPlacementOrModeFailsAtOnce) {
  struct Case {
    TestAdverts::Mode mode;
    const char* placement;
    bool available;
  };
  // Fail mode still reports the placement as available; only the showing itself fails.
  for (const Case c : {Case{TestAdverts::Mode::Normal, "Nowhere", false}, Case{TestAdverts::Mode::None, "OutOfMoves", false},
                       Case{TestAdverts::Mode::Fail, "OutOfMoves", true}}) {
    TestAdverts::SetMode(c.mode);
    results.clear();
    EXPECT_EQ(RewardAds::IsAdPlacementAvailable(c.placement), c.available) << c.placement;
    Show(c.placement);
    EXPECT_EQ(results, std::vector<std::string>{"fail:Caller"}) << c.placement;
    EXPECT_FALSE(TestAdverts::IsShowing());
  }
}

}  // namespace
