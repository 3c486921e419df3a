/*
 * Checks the store records in memory and as JSON text. The sales test tracks views and purchases,
 * sends the record through its text form and then drops sales missing from the calendar; the other
 * two cover the exact text of the coupon and the coin pot, and the pot's life from activation to
 * purchase.
 */
#include <gtest/gtest.h>

#include "platform/system/RecordJson.h"
#include "records/store/CoinsCouponData.h"
#include "records/store/MagicPotPlayerData.h"
#include "records/store/UserSalesTracking.h"

namespace {

TEST(UserSalesTracking, TracksViewsAndPurchasesAndDropsEndedSales) {
  UserSalesTracking tracking;
  tracking.TrackFeatureSaleItemPurchase("spring", "coins.1");
  tracking.TrackFeatureSaleItemPurchase("spring", "coins.1");
  tracking.TrackFeatureSalePopupViewed("autumn", System::DateTime(2024, 5, 1, 0, 0, 0, System::DateTimeKind::Utc));
  // A negative index returns before the map is touched, so no empty "seq" entry appears.
  tracking.TrackOneTimeOfferPopupViewed("seq", -1, System::DateTime(), 4);
  EXPECT_TRUE(tracking.Offers.empty());
  tracking.TrackOneTimeOfferPopupViewed("seq", 2, System::DateTime(2024, 5, 2, System::DateTimeKind::Utc), std::nullopt);
  // Index 2 is the third offer, so 3 are counted. No session count was passed, so the next check
  // finds the initial -1.
  EXPECT_EQ(tracking.Offers.at("seq").OffersViewed, 3);
  EXPECT_EQ(tracking.Offers.at("seq").OfferSessionCount, -1);
  EXPECT_EQ(tracking.Sales.at("spring").iap.at("coins.1"), 2);

  const auto back = UserSalesTracking::Create(System::ToJsonText(tracking));
  EXPECT_EQ(back.Sales.at("autumn").popupTime, tracking.Sales.at("autumn").popupTime);
  EXPECT_EQ(back.Offers.at("seq").LastOfferTime, tracking.Offers.at("seq").LastOfferTime);

  // "autumn" is not in the list and goes, though it was viewed.
  tracking.ProcessExpiredSales({"spring"});
  EXPECT_EQ(tracking.Sales.size(), 1u);
  EXPECT_TRUE(tracking.Sales.contains("spring"));
}

TEST(StoreRecords, CouponAndCoinPotJson) {
  CoinsCouponData coupon;
  coupon.CoinCouponEnable = true;
  coupon.CoinCouponNextDay = 2;
  // The keys come out in the order of the Schema, so reordering its fields changes this text.
  EXPECT_EQ(System::ToJsonText(coupon), R"({"CoinCouponShow":false,"CoinCouponEnable":true,"CoinCouponShowDate":0,)"
                                        R"("CoinsCouponEndDate":0,"CoinCouponNextDay":2})");
  KTZ::TQV::Playfab::MagicPotPlayerData pot;
  EXPECT_FALSE(pot.ExpiryDate().has_value());
  // The keys left out keep their defaults: no purchase date and a streak of 0. 86400 seconds is
  // one day after the epoch, hence 2 January.
  pot = System::FromJsonText<KTZ::TQV::Playfab::MagicPotPlayerData>(R"({"CurrentCoins":5,"ExpirySecs":86400})");
  EXPECT_EQ(pot.ExpiryDate(), System::DateTime(1970, 1, 2, System::DateTimeKind::Utc));
  EXPECT_EQ(System::ToJsonText(pot), R"({"CurrentCoins":5,"LastPurchaseDateSecs":null,"WinStreak":0,"ExpirySecs":86400})");
}

TEST(StoreRecords, CoinPotOperations) {
  using KTZ::TQV::Playfab::MagicPotPlayerData;
  const System::DateTime day2(1970, 1, 2, System::DateTimeKind::Utc);
  MagicPotPlayerData pot;
  pot.LastPurchaseDateSecs = 100;
  pot.CurrentCoins = 150;
  pot.WinStreak = 3;
  pot.Activate(day2);
  EXPECT_EQ(pot.ExpirySecs, 86400);
  EXPECT_EQ(pot.CurrentCoins, 0);
  EXPECT_EQ(pot.WinStreak, 0);
  EXPECT_EQ(pot.LastPurchaseDateSecs, 100);

  pot.CurrentCoins = 150;
  // 150 + 30 = 180 is over the capacity, so the pot stops at 160.
  pot.AddCoins(30, 160);
  EXPECT_EQ(pot.CurrentCoins, 160);
  pot.IncrementWinStreak();
  pot.IncrementWinStreak();
  EXPECT_EQ(pot.WinStreak, 2);
  pot.ResetWinStreak();
  EXPECT_EQ(pot.WinStreak, 0);

  // Ends the activation by clearing the expiry, but leaves the 160 coins in place.
  pot.Purchased(day2);
  EXPECT_FALSE(pot.ExpiryDate().has_value());
  EXPECT_TRUE(pot.IsPurchased());
  EXPECT_EQ(pot.LastPurchaseDate(), day2);
  EXPECT_EQ(pot.CurrentCoins, 160);

  // The flag is not listed in the Schema, so setting it must not alter the text.
  pot.IsDirty = true;
  EXPECT_EQ(System::ToJsonText(pot), R"({"CurrentCoins":160,"LastPurchaseDateSecs":86400,"WinStreak":0,"ExpirySecs":null})");
}

}  // namespace
