/*
 * Drives the purchase popup through real taps in a headless runtime, opened either from a
 * level-start slot or directly with a bundle. The fixture's store takes the coins, adds 3 uses and
 * calls back within the purchase call, so a test only has to advance time for the popup to close.
 * Results are then read from the bundle, the hub's selected boosters and the recorded analytics
 * events.
 */
#include "ui/level/start/PurchaseBoosterPopup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using Booster = BoosterInfo::BoosterType;

class PurchaseBoosterTest : public LevelStartTest {
 protected:
  LevelStartPopup* OpenLevelStart() { return OpenSettled<LevelStartPopup>(); }
  // The cast gives null both when no popup is open and when another class is on top, so a null
  // result serves as the check that the purchase popup has closed.
  PurchaseBoosterPopup* TopPurchase() { return dynamic_cast<PurchaseBoosterPopup*>(manager->getTopMostPopup(false)); }
};

TEST_F(PurchaseBoosterTest, EmptySlotOpensThePurchasePopup) {
  GiveBooster(Booster::Eldermoss, 0);  // count 0; Delvick has no item at all (-1)
  LevelStartPopup* popup = OpenLevelStart();
  // The two slots cover both ways of having none left: an item with 0 uses and no item at all.
  // Each must show "+" and lead to the popup for its own type.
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
    // Closing runs through an animation, so time has to pass before the popup leaves the top.
    runtime.AdvanceTime(1.0);
    EXPECT_EQ(TopPurchase(), nullptr);
  }
  EXPECT_TRUE(hub->SelectedPregameBoosters.empty());  // a close without purchase selects nothing
}

TEST_F(PurchaseBoosterTest, BuyingWithExactlyThePriceSelectsTheSlotOnce) {
  // Exactly the price of 500, the lowest balance that passes the store's "at least the price"
  // check.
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
  // None held plus the 3 uses the store adds.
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
  // Covers the four purchases of the loop, 4 x 500 = 2000, so no case ends in the out-of-coins
  // branch.
  SetCoins(5000);
  for (const Case c : {Case{Booster::Fizzlit, 1}, Case{Booster::Eldermoss, 2}, Case{Booster::Delvick, 3},
                       Case{Booster::Tinkerby, 0}}) {
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("BoosterIndex", static_cast<int32_t>(c.type));
    PurchaseBoosterPopup* purchase = OpenSettled<PurchaseBoosterPopup>(args);
    TapOn(purchase->buyButton.get());
    runtime.AdvanceTime(1.0);
    EXPECT_EQ(args->GetInt("Purchase", 0), 1);
    // The default of -1 tells a key that was never written from the real 0 expected for Tinkerby.
    EXPECT_EQ(args->GetInt("BoosterBought", -1), c.bought) << static_cast<int>(c.type);
  }
}

// Each booster's purchase event names the booster and its kind, counts what is left after the
// purchase and carries the level's properties; the in-level boosters add the level's progress.
TEST_F(PurchaseBoosterTest, EveryBoosterPurchaseEventCarriesItsProperties) {
  struct Case {
    Booster type;
    const char* name;
    const char* kind;
  };
  const Case cases[] = {
      {Booster::Eldermoss, "Area_Bomb_Booster", "Pre_Level_Booster"},
      {Booster::Delvick, "Spell_Book_Booster", "Pre_Level_Booster"},
      {Booster::Fizzlit, "Row_Column_Booster", "Pre_Level_Booster"},
      {Booster::Tinkerby, "Hammer_Booster", "In_Level_Booster"},
      {Booster::Brawnick, "Swap_Booster", "In_Level_Booster"},
      {Booster::Loggart, "Scooter_Booster", "In_Level_Booster"},
      {Booster::NibblordCake, "Rocket_Booster", "In_Level_Booster"},
  };
  // The fixture's catalogue has only four boosters, so each case gets its own copy of the Fizzlit
  // item with price 500 and 3 uses. Separate entries matter because the store finds the bought
  // booster by the address of its item. Seven purchases cost 3500 of the 5000 coins set below.
  for (const Case& c : cases) catalogue[static_cast<int32_t>(c.type)] = catalogue[static_cast<int32_t>(Booster::Fizzlit)];
  SetCoins(5000);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("BoosterIndex", static_cast<int32_t>(c.type));
    PurchaseBoosterPopup* purchase = OpenSettled<PurchaseBoosterPopup>(args);
    // Cleared after opening, so the count of one below covers just what the purchase logs.
    events.clear();
    TapOn(purchase->buyButton.get());
    runtime.AdvanceTime(1.0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "Booster_Purchase");
    std::map<std::string, std::string> expected{{"Remain_Count", "3"}, {"BoosterName", c.name}, {"BoosterType", c.kind},
                                                {"level_id", "1"},     {"LevelType", "Levels"}, {"Purchased", "true"}};
    // No level is being played here: its progress reads 0.
    if (std::string(c.kind) == "In_Level_Booster") expected["Level_Progress"] = "0";
    // Comparing whole maps also fails on an extra property, such as Level_Progress on a pre-level
    // booster.
    EXPECT_EQ(events[0].second, expected);
  }
}

TEST_F(PurchaseBoosterTest, OneCoinShortOpensOutOfCoins) {
  // One below the price: 499 >= 500 is false, so the store refuses.
  SetCoins(499);
  // Must exist before the tap, as it collects only the lines logged during its lifetime.
  LogLines log;
  auto args = std::make_shared<ArgBundle>();
  args->PutInt("BoosterIndex", static_cast<int32_t>(Booster::Eldermoss));
  PurchaseBoosterPopup* purchase = OpenSettled<PurchaseBoosterPopup>(args);
  TapOn(purchase->buyButton.get());
  runtime.RunFrames(2);
  EXPECT_EQ(purchases, 0);
  EXPECT_EQ(app->purchaseView, "BoosterEldermoss");
  // The fixture has no prefab for this popup, so the log line is the evidence that it was
  // requested once.
  EXPECT_EQ(log.Count("No prefab was found for OutofCoinsPopup"), 1);
  // The bundle is written only in the purchase callback, which must not have run.
  EXPECT_FALSE(args->ContainsKey("BoosterBought"));
  EXPECT_EQ(TopPurchase(), purchase);  // stays open under the (missing) out-of-coins popup
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
