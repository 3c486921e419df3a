// The coins coupon's windows on the backend's clock: the tile's first show, the claim, the ends
// and the purchase that uses the coupon up, each saved with the game's coupon flag; the reward
// popup that asks the account for a purchase's coins again.
#include "store/CoinsCoupon.h"

#include <gtest/gtest.h>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/system/RecordJson.h"
#include "session/hub/GameManager.h"
#include "store/CoinCouponScreens.h"
#include "session/player/Bundle.h"
#include "store/StoreOfferTemplates.h"
#include "records/store/CoinsCouponData.h"
#include "store/testing/StorePopupFixture.h"
#include "store/testing/StoreTestFixture.h"

namespace {

// Runs the coupon functions on the test player's own record, so that each change goes through the
// save and can be read back from what was written.
class Coupon : public StoreTesting::StoreTest {
 protected:
  Coupon() {
    // No table is passed, so the expected times and days below are those of the default constants.
    Load({});
    hub->StoreManager = std::make_shared<StoreManager>();
    app = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    hub->levelInfo->selectedLevelIndex = 4;  // level 5
  }
  // Returns a reference, since Save recognises the player's record by its address.
  CoinsCouponData& record() { return player().GetCoinsCoupon(); }
  int64_t Secs(double minutesAfterStart) { return TimestampHelper::GetTimestamp(Start.AddMinutes(minutesAfterStart)); }
  // Parses the last written record; a test must have caused a save before it calls this.
  CoinsCouponData Saved() { return System::FromJsonText<CoinsCouponData>(*Written("CoinsCoupon")); }
  size_t ShowEvents() const {
    size_t n = 0;
    for (const auto& [name, properties] : events)
      if (name == "CoinCoupon_Show") ++n;
    return n;
  }
  GameManager* app = nullptr;
};

TEST_F(Coupon, TheTileShowsADayAfterAPurchaseWithAnHourToClaimOnce) {
  // One day since the purchase meets a next day of 1, so the tile is due.
  hub->StoreManager->LastIAPPurchaseDate = Start.AddDays(-1);
  record().CoinCouponNextDay = 1;
  ASSERT_TRUE(CoinsCoupon::IsTileDue(record()));
  // Index 3 is level 4, one short of the unlock level, and that alone turns the tile off.
  hub->levelInfo->selectedLevelIndex = 3;
  EXPECT_FALSE(CoinsCoupon::IsTileDue(record()));
  hub->levelInfo->selectedLevelIndex = 4;

  auto* tile = Engine::GameObject::Create("Tile")->AddComponent<CoinCouponView>();
  // One frame lets the tile wake and open its window.
  runtime.RunFrames(1);
  EXPECT_TRUE(record().CoinCouponShow);
  // The default show time is one hour, 60 minutes after the start.
  EXPECT_EQ(record().CoinCouponShowDate, Secs(60));
  EXPECT_EQ(Saved().CoinCouponShowDate, Secs(60));
  EXPECT_EQ(ShowEvents(), 1u);
  EXPECT_EQ(events.back().second.at("levelid"), "5");
  EXPECT_TRUE(tile->gameObject()->activeSelf());

  // Opening the store again keeps the window's end.
  SetNowMinutes(20);
  // The second tile finds the show date set, so it neither moves the end to minute 80 nor logs
  // another show event.
  Engine::GameObject::Create("Tile")->AddComponent<CoinCouponView>();
  runtime.RunFrames(1);
  EXPECT_EQ(record().CoinCouponShowDate, Secs(60));
  EXPECT_EQ(ShowEvents(), 1u);
}

TEST_F(Coupon, ClaimingTurnsItOnAndAPurchaseUsesItUp) {
  record().CoinCouponShow = true;
  record().CoinCouponShowDate = Secs(60);
  CoinsCoupon::OnClaim(record());
  EXPECT_FALSE(record().CoinCouponShow);
  EXPECT_TRUE(app->CoinCoupon);
  // The active time runs from the claim, not from the end of the claim window: 24 hours, or 1440
  // minutes, after the start.
  EXPECT_EQ(Saved().CoinsCouponEndDate, Secs(24 * 60));
  EXPECT_TRUE(Saved().CoinCouponEnable);

  CoinsCoupon::OnPurchaseSuccess(record());
  const CoinsCouponData saved = Saved();
  EXPECT_FALSE(app->CoinCoupon);
  EXPECT_FALSE(saved.CoinCouponEnable);
  EXPECT_EQ(saved.CoinsCouponEndDate, 0);
  EXPECT_EQ(saved.CoinCouponShowDate, 0);
  // After a purchase the next day is CoinCouponDays itself, here 1, with no elapsed days added.
  EXPECT_EQ(saved.CoinCouponNextDay, 1);
}

// Each case lets a claim window lapse three days after a purchase and compares the saved next day.
TEST_F(Coupon, ALapsedWindowSetsTheNextDayFromTheDaysSincePurchase) {
  struct Case {
    const char* name;
    bool enabledForAll;
    bool spender;
    int32_t nextDay;
  };
  // Three days plus the default 1 make 4. The enable-for-all setting gives its fixed 2 to a
  // non-spender, while a spender still gets 4.
  for (const Case& c : {Case{"days since purchase + 1", false, false, 4}, Case{"every non-spender", true, false, 2},
                        Case{"a spender though enabled for all", true, true, 4}}) {
    SCOPED_TRACE(c.name);
    Load({{"TitleConstants", std::string(R"({"CoinCouponEnableForAll": )") + (c.enabledForAll ? "true" : "false") +
                                  R"(, "CoinCouponEnableForAllDays": 2})"}});
    app->IsSpender = c.spender;
    hub->StoreManager->LastIAPPurchaseDate = Start.AddDays(-3);
    // Assigning a fresh value clears what the previous case left but keeps the object's address,
    // so the save path still applies.
    record() = {};
    record().CoinCouponShow = true;
    // One minute in the past, so the check must end the window.
    record().CoinCouponShowDate = Secs(-1);
    EXPECT_FALSE(CoinsCoupon::CheckShowtime(record()));
    EXPECT_EQ(Saved().CoinCouponNextDay, c.nextDay);
    EXPECT_FALSE(record().CoinCouponShow);
  }
  // Still running: nothing changes.
  record().CoinCouponShow = true;
  record().CoinCouponShowDate = Secs(5);
  EXPECT_TRUE(CoinsCoupon::CheckShowtime(record()));
  EXPECT_TRUE(record().CoinCouponShow);
}

// The claim window is not showing and an end date is set, which leads the check to the active
// coupon.
TEST_F(Coupon, TheStartUpCheckEndsAnActiveCouponPastItsEnd) {
  hub->levelInfo->selectedLevelIndex = 5;  // above the unlock level
  record().CoinCouponEnable = true;
  // Ended a minute ago. Ending it must clear both the saved date and the game's flag, which is
  // turned on below to make the change visible.
  record().CoinsCouponEndDate = Secs(-1);
  app->CoinCoupon = true;
  CoinsCoupon::CheckCoinsCouponhint();
  EXPECT_FALSE(app->CoinCoupon);
  EXPECT_EQ(Saved().CoinsCouponEndDate, 0);
}

// Starts with a claimed coupon that has 20 hours left and an account whose reply grants 1000
// coins.
class CouponReward : public StoreTesting::StorePopupTest {
 protected:
  CouponReward() {
    // The popup is opened by its template name below, so the templates are registered first.
    StoreOfferTemplates::Register(*manager->popupPrefabGroup);
    CoinsCouponData& coupon = player().GetCoinsCoupon();
    coupon.CoinCouponEnable = true;
    coupon.CoinsCouponEndDate = TimestampHelper::GetTimestamp(Start.AddHours(20));
    app->CoinCoupon = true;
    PlayFab::ClientModels::ModifyUserVirtualCurrencyResult paid;
    paid.VirtualCurrency = "CO";
    paid.BalanceChange = 1000;
    // The prepared reply carries a currency change; without one the popup would count the grant as
    // zero coins.
    account->grantRewardReply.Result.emplace();
    account->grantRewardReply.Result->AddCurrency = paid;
  }
};

// A purchase with coins has them granted once more by the account and uses the coupon up; one
// without coins asks for nothing and keeps the coupon.
TEST_F(CouponReward, OnlyAPurchaseWithCoinsIsGrantedAgainAndUsesTheCouponUp) {
  // The case with coins runs first and uses the coupon up, so it turns the coupon on again for the
  // case that must keep it.
  for (const uint32_t coins : {1000u, 0u}) {
    SCOPED_TRACE(std::to_string(coins) + " coins bought");
    // Grants recorded for the previous case would otherwise hide whether this one asked for any.
    account->rewardGrants.clear();
    // With 0 coins the new bundle keeps its currencies unset, which the popup treats as a purchase
    // without coins.
    app->lastPurchaseBundle = std::make_shared<Bundle>();
    if (coins > 0) app->lastPurchaseBundle->VirtualCurrencies = std::map<std::string, uint32_t>{{"CO", coins}};
    ShowAs<CoinsCouponRewardPopup>("CoinsCouponRewardPopup");
    // Time and frames pass so that the reply, the closing and the fly-in are done before the
    // checks.
    runtime.AdvanceTime(3.0);
    runtime.RunFrames(10);
    EXPECT_FALSE(IsOpen("CoinsCouponRewardPopup"));
    if (coins > 0) {
      // Exactly one request with the coupon's reward id: closing the popup must not ask again.
      EXPECT_EQ(account->rewardGrants, std::vector<std::string>{CoinsCouponRewardPopup::RewardId});
      EXPECT_EQ(Top<CoinsCouponRewardPopup>(), nullptr);
      // Both the game's flag and the player's record must show the coupon as used.
      EXPECT_FALSE(app->CoinCoupon);
      EXPECT_FALSE(player().GetCoinsCoupon().CoinCouponEnable);
      // Used up; claimed again for the next case.
      player().GetCoinsCoupon().CoinCouponEnable = true;
      app->CoinCoupon = true;
    } else {
      // The popup still closes by itself, but no grant was requested and the coupon stays on for a
      // later purchase.
      EXPECT_TRUE(account->rewardGrants.empty());
      EXPECT_TRUE(app->CoinCoupon);
      EXPECT_TRUE(player().GetCoinsCoupon().CoinCouponEnable);
    }
  }
}

}  // namespace
