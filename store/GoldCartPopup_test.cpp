/*
 * Drives the popup and the shop's banner through the popup manager, with frames and time advanced
 * by the tests and the tuning given as JSON. Both fixtures hand their tuning to the base and
 * register the gold cart's templates before a popup is asked for. The helpers run three frames
 * before they return what was shown, and the tests of closing wait with RunUntil, because a close
 * takes further frames.
 */
#include "store/GoldCartPopup.h"

#include <gtest/gtest.h>

#include <string>

#include "store/GoldCartBanner.h"
#include "store/GoldCartTemplates.h"
#include "store/StorePopup.h"
#include "store/testing/StorePopupFixture.h"

namespace {

using Harrowind::TQV::GoldCartPopup;

// The item exists but the layout lists nothing: the popup finds its offer through GoldCartItemId
// and does not need the item to be in the shop's list.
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
  // Returns null if no GoldCartPopup was delivered within the three frames, so a test that uses
  // the result must assert it first.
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
  // Runs the refill on a popup that already shows the offer, so the earlier state has to be hidden
  // and not merely left unset.
  popup->OnIAPInitializedSuccess();
  EXPECT_FALSE(popup->prePurchaseContent->activeSelf()) << "one state at a time";
  EXPECT_TRUE(popup->postPurchaseContent->activeSelf());
  EXPECT_EQ(popup->RewardCollectedStatusText->text, "700/3500");
  EXPECT_TRUE(popup->statusLoadingBar->activeSelf());
}

TEST_F(GoldCartPopups, TheSaleTimerClosesThePopupOnlyOnceNoPurchaseIsPending) {
  GoldCartPopup* popup = ShowCart();
  ASSERT_NE(popup, nullptr);
  // The view has no end date yet, so OnTimerComplete returns early and timerComplete stays false.
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(5);
  EXPECT_TRUE(IsOpen("GoldCartPopup")) << "no sale date: no sale timer ran out";
  popup->pendingTransaction = true;
  // An end one minute in the past makes the countdown due. With the flag raised above, this may
  // set timerComplete but must not close.
  popup->bundleView->SetEndDate(StoreManager::GetSalesNow().AddMinutes(-1));
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(5);
  EXPECT_TRUE(popup->timerComplete);
  EXPECT_TRUE(IsOpen("GoldCartPopup")) << "a pending purchase keeps it";
  // A purchase that fails (the store does not sell the product) ends it.
  popup->OnBuyPressed("nowhere");
  // No frame has run since the call, so the failure was reported inside OnBuyPressed itself.
  EXPECT_FALSE(popup->pendingTransaction);
  runtime.AdvanceTime(1.0);
  // timerComplete was set earlier, so the same failure also began the close, which is given up to
  // 300 frames.
  ASSERT_TRUE(runtime.RunUntil([&] { return !IsOpen("GoldCartPopup"); }, 300));
}

TEST_F(GoldCartPopups, WithoutAGoldCartItemThePopupClosesItself) {
  // The new shop data names no gold cart item, which sends InitializePopup into its closing
  // branch.
  Harrowind::TQV::TuningData::Instance().Load(
      Harrowind::TQV::TitleDataMap{{"SegmentShopDetails", R"({"DefaultSegment": "ansp", "ShopItems": {}, "Segments": {}})"}}, false);
  // The result is ignored because the popup may already be closing when the helper returns.
  ShowCart();
  runtime.AdvanceTime(1.0);
  ASSERT_TRUE(runtime.RunUntil([&] { return !IsOpen("GoldCartPopup"); }, 300));
}

// The same item, now listed in both the full and the minimal layout, so that the shop has an entry
// from which to make the banner.
const char* kShopWithBanner = R"({"DefaultSegment": "ansp", "GoldCartItemId": "dwimbles.coins.1200",
  "ShopItems": {"goldcart": {"ItemId": "dwimbles.coins.1200", "Type": "goldcart"}},
  "Segments": {"ansp": {"FullLayout": {"Items": ["goldcart"]}, "MinLayout": {"Items": ["goldcart"]}}}})";
const char* kOpenToAll = R"({"GoldCartInstantReward": 500, "GoldCartDailyReward": 100, "GoldCartActiveDays": 30,
  "EnableGoldCart": true, "EnableGoldCartForAllUsers": true, "GoldCartUnlockLevel": 0})";

class GoldCartBannerTest : public StoreTesting::StorePopupTest {
 protected:
  GoldCartBannerTest() : StorePopupTest({{"SegmentShopDetails", kShopWithBanner}, {"TitleConstants", kOpenToAll}}) {
    GoldCartTemplates::Register(*manager->popupPrefabGroup);
  }
  // Returns null unless there is exactly one banner, so a duplicate fails the test just as a
  // missing one does.
  Harrowind::TQV::GoldCartBanner* OpenStoreBanner() {
    Harrowind::TQV::StorePopup* popup = nullptr;
    manager->ShowPopup("StorePopup", [&](UISystem::UIBasePopup* shown) { popup = dynamic_cast<Harrowind::TQV::StorePopup*>(shown); },
                       nullptr, false);
    runtime.RunFrames(3);
    if (popup == nullptr) return nullptr;
    const auto banners = popup->ItemContainer->GetComponentsInChildren<Harrowind::TQV::GoldCartBanner>(true);
    return banners.size() == 1 ? banners.front() : nullptr;
  }
};

TEST_F(GoldCartBannerTest, TheShopsBannerCountsDownToThePurchaseEndBeforeTheExpiry) {
  const System::DateTime now = StoreManager::GetSalesNow();
  app->GoldCartExpireDate = now.AddDays(10);
  const Engine::Ref<Harrowind::TQV::GoldCartBanner> banner(OpenStoreBanner());
  ASSERT_TRUE(banner) << "the layout's gold-cart entry made no banner";
  EXPECT_TRUE(banner->storeBanner->activeSelf());
  ASSERT_TRUE(banner->timerPanel->gameObject()->activeSelf());
  // Ten days in seconds, with two seconds allowed for the time that passes between reading now and
  // starting the timer.
  EXPECT_NEAR(banner->timerPanel->TimerValue, 10 * 86400, 2);

  struct Case {
    std::optional<int> purchasedDaysAgo, expiresInDays;
    std::optional<int> counts;  // days on the countdown; none for no countdown
  };
  // Bought 2 days ago with 30 active days leaves 28, which wins over the expiry in 10. Bought 40
  // days ago is over, so the 10 days count. No purchase and an expiry one day past leave no
  // countdown.
  for (const Case c : {Case{2, 10, 28}, Case{40, 10, 10}, Case{std::nullopt, -1, std::nullopt}}) {
    SCOPED_TRACE(c.counts.value_or(0));
    // Clears the date of the case before, which would otherwise decide the case without a
    // purchase.
    store().GoldCartPurchaseDate.reset();
    if (c.purchasedDaysAgo) store().GoldCartPurchaseDate = now.AddDays(-*c.purchasedDaysAgo);
    app->GoldCartExpireDate = now.AddDays(*c.expiresInDays);
    banner->SetTimer();
    EXPECT_EQ(banner->timerPanel->gameObject()->activeSelf(), c.counts.has_value());
    if (c.counts) {
      EXPECT_NEAR(banner->timerPanel->TimerValue, *c.counts * 86400, 2);
    }
    EXPECT_TRUE(banner->storeBanner->activeSelf()) << "without a countdown the banner stays";
  }
}

TEST_F(GoldCartBannerTest, ItsCountdownsEndHidesTheBannerAndItsButtonOpensTheOffer) {
  app->GoldCartExpireDate = StoreManager::GetSalesNow().AddSeconds(2);
  const Engine::Ref<Harrowind::TQV::GoldCartBanner> banner(OpenStoreBanner());
  ASSERT_TRUE(banner);
  ASSERT_TRUE(banner->timerPanel->gameObject()->activeSelf());
  // Four steps of one second, each with a frame, carry the two-second countdown past zero.
  for (int i = 0; i < 4; ++i) {
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(1);
  }
  // The Ref is empty if the tile was destroyed in the meantime, so this shows that the checks
  // below look at the same tile.
  ASSERT_TRUE(banner) << "the page was rebuilt";
  EXPECT_FALSE(banner->storeBanner->activeSelf());
  // Invoke calls the listeners directly, so the hidden tile does not stand in the way.
  banner->viewButton->onClick.Invoke();
  runtime.RunFrames(3);
  EXPECT_TRUE(IsOpen("GoldCartPopup"));
}

}  // namespace
