// The mid tile's fall, landing bounce, fade, clear reset and reserved next tasks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/board/BoardTestRig.h"
#include "matchthree/board/blocks/IBlockEffects.h"
#include "testing/board/BoardLogCapture.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/tween/DOTween.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Drives mid tiles of a test board through falling, landing, hiding, fading, clearing and scaling,
// and checks what is left in their public fields. The fall tests start a tile with this helper and
// then call UpdateFalling with a chosen step, so the distance per call depends on the test and not
// on the frame rate. Landing bounces, hiding at the spawner line and pulses are worked by the
// board's own frames, so those tests run rig.runtime between the setup and the checks. Every test
// builds its own rig, so no tile or pooled view carries over from one test to the next.
MatchThreeBlock* Falling(BoardTestRig& rig, Vector3 from, Vector3 to) {
  MatchThreeBlock* block = rig.At(0, 0);
  block->transform()->SetPosition(from);
  block->SetFalling(true, to);
  block->acceleration = 60.0f;
  return block;
}

// A falling tile level with its cell or below it (moved there while it fell) can never fall
// there: it lands at once, so that the tiles falling behind it are not held up for good.
TEST(MatchThreeBlockFall, ATileAtOrBelowItsCellLandsAtOnce) {
  // The cell is at y 2, so 2.0 is the level case and 1.0 the case below it. Both start one cell to
  // the side, at x 1, which shows that landing snaps x as well as y.
  for (const float y : {2.0f, 1.0f}) {
    SCOPED_TRACE(y);
    BoardTestRig rig;
    MatchThreeBlock* block = Falling(rig, {1.0f, y, 10.0f}, {0.0f, 2.0f, 10.0f});
    // Landing at once comes before the freeze: a frozen tile still lands here, while one above its
    // cell stays where it is.
    block->shouldFreeze = true;
    EXPECT_TRUE(block->UpdateFalling(0.1f));
    EXPECT_FALSE(block->falling);
    const Vector3 at = block->transform()->position();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 2.0f);
  }
}

TEST(MatchThreeBlockFall, LongStepsMoveOneCellAndLandWithABounce) {
  BoardTestRig rig;
  MatchThreeBlock* block = Falling(rig, {0.0f, 5.0f, 10.0f}, {0.0f, 2.0f, 10.0f});
  block->spawnerY = 6.0f;
  // With an acceleration of 60, half a second would carry the tile far past its cell, so the move
  // is cut to one cell per call: 5 to 4, 4 to 3, then 3 to 2, where it lands and the call returns
  // true.
  EXPECT_FALSE(block->UpdateFalling(0.5f));
  EXPECT_FLOAT_EQ(block->transform()->position().y, 4.0f);
  EXPECT_FALSE(block->UpdateFalling(0.5f));
  EXPECT_FLOAT_EQ(block->transform()->position().y, 3.0f);
  EXPECT_TRUE(block->UpdateFalling(0.5f));
  const Vector3 at = block->transform()->position();
  EXPECT_FLOAT_EQ(at.y, 2.0f);
  EXPECT_FLOAT_EQ(at.z, 10.0f);
  EXPECT_FALSE(block->falling);
  EXPECT_EQ(block->velocity, 0.0f);
  // Landing also puts the spawner line back to 10 from the 6 set above, so a line lowered for one
  // fall does not go on hiding the tile afterwards.
  EXPECT_EQ(block->spawnerY, 10.0f);
  // Landing only raises this flag. The next frame takes it down and starts the bounce, which is
  // why a frame has to run before the tween can be seen.
  EXPECT_TRUE(block->doShakeAnimation);
  EXPECT_TRUE(block->UpdateFalling(0.5f));  // not falling any more

  rig.runtime.RunFrames(1);
  EXPECT_FALSE(block->doShakeAnimation);
  // The bounce moves the view's transform, not the block's own, so the block's position stays
  // exactly on its cell while the picture moves. After the bounce the view's local y must be back
  // at 0, or the tile would be drawn off its cell.
  EXPECT_TRUE(Tweening::DOTween::IsTweening(block->blockController->transform()));
  rig.runtime.RunFrames(30);
  const Vector3 view = block->blockController->transform()->localPosition();
  EXPECT_NEAR(view.y, 0.0f, 1e-4f);
}

TEST(MatchThreeBlockFall, SideGoalsWaitsAndFreezes) {
  {
    SCOPED_TRACE("a target within the side tolerance keeps x and lands exactly");
    BoardTestRig rig;
    // The target is 0.04 to the side, too little to count as a sideways move. x stays at 0 for the
    // whole fall and takes the exact 0.04 only on landing, so small offsets do not add up.
    MatchThreeBlock* block = Falling(rig, {0.0f, 3.0f, 10.0f}, {0.04f, 1.0f, 10.0f});
    EXPECT_FALSE(block->UpdateFalling(0.1f));
    EXPECT_FLOAT_EQ(block->transform()->position().x, 0.0f);
    while (!block->UpdateFalling(0.1f)) EXPECT_FLOAT_EQ(block->transform()->position().x, 0.0f);
    EXPECT_FLOAT_EQ(block->transform()->position().x, 0.04f);
    EXPECT_FLOAT_EQ(block->transform()->position().y, 1.0f);
  }
  {
    SCOPED_TRACE("a waypoint to the right slides by the fall and stops at it");
    BoardTestRig rig;
    MatchThreeBlock* block = Falling(rig, {0.0f, 5.0f, 10.0f}, {1.0f, 1.0f, 10.0f});
    // The waypoint at (1, 3) is reached before the final cell at (1, 1). The first long step moves
    // x by a full cell, from 0 to 1; the second must leave it there, as sliding on by the fall
    // would take it to 2.
    block->AddFallPosition(1.0f, 3.0f);
    block->UpdateFalling(0.5f);
    EXPECT_FLOAT_EQ(block->transform()->position().x, 1.0f);
    block->UpdateFalling(0.5f);
    EXPECT_FLOAT_EQ(block->transform()->position().x, 1.0f);
  }
  {
    SCOPED_TRACE("a wait of 0.2 s in steps of 0.1 holds two calls");
    BoardTestRig rig;
    MatchThreeBlock* block = Falling(rig, {0.0f, 3.0f, 10.0f}, {0.0f, 1.0f, 10.0f});
    // The wait goes from 0.2 to 0.1 to 0 in two calls, and the call that uses it up does not move
    // the tile as well. The fall starts with the third call.
    block->waitToFallTime = 0.2f;
    EXPECT_FALSE(block->UpdateFalling(0.1f));
    EXPECT_FALSE(block->UpdateFalling(0.1f));
    EXPECT_FLOAT_EQ(block->transform()->position().y, 3.0f);
    block->UpdateFalling(0.1f);
    EXPECT_LT(block->transform()->position().y, 3.0f);
  }
  {
    SCOPED_TRACE("a frozen block neither waits nor moves");
    BoardTestRig rig;
    MatchThreeBlock* block = Falling(rig, {0.0f, 3.0f, 10.0f}, {0.0f, 1.0f, 10.0f});
    block->waitToFallTime = 0.2f;
    block->shouldFreeze = true;
    EXPECT_FALSE(block->UpdateFalling(0.1f));
    // The wait is not counted down during a freeze, so the tile still has its full 0.2 s to wait
    // once it is released.
    EXPECT_FLOAT_EQ(block->waitToFallTime, 0.2f);
    EXPECT_FLOAT_EQ(block->transform()->position().y, 3.0f);
  }
}

TEST(MatchThreeBlockFall, ABlockAboveTheSpawnerLineIsHidden) {
  BoardTestRig rig;
  MatchThreeBlock* block = rig.At(0, 0);
  ASSERT_NE(block->blockController->tile(), nullptr);
  // The tile's cell is above -5, so the next frame hides its view. With the line at 10 the tile is
  // below it and the frame after that shows the view again; setting the field alone changes
  // nothing.
  block->spawnerY = -5.0f;
  rig.runtime.RunFrames(1);
  EXPECT_FALSE(block->TileEnabled());
  block->spawnerY = 10.0f;
  rig.runtime.RunFrames(1);
  EXPECT_TRUE(block->TileEnabled());
}

// Views are pooled: one left hidden by the tile that gave it back is shown by the next tile that
// takes it, once that tile is below its spawner line.
TEST(MatchThreeBlockFall, AViewGivenBackHiddenIsShownByTheTileThatTakesItNext) {
  BoardTestRig rig;
  MatchThreeBlock* first = rig.At(0, 0);
  MatchThreeBlock* next = rig.At(1, 0);
  first->spawnerY = -5.0f;
  rig.runtime.RunFrames(1);
  Engine::SpriteRenderer* hidden = first->blockController->tile();
  ASSERT_NE(hidden, nullptr);
  ASSERT_FALSE(hidden->enabled());
  // Both views go back before either block asks for a new one, so the hidden view is among those
  // that can be handed out.
  first->blockController->Clear();
  next->blockController->Clear();
  ASSERT_TRUE(first->blockController->UpdateBlockType(first->blockType(), true));
  ASSERT_TRUE(next->blockController->UpdateBlockType(next->blockType(), true));
  // Which block gets the hidden view depends on the pool's order, so the test looks it up and does
  // not assume one.
  const bool firstTookIt = first->blockController->tile() == hidden;
  MatchThreeBlock* taker = firstTookIt ? first : next;
  ASSERT_EQ(taker->blockController->tile(), hidden);
  // The first block still has its line at -5 and would rightly hide the view again, so the line is
  // raised for whichever block took it.
  taker->spawnerY = 10.0f;
  rig.runtime.RunFrames(1);
  EXPECT_TRUE(hidden->enabled());
  EXPECT_TRUE(taker->TileEnabled());
}

TEST(MatchThreeBlockTasks, AFalseReservedTaskDropsTheRest) {
  BoardTestRig rig;
  MatchThreeBlock* block = rig.At(0, 0);
  std::vector<std::string> ran;
  block->AddTaskReserved([&](MatchThreeBlock&) { ran.push_back("A"); return true; });
  // True lets the next task run and false ends the run: A and B run, C does not. C is also removed
  // from the queue, so it cannot turn up in a later run.
  block->AddTaskReserved([&](MatchThreeBlock&) { ran.push_back("B"); return false; });
  block->AddTaskReserved([&](MatchThreeBlock&) { ran.push_back("C"); return true; });
  block->ExecuteTaskReserved();
  EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(block->ReservedNext.empty());
}

TEST(MatchThreeBlockTasks, CountsUnfinishedTasksOfAKindWithTheBackBlocks) {
  BoardTestRig rig;
  MatchThreeBlock* block = rig.At(1, 1);
  MatchThreeBlock* back = rig.MakeBlock(1, 1, rig.board->gameObject());
  rig.board->grids.SetBack(1, 1, back);
  block->AddTimedTask(TaskInfo::Create(TileCoordinate(1, 1), TaskInfo::Type::Spawn, 1.0f, [](TaskInfo&) {}));
  auto done = TaskInfo::Create(TileCoordinate(1, 1), TaskInfo::Type::Spawn, 1.0f, [](TaskInfo&) {});
  // Four tasks would be too simple a count: this one is finished and is left out, so the block's
  // one open task and the back block's one make 2, not 3.
  done->isTerminated = true;
  block->AddTimedTask(done);
  back->AddTimedTask(TaskInfo::Create(TileCoordinate(1, 1), TaskInfo::Type::Spawn, 1.0f, [](TaskInfo&) {}));
  EXPECT_EQ(block->GetCountTimedTasks(TaskInfo::Type::Spawn), 2);
  EXPECT_EQ(block->GetCountTimedTasks(TaskInfo::Type::Damage), 0);
}

TEST(MatchThreeBlockClear, ResetAppliesTheReservedPiece) {
  BoardTestRig rig;
  MatchThreeBlock* block = rig.At(0, 0);
  int actions = 0;
  block->ClearPuzzlePiece();
  // The unforced clear returns early on the empty cell and keeps the callback waiting. The forced
  // clear then runs it, once.
  block->AddNextBlockCallback([&] { ++actions; });
  block->ClearBlockType(false);
  EXPECT_EQ(actions, 0) << "an empty cell with nothing reserved is left alone";
  block->ClearBlockType(true);
  EXPECT_EQ(actions, 1);

  block->SetNextBlockType(EBlockType::TNT, EColorType::Red, EPowerTileEffectType::Normal);
  block->SetFadeWaitTime(0.5f);
  block->AddTimedTask(TaskInfo::Create(1.0f, [](TaskInfo&) {}));
  // A reserved piece is enough for an unforced clear to go through. It becomes the block's piece,
  // the reservation goes back to None so that it is not applied twice, and the fade wait is reset
  // to 0.
  block->ClearBlockType(false);
  EXPECT_EQ(block->blockType(), EBlockType::TNT);
  EXPECT_EQ(block->ColorType(), EColorType::Red);
  EXPECT_EQ(block->NextBlockType(), EBlockType::None);
  EXPECT_EQ(block->waitFadeTime, 0.0f);
  EXPECT_EQ(block->TimedTasksCount(), 1) << "only a forced reset drops the tasks";
  block->ClearBlockType(true);
  EXPECT_EQ(block->TimedTasksCount(), 0);
}

// A fifth off every 1/60 s: six frames of 1/60 s, and as long in fewer frames when they are longer.
TEST(MatchThreeBlockFade, PlainFadeTakesATenthOfASecondAtAnyFrameLength) {
  struct Case {
    double frame;
    int calls;
  };
  // Frames of 0.05 s count as three steps, so two calls give 0.8^6, about 0.262, the same as six
  // calls at 1/60 s. One frame of 0.25 s counts as fifteen steps and is past the end at once.
  for (const Case c : {Case{1.0 / 60.0, 6}, Case{0.05, 2}, Case{0.25, 1}}) {
    BoardTestRig rig;
    rig.runtime.SetDeltaTime(c.frame);
    // Fade takes no time argument, so a frame is run after the length is set for the direct calls
    // below to work with it.
    rig.runtime.RunFrames(1);
    MatchThreeBlock* regular = rig.At(0, 0);
    ASSERT_NE(regular->blockController->tile(), nullptr);
    // Stops one call short of the end. At 1/60 s that is 0.8^5, about 0.328, which must not yet
    // read as faded out; the sixth call gives 0.262, which must.
    for (int i = 1; i < c.calls; ++i) regular->Fade(true);
    EXPECT_FALSE(regular->IsFadeOut()) << c.frame;
    regular->Fade(true);
    EXPECT_TRUE(regular->IsFadeOut()) << c.frame;
    if (c.calls == 6) {
      EXPECT_NEAR(regular->GetFadeValue(), 0.262144f, 1e-5f);
    }
  }
}

TEST(MatchThreeBlockFade, TntAndWaitingFades) {
  BoardTestRig rig;

  // A TNT reads its fade level, not the sprite.
  MatchThreeBlock* tnt = rig.At(1, 0);
  tnt->SetPuzzlePiece(PuzzlePiece(EBlockType::TNT, 0, EColorType::None, ETagType::None, 0, 0));
  tnt->fadeLevel = 0.25f;
  ASSERT_NE(tnt->blockController->tile(), nullptr);
  // The sprite is left fully opaque on purpose: if its alpha were read, the TNT would not be faded
  // out. Its level of 0.25 passes the default limit but not the stricter 0.2.
  tnt->blockController->tile()->color.a = 1.0f;
  EXPECT_TRUE(tnt->IsFadeOut());
  EXPECT_FALSE(tnt->IsFadeOutToLevel(0.2f));

  // A fade wait counts down to -1, then the block reads faded out.
  MatchThreeBlock* waiting = rig.At(2, 0);
  waiting->SetFadeWaitTime(0.01f);
  EXPECT_FALSE(waiting->IsFadeOut());
  rig.runtime.RunFrames(1);
  waiting->Fade(true);
  // -1 marks a wait that has run out, and differs from the 0 that a clear leaves when no wait is
  // set.
  EXPECT_EQ(waiting->waitFadeTime, -1.0f);
  EXPECT_TRUE(waiting->IsFadeOut());
}

// An effect whose progress the test sets by hand. It is a component as well, because the block
// also looks at whether the effect's game object is active. Release listeners are dropped, so it
// never reports its own end.
class StubEffect : public Engine::Component, public IFxObject {
 public:
  float finished = 0.0f;
  void AddReleaseListener(ReleaseListener) override {}
  float FinishedFraction() const override { return finished; }
};

TEST(MatchThreeBlockFade, ARunningDestroyEffectLeadsTheFade) {
  BoardTestRig rig;
  MatchThreeBlock* block = rig.At(0, 0);
  auto* effect = Engine::GameObject::Create("Fx")->AddComponent<StubEffect>();
  effect->finished = 0.25f;
  block->SetDestroyingEffect(effect);
  block->Fade(true);
  // The level is what the effect has left: 1 - 0.25 = 0.75. The scale is read from the board's
  // settings at the same fraction, so both follow the effect and not the frame time.
  EXPECT_FLOAT_EQ(block->fadeLevel, 0.75f);
  EXPECT_FLOAT_EQ(block->transform()->localScale().x, rig.board->Setting->GetDestroyEffectRatio(0.25f));

  BoardLogCapture log;
  // An inactive effect can no longer lead the fade, so the next Fade lets go of it and logs a
  // warning. The capture is set up first in order to catch that line.
  effect->gameObject()->SetActive(false);
  block->Fade(true);
  EXPECT_FALSE(block->IsFxEffect());
  EXPECT_TRUE(log.Contains("Warning : destroying Effect is inactive : "));
}

TEST(MatchThreeBlockShake, SquashAndScaleKeepTheFrontTileUnscaled) {
  BoardTestRig rig;
  MatchThreeBlock* block = rig.At(0, 0);
  block->SetBaseScale(2.0f);
  // What y loses, x gains, both times the base scale: y is 2 * 0.9 = 1.8 and x is 2 * 1.1 = 2.2,
  // while z keeps the base of 2.
  block->SquashYTo(0.9f);
  const Vector3 squashed = block->transform()->localScale();
  EXPECT_FLOAT_EQ(squashed.x, 2.2f);
  EXPECT_FLOAT_EQ(squashed.y, 1.8f);
  EXPECT_FLOAT_EQ(squashed.z, 2.0f);
  block->ScaleTo(1.5f);
  EXPECT_FLOAT_EQ(block->transform()->localScale().y, 3.0f);
  // Resets to the base scale of 2, not to 1.
  block->ResetScale();
  EXPECT_FLOAT_EQ(block->transform()->localScale().x, 2.0f);
  block->StartShake(0.0f, 0.0f, 0.0f);
  EXPECT_EQ(block->scaleToPos, 0.0f);
  block->Shake();  // no time left: nothing moves
  EXPECT_FLOAT_EQ(block->transform()->localScale().x, 2.0f);
}

TEST(MatchThreeBlockShake, AHintPulseSwellsOnceAndSettles) {
  BoardTestRig rig;
  MatchThreeBlock* block = rig.At(0, 0);
  block->Pulse();
  rig.runtime.RunFrames(20);
  EXPECT_TRUE(block->pulsing);
  EXPECT_GT(block->transform()->localScale().x, 1.0f);
  // The limit of 600 frames keeps a pulse that never ends from hanging the test; the check after
  // it then fails instead.
  rig.runtime.RunUntil([&] { return !block->pulsing; }, 600);
  EXPECT_FALSE(block->pulsing);
  EXPECT_FLOAT_EQ(block->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
