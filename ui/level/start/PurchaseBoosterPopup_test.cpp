#include "ui/level/start/PurchaseBoosterPopup.h"

#include <gtest/gtest.h>

#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using Booster = BoosterInfo::BoosterType;

class PurchaseBoosterTest : public LevelStartTest {
 protected:
  LevelStartPopup* OpenLevelStart() {
    LevelStartPopup* popup = Open<LevelStartPopup>();
    runtime.RunFrames(2);
    return popup;
  }
  PurchaseBoosterPopup* TopPurchase() { return dynamic_cast<PurchaseBoosterPopup*>(manager->getTopMostPopup(false)); }
};

TEST_F(PurchaseBoosterTest, EmptySlotOpensThePurchasePopup) {
  GiveBooster(Booster::Eldermoss, 0);  // count 0; Delvick has no item at all (-1)
  LevelStartPopup* popup = OpenLevelStart();
  for (BoosterButton* slot : {popup->booster2.get(), popup->booster3.get()}) {
    EXPECT_EQ(slot->itemCountText->text, "+");
    TapOn(slot);
    runtime.RunFrames(2);
    PurchaseBoosterPopup* purchase = TopPurchase();
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(purchase->boosterType(), slot->boosterType());
    EXPECT_EQ(purchase->costText->text, "500");
    EXPECT_EQ(purchase->usageCostText->text, "x3");
    purchase->ClosePopupClicked();
    runtime.AdvanceTime(1.0);
    EXPECT_EQ(TopPurchase(), nullptr);
  }
  EXPECT_TRUE(hub->SelectedPregameBoosters.empty());  // a close without purchase selects nothing
}

TEST_F(PurchaseBoosterTest, BuyingWithExactlyThePriceSelectsTheSlotOnce) {
  SetCoins(500);
  LevelStartPopup* popup = OpenLevelStart();
  TapOn(popup->booster1.get());  // Fizzlit, none held
  runtime.RunFrames(2);
  PurchaseBoosterPopup* purchase = TopPurchase();
  ASSERT_NE(purchase, nullptr);
  EXPECT_EQ(purchase->coinsText->text, "500");
  TapOn(purchase->buyButton.get());
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(TopPurchase(), nullptr);
  ASSERT_EQ(hub->SelectedPregameBoosters.size(), 1u);
  EXPECT_EQ(hub->SelectedPregameBoosters[0].boosterType, Booster::Fizzlit);
  EXPECT_FALSE(hub->SelectedPregameBoosters[0].NoCost);
  EXPECT_TRUE(popup->booster1->Selected());
  EXPECT_EQ(popup->booster1->itemCountText->text, "3");
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().first, "Booster_Purchase");
  EXPECT_EQ(events.back().second.at("BoosterName"), "Row_Column_Booster");
}

TEST_F(PurchaseBoosterTest, BoughtSlotFollowsTheBoosterType) {
  struct Case {
    Booster type;
    int32_t bought;
  };
  SetCoins(5000);
  for (const Case c : {Case{Booster::Fizzlit, 1}, Case{Booster::Eldermoss, 2}, Case{Booster::Delvick, 3},
                       Case{Booster::Tinkerby, 0}}) {
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("BoosterIndex", static_cast<int32_t>(c.type));
    PurchaseBoosterPopup* purchase = Open<PurchaseBoosterPopup>(args);
    runtime.RunFrames(2);
    TapOn(purchase->buyButton.get());
    runtime.AdvanceTime(1.0);
    EXPECT_EQ(args->GetInt("Purchase", 0), 1);
    EXPECT_EQ(args->GetInt("BoosterBought", -1), c.bought) << static_cast<int>(c.type);
  }
}

TEST_F(PurchaseBoosterTest, OneCoinShortOpensOutOfCoins) {
  SetCoins(499);
  LogLines log;
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("BoosterIndex", static_cast<int32_t>(Booster::Eldermoss));
  PurchaseBoosterPopup* purchase = Open<PurchaseBoosterPopup>(args);
  runtime.RunFrames(2);
  TapOn(purchase->buyButton.get());
  runtime.RunFrames(2);
  EXPECT_EQ(purchases, 0);
  EXPECT_EQ(app->purchaseView, "BoosterEldermoss");
  EXPECT_EQ(log.Count("No prefab was found for OutofCoinsPopup"), 1);
  EXPECT_FALSE(args->ContainsKey("BoosterBought"));
  EXPECT_EQ(TopPurchase(), purchase);  // stays open under the (missing) out-of-coins popup
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
