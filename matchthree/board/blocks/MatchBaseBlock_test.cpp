// The block base: alterations, block states, clears, timed tasks, destroy steps, damage results.
#include <gtest/gtest.h>

#include <vector>

#include "matchthree/board/blocks/testing/OneCellBlockTest.h"
#include "testing/board/BoardTestRig.h"
#include "testing/board/BoardLogCapture.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Each case binds the inherited block to a piece, drives it directly, and checks what reached the
// recording handler, the captured log or the block's own fields. The clock moves only when a test
// advances it.
class BlockBaseTest : public OneCellBlockTest {
 protected:
  // Keeps the block's own tile position and hands over the handler by address. Assigning a fresh
  // RecordingHandler to the member therefore resets the counts without binding again.
  void Bind(const PuzzlePiece& piece) { block->InitializeWith(&handler, block->tilePosPtr(), piece); }
};

TEST_F(BlockBaseTest, AlterationWithoutTimerCompletesAtOnce) {
  Bind(Piece(EBlockType::RegularTile, 3, EColorType::Red));
  block->AlterBlock(EBlockType::PowerTileHorizontal, EColorType::None, 0.0f);
  EXPECT_FALSE(block->IsAlterBlock());
  EXPECT_EQ(block->PieceBase->piece().blockType, EBlockType::PowerTileHorizontal);
  // The number survives the change of kind; the alteration sets the kind and the colour.
  EXPECT_EQ(block->PieceBase->piece().number, 3);
  EXPECT_TRUE(log.Contains("[ MatchThreeBlock ] AlterBlock : PowerTileHorizontal, None, timer:0"));
  EXPECT_TRUE(log.Contains("[ MatchThreeBlock ] OnTriggerAltered : PowerTileHorizontal, None"));
}

TEST_F(BlockBaseTest, AlterationWithTimerReadsAsTheAlteredKindUntilItEnds) {
  Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  int altered = 0;
  block->alteredListener = [&](MatchBaseBlock*, float) { ++altered; };
  block->AlterBlock(EBlockType::Rubble, EColorType::Green, 0.5f);
  // While the timer runs, blockType() and ColorType() answer with the altered form, but PieceBase
  // still holds the old piece. Code that reads PieceBase directly sees RegularTile until the timer
  // ends.
  EXPECT_EQ(block->blockType(), EBlockType::Rubble);
  EXPECT_EQ(block->ColorType(), EColorType::Green);
  EXPECT_TRUE(block->IsWorkingBlock());
  EXPECT_TRUE(block->IsReserved());
  EXPECT_EQ(block->PieceBase->piece().blockType, EBlockType::RegularTile);
  // 0.4 s is short of the 0.5 s timer, so the listener has not run yet; the next 0.2 s brings the
  // clock to 0.6 s, past the end.
  rig.runtime.AdvanceTime(0.4);
  EXPECT_TRUE(block->IsReserved());
  EXPECT_EQ(altered, 0);
  rig.runtime.AdvanceTime(0.2);
  EXPECT_FALSE(block->IsAlterBlock());
  EXPECT_FALSE(block->IsWorkingBlock());
  EXPECT_EQ(block->PieceBase->piece().blockType, EBlockType::Rubble);
  EXPECT_EQ(block->PieceBase->piece().colorType, EColorType::Green);
  EXPECT_EQ(altered, 1);
}

TEST_F(BlockBaseTest, DetonatingAnAlteredBlockCountsItsAlteredFormAndTimesItsAnimation) {
  struct Case {
    float delay;
    float expected;
  };
  // The expected values are the delay less the 1.0 s alteration, but not below zero: 0.2 gives 0
  // and 1.5 gives 0.5.
  for (const Case c : {Case{0.2f, 0.0f}, Case{1.5f, 0.5f}}) {
    Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
    // Reset after Bind, so the counts below start from zero in each round of the loop.
    handler = RecordingHandler{};
    block->AlterBlock(EBlockType::PowerTileVertical, EColorType::None, 1.0f);
    block->SetBlockState(BlockState::Detonate, c.delay);
    EXPECT_FLOAT_EQ(block->alterDetonateTime, c.expected) << c.delay;
    ASSERT_EQ(handler.cleared.size(), 1u);
    // The clock has not moved, so the alteration is still pending, yet the clear is recorded under
    // the altered kind.
    EXPECT_EQ(handler.cleared[0].blockType, EBlockType::PowerTileVertical);
    EXPECT_EQ(handler.detonations, 1);
    // Back to None and detonated again: the altered listener is still there once.
    block->SetBlockState(BlockState::None, 0.0f);
    block->SetBlockState(BlockState::Detonate, c.delay);
    // Called by hand in place of the timer. If the second detonation had added its listener again,
    // the count would pass 3; after the call the listener must be gone.
    block->OnAltered();
    EXPECT_EQ(handler.detonations, 3);  // two detonations, one altered detonation
    EXPECT_FALSE(block->alteredListener);
  }
}

TEST_F(BlockBaseTest, DestroyedPassesThroughDetonate) {
  Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  // Makes the handler start a flight when the block detonates, which the flying flag below then
  // shows.
  handler.startFlight = true;
  block->SetBlockState(BlockState::Destroyed, 0.0f);
  EXPECT_EQ(block->CurrBlockState, BlockState::Destroyed);
  EXPECT_EQ(handler.detonations, 1);
  EXPECT_TRUE(block->IsTriggeredFlyingAnimation);

  Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  handler = RecordingHandler{};
  // An Invincible block goes straight to Destroyed: the state changes, but the handler hears of no
  // detonation.
  block->SetBlockState(BlockState::Invincible, 0.0f);
  block->SetBlockState(BlockState::Destroyed, 0.0f);
  EXPECT_EQ(block->CurrBlockState, BlockState::Destroyed);
  EXPECT_EQ(handler.detonations, 0);
  block->SetBlockState(BlockState::None, 0.0f);
  EXPECT_FALSE(block->IsTriggeredFlyingAnimation);
}

TEST_F(BlockBaseTest, SetClearedCountsOnceAndLeavesGridCellsUncleared) {
  Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  EXPECT_TRUE(block->SetCleared(0.0f));
  EXPECT_TRUE(block->cleared());
  // The second call returns false and reports nothing, so the handler's record stays at one entry.
  EXPECT_FALSE(block->SetCleared(0.0f));
  EXPECT_EQ(handler.cleared.size(), 1u);

  // A second block with its own handler keeps its report apart from the one counted above.
  MatchThreeBlock* wall = rig.MakeBlock(0, 0, rig.board->gameObject());
  RecordingHandler wallHandler;
  wall->InitializeWith(&wallHandler, wall->tilePosPtr(), Piece(EBlockType::RegularTile));
  wall->SetFlagsForSpecialGrid({EGridType::Wall});
  // The base rule; the mid tile itself refuses a clear on a grid cell.
  EXPECT_TRUE(wall->MatchBaseBlock::SetCleared(0.0f));
  // True from SetCleared means that the clear was reported, not that cleared() now holds: on a
  // grid cell it stays false.
  EXPECT_FALSE(wall->cleared());
  EXPECT_EQ(wallHandler.cleared.size(), 1u);
}

TEST_F(BlockBaseTest, TasksFireOnceInListOrderAndMayAddTasksWhileSweeping) {
  Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  std::vector<int> fired;
  const float frame = 1.0f / 60.0f;
  // The first task appends to the list that is being swept, so UpdateTasks must cope with the list
  // growing under it.
  block->AddTimedTask(TaskInfo::Create(frame, [&](TaskInfo&) {
    fired.push_back(1);
    block->AddTimedTask(TaskInfo::Create(10.0f, [&](TaskInfo&) { fired.push_back(3); }));
  }));
  // Due after half a frame, earlier than the first task, yet it fires second: within one sweep
  // list order decides, not due time.
  block->AddTimedTask(TaskInfo::Create(frame / 2, [&](TaskInfo&) { fired.push_back(2); }));
  EXPECT_TRUE(block->UpdateTasks(frame));
  EXPECT_EQ(fired, (std::vector<int>{1, 2}));
  // UpdateTasks leaves fired tasks in the list: two fired ones plus the new 10 s task make 3.
  EXPECT_EQ(block->TimedTasksCount(), 3);
  // False because nothing fired: the first two are spent and the third is still waiting.
  EXPECT_FALSE(block->UpdateTasks(frame));
  EXPECT_EQ(fired.size(), 2u);

  // The per-frame step drops fired tasks and refreshes the delayed flags.
  block->timedTasks.Clear();
  // The delayed flag goes up as soon as the damage is queued. The delay is one frame, so a single
  // UpdateBase both fires the task and drops it.
  block->AddDelayedDamage(frame, nullptr, DamageResult(), TaskInfo::Type::Damage);
  EXPECT_TRUE(block->delayedTakeDamage);
  block->UpdateBase(frame);
  EXPECT_FALSE(block->delayedTakeDamage);
  EXPECT_EQ(block->TimedTasksCount(), 0);
}

TEST_F(BlockBaseTest, DestroyAnimationFinishesNowOrLaterAndOnlyOnce) {
  Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  // False means that the finish has already happened within the call; true, as in the Rubble case
  // below, means that it was scheduled.
  EXPECT_FALSE(block->DestroyAnimation(0.0f, false));
  EXPECT_EQ(block->CurrBlockState, BlockState::Destroyed);
  EXPECT_EQ(handler.postDestroys, 1);
  EXPECT_TRUE(log.Contains("[ BlockDetonate ] OnDestroyAnimation"));
  // The block is already Destroyed, so even a forced call does not report a second time.
  EXPECT_FALSE(block->DestroyAnimation(0.0f, true));
  EXPECT_EQ(handler.postDestroys, 1);

  Bind(Piece(EBlockType::Rubble, 1));
  handler = RecordingHandler{};
  // Not destroyed at number 1 and not forced: the finishing step runs later without the listener.
  EXPECT_TRUE(block->DestroyAnimation(0.5f, false));
  EXPECT_EQ(block->CurrBlockState, BlockState::None);
  // 0.6 s passes the 0.5 s delay, so the scheduled step has run by the time the handler is
  // checked.
  rig.runtime.AdvanceTime(0.6);
  EXPECT_FALSE(block->delayedTakeDamage);
  EXPECT_EQ(handler.postDestroys, 0);
}

TEST(DamageResult, DestroyedAtTheLimitOfADestroyableKind) {
  const WrapPuzzlePiece zero(EBlockType::Rubble, EColorType::None, 0);
  const WrapPuzzlePiece one(EBlockType::Rubble, EColorType::None, 1);
  const WrapPuzzlePiece logcar(EBlockType::LogcarRed, EColorType::None, 0);
  // For Rubble the limit is number 0, so 1 still stands. The log car is at 0 too, but its kind is
  // not destroyable, so it never reads as destroyed.
  EXPECT_TRUE(DamageResult(&zero, BlockAniType::Destroy, false).isDestroyed());
  EXPECT_FALSE(DamageResult(&one, BlockAniType::Destroy, false).isDestroyed());
  EXPECT_FALSE(DamageResult(&logcar, BlockAniType::Destroy, false).isDestroyed());
  // Without a piece the requested animation is replaced by None, while the force flag is kept as
  // given.
  const DamageResult none(nullptr, BlockAniType::Destroy, true);
  EXPECT_FALSE(none.isDestroyed());
  EXPECT_EQ(none.damageAni, BlockAniType::None);
  EXPECT_TRUE(none.isForce);
}

TEST_F(BlockBaseTest, TerminateClearsUnlessTheNumberIsUnchangeable) {
  // Terminate moves the ChestBox to Detonate but leaves it uncleared; the regular tile below is
  // cleared by the same call.
  Bind(Piece(EBlockType::ChestBox, 2));
  block->Terminate(0.0f);
  EXPECT_EQ(block->CurrBlockState, BlockState::Detonate);
  EXPECT_FALSE(block->cleared());

  Bind(Piece(EBlockType::RegularTile, 0, EColorType::Red));
  block->Terminate(0.0f);
  EXPECT_TRUE(block->cleared());
}

TEST(BlockBase, GlowbugsAreCollectedWhenTheLastOneIsDown) {
  BoardTestRig rig{2, 1};
  MatchThreeBlock* a = rig.At(0, 0);
  MatchThreeBlock* b = rig.At(1, 0);
  a->SetPuzzlePiece(PuzzlePiece(EBlockType::Glowbug, 2, EColorType::None, ETagType::None, 0, 0));
  b->SetPuzzlePiece(PuzzlePiece(EBlockType::Glowbug, 2, EColorType::None, ETagType::None, 0, 0));
  // The first Glowbug to come down to 1 waits as Invincible, with no clear queued.
  a->SetNumber(1);
  EXPECT_EQ(a->CurrBlockState, BlockState::Invincible);
  EXPECT_FALSE(a->delayedClear);
  // The last one releases the whole set: setting the number on b also changes the state and the
  // delayed flag of a.
  b->SetNumber(1);
  EXPECT_TRUE(a->delayedClear);
  EXPECT_TRUE(b->delayedClear);
  EXPECT_EQ(a->CurrBlockState, BlockState::None);
}

TEST(BlockBase, ClamshellTogglesInvincibleByNumber) {
  BoardTestRig rig{1, 1};
  MatchThreeBlock* shell = rig.At(0, 0);
  shell->SetPuzzlePiece(PuzzlePiece(EBlockType::Clamshell, 2, EColorType::None, ETagType::None, 0, 0));
  EXPECT_EQ(shell->CurrBlockState, BlockState::Invincible);
  // Here 1 lifts the invincibility that 2 gave, the reverse of a Glowbug, which becomes Invincible
  // at 1 while others remain.
  shell->SetNumber(1);
  EXPECT_EQ(shell->CurrBlockState, BlockState::None);
}

TEST(BlockBase, TargetRecordsFollowTheAttacker) {
  BoardTestRig rig{2, 1};
  MatchThreeBlock* target = rig.At(0, 0);
  MatchThreeBlock* bomb = rig.At(1, 0);
  target->SetTargetBy(bomb);
  EXPECT_TRUE(target->IsTargetted());
  // Nothing has been cleared in this test; the one counted tile is the block that is merely
  // targeted.
  EXPECT_EQ(rig.board->GetClearedBlockCount(EBlockType::RegularTile, EColorType::Blue, true), 1);
  // A null attacker withdraws the target and also takes its record off the board's list.
  target->SetTargetBy(nullptr);
  EXPECT_FALSE(target->IsTargetted());
  EXPECT_TRUE(rig.board->targettedList.empty());

  MatchTargetBlock record(target);
  EXPECT_EQ(record.objectiveIdx, -1);
  EXPECT_EQ(record.finalDestBlock(), target);
  // Setting back is not enough to redirect the record: with Rubble as the objective it still ends
  // at the target, and with RegularTile it ends at back.
  record.back = bomb;
  record.objectiveBlockType = EBlockType::Rubble;
  EXPECT_EQ(record.finalDestBlock(), target);
  record.objectiveBlockType = EBlockType::RegularTile;
  EXPECT_EQ(record.finalDestBlock(), bomb);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
