// The coin pot's fill popup counting the coins the next win adds, and a bought pot's coins: the
// account's report flown in, ten coins at most, and the redeem logged.
#include "store/MagicPotPopups.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Templates.h"
#include "store/MagicPotHandler.h"
#include "store/StoreOfferTemplates.h"
#include "store/testing/StorePopupFixture.h"
#include "ui/framework/widgets/ToastMessage.h"
#include "ui/framework/widgets/ToastTemplates.h"

namespace {

using KTZ::TQV::MagicPot::MagicPotFillPopup;
using KTZ::TQV::MagicPot::MagicPotHandler;

// The reward fly-in layer: counts what it is asked to fly and lands at once.
class CountingFlyIn : public Engine::MonoBehaviour, public IRewardFlyIn {
 public:
  static inline std::vector<std::pair<int32_t, int32_t>> flown;  // coins flying, coins earned
  void PlayAnimation(const std::string&, Completion done, int32_t count, int32_t earned, bool, bool,
                     std::shared_ptr<const Engine::Sprite>) override {
    flown.emplace_back(count, earned);
    if (done) done(nullptr);
  }
  void PlayAnimation(const std::string&, Engine::GameObject*, Completion) override {}
  void PurchasedConfirmed(const std::string&, Completion done, float, std::shared_ptr<const Engine::Sprite>) override {
    if (done) done(nullptr);
  }
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CountingFlyIn>(*this); }
};

// The pot sells as the 500-coin product; a win is worth 10 coins.
class MagicPotScreens : public StoreTesting::StorePopupTest {
 protected:
  MagicPotScreens()
      : StorePopupTest({{"MagicPotData", R"({"MaxCapacity": 160, "PurchaseThreshold": 120,
                                             "WinStreakRewards": [{"NumberOfWins": 1, "RewardCoins": 10}]})"},
                        {"SegmentShopDetails", R"({"ShopItems": {"magicpot": {"ItemId": "dwimbles.coins.500", "Type": "magicpot"}}})"}}) {
    StoreOfferTemplates::Register(*manager->popupPrefabGroup);
    Harrowind::TQV::ToastTemplates::Register();
    if (!Engine::Templates::Has("_CoinsHolder"))
      Engine::Templates::Register("_CoinsHolder", [] {
        Engine::GameObject* layer = Engine::GameObject::Create("_CoinsHolder");
        layer->AddComponent<CountingFlyIn>();
        return layer;
      });
    CountingFlyIn::flown.clear();
    TimestampHelper::SetServerTimeAtLogin(Start.AddMinutes(5));
    player().MagicPot.Activate(Start.AddDays(2));
  }
  ~MagicPotScreens() override { TimestampHelper::ClearServerTime(); }
  static std::vector<std::string> Toasts() {
    std::vector<std::string> shown;
    for (const auto* toast : Engine::Object::FindObjectsOfType<ToastMessage>())
      if (toast->message) shown.push_back(toast->message->text);
    return shown;
  }
};

TEST_F(MagicPotScreens, TheFillPopupCountsOnlyWhatTheCapacityLeaves) {
  struct Case {
    int32_t coins;
    std::string shown;
  };
  // A full pot shows the word for full, not a count.
  for (const Case& c : {Case{100, "+10"}, Case{155, "+5"}, Case{160, ""}}) {
    SCOPED_TRACE(std::to_string(c.coins) + " coins in the pot");
    player().MagicPot.CurrentCoins = c.coins;
    ASSERT_NE(ShowAs<MagicPotFillPopup>("MagicPotFillPopup"), nullptr);
    runtime.AdvanceTime(1.1);
    runtime.RunFrames(3);
    const std::vector<std::string> shown = Toasts();
    ASSERT_EQ(shown.size(), 1u);
    if (c.shown.empty()) {
      EXPECT_FALSE(shown.front().empty() || shown.front().starts_with("+")) << shown.front();
    } else {
      EXPECT_EQ(shown.front(), c.shown);
    }
    runtime.AdvanceTime(6.0);
    runtime.RunFrames(5);
    EXPECT_FALSE(IsOpen("MagicPotFillPopup")) << "it closes itself";
    for (auto* toast : Engine::Object::FindObjectsOfType<ToastMessage>()) Engine::Object::Destroy(toast->gameObject());
    runtime.RunFrames(1);
  }
}

// The account paid the pot's 130 coins with the purchase; its report of them flies ten coins in
// and is logged, the pot is bought and the balance is the account's.
TEST_F(MagicPotScreens, ABoughtPotFliesTenOfItsCoinsAndLogsItsRedeem) {
  player().MagicPot.CurrentCoins = 130;
  account->coinsOnGrant = 0;
  PlayFab::ClientModels::ModifyUserVirtualCurrencyResult paid;
  paid.VirtualCurrency = "CO";
  paid.Balance = 1130;
  paid.BalanceChange = 130;
  account->grantRewardReply.Result.emplace();
  account->grantRewardReply.Result->AddCurrency = paid;
  auto* handler = Engine::GameObject::Create("MagicPot")->AddComponent<MagicPotHandler>();
  runtime.RunFrames(2);
  ASSERT_TRUE(handler->CanBePurchased());
  std::vector<bool> results;
  handler->Purchase([&](bool ok) { results.push_back(ok); });
  for (int i = 0; i < 4 && results.empty(); ++i) {
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    if (Top<PurchaseConfirmationPopup>() != nullptr) CloseResult();
  }
  EXPECT_EQ(results, std::vector<bool>{true});
  EXPECT_EQ(CountingFlyIn::flown, (std::vector<std::pair<int32_t, int32_t>>{{10, 130}}));
  ASSERT_EQ(Count("magic_pot_redeem"), 1);
  EXPECT_EQ(LastEvent("magic_pot_redeem")->at("diamond"), "130");
  EXPECT_TRUE(player().MagicPot.IsPurchased());
  EXPECT_EQ(player().TotalCoins(), 1130);
}

}  // namespace
