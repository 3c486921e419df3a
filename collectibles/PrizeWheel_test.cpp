/*
 * Checks the wheel at three levels: the static draw and angle functions, the popup driven through
 * its buttons, and the manager calls that report a spin and continue the level. The draw is fixed
 * through forcedRoll, so each spin has a known prize. A fake level records the dims, flights,
 * moves and booster counts it is sent, and the recorded backend calls show what was spent or asked
 * for.
 */
#include "collectibles/PrizeWheel.h"

#include <vector>

#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/PointerEventData.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RectTransformUtility.h"
#include "collectibles/testing/MiniGameTestSupport.h"
#include "session/ports/testing/FakeLevelBoosters.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV::Testing {
namespace {

// The weights add up to ranges. For type 1 they are 0 to 10, 10 to 30 and 30 to 100, so 10, 11 and
// 31 sit just inside successive rows and 0 matches none. For type 2 the second row covers 50 to
// 100, which takes both 51 and 100.
TEST(PrizeWheelDraw, WeightsPickTheRowAndTheSectorTable) {
  const auto table = WatchRewards::Create(R"({"Rewards": [{"Id": "ExtraMoves_1", "Priority1": 10, "Priority2": 50},
      {"Id": "RowBooster", "Priority1": 20, "Priority2": 50}, {"Id": "HammerBooster", "Priority1": 70}]})");
  struct Case {
    int32_t r;
    int32_t spin;
    const char* id;
  };
  for (const Case& c : {Case{10, 1, "ExtraMoves_1"}, Case{11, 1, "RowBooster"}, Case{31, 1, "HammerBooster"}, Case{0, 1, ""},
                        Case{51, 2, "RowBooster"}, Case{100, 2, "RowBooster"}})
    EXPECT_EQ(Wheel::RewardIdFor(table.get(), c.r, c.spin), c.id) << c.r << " spin " << c.spin;
  // No row, or a booster without a sector, lands on two moves.
  for (const char* id : {"", "ColumnBooster", "AreaBomb", "ExtraMoves_2"}) {
    EXPECT_EQ(Wheel::AngleOf(id), 300.0f) << id;
  }
  // Repeats the wheel's own arithmetic: -(300 + 5400) leaves -300, and -(360 + 5400) leaves 0. -90
  // lies on no sector and gives None.
  EXPECT_EQ(Wheel::PrizeAt(std::fmod(-(Wheel::AngleOf("ColumnBooster") + 5400.0f), 360.0f)), MiniGameRewardKind::ExtraMoves_2);
  EXPECT_EQ(Wheel::PrizeAt(std::fmod(-(Wheel::AngleOf("HammerBooster") + 5400.0f), 360.0f)), MiniGameRewardKind::HammerBooster);
  EXPECT_EQ(Wheel::PrizeAt(-90.0f), MiniGameRewardKind::None);
}

class PrizeWheelTest : public MiniGameTest {
 protected:
  // The frames let the popup open before it is looked up. Callers assert that the result is not
  // null.
  MiniGamePopup* Open() {
    ArgBundle args;
    args.PutInt("ExtraMoves", 0);
    manager->ShowPopup("MiniGamePopup", nullptr, std::make_shared<ArgBundle>(args), false);
    runtime.RunFrames(3);
    return Top<MiniGamePopup>();
  }
  // Spins with the draw and claims what it lands on.
  void SpinAndClaim(MiniGamePopup& popup, Engine::Button* spin, int32_t roll) {
    // Must be set before the press, because the draw happens inside the click. It stays set until
    // the next call replaces it.
    popup.spinWheel->forcedRoll = roll;
    spin->onClick.Invoke();
    // Long enough for the disc to stop and for the short wait before the claim button appears.
    runtime.AdvanceTime(5.0);
    ASSERT_TRUE(popup.claimButton->activeSelf());
    popup.claimButton->GetComponent<Engine::Button>()->onClick.Invoke();
  }

  // Declared before the port and the references below, which are initialised from it in
  // declaration order.
  std::shared_ptr<Ports::Testing::FakeLevelBoosters> level = std::make_shared<Ports::Testing::FakeLevelBoosters>();
  Ports::Testing::ScopedPort<ILevelBoosters> levelPort{level};
  std::vector<std::pair<bool, bool>>& dims = level->dims;
  std::vector<std::pair<int32_t, std::string>>& flights = level->flights;
  std::vector<std::pair<std::string, int32_t>>& shown = level->shown;
  int32_t& addedMoves = level->addedMoves;
};

// Two rows of weight 50 split the draw at 50, so 20 wins RowBooster and 70 wins ExtraMoves_3. Each
// adds 3 moves, which makes the 6 handed to the level along with one booster.
TEST_F(PrizeWheelTest, TheSecondClaimedPrizeContinuesTheLevelWithEverythingWon) {
  LoadTables({{"WatchRewards", R"({"Rewards": [{"Id": "RowBooster", "Priority1": 50, "Priority2": 50},
                                                 {"Id": "ExtraMoves_3", "Priority1": 50, "Priority2": 50}]})"}});
  SetCoins(500);
  // The test relies on this limit: the first claim must offer another spin and the second must
  // continue.
  ASSERT_EQ(TuningData::Instance().Get<TitleConstants>()->SpinAgainCount, 2);
  MiniGamePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  SpinAndClaim(*popup, popup->spinWheel->TurnButton.get(), 20);
  EXPECT_EQ(popup->rewardMoves, 3);
  ASSERT_EQ(games->adRewards.size(), 1u);
  EXPECT_EQ(games->adRewards[0].RewardId, "RowBooster");
  EXPECT_TRUE(popup->spinAgainPopup->activeSelf());
  EXPECT_FALSE(popup->Continued());
  // RowBooster sits at 120 degrees, and the disc turns the negative way.
  EXPECT_NEAR(popup->spinWheel->StartAngle(), -120.0f, 0.01f);
  SpinAndClaim(*popup, popup->spinWithCoins.get(), 70);
  EXPECT_EQ(games->spends.size(), 1u);
  EXPECT_EQ(popup->spinDescription, "Coins_50");
  EXPECT_EQ(games->adRewards.size(), 1u) << "moves ask the backend for nothing";
  EXPECT_TRUE(popup->Continued());
  EXPECT_EQ(addedMoves, 6);
  ASSERT_EQ(popup->boosterRewards.size(), 1u);
  EXPECT_EQ(flights.front(), (std::pair<int32_t, std::string>{6, "Move"}));
  EXPECT_EQ(flights.back(), (std::pair<int32_t, std::string>{1, "RowBooster"}));
}

// The prize is claimed by the button under the wheel, where the spin button stood; the claim turns
// the panel to the spin-again question and its buttons.
TEST_F(PrizeWheelTest, ATapOnTheClaimButtonUnderTheWheelClaimsAndAsksToSpinAgain) {
  // Leaves the weight tables as the fixture set them up, since the test is about where the tap
  // lands and not which prize comes out.
  SetCoins(500);
  MiniGamePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  popup->spinWheel->forcedRoll = 20;
  popup->spinWheel->TurnButton->onClick.Invoke();
  runtime.AdvanceTime(5.0);
  runtime.RunFrames(2);
  ASSERT_TRUE(popup->claimButton->activeInHierarchy());
  const auto* plate = static_cast<const Engine::RectTransform*>(popup->claimButton->transform()->Find("ClaimPlate"));
  ASSERT_NE(plate, nullptr);
  const Engine::Rect face = Engine::RectTransformUtility::ScreenRect(plate, nullptr);
  const Engine::Rect wheel =
      Engine::RectTransformUtility::ScreenRect(static_cast<const Engine::RectTransform*>(popup->wheelObject->transform()), nullptr);
  EXPECT_FALSE(face.Overlaps(wheel)) << "the claim button lies on the wheel";
  // Goes through the raycast instead of invoking onClick, so anything lying over the button would
  // take the tap and fail the test.
  const std::vector<Engine::RaycastResult> hits = Engine::EventSystem::RaycastAll(face.center());
  ASSERT_FALSE(hits.empty()) << "nothing takes a tap on the claim button";
  // The object hit may be a child such as the plate; the click has to resolve to the claim button
  // itself.
  Engine::GameObject* handler = Engine::EventSystem::GetEventHandler<Engine::IPointerClickHandler>(hits.front().gameObject.get());
  ASSERT_EQ(handler, popup->claimButton.get()) << "a tap on the claim button does not claim";
  Engine::PointerEventData tap;
  Engine::EventSystem::Execute<Engine::IPointerClickHandler>(handler, [&](Engine::IPointerClickHandler& h) { h.OnPointerClick(tap); });
  EXPECT_FALSE(popup->claimButton->activeSelf());
  EXPECT_FALSE(popup->spinTitle->activeSelf());
  EXPECT_TRUE(popup->spinAgainTitle->activeSelf());
  EXPECT_TRUE(popup->spinAgainPopup->activeSelf());
  // Checks the whole hierarchy, as a button that is active under a hidden parent would still not
  // be seen.
  for (const Engine::Button* button : {popup->spinWithCoins.get(), popup->spinWithWatchVideo.get(), popup->continueButton.get()})
    EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << button->gameObject()->name;
}

TEST_F(PrizeWheelTest, TooFewCoinsForASpinAgainOpenTheOutOfCoinsOffer) {
  MiniGamePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // One coin short of the price of 50, so the check sits right at the boundary. The spin is
  // refused before any spend is sent.
  SetCoins(49);
  popup->SpinWithCoins();
  EXPECT_EQ(TopPopup(), "OutofCoinsPopup");
  EXPECT_EQ(app->purchaseView, "Dwimble_Wheel");
  EXPECT_TRUE(games->spends.empty());
}

TEST_F(PrizeWheelTest, ContinuingDimsWhatIsWonAndShowsTheBoostersLeft) {
  // Calls the manager directly, without a popup. With no moves and one booster, the recorded pair
  // is false for moves and true for boosters.
  app->ContinueAfterSpin(0, {MiniGameRewardKind::HammerBooster});
  ASSERT_FALSE(dims.empty());
  EXPECT_EQ(dims.front(), (std::pair<bool, bool>{false, true}));
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].second, "HammerBooster");
  // The booster count is shown only after the inventory has been refreshed, which takes some
  // frames.
  runtime.RunFrames(5);
  // Once the inventory is back, the hammer's button shows what it holds.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].first, "Tinkerby");
  EXPECT_EQ(shown[0].second, app->GetBoosterCount(BoosterType::Tinkerby));
}

TEST_F(PrizeWheelTest, MovesWonAreAddedAsSpinMoves) {
  // The reverse case: moves without boosters flip the dim pair, and no booster count is shown.
  app->ContinueAfterSpin(5, {});
  EXPECT_EQ(dims.front(), (std::pair<bool, bool>{true, false}));
  EXPECT_EQ(addedMoves, 5);
  EXPECT_TRUE(shown.empty());
}

TEST_F(PrizeWheelTest, ASpinRewardIsLoggedAndOnlyBoostersAskTheBackend) {
  // A prize of moves is logged with its item, spin number and spin label but sends no reward
  // request; the SwapBooster below sends exactly one.
  app->GetSpinReward(MiniGameRewardKind::ExtraMoves_3, 1, "WatchAd_1");
  EXPECT_TRUE(games->adRewards.empty());
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().first, "Dodididu_Wheel");
  EXPECT_EQ(events.back().second.at("reward_item"), "ExtraMoves_3");
  EXPECT_EQ(events.back().second.at("spin_count"), "1");
  EXPECT_EQ(events.back().second.at("spin_type"), "WatchAd_1");
  app->GetSpinReward(MiniGameRewardKind::SwapBooster, 2, "Coins_50");
  ASSERT_EQ(games->adRewards.size(), 1u);
  EXPECT_EQ(games->adRewards[0].RewardId, "SwapBooster");
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
