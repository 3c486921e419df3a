#include "store/GoldCartPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "store/GoldCartTemplates.h"
#include "store/testing/StorePopupFixture.h"

namespace {

using Harrowind::TQV::GoldCartPopup;

const char* kShop = R"({"DefaultSegment": "ansp", "GoldCartItemId": "dwimbles.coins.1200",
  "ShopItems": {"goldcart": {"ItemId": "dwimbles.coins.1200", "Type": "goldcart"}},
  "Segments": {"ansp": {"FullLayout": {"Items": []}}}})";
const char* kConstants = R"({"GoldCartInstantReward": 500, "GoldCartDailyReward": 100, "GoldCartActiveDays": 30,
  "EnableGoldCart": true})";

class GoldCartPopups : public StoreTesting::StorePopupTest {
 protected:
  GoldCartPopups() : StorePopupTest({{"SegmentShopDetails", kShop}, {"TitleConstants", kConstants}}) {
    GoldCartTemplates::Register(*manager->popupPrefabGroup);
  }
  GoldCartPopup* ShowCart() {
    GoldCartPopup* popup = nullptr;
    manager->ShowPopup("Harrowind.TQV.GoldCartPopup", [&](UISystem::UIBasePopup* shown) { popup = dynamic_cast<GoldCartPopup*>(shown); },
                       nullptr, false);
    runtime.RunFrames(3);
    return popup;
  }
};

TEST_F(GoldCartPopups, BeforePurchaseItShowsTheTotalAndAfterItTheCollectedCoinsAlone) {
  GoldCartPopup* popup = ShowCart();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->totalRewardAcross30_days, 3500);
  EXPECT_EQ(popup->TotalCoinReardText->text, "3500");
  EXPECT_EQ(popup->InstantCoinAmountText->text, "500");
  EXPECT_EQ(popup->DailyRewardCoinAmountText->text, "100");
  EXPECT_TRUE(popup->prePurchaseContent->activeSelf());
  EXPECT_FALSE(popup->postPurchaseContent->activeSelf());

  // The store reports itself initialised after a purchase and two daily claims.
  store().GoldCartPurchaseDate = StoreManager::GetSalesNow().AddDays(-2);
  app->gcDailyRewardCollected = 200;
  popup->OnIAPInitializedSuccess();
  EXPECT_FALSE(popup->prePurchaseContent->activeSelf()) << "one state at a time";
  EXPECT_TRUE(popup->postPurchaseContent->activeSelf());
  EXPECT_EQ(popup->RewardCollectedStatusText->text, "700/3500");
  EXPECT_TRUE(popup->statusLoadingBar->activeSelf());
}

TEST_F(GoldCartPopups, TheSaleTimerClosesThePopupOnlyOnceNoPurchaseIsPending) {
  GoldCartPopup* popup = ShowCart();
  ASSERT_NE(popup, nullptr);
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(5);
  EXPECT_TRUE(IsOpen("GoldCartPopup")) << "no sale date: no sale timer ran out";
  popup->pendingTransaction = true;
  popup->bundleView->SetEndDate(StoreManager::GetSalesNow().AddMinutes(-1));
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(5);
  EXPECT_TRUE(popup->timerComplete);
  EXPECT_TRUE(IsOpen("GoldCartPopup")) << "a pending purchase keeps it";
  // A purchase that fails (the store does not sell the product) ends it.
  popup->OnBuyPressed("nowhere");
  EXPECT_FALSE(popup->pendingTransaction);
  runtime.AdvanceTime(1.0);
  ASSERT_TRUE(runtime.RunUntil([&] { return !IsOpen("GoldCartPopup"); }, 300));
}

TEST_F(GoldCartPopups, WithoutAGoldCartItemThePopupClosesItself) {
  Harrowind::TQV::TuningData::Instance().Load(
      Harrowind::TQV::TitleDataMap{{"SegmentShopDetails", R"({"DefaultSegment": "ansp", "ShopItems": {}, "Segments": {}})"}}, false);
  ShowCart();
  runtime.AdvanceTime(1.0);
  ASSERT_TRUE(runtime.RunUntil([&] { return !IsOpen("GoldCartPopup"); }, 300));
}

}  // namespace
