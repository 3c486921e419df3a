// The per-frame step on a small played board: the limit boost's moves one per frame, the time
// limit's clock standing still behind popups and stalemates, the screens' give-up and continue,
// and the booster buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/board/IDynamicObject.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "platform/engine/Time.h"
#include "session/ports/testing/FakeTutorial.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/EventLevels.h"
#include "tuning/tables/StoreTableRegistration.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using MatchThreeGameUpdate = LevelControllerTest;

// Plays a small board frame by frame and reads the outcome from the game's counters, the board's
// state and a fake facade, which records calls and opened popups. Requests are made as the legacy
// screens make them, by setting a flag or slot on the facade and running frames. LoadBoard has to
// come first in each test, and the sums start from its limit of 20. A frame is a sixtieth of a
// second, which is what turns frame counts into seconds.
TEST_F(MatchThreeGameUpdate, ALimitBoostAddsItsFirstMoveAfterHalfASecondAndNeverTwoInAFrame) {
  ASSERT_TRUE(LoadBoard());
  const float armed = Engine::Time::time();
  rig.game->AwardBoostLimit(5);
  EXPECT_FLOAT_EQ(rig.game->boostDelay, 0.1f);
  EXPECT_TRUE(facade->Called("SetLimitBoost 1"));
  int32_t last = rig.game->remainingLimit();
  float first = -1.0f;
  for (int frame = 0; frame < 120; ++frame) {
    rig.runtime.RunFrames(1);
    const int32_t now = rig.game->remainingLimit();
    // Checked in every frame, since the final total would be the same if several moves came at
    // once.
    ASSERT_LE(now - last, 1) << "frame " << frame;
    if (now > last && first < 0.0f) first = Engine::Time::time() - armed;
    last = now;
  }
  // Half a second of wind-up plus one delay; the frame clock is float, hence the small margin.
  EXPECT_GT(first, 0.6f - 1e-4f);
  // The move can land up to one frame after the 0.6 second mark, because the timer is tested only
  // once per frame.
  EXPECT_LT(first, 0.6f + 1.0f / 60.0f + 1e-4f);
  EXPECT_EQ(last, 25);
  EXPECT_EQ(rig.game->boostLimit, -1);
  EXPECT_TRUE(facade->Called("SetLimitBoost 0"));
}

TEST_F(MatchThreeGameUpdate, ALimitBoostAddsAtLeastFiveAndSpeedsUpWithItsSize) {
  ASSERT_TRUE(LoadBoard());
  rig.game->AwardBoostLimit(2);
  // An award of 2 is raised to the minimum of 5.
  EXPECT_EQ(rig.game->boostLimit, 5);
  EXPECT_FLOAT_EQ(rig.game->boostDelay, 0.5f / 5.0f);
  // A second award while the first runs adds to it.
  rig.game->AwardBoostLimit(8);
  // 5 still to come plus 8 more make 13. The delay is worked out again from the new total, so the
  // larger boost is still paid out in about half a second.
  EXPECT_EQ(rig.game->boostLimit, 13);
  EXPECT_FLOAT_EQ(rig.game->boostDelay, 0.5f / 13.0f);
  // Three seconds are ample: half a second of wind-up and 13 delays take about one second. The
  // limit then reads 20 + 13 = 33.
  rig.runtime.RunFrames(180);
  EXPECT_EQ(rig.game->remainingLimit(), 33);
}

TEST_F(MatchThreeGameUpdate, ATimeLimitStandsStillBehindAPopupAndATutorialStep) {
  ASSERT_TRUE(LoadBoard());
  // Changing the limit type after loading turns the 20 moves into 20 seconds.
  rig.game->activeLevel->setting.limitType = ELimitType::TimeLimit;
  facade->activeScreens.insert(static_cast<int32_t>(IScaleformUI::UIScreen::PopUps));
  // Three seconds would cost three units if the clock ran behind the popup.
  rig.runtime.RunFrames(180);
  EXPECT_EQ(rig.game->remainingLimit(), 20);
  facade->activeScreens.clear();
  auto tutorial = std::make_shared<Ports::Testing::FakeTutorial>();
  tutorial->overlayActive = true;
  Ports::Testing::ScopedPort<ITutorial> bound(tutorial);
  // A reference to the fake's own flag, so clearing it below ends the overlay that the bound port
  // reports.
  bool& tutorialShowing = tutorial->overlayActive;
  rig.runtime.RunFrames(180);
  EXPECT_EQ(rig.game->remainingLimit(), 20);
  tutorialShowing = false;
  // 125 frames are a little over two seconds. The five spare frames absorb float rounding without
  // reaching a third second.
  rig.runtime.RunFrames(125);
  EXPECT_EQ(rig.game->remainingLimit(), 18);
}

TEST_F(MatchThreeGameUpdate, TimeRunningOutWaitsUntilNothingFliesOverTheBoard) {
  ASSERT_TRUE(LoadBoard());
  rig.game->activeLevel->setting.limitType = ELimitType::TimeLimit;
  // Stands in for something flying over the board. Being registered is what holds the time-out
  // back, by keeping DynamicObjects above zero.
  struct Bees : IDynamicObject {
    DynamicObjectKind DynamicKind() const override { return DynamicObjectKind::Bees; }
  } bees;
  rig.board->RegisterDyanmicObject(&bees);
  rig.game->SetremainingLimit(1);
  // The single unit is gone after one second. The other two seconds show that the level waits at
  // zero and does not fail.
  rig.runtime.RunFrames(180);
  EXPECT_EQ(rig.game->remainingLimit(), 0);
  EXPECT_NE(rig.board->Current(), MatchThreeState::Fail);
  // Has to be unregistered before the test ends as well, since it is a local that the board knows
  // by pointer.
  rig.board->UnregisterDynamicObject(&bees);
  // The goals are not met: the level fails.
  rig.runtime.RunFrames(3);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Fail);
}

TEST_F(MatchThreeGameUpdate, AGivenUpLevelWithAnOfferDueOpensItAndItsCloseTheTryAgain) {
  ASSERT_TRUE(LoadBoard());
  auto store = std::make_shared<Ports::Testing::FakeStore>();
  store->oneTimeOffer = [] {
    auto offer = std::make_shared<ArgBundle>();
    // A marker value: finding 7 in the popup's arguments shows that the store's bundle was passed
    // on.
    offer->PutInt("Offer", 7);
    return offer;
  };
  Ports::Testing::ScopedPort<Ports::IStore> storePort(store);
  facade->shouldQuit = true;
  rig.runtime.RunFrames(2);
  ASSERT_EQ(Opened("OneTimeOfferPopup"), 1);
  EXPECT_EQ(Opened("LevelTryagainPopup"), 0);
  const ArgBundle offer = BundleOf("OneTimeOfferPopup");
  EXPECT_EQ(offer.GetInt("Offer", 0), 7);
  // Calls the listener by hand, as closing the popup would. The try-again popup may open only now,
  // not beside the offer.
  offer.GetListner("OnClose")(offer);
  EXPECT_EQ(Opened("LevelTryagainPopup"), 1);
  EXPECT_TRUE(BundleOf("LevelTryagainPopup").ContainsKey("DynamicDifficulty"));
}

TEST_F(MatchThreeGameUpdate, AnEndGameLoopLevelsGiveUpNeverOffers) {
  ASSERT_TRUE(LoadBoard());
  auto store = std::make_shared<Ports::Testing::FakeStore>();
  int asked = 0;
  // The fake would have an offer ready and counts each request, so the test can tell an offer
  // never asked for from one asked for and dropped.
  store->oneTimeOffer = [&asked] {
    ++asked;
    return std::make_shared<ArgBundle>();
  };
  Ports::Testing::ScopedPort<Ports::IStore> storePort(store);
  auto level = std::make_shared<EventLevels::Data>();
  level->SetEventType(EventSystem::TQVEventType::EndGameLoop);
  data->UpdateActiveLevelData(level);
  facade->shouldQuit = true;
  rig.runtime.RunFrames(2);
  EXPECT_EQ(Opened("OneTimeOfferPopup"), 0);
  EXPECT_EQ(Opened("LevelTryagainPopup"), 1);
  EXPECT_EQ(asked, 0);
}

TEST_F(MatchThreeGameUpdate, GivingUpFailsTheLevelAndContinuingAddsTheBoughtMoves) {
  ASSERT_TRUE(LoadBoard());
  facade->shouldQuit = true;
  rig.runtime.RunFrames(2);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Fail);
  EXPECT_FALSE(facade->shouldQuit);
  EXPECT_TRUE(rig.game->showLevelFail);
  EXPECT_EQ(Opened("LevelTryagainPopup"), 1);
  // Giving up from the out-of-moves offer, while the board is already in Fail, fails it again.
  facade->shouldQuit = true;
  rig.runtime.RunFrames(2);
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Fail);
  EXPECT_EQ(Opened("LevelTryagainPopup"), 2);

  // The bought amount is set by hand: 20 + 5 gives the 25 expected below, and the same 5 goes into
  // the purchase total.
  rig.game->ExtraMoveAmount = 5;
  facade->shouldContinue = true;
  rig.runtime.RunFrames(2);
  EXPECT_FALSE(facade->shouldContinue);
  EXPECT_EQ(rig.game->remainingLimit(), 25);
  EXPECT_EQ(rig.game->movesAddedOnExtramovesPurchase, 5);
  EXPECT_FALSE(rig.game->showLevelFail);
  // Only leaving Fail is checked, not which state the board has reached after two frames.
  EXPECT_NE(rig.board->Current(), MatchThreeState::Fail);
}

TEST_F(MatchThreeGameUpdate, ABoosterSlotOutsideTheFourActivatesNothing) {
  ASSERT_TRUE(LoadBoard());
  // The nearest values on either side of the valid slots 0 to 3.
  for (int32_t slot : {-1, 4}) {
    facade->boosterClicked = slot;
    rig.runtime.RunFrames(1);
    EXPECT_EQ(rig.game->ActiveBoosterType(), BoosterType::_Count) << slot;
  }
}

TEST_F(MatchThreeGameUpdate, ALockedBoosterTellsTheLevelItUnlocksAt) {
  RegisterStoreTables(TuningData::Instance());
  // The row's BoosterType 0 has to match the booster put in slot 0 below, otherwise no row is
  // found and no notice opens.
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"BoosterList", R"([{"BoosterType": 0, "Name": "Area Bomb", "ItemClass": "AreaBombsBooster",
                                       "UnlockLevel": 14}])"}},
      false));
  ASSERT_TRUE(LoadBoard());
  ASSERT_TRUE(rig.game->boosterHandler);
  rig.game->boosterHandler->boosts[0] = BoosterType::Eldermoss;
  facade->boosterClicked = 0;
  rig.runtime.RunFrames(1);
  ASSERT_EQ(Opened("LockedItemPopup"), 1);
  // The first level the booster can be used on, as every other locked-booster notice says.
  EXPECT_EQ(BundleOf("LockedItemPopup").GetString("Description", ""), "Area Bomb unlocks at level 14");
  // A click on a locked booster is consumed too; left standing, it would open the notice again in
  // the next frame.
  EXPECT_EQ(facade->boosterClicked, -1);
  EXPECT_EQ(rig.game->ActiveBoosterType(), BoosterType::_Count);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
