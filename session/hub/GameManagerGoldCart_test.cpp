/*
 * These tests check the gold-cart record: its expiry and cool-down dates, the daily claim, the
 * delay after a purchase and the trip through saved player data. The fixture loads fixed
 * constants, starts a hub and creates the manager, then collects analytics events so that a test
 * can inspect them next to the recorded player-data writes. Expected times are computed from the
 * same server clock that the manager reads.
 */
#include <gtest/gtest.h>

#include "foundation/data/DateUtils.h"
#include "platform/engine/GameObject.h"
#include "session/hub/GameManager.h"
#include "session/player/testing/PlayerDataTestSupport.h"
#include "session/ports/testing/FakeAnalytics.h"

namespace {

// In seconds, the unit of the stored timestamps.
constexpr int64_t kDay = 86400;

class GoldCart : public PlayerDataTest {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  GoldCart() {
    // The expected values below rest on these constants: 7 days of offer, 3 days of cool-down and
    // 100 coins per claim.
    Harrowind::TQV::TuningData::Instance().Load(
        Harrowind::TQV::TitleDataMap{
            {"TitleConstants", R"({"GoldCartExpireDays": 7, "GoldCartCoolDownDays": 3, "GoldCartDailyReward": 100})"}},
        true);
    hub = StartHub();
    app = NewApp();
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& p) {
      events.push_back({name, p});
    };
  }
  // Static and separate from the constructor so that a test can create a second manager, as after
  // a restart.
  static GameManager* NewApp() { return Engine::GameObject::Create("GameManager")->AddComponent<GameManager>(); }
  int64_t Now() const { return DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime()); }

  GameData* hub = nullptr;
  GameManager* app = nullptr;
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
};

TEST_F(GoldCart, NeverShownHasNoExpiry) {
  // The key is present, so the 0 is really stored; it is the value, not a missing key, that leaves
  // both dates empty.
  app->ParseGoldCartProgress({{"GCFirstShownTimeStamp", "0"}});
  EXPECT_FALSE(app->GoldCartExpireDate);
  EXPECT_FALSE(app->GoldCartNextShownDate);
  EXPECT_FALSE(app->IsGoldCartFeatureExpired());
}

TEST_F(GoldCart, ExpiresAfterItsDaysAndShowsAgainAfterTheCoolDown) {
  // Each call parses a record with only the first-shown time, which is enough to recompute both
  // dates.
  const auto shownAt = [this](int64_t shown) {
    app->ParseGoldCartProgress({{"GCFirstShownTimeStamp", std::to_string(shown)}});
    return app->IsGoldCartFeatureExpired();
  };
  const int64_t shown = Now();
  EXPECT_FALSE(shownAt(shown));
  ASSERT_TRUE(app->GoldCartExpireDate && app->GoldCartNextShownDate);
  EXPECT_EQ(DateUtils::ToUnixTime(*app->GoldCartExpireDate), shown + 7 * kDay);
  EXPECT_EQ(DateUtils::ToUnixTime(*app->GoldCartNextShownDate), shown + 10 * kDay);
  // Ten seconds on either side of the limit keep a moving clock from tipping the result: the first
  // offer has about 10 seconds left, the second ended about 10 seconds ago.
  EXPECT_FALSE(shownAt(Now() - 7 * kDay + 10));
  EXPECT_TRUE(shownAt(Now() - 7 * kDay - 10));
}

TEST_F(GoldCart, ADailyClaimIsDueAfterAWholeDay) {
  app->UpdateGoldCartProgressData();
  EXPECT_EQ(app->noOfDaysSuccessfullyClaimed, 1);
  EXPECT_EQ(app->gcDailyRewardCollected, 100);
  EXPECT_EQ(app->gcDailyRewardClaimTimeStamp, Now());
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].first, "GoldCart_Daily_Reward");
  EXPECT_EQ(events[0].second.at("TotalRewardCollectedAmount"), "100");
  EXPECT_EQ(events[0].second.at("Type"), "GCPostPurchasePopup");
  // One claim must cause exactly one save, not one per changed field.
  EXPECT_EQ(WritesOf("GoldCartProgress").size(), 1u);

  EXPECT_FALSE(app->IsGoldCartDailyRewardAvailable());
  // This is 86,340 seconds, one minute short of a day, so the reward must still be held back; the
  // full 86,400 below is enough.
  app->gcDailyRewardClaimTimeStamp = Now() - (23 * 3600 + 59 * 60);
  EXPECT_FALSE(app->IsGoldCartDailyRewardAvailable());
  app->gcDailyRewardClaimTimeStamp = Now() - kDay;
  EXPECT_TRUE(app->IsGoldCartDailyRewardAvailable());
}

TEST_F(GoldCart, NextShowingAfterAPurchase) {
  // An arbitrary value that shows whether the call without a purchase date leaves the field alone.
  app->goldcartNextShowTimeStamp = 5;
  app->UpdateGoldCartNextDateAfterPurchase(std::nullopt);
  EXPECT_EQ(app->goldcartNextShowTimeStamp, 5);
  EXPECT_FALSE(app->GoldCartNextShownDate);
  EXPECT_TRUE(WritesOf("GoldCartProgress").empty());

  const auto bought = AccountService::Instance().GetCurrentServerTime();
  app->UpdateGoldCartNextDateAfterPurchase(bought);
  EXPECT_EQ(app->goldcartNextShowTimeStamp, Now() + 3 * kDay);
  EXPECT_EQ(WritesOf("GoldCartProgress").size(), 1u);
  // The tolerance of 0.0001 days is about 8.6 seconds, which allows for time passing between the
  // two clock readings.
  EXPECT_NEAR(app->NextGCPopupShownDays(), 3.0, 1e-4);
  app->goldcartNextShowTimeStamp = Now() - 10;
  EXPECT_EQ(app->NextGCPopupShownDays(), 0.0);
}

TEST_F(GoldCart, TheSavedRecordReadsBackAtTheNextLogin) {
  // All five values differ, so two keys swapped between saving and parsing would be noticed.
  app->noOfDaysSuccessfullyClaimed = 4;
  app->gcDailyRewardClaimTimeStamp = 1'700'000'123;
  app->gcDailyRewardCollected = 400;
  app->goldcartFirstShownTimeStamp = 1'699'000'000;
  app->goldcartNextShowTimeStamp = 1'701'000'000;
  app->SaveGoldCardProgressData();
  const auto writes = WritesOf("GoldCartProgress");
  ASSERT_EQ(writes.size(), 1u);
  const std::string saved = writes[0].data.at("GoldCartProgress");
  // The old manager has to go first, so that the load below reaches the new one; the test passes
  // no manager to the load.
  Engine::GameObject::DestroyImmediate(app->gameObject());

  GameManager* restarted = NewApp();
  PlayerData().Load(Payload({{"GoldCartProgress", saved}}));
  EXPECT_EQ(restarted->noOfDaysSuccessfullyClaimed, 4);
  EXPECT_EQ(restarted->gcDailyRewardClaimTimeStamp, 1'700'000'123);
  EXPECT_EQ(restarted->gcDailyRewardCollected, 400);
  EXPECT_EQ(restarted->goldcartFirstShownTimeStamp, 1'699'000'000);
  EXPECT_EQ(restarted->goldcartNextShowTimeStamp, 1'701'000'000);
  ASSERT_TRUE(restarted->GoldCartExpireDate);

  // A value that is not a whole number skips the record and the login goes on.
  PlayerData player;
  // The "9" could be read on its own, but "soon" cannot, and the day count must stay 4. The story
  // value beside it shows that later data is still loaded.
  player.Load(Payload({{"GoldCartProgress", R"({"NoOfDaysSuccessfullyClaimed": "9", "GCFirstShownTimeStamp": "soon"})"},
                       {"StoryProgress", R"({"s": "2"})"}}));
  EXPECT_EQ(restarted->noOfDaysSuccessfullyClaimed, 4);
  EXPECT_TRUE(Logged("Could not read GoldCartProgress"));
  EXPECT_EQ(player.GetStorylVariable("s"), "2");
}

}  // namespace
