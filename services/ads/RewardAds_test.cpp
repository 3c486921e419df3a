/*
 * Drives the advert registry against a scripted advert service, then checks two data types on
 * their own: the placement set and the mediator table. A registry test picks the service's mode,
 * calls Init or leaves it out, and asks for an advert; the listeners write what they receive into
 * a list that is compared afterwards. The mode in force at Init decides whether the first loads
 * fill, and the mode at the time of a request decides whether a forced load fills, so the order of
 * SetMode, Init and Show is part of each case.
 */
#include "services/ads/RewardAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/vendors/TestAdverts.h"
#include "services/ads/AppLovinWrapper.h"
#include "tuning/tables/AdMediatorInfo.h"

namespace {

using Harrowind::TQV::AdMediatorInfo;
using Harrowind::Utilities::Testing::TestLogCapture;
using Vendors::TestAdverts;

constexpr const char* kCaller = "Harrowind::TQV::OutofMovesPopup";

// The advert service is reached through static calls, so its state outlives a test. The fixture
// resets it on the way in and on the way out.
class RewardAdsTest : public ::testing::Test {
 protected:
  RewardAdsTest() { TestAdverts::Reset(); }
  // Runs even when an ASSERT ends the test body early, so a mode of None cannot reach the next
  // test.
  ~RewardAdsTest() override {
    TestAdverts::SetMode(TestAdverts::Mode::Normal);
    TestAdverts::Reset();
  }
  // Each outcome becomes one string, such as "fail:Harrowind::TQV::OutofMovesPopup:none". The
  // suffix reports on OutOfMoves whichever placement was asked for; that works because the reward
  // names share one unit.
  void Show(const std::string& placement, bool withFailure = true) {
    RewardAds::Get()->ShowAdPlacement(
        placement, kCaller, [this](const ArgBundle& r) { results.push_back("ok:" + r.GetString("WatchAt", "")); },
        withFailure ? RewardAds::Callback([this](const ArgBundle& r) {
          // What is ready when the failure listener runs: the forced load comes after it.
          results.push_back("fail:" + r.GetString("WatchAt", "") +
                            (RewardAds::Get()->IsAdPlacementAvailable(RewardAds::OutOfMoves) ? ":ready" : ":none"));
        })
                    : nullptr);
  }
  // Declared first, so the runtime is built before the log capture and the constructor body, and
  // is destroyed after them.
  Engine::HeadlessRuntime runtime;
  TestLogCapture log;
  std::vector<std::string> results;
};

TEST_F(RewardAdsTest, BeforeInitNothingIsAvailableAndNoLoadIsForced) {
  for (const char* name : {RewardAds::StoreAdWatch, RewardAds::OutOfLives, RewardAds::DefaultInterstitial, ""}) {
    EXPECT_FALSE(RewardAds::Get()->IsAdPlacementAvailable(name)) << name;
    EXPECT_FALSE(RewardAds::Get()->IsInterstitialAvailable(name)) << name;
  }
  Show(RewardAds::BonusLevelCoins);
  EXPECT_EQ(results, std::vector<std::string>{std::string("fail:") + kCaller + ":none"});
  EXPECT_EQ(TestAdverts::ShowMediationDebugger().size(), 1u);  // no unit was ever asked for
  EXPECT_EQ(RewardAds::Get()->adNetwork(), nullptr);
}

TEST_F(RewardAdsTest, KidSafeInitialisesNoAdvertService) {
  // Set before Init, because Init is where kid-safe mode keeps the mediator from being made.
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  RewardAds::Get()->Init();
  EXPECT_FALSE(TestAdverts::IsInitialized());
  Show(RewardAds::OutOfMoves);
  EXPECT_EQ(results, std::vector<std::string>{std::string("fail:") + kCaller + ":none"});
  EXPECT_EQ(TestAdverts::ShowMediationDebugger().size(), 1u);
  // The checks above are EXPECTs, so a failing one still lets the test reach this line and remove
  // the key.
  Engine::PlayerPrefs::DeleteKey("KidsSafeEnabled");
}

TEST_F(RewardAdsTest, InitRunsOnceAndLoadsBothUnits) {
  RewardAds* ads = RewardAds::Get();
  ads->Init();
  IRewardAds* network = ads->adNetwork();
  ASSERT_NE(network, nullptr);
  EXPECT_TRUE(log.Has("meditator AppLovinWrapper", Engine::LogType::Log));
  // The second call logs its opening line again, hence the count of 2 below, but must keep the
  // same mediator object.
  ads->Init();
  EXPECT_EQ(ads->adNetwork(), network);
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const auto& l) { return l.message == "Reward Ads initialize"; }),
            2);
  EXPECT_TRUE(ads->IsAdPlacementAvailable(RewardAds::PreLevelBoosterSeasonal));
  EXPECT_TRUE(ads->IsInterstitialAvailable(RewardAds::DefaultInterstitial));
}

TEST_F(RewardAdsTest, EveryNameResolvesToTheOneUnitOfItsType) {
  const RewardAds* ads = RewardAds::Get();
  const IRewardAds::AdPlacementComparer same;
  const auto outOfMoves = ads->GetPlacement(RewardAds::OutOfMoves, IRewardAds::PlacementType_Reward);
  EXPECT_EQ(outOfMoves.PlacementId, AppLovinWrapper::Android_rewardId());
  EXPECT_EQ(outOfMoves.PlacementType, "");
  // The type argument chooses the unit, not the name: an empty name, an unknown one and even the
  // interstitial's own name give the reward unit when a reward is asked for.
  for (const char* name : {"", "Nowhere", RewardAds::MiniGame, RewardAds::DefaultInterstitial})
    EXPECT_TRUE(same(ads->GetPlacement(name, IRewardAds::PlacementType_Reward), outOfMoves)) << name;
  const auto interstitial = ads->GetPlacement("", IRewardAds::PlacementType_Interstitial);
  EXPECT_EQ(interstitial.PlacementId, AppLovinWrapper::Android_intestitial());
  EXPECT_EQ(interstitial.PlacementType, "interstitial");
  // A type that is neither reward nor interstitial gives a placement with an empty id, not a
  // fallback unit.
  EXPECT_EQ(ads->GetPlacement(RewardAds::OutOfMoves, "video").PlacementId, "");
  // The ad units are settings.
  Engine::PlayerPrefs::SetString(AppLovinWrapper::RewardUnitSetting, "0123456789abcdef");
  // The new unit shows at once and without Init, so the setting is read at the call and not kept
  // from the lookups above.
  EXPECT_EQ(RewardAds::GetDefaultPlacement().PlacementId, "0123456789abcdef");
  Engine::PlayerPrefs::DeleteKey(AppLovinWrapper::RewardUnitSetting);
}

TEST_F(RewardAdsTest, NothingReadyLogsFailsThenForcesALoad) {
  TestAdverts::SetMode(TestAdverts::Mode::None);
  RewardAds::Get()->Init();
  // Changing the mode loads nothing by itself. The listener therefore still sees ":none", and only
  // the load forced after it makes the advert ready.
  TestAdverts::SetMode(TestAdverts::Mode::Normal);  // the next load fills
  Show(RewardAds::OutOfMoves);
  EXPECT_EQ(results, std::vector<std::string>{std::string("fail:") + kCaller + ":none"});
  EXPECT_TRUE(log.Has("OutOfMoves - id " + AppLovinWrapper::Android_rewardId() + " mediator AL video not available",
                      Engine::LogType::Error));
  EXPECT_TRUE(RewardAds::Get()->IsAdPlacementAvailable(RewardAds::OutOfMoves));

}

TEST_F(RewardAdsTest, WithoutAFailureListenerTheLoadIsForcedAllTheSame) {
  TestAdverts::SetMode(TestAdverts::Mode::None);
  RewardAds::Get()->Init();
  TestAdverts::SetMode(TestAdverts::Mode::Normal);
  Show(RewardAds::GetMoreBoosters, false);
  EXPECT_TRUE(results.empty());
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
  EXPECT_TRUE(RewardAds::Get()->IsAdPlacementAvailable(RewardAds::GetMoreBoosters));
}

TEST_F(RewardAdsTest, AnInterstitialNotReadyForcesNoLoad) {
  TestAdverts::SetMode(TestAdverts::Mode::None);
  RewardAds::Get()->Init();
  TestAdverts::SetMode(TestAdverts::Mode::Normal);
  bool failed = false;
  // The success listener may be null here, since this request takes the failure path.
  RewardAds::Get()->ShowInterstitial(RewardAds::DefaultInterstitial, kCaller, nullptr,
                                     [&](const ArgBundle& b) { failed = b.GetString("WatchAt", "") == kCaller; });
  EXPECT_TRUE(failed);
  EXPECT_TRUE(log.Has("DefaultInterstitial - id " + AppLovinWrapper::Android_intestitial() +
                          " mediator AL ad not available",
                      Engine::LogType::Error));
  // The service would fill a load by now, so staying unavailable proves that none was asked for,
  // unlike the rewarded case.
  EXPECT_FALSE(RewardAds::Get()->IsInterstitialAvailable(RewardAds::DefaultInterstitial));
}

TEST(AdPlacementSet, EqualPlacementsShareOneSlot) {
  IRewardAds::PlacementSet set;
  set.insert({"AL", "a", "reward"});
  set.insert({"AL", "a", "reward"});
  set.insert({"AL", "a", "interstitial"});
  set.insert({"XX", "a", "reward"});
  // The repeated AL/a/reward takes one slot, while a different type or mediator takes its own:
  // four inserts, three entries.
  EXPECT_EQ(set.size(), 3u);
}

TEST(AdMediatorInfoRecord, TypesAreSettledLoggedAndKept) {
  TestLogCapture log;
  struct Case {
    const char* json;
    const char* interstitialType;  // of DefaultInterstitial, or null when absent
    const char* placementType;     // of Placements["Shop"], or null
    bool hasDefault;
    bool invalidLogged;
  };
  // An empty type takes the default of its slot ("interstitial" or "reward"), but a missing type
  // is "reward" even under DefaultInterstitial. An unknown type such as "video" is kept as it
  // stands and logged as one error.
  const Case cases[] = {
      {R"({"DefaultInterstitial":{"Mediator":"AL","PlacementType":""}})", "interstitial", nullptr, false, false},
      {R"({"DefaultInterstitial":{"Mediator":"AL"}})", "reward", nullptr, false, false},
      {R"({"Default":{"PlacementType":""},"Placements":{"Shop":{"PlacementType":"video"}}})", nullptr, "video", true,
       true},
      {R"({"Placements":{"Shop":{"AndroidPlacementId":"x"}}})", nullptr, "reward", false, false},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the error count at the end of the loop belongs to that case alone.
    log.lines.clear();
    const auto record = AdMediatorInfo::Create(c.json);
    ASSERT_TRUE(record) << c.json;
    EXPECT_EQ(record->Default.has_value(), c.hasDefault) << c.json;
    if (c.hasDefault) {
      EXPECT_EQ(record->Default->PlacementType, "reward");
    }
    EXPECT_EQ(record->DefaultInterstitial.has_value(), c.interstitialType != nullptr) << c.json;
    if (c.interstitialType) {
      EXPECT_EQ(record->DefaultInterstitial->PlacementType, c.interstitialType) << c.json;
    }
    if (c.placementType) {
      EXPECT_EQ(record->Placements.at("Shop")->PlacementType, c.placementType) << c.json;
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), c.invalidLogged ? 1u : 0u) << c.json;
  }
  // The text "null" is valid JSON, yet it gives no record, just as malformed text does.
  for (const char* none : {"not json", "null"}) EXPECT_FALSE(AdMediatorInfo::Create(none)) << none;
}

}  // namespace
