/*
 * Checks the interval arithmetic and time stamp narrowing on CurrencyData itself, then the life,
 * refill and coin rules through PlayerData. The PlayerData tests place due times relative to kNow
 * and move the clock with Advance, so each expected time stamp can be worked out by hand.
 */
#include "session/player/CurrencyData.h"

#include <gtest/gtest.h>

#include "platform/playfab/ClientModels.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/PlayerDataTestSupport.h"

namespace {

using CurrencyTest = PlayerDataTest;

// Rate 7 is the case that shows the order of operations: 205 whole minutes make 12300 seconds,
// while 86400 / 7 would give 12342. Rate 0 must return before the division.
TEST(CurrencyData, RechargeIntervalIsAWholeDivision) {
  struct Case {
    int32_t rate;
    int32_t seconds;
  };
  for (const Case& c : {Case{48, 1800}, Case{7, 12300}, Case{1, 86400}, Case{0, 0}})
    EXPECT_EQ(CurrencyData::RechargeInterval(c.rate), c.seconds) << c.rate;
}

// The zero date of a new offline account and any time past 2038 must not wrap: they read as due.
TEST(CurrencyData, TimeStampOutside32BitsReadsAsDue) {
  const CurrencyData zeroDate("HE", 3, 48, 5, System::DateTime());
  EXPECT_EQ(zeroDate.RechargeTimestamp, 0);
  EXPECT_LT(zeroDate.GetSecondsRemainingToNextCharge(), 0);
  // One past the largest int32_t, and on the next line one below the smallest; both must give 0,
  // not a wrapped or pinned value.
  EXPECT_EQ(CurrencyData::ToRechargeTimestamp(int64_t{1} << 31), 0);
  EXPECT_EQ(CurrencyData::ToRechargeTimestamp(-(int64_t{1} << 31) - 1), 0);
  EXPECT_EQ(CurrencyData::ToRechargeTimestamp(1'700'000'000), 1'700'000'000);

  // Only the maximum is set, so the record's default date has to come out as time stamp 0.
  PlayFab::ClientModels::VirtualCurrencyRechargeTime record;
  record.RechargeMax = 5;
  const CurrencyData fromRecord("HE", 2, 48, &record);
  EXPECT_EQ(fromRecord.RechargeMax, 5);
  EXPECT_EQ(fromRecord.RechargeTimestamp, 0);
  const CurrencyData noRecord("HE", 2, 48, nullptr);
  EXPECT_EQ(noRecord.RechargeMax, 0);

  // The backend form carries the rate and the time stamp back.
  const CurrencyData lives("HE", 2, 48, 5, int64_t{1'700'000'000});
  const auto back = lives.VirtualCurrencyRechargeTime();
  EXPECT_EQ(back.SecondsToRecharge, 48);
  EXPECT_EQ(back.RechargeMax, 5);
  EXPECT_EQ(back.RechargeTime, System::DateTime::FromUnixSeconds(1'700'000'000));
}

TEST_F(CurrencyTest, MissedLivesComeBackOnePerTimerCall) {
  PlayerData player;
  // With 1800 seconds per life, the first call moves the due time to T + 1800, 400 seconds ago, so
  // the second call adds a life too. That leaves T + 3600, which is 1400 seconds ahead.
  const int64_t T = kNow - 2200;
  player.SetCurrencyData("HE", 3, 48, 5, T);
  player.UpdateLivesTimer();
  EXPECT_EQ(player.Lives(), 4);
  EXPECT_EQ(player.NextLivesRechargeTimestamp(), T + 1800);
  player.UpdateLivesTimer();
  EXPECT_EQ(player.Lives(), 5);
  EXPECT_EQ(player.NextLivesRechargeTimestamp(), T + 3600);
  // This call adds nothing because the next life is not due. After the advance it is due, but five
  // of five lives are held, so neither the count nor the due time moves.
  player.UpdateLivesTimer();
  Advance(10000);
  player.UpdateLivesTimer();
  EXPECT_EQ(player.Lives(), 5);
  EXPECT_EQ(player.NextLivesRechargeTimestamp(), T + 3600);
  EXPECT_TRUE(player.isAtMaxLives());
}

TEST_F(CurrencyTest, TakingALifeStartsTheClockOnlyWhenItHasRunOut) {
  PlayerData player;
  // The due time is 100 seconds past, so taking a life restarts it at kNow + 1800.
  player.SetCurrencyData("HE", 5, 48, 5, kNow - 100);
  EXPECT_TRUE(player.CreditALife());
  EXPECT_EQ(player.Lives(), 4);
  EXPECT_EQ(player.NextLivesRechargeTimestamp(), kNow + 1800);
  EXPECT_TRUE(player.isUsingALife());
  // The due time now lies ahead, so the second life leaves it alone and 1800 - 300 = 1500 seconds
  // remain.
  Advance(300);
  EXPECT_TRUE(player.CreditALife());
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.NextLivesRechargeTimestamp(), kNow + 1800);
  EXPECT_EQ(player.SecondsToNextLifeRecharge(), 1500);

  // A win gives the life back without touching the clock.
  player.DebitALife();
  EXPECT_EQ(player.Lives(), 4);
  EXPECT_FALSE(player.isUsingALife());
  EXPECT_EQ(player.NextLivesRechargeTimestamp(), kNow + 1800);
}

// At either limit the count stays: none is taken at 0 and none is added at 5. The failed take also
// leaves the due time alone, yet still marks the match as started.
TEST_F(CurrencyTest, NoLifeToTakeAndFullLivesToGiveBack) {
  PlayerData player;
  player.SetCurrencyData("HE", 0, 48, 5, kNow + 50);
  EXPECT_FALSE(player.CreditALife());
  EXPECT_TRUE(player.matchStarted);
  EXPECT_FALSE(player.isUsingALife());
  EXPECT_EQ(player.Lives(), 0);
  EXPECT_EQ(player.NextLivesRechargeTimestamp(), kNow + 50);

  player.SetCurrencyData("HE", 5, 48, 5, kNow);
  player.DebitALife();
  EXPECT_EQ(player.Lives(), 5);
}

TEST_F(CurrencyTest, GivingALifeBackHidesTheOutOfLivesTimer) {
  FakeScaleformUI* facade = StartHubWithFacade();
  ASSERT_NE(facade, nullptr);
  PlayerData& player = *GameData::Instance()->playerData;
  player.SetCurrencyData("HE", 4, 48, 5, kNow);
  player.DebitALife();
  EXPECT_FALSE(facade->Called("HidePopup"));
  // Back to four lives, so the second call gives back a life from the same state and differs only
  // in the popup being active.
  player.SetCurrencyData("HE", 4, 48, 5, kNow);
  facade->activePopups.insert(static_cast<int32_t>(IScaleformUI::Popup::OutOfLivesTimer));
  player.DebitALife();
  EXPECT_EQ(player.Lives(), 5);
  EXPECT_TRUE(facade->Called("HidePopup"));
}

// Rate 0 makes three of five lives count as full, although numLivesToMax still reports the gap of
// 2.
TEST_F(CurrencyTest, WithoutRechargeLivesArePlainAndFull) {
  PlayerData player;
  player.SetCurrencyData("HE", 3, 0, 5, kNow + 500);
  EXPECT_TRUE(player.isAtMaxLives());
  EXPECT_EQ(player.SecondsToNextLifeRecharge(), 0);
  player.UpdateLivesTimer();
  EXPECT_EQ(player.Lives(), 3);
  EXPECT_EQ(player.numLivesToMax(), 2);
}

// AddCurrency and SubtractCurrency carry the displayed coins along, while balances loaded from
// results change only the total.
TEST_F(CurrencyTest, OnlyCoinChangesOfThePlayerMoveTheDisplayedCoins) {
  PlayerData player;
  player.SetCurrencyData("CO", 100, 0, 0, 0);
  EXPECT_EQ(player.DisplayCoins(), 100);
  std::vector<int32_t> shown;
  auto subscription = player.DisplayCoinsProperty.Subscribe([&](int32_t v) { shown.push_back(v); });
  player.AddCurrency("CO", 50);
  EXPECT_EQ(player.TotalCoins(), 150);
  EXPECT_EQ(player.DisplayCoins(), 150);
  EXPECT_TRUE(Logged("[Trace] DisplayCoins : 150"));

  PlayFab::ClientModels::ModifyUserVirtualCurrencyResult result;
  result.VirtualCurrency = "CO";
  result.Balance = 400;
  result.BalanceChange = 250;
  // LoadBalance takes Balance as the new total, 400; LoadBalanceChanges below adds BalanceChange,
  // 400 + 250 = 650.
  player.LoadBalance(result);
  EXPECT_EQ(player.TotalCoins(), 400);
  EXPECT_EQ(player.DisplayCoins(), 150);
  player.LoadBalanceChanges({{"a", result}});
  EXPECT_EQ(player.TotalCoins(), 650);
  EXPECT_EQ(player.DisplayCoins(), 150);
  // The total may go below zero, 650 - 700 = -50, and the displayed coins jump from 150 straight
  // to it.
  player.SubtractCurrency("CO", 700);
  EXPECT_EQ(player.TotalCoins(), -50);
  EXPECT_EQ(player.DisplayCoins(), -50);
  player.AddStars("ST", 3);
  EXPECT_EQ(player.GetCurrencyValue("ST"), 3);
  // The first entry is the value held when the subscription was made; the two loads add none.
  EXPECT_EQ(shown, (std::vector<int32_t>{100, 150, -50}));

  // A currency the record lacks reads 0 and changes nothing.
  player.AddCurrency("XX", 5);
  EXPECT_EQ(player.GetCurrencyValue("XX"), 0);
  subscription.Dispose();
}

TEST_F(CurrencyTest, RefillFillsToTheMaximumAndRestartsTheClockNow) {
  PlayerData player;
  // The pending due time, 900 seconds ahead, must give way to the moment of the refill.
  player.SetCurrencyData("HE", 1, 48, 5, kNow + 900);
  player.RefillLives();
  EXPECT_EQ(player.Lives(), 5);
  EXPECT_EQ(player.NextLivesRechargeTimestamp(), kNow);
}

}  // namespace
