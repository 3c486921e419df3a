// The coin pot's activation rules on the main menu, its purchase gate and its discount.
#include "store/MagicPotHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/GameObject.h"
#include "records/store/MagicPotPlayerData.h"
#include "store/testing/StoreTestFixture.h"

namespace {

using KTZ::TQV::MagicPot::MagicPotHandler;

// Sets up a player for whom the pot activates: 800 coins, level 25 next and a fixed server time.
// Each test then changes what it is about.
class MagicPotRules : public StoreTesting::StoreTest {
 protected:
  MagicPotRules() {
    // The coin cap, cooldown and purchase threshold are not set here, so the tests also depend on
    // the table's defaults for them.
    Load({{"MagicPotData", R"({"ActiveDurationDays": 3, "WinStreakRewards": [{"NumberOfWins": 1, "RewardCoins": 5}]})"},
          {"SegmentShopDetails", R"({"ShopItems": {"magicpot": {"ItemId": "dwimbles.magicpot", "Type": "magicpot"}}})"}});
    hub->StoreManager = std::make_shared<StoreManager>();
    player().SetCurrencyData("CO", 800, 0, 0, 0);
    CompleteUpTo(23);  // level 25 is next
    TimestampHelper::SetServerTimeAtLogin(Start);  // the player data's clock, the account's too
  }
  // The server time is static state and would otherwise carry over into the next test.
  ~MagicPotRules() override { TimestampHelper::ClearServerTime(); }
  // Two frames are enough for Start to activate the pot and for Update to save it. Anything the
  // rules read must be arranged before this call.
  MagicPotHandler* Begin() {
    auto* handler = Engine::GameObject::Create("MagicPot")->AddComponent<MagicPotHandler>();
    runtime.RunFrames(2);
    return handler;
  }
  KTZ::TQV::Playfab::MagicPotPlayerData& pot() { return player().MagicPot; }
};

TEST_F(MagicPotRules, ActivatesWhenTheRulesHoldAndSavesOnTheNextFrame) {
  Begin();
  ASSERT_TRUE(player().IsMagicPotActive());
  EXPECT_EQ(pot().ExpiryDate(), Start.AddDays(3));
  EXPECT_TRUE(Written("MagicPot").has_value());
  EXPECT_FALSE(pot().IsDirty);
}

TEST_F(MagicPotRules, TooManyCoinsWaitUntilSpendingBringsTheBalanceToTheCap) {
  player().SetCurrencyData("CO", 801, 0, 0, 0);
  Begin();
  EXPECT_FALSE(player().IsMagicPotActive());
  // Brings 801 down to 800. No second handler is made, so the activation must come from the coins
  // subscription.
  player().AddCurrency("CO", -1);
  runtime.RunFrames(1);
  EXPECT_TRUE(player().IsMagicPotActive());
}

TEST_F(MagicPotRules, CooldownAfterExpiryOrPurchaseAndTheOtherRequirements) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool activates;
  };
  const std::vector<Case> cases = {
      {"expired 10 days ago", [this] { pot().Activate(Start.AddDays(-10)); }, false},
      {"expired 15 days ago", [this] { pot().Activate(Start.AddDays(-15)); }, true},
      {"bought 5 days ago", [this] { pot().Purchased(Start.AddDays(-5)); }, false},
      {"bought 20 days ago", [this] { pot().Purchased(Start.AddDays(-20)); }, true},
      {"level 24 with a new player", [this] { hub->levelInfo = std::make_shared<LevelInfo>(); CompleteUpTo(22); }, false},
      {"first login 8 days ago", [this] {
         // With no completed levels, only the login date can make the player eligible.
         hub->levelInfo = std::make_shared<LevelInfo>();
         account->firstLogin = Start.AddDays(-8);
       }, true},
      {"bought coins 2 days ago", [this] { hub->StoreManager->LastIAPPurchaseDate = Start.AddDays(-2); }, false},
      {"bought coins 4 days ago", [this] { hub->StoreManager->LastIAPPurchaseDate = Start.AddDays(-4); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so everything an earlier case may have changed is put back
    // before `arrange` runs.
    pot() = {};
    hub->levelInfo = std::make_shared<LevelInfo>();
    CompleteUpTo(23);
    account->firstLogin = Start;
    hub->StoreManager->LastIAPPurchaseDate.reset();
    c.arrange();
    auto* handler = Begin();
    EXPECT_EQ(player().IsMagicPotActive(), c.activates);
    // Ends this case's handler and its coins subscription before the next case begins.
    Engine::Object::Destroy(handler->gameObject());
    runtime.RunFrames(1);
  }
}

TEST_F(MagicPotRules, WithoutItsTuningThePotNeverActivates) {
  // Balance and level still meet the rules, so only the missing tuning can hold the pot back.
  Load({});
  Begin();
  EXPECT_FALSE(player().IsMagicPotActive());
}

TEST_F(MagicPotRules, BuyableFromTheThresholdWhileActiveAndTheDiscountAgainstTheCoinValue) {
  auto* handler = Begin();
  pot().CurrentCoins = 119;
  EXPECT_FALSE(handler->CanBePurchased());
  pot().CurrentCoins = 120;
  EXPECT_TRUE(handler->CanBePurchased());
  // The 120 coins are still there, but a purchased pot is no longer active.
  pot().Purchased(Start);
  EXPECT_FALSE(handler->CanBePurchased());

  EXPECT_EQ(handler->GetDiscountPercentage(160), 0);  // no product yet
  StoreManager::ProductData product("dwimbles.magicpot", Harrowind::IAP::ProductType::Consumable);
  product.usdPrice = 0.99;
  hub->StoreManager->iapProducts[product.productID] = product;
  // (1.60 - 0.99) / 1.60 is 0.38125, cut to 38.
  EXPECT_EQ(handler->GetDiscountPercentage(160), 38);  // 1.60 of coins for 0.99
  EXPECT_EQ(handler->GetDiscountPercentage(0), 0);
}

}  // namespace
