/*
 * Drives the handler through taps, touches and the end of an effect on a small real board, with
 * fakes recording what the level and the stock were asked to do. The tests look at three things
 * together: the selected or active kind, the board's state, and whether a use was paid for. Those
 * must agree, since a cancelled booster costs nothing and a finished one is paid for once.
 */
#include "matchthree/play/boosters/MatchBoosterHandler.h"

#include <gtest/gtest.h>

#include "matchthree/play/boosters/MatchBoosters.h"
#include "matchthree/play/testing/FakeBoosterLevel.h"
#include "matchthree/play/testing/RecordingLevelHud.h"
#include "platform/engine/GameObject.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The members are built in this order because the handler binds to the rig's board and to both
// fakes; it is also destroyed before them.
class BoosterHandlerTest : public ::testing::Test {
 protected:
  BoardTestRig rig{5, 5};
  FakeBoosterLevel level;
  FakeBoosterStock stock;
  MatchBoosterHandler handler{*rig.board, level, stock};

  MatchThreeState State() const { return rig.board->Current(); }
};

// The stock starts with two uses, so the second tap passes the stock check again and reaches the
// cancel branch instead of the purchase popup.
TEST_F(BoosterHandlerTest, TappingTheSelectedHammerAgainCancelsFreeOfCharge) {
  stock.uses[BoosterType::Tinkerby] = 2;
  handler.OnUpdate(BoosterType::Tinkerby, true);
  EXPECT_EQ(handler.BoosterClickType(), BoosterType::Tinkerby);
  EXPECT_EQ(State(), MatchThreeState::SelectBlock);
  handler.OnUpdate(BoosterType::Tinkerby, true);
  EXPECT_EQ(handler.BoosterClickType(), BoosterType::_Count);
  EXPECT_EQ(State(), MatchThreeState::Idle);
  EXPECT_TRUE(stock.consumed.empty());
  EXPECT_EQ(level.boostersUsed, 0);
}

TEST_F(BoosterHandlerTest, TheSwapIsPaidOnlyForASwapMade) {
  stock.uses[BoosterType::Brawnick] = 3;
  handler.OnUpdate(BoosterType::Brawnick, true);
  EXPECT_TRUE(handler.IsActivated(BoosterType::Brawnick));
  EXPECT_EQ(State(), MatchThreeState::BoosterAnim);
  // The second tap takes the swap back before a swap was made, so no use may be spent.
  handler.OnUpdate(BoosterType::Brawnick, true);
  EXPECT_FALSE(handler.IsActivated(BoosterType::Brawnick));
  EXPECT_EQ(handler.BoosterClickType(), BoosterType::_Count);
  EXPECT_TRUE(stock.consumed.empty());

  // A swap made: the match check that follows ends the booster.
  rig.board->ChangeState(MatchThreeState::Idle, true);
  handler.OnUpdate(BoosterType::Brawnick, true);
  // Passing false for cancelled stands for a swap that was made, and this is the moment the use is
  // paid.
  handler.Deactivate(BoosterType::Brawnick, false);
  EXPECT_EQ(stock.Spent(BoosterType::Brawnick), 1);
  EXPECT_EQ(level.boostersUsed, 1);
  EXPECT_FALSE(handler.IsActivated(BoosterType::Brawnick));
}

// With 0 uses only the free mark lets the tap through. The effect still applies in full, while the
// stock and the used count stay untouched.
TEST_F(BoosterHandlerTest, AFreeBoosterSpendsNoUseAndLosesItsFreeMark) {
  stock.uses[BoosterType::ExtraLivesBooster] = 0;
  handler.ToggleFreeBooster(BoosterType::ExtraLivesBooster, true);
  handler.OnUpdate(BoosterType::ExtraLivesBooster, true);
  EXPECT_TRUE(level.purchases.empty());
  EXPECT_TRUE(stock.consumed.empty());
  EXPECT_EQ(level.boostersUsed, 0);
  EXPECT_FALSE(handler.IsFreeBooster(BoosterType::ExtraLivesBooster));
  EXPECT_EQ(level.freeMarksCleared, std::vector<BoosterType>{BoosterType::ExtraLivesBooster});
  EXPECT_EQ(level.boostLimit, MatchBoosterHandler::nibblordBoosterMoves);

  // The mark is gone: with no use left the next tap asks for a purchase.
  rig.board->ChangeState(MatchThreeState::Idle, true);
  handler.OnUpdate(BoosterType::ExtraLivesBooster, true);
  EXPECT_EQ(level.purchases, std::vector<PurchaseBoosterType>{PurchaseBoosterType::ExtraLives});
}

// The first case lowers the record from 3 fails to 2 because the limit was at 0; with 3 left the
// record stays at 3. Both cases spend one use and gain the same moves.
TEST_F(BoosterHandlerTest, ExtraMovesAtALimitOfZeroLowerTheConsecutiveFails) {
  struct Case {
    int32_t remaining;
    int32_t failsAfter;
  };
  for (const Case c : {Case{0, 2}, Case{3, 3}}) {
    // Each case has its own level, stock and handler, so counts from the first cannot leak into
    // the second. The board is shared, hence the return to Idle before the tap.
    FakeBoosterLevel at;
    at.remaining = c.remaining;
    FakeBoosterStock held;
    held.uses[BoosterType::ExtraLivesBooster] = 1;
    MatchBoosterHandler boosters(*rig.board, at, held);
    rig.board->ChangeState(MatchThreeState::Idle, true);
    boosters.OnUpdate(BoosterType::ExtraLivesBooster, true);
    EXPECT_EQ(at.consecutiveFails, c.failsAfter) << c.remaining;
    EXPECT_EQ(held.Spent(BoosterType::ExtraLivesBooster), 1);
    EXPECT_EQ(at.purchasedMoves, MatchBoosterHandler::nibblordBoosterMoves);
  }
}

TEST_F(BoosterHandlerTest, ABoosterWithoutUsesAsksForAPurchaseAndChangesNothing) {
  stock.uses[BoosterType::Tinkerby] = 0;
  handler.OnUpdate(BoosterType::Tinkerby, true);
  EXPECT_EQ(level.purchases, std::vector<PurchaseBoosterType>{PurchaseBoosterType::Tinkerby});
  EXPECT_EQ(handler.BoosterClickType(), BoosterType::_Count);
  EXPECT_EQ(State(), MatchThreeState::Idle);
  // No kind is held for the shuffle slot: a tap does nothing.
  handler.OnUpdate(BoosterType::ShuffleBooster, true);
  // Activate returns false because the handler's table has no entry for this kind.
  EXPECT_FALSE(handler.Activate(BoosterType::ShuffleBooster));
}

// The touch only starts the swing; target, payment and the change of board state come at its end.
TEST_F(BoosterHandlerTest, ATouchDuringTheHammersSwingIsIgnoredAndTheStrikeFollowsTheSwing) {
  stock.uses[BoosterType::Tinkerby] = 2;
  handler.OnUpdate(BoosterType::Tinkerby, true);
  handler.OnTouch(TileCoordinate(1, 2));
  ASSERT_TRUE(handler.booster_running);
  // If this touch were taken, the target checked below would be (4, 4) instead of (1, 2).
  handler.OnTouch(TileCoordinate(4, 4));
  rig.runtime.AdvanceTime(0.5f);
  // Still swinging: nothing is struck or paid yet.
  EXPECT_TRUE(stock.consumed.empty());
  EXPECT_EQ(State(), MatchThreeState::SelectBlock);
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return !handler.booster_running; }, 300));
  EXPECT_EQ(stock.Spent(BoosterType::Tinkerby), 1);
  EXPECT_EQ(level.target.x(), 1);
  EXPECT_EQ(level.target.y(), 2);
  // The hammer is active from the end of its swing, which EndBooster relies on to find it.
  EXPECT_EQ(handler.ActiveBoosterType(), BoosterType::Tinkerby);
  EXPECT_EQ(State(), MatchThreeState::BoosterAnim);

  // The booster animation's effect moment: the strike on the cell is queued and the level checks.
  handler.EndBooster();
  EXPECT_EQ(level.activated, std::vector<BoosterType>{BoosterType::Tinkerby});
}

// Four slots reported once give 4; a second round of reports would make it 8. SetupBoosterUI sends
// its amounts to the HUD and not through ReportSlot, so it adds nothing to the count.
TEST_F(BoosterHandlerTest, EnablingTwiceReportsTheSlotsOnce) {
  struct CountingStock : FakeBoosterStock {
    int reports = 0;
    void ReportSlot(BoosterType, int32_t) override { ++reports; }
  } counting;
  MatchBoosterHandler boosters(*rig.board, level, counting);
  boosters.SetupBoosterUI({BoosterType::Tinkerby, BoosterType::Brawnick, BoosterType::Loggart, BoosterType::NibblordCake});
  boosters.EnableBoosters(true);
  boosters.EnableBoosters(true);
  EXPECT_EQ(counting.reports, 4);
}

TEST_F(BoosterHandlerTest, TheLevelTypesBoostersFillTheHudSlotsWithTheirUses) {
  RecordingLevelHud hud;
  // The HUD is found through a global registration, so it has to be registered before
  // SetupBoosterUI runs.
  ILevelHud::Register(rig.board, &hud);
  struct ListedStock : FakeBoosterStock {
    // Tinkerby has uses, Brawnick has none set, Loggart is locked and NibblordCake is unlisted, so
    // each slot takes a different path through SlotAmount.
    bool IsListed(BoosterType type) const override { return type != BoosterType::NibblordCake; }
  } listed;
  listed.uses[BoosterType::Tinkerby] = 3;
  listed.locked.push_back(BoosterType::Loggart);
  MatchBoosterHandler boosters(*rig.board, level, listed);
  boosters.SetupBoosterUI({BoosterType::Tinkerby, BoosterType::Brawnick, BoosterType::Loggart, BoosterType::NibblordCake});
  EXPECT_EQ(hud.boosterCount, 4);
  EXPECT_EQ(hud.boosterNames, (ILevelHud::Texts{"Tinkerby", "Brawnick", "Loggart", "NibblordCake"}));
  // Uses left; none counted is 0; locked, or not in the booster list, is -1.
  EXPECT_EQ(hud.boosterAmounts, (std::array<int32_t, 4>{3, 0, -1, -1}));
  // An unlisted kind still occupies its slot; only its amount shows that it is off.
  EXPECT_EQ(boosters.boosts[3], BoosterType::NibblordCake);
  // The recording HUD is local to this test, so the registration is dropped before it goes out of
  // scope and leaves a dangling pointer to later tests.
  ILevelHud::Register(nullptr, nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
