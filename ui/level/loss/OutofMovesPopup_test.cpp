#include "ui/level/loss/OutofMovesPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "session/player/Preferences.h"
#include "ui/level/loss/testing/LossTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

class OutofMovesTest : public LossTest {
 protected:
  void LoadTables(const std::string& prices, const std::string& constants) {
    // Besides the two tables the caller picks, a fixed row gives levels 1 to 100000 a wheel window
    // of 2 to 5 fails, which the video cases below count on. The list of 40 generated levels
    // covers the level 10 they select.
    TuningData::Instance().Load(
        TitleDataMap{{"BoosterList", detail::ReadData("Tuning/json/BoosterList")},
                     {"ExtraMoves", prices},
                     {"TitleConstants", constants},
                     {"DwimbleWheelAppear", R"([{"MinLevel":1,"MaxLevel":100000,"MediumMin":2,"MediumMax":5}])"},
                     {"DwimbleWheelAppearBuyers", "[]"},
                     {"LevelList", GeneratedLevelList(40, {})}},
        // As the default data, so that these constants replace the ones the fixture loaded.
        true);
  }
  // The same key travels both ways with different meanings: in, it is the number of purchases
  // already made; back in the request, it is the offer index after clamping, so 7 goes in and 2
  // comes out with three prices.
  OutofMovesPopup* OpenWith(int32_t purchases) {
    auto args = std::make_shared<ArgBundle>();
    args->PutInt("ExtraMovesCount", purchases);
    args->PutListner("OnPurchase", [this](const ArgBundle& request) {
      ++purchasesAsked;
      askedIndex = request.GetInt("ExtraMovesCount", -1);
      askedCost = request.GetInt("ExtraMoveCost", -1);
    });
    return OpenSettled<OutofMovesPopup>(args);
  }
  // The -1 start values match the GetInt fallbacks, so a request that lacks a key cannot pass for
  // offer 0.
  int purchasesAsked = 0;
  int32_t askedIndex = -1;
  int32_t askedCost = -1;
};

constexpr const char* kPrices = R"([{"Cost":900},{"Cost":1900},{"Cost":2900}])";
constexpr const char* kWheelOn = R"({"DwimbleWheel":true,"DwimbleWheelUnlockLevel":0,"DwimbleWheelSessionLimit":5,"DwimbleWheelLevelLimit":3})";

// Index 7 is past the three rows, so it clamps to 2 and the price to 2900, which the 5000 coins
// cover.
TEST_F(OutofMovesTest, PastTheLastRowTheLastPriceAndIndexApply) {
  LoadTables(kPrices, "{}");
  SetCoins(5000);
  OutofMovesPopup* popup = OpenWith(7);
  EXPECT_EQ(popup->costText->text, "2900");
  TapOn(popup->playOnButton.get());
  EXPECT_EQ(purchasesAsked, 1);
  EXPECT_EQ(askedIndex, 2);
  EXPECT_EQ(askedCost, 2900);
}

// Keeps the extra-move purchases level play sends.
class PurchaseAccount : public RecordingAccountService {
 public:
  struct Purchase {
    int32_t count, cost;
    std::string currency;
  };
  std::vector<Purchase> purchases;
  void PurchaseExtraMoves(int32_t count, int32_t cost, const std::string& currency,
                          Callback<TQV::PlayFabService::Api::Models::PurchaseExtraMovesResult>) override {
    purchases.push_back({count, cost, currency});
  }
};

// One earlier purchase selects row 1, so 1900 is shown and charged, while the count sent to the
// account is 2: the ordinal of this purchase, not the row index.
TEST_F(OutofMovesTest, LevelPlaysOfferReachesItsPurchaseThroughOnPurchase) {
  PurchaseAccount* buyer = nullptr;
  // The factory has to be in place before the service type is set below, since it is what fills in
  // buyer. The service owns the object; buyer and account are plain pointers to it.
  AccountService::SetFactory(AccountService::AccountServiceType::Offline, [&] {
    auto created = std::make_unique<PurchaseAccount>();
    buyer = created.get();
    account = created.get();
    return created;
  });
  AccountService::Instance().SetAccountServiceType(AccountService::AccountServiceType::Offline);
  LoadTables(kPrices, "{}");
  SetCoins(5000);
  game->ExtraMovePurchaseCount = 1;
  game->ShowOutofMovesPopup();
  runtime.RunFrames(2);
  auto* popup = dynamic_cast<OutofMovesPopup*>(manager->getTopMostPopup(false));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->costText->text, "1900");
  TapOn(popup->playOnButton.get());
  ASSERT_NE(buyer, nullptr);
  ASSERT_EQ(buyer->purchases.size(), 1u);
  EXPECT_EQ(buyer->purchases[0].count, 2);
  EXPECT_EQ(buyer->purchases[0].cost, 1900);
  EXPECT_EQ(buyer->purchases[0].currency, "CO");
}

// The second tap goes to the same open popup, so a refused purchase must leave the button usable
// and the balance must be read at the tap, not when the popup opened.
TEST_F(OutofMovesTest, ExactCoinsBuyAndOneShortOpensNoPurchase) {
  LoadTables(kPrices, "{}");
  SetCoins(899);
  OutofMovesPopup* popup = OpenWith(0);
  TapOn(popup->playOnButton.get());
  EXPECT_EQ(purchasesAsked, 0);
  EXPECT_TRUE(popup->playOnButton->interactable());
  SetCoins(900);
  TapOn(popup->playOnButton.get());
  EXPECT_EQ(purchasesAsked, 1);
}

// With no rows there is no valid offer index: the label falls back to DefaultCost, and the tap
// neither asks for a purchase nor closes the popup, although the coins would suffice.
TEST_F(OutofMovesTest, EmptyPriceTableShowsTheDefaultAndBuysNothing) {
  LoadTables("[]", "{}");
  SetCoins(5000);
  OutofMovesPopup* popup = OpenWith(0);
  EXPECT_EQ(popup->costText->text, "1500");
  TapOn(popup->playOnButton.get());
  EXPECT_EQ(purchasesAsked, 0);
  EXPECT_EQ(manager->getOpenPopupCount(), 1);
}

struct WheelCase {
  int32_t fails;
  int32_t videos;
  bool shown;
};

// One fail is below the window and 7 is above it. Three fails show the video while none has been
// watched but hide it after one; with 5 fails it shows even after two.
TEST_F(OutofMovesTest, FailWindowTwoToFiveDecidesTheVideo) {
  LoadTables(kPrices, kWheelOn);
  SelectLevel(10);
  const WheelCase cases[] = {{1, 0, false}, {3, 0, true}, {3, 1, false}, {5, 2, true}, {7, 3, false}};
  for (const WheelCase& c : cases) {
    hub->Prefs()->SetLevelFailCounter(c.fails);
    game->WatchVideoCountForLevel = c.videos;
    OutofMovesPopup* popup = OpenWith(0);
    EXPECT_EQ(popup->WatchVideoObject->activeSelf(), c.shown) << "fails " << c.fails << " videos " << c.videos;
    // The popup is torn down directly, so no close warning steps in, and settled before the next
    // case opens a fresh one with new counts.
    popup->DestroyPanel();
    Settle();
  }
}

// Three fails and no video is a case that shows the offer above, so the flag alone accounts for it
// being hidden. The flag is a static preference and is put back to 0 for the tests that follow.
TEST_F(OutofMovesTest, KidSafeNeverSeesTheVideo) {
  LoadTables(kPrices, kWheelOn);
  SelectLevel(10);
  hub->Prefs()->SetLevelFailCounter(3);
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 1);
  OutofMovesPopup* popup = OpenWith(0);
  EXPECT_FALSE(popup->WatchVideoObject->activeSelf());
  Engine::PlayerPrefs::SetInt("KidsSafeEnabled", 0);
}

TEST_F(OutofMovesTest, CloseWithNothingAtRiskGivesUp) {
  LoadTables(kPrices, "{}");
  OutofMovesPopup* popup = OpenWith(0);
  TapOn(popup->closeButton.get());
  EXPECT_TRUE(ui->shouldQuit);
}

// A streak of one is already worth a warning. The first close only raises the banner; the second
// sets the quit flag and resets the streak exactly once.
TEST_F(OutofMovesTest, StreakWarningTakesTheFirstCloseThenTheSecondForfeits) {
  LoadTables(kPrices, "{}");
  loseEvents.streakValid = true;
  loseEvents.streak = 1;
  OutofMovesPopup* popup = OpenWith(0);
  TapOn(popup->closeButton.get());
  EXPECT_FALSE(ui->shouldQuit);
  EXPECT_TRUE(popup->WarningBanner->activeSelf());
  TapOn(popup->closeButton.get());
  EXPECT_TRUE(ui->shouldQuit);
  EXPECT_EQ(loseEvents.streakResets, 1);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
