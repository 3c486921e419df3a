/*
 * Drives an alpha tween through a headless runtime and checks its modes, direction, clock choice
 * and start delay. The fixture builds a 2 second tween from 0 to 1 and counts its events, and each
 * test then plays it and advances time. Frames are 0.1 seconds long, so values read in mid-run are
 * compared with a tolerance.
 */
#include "ui/framework/actions/UITweener.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"
#include "ui/framework/actions/MotionComponents.h"

namespace Harrowind::Animation {
namespace {

class Tweener : public ::testing::Test {
 protected:
  Tweener() {
    auto* object = Engine::GameObject::Create("Faded");
    group = object->AddComponent<Engine::CanvasGroup>();
    tween = object->AddComponent<TweenCanvasGroupAlpha>();
    tween->canvasGroup = group;
    tween->from = 0.0f;
    tween->to = 1.0f;
    tween->tweenLength = 2.0f;
    tween->onComplete.Add([this] { ++completes; });
    tween->onLoop.Add([this] { ++loops; });
    runtime.RunFrames(1);  // its first frame, standing still
  }
  Engine::HeadlessRuntime runtime{0.1};
  Engine::CanvasGroup* group = nullptr;
  TweenCanvasGroupAlpha* tween = nullptr;
  int completes = 0;
  int loops = 0;
};

TEST_F(Tweener, OnceEndsOnceAndRunsBackWhenPlayedTheOtherWay) {
  tween->Play(true);
  runtime.AdvanceTime(1.0);
  EXPECT_NEAR(group->alpha, 0.5f, 0.01f);
  // In total 2.5 seconds pass for a length of 2, so the tween overshoots and must be held at
  // exactly 1.
  runtime.AdvanceTime(1.5);
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(tween->Updating());
  tween->Play(false);
  runtime.AdvanceTime(1.0);
  EXPECT_NEAR(group->alpha, 0.5f, 0.06f) << "back from where it stands";
  runtime.AdvanceTime(1.5);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(completes, 2);
}

TEST_F(Tweener, RealTimeRunsWhileTheGameIsPaused) {
  tween->useRealTime = true;
  // With the scale at 0 game time stands still, so only the unscaled clock can finish the tween.
  // The scale is put back before the check.
  Engine::Time::SetTimeScale(0.0f);
  tween->Play(true);
  runtime.AdvanceTime(2.5);
  Engine::Time::SetTimeScale(1.0f);
  EXPECT_EQ(completes, 1);
}

TEST_F(Tweener, PingPongTurnsWithoutEventsAndLoopWraps) {
  tween->tweenMode = UITweener::TweenMode::PingPong;
  tween->Play(true);
  runtime.AdvanceTime(5.0);
  EXPECT_EQ(loops, 0);
  EXPECT_EQ(completes, 0);
  EXPECT_NEAR(group->alpha, 0.5f, 0.06f) << "up, down and half way up again";
  tween->tweenMode = UITweener::TweenMode::Loop;
  tween->ResetToBeginning(true);
  tween->Play(true);
  // 4.5 seconds are 2.25 lengths, which pass the end twice.
  runtime.AdvanceTime(4.5);
  EXPECT_EQ(loops, 2);
  tween->Play(false);
  // Going back 3 seconds takes 1.5 off a factor of about 0.25, far below 0.
  runtime.AdvanceTime(3.0);
  EXPECT_LT(tween->tweenFactor, 0.0f) << "backwards it is not wrapped";
  EXPECT_EQ(loops, 2);
}

TEST_F(Tweener, ALengthChangeKeepsTheDirection) {
  tween->Play(false);
  tween->tweenFactor = 1.0f;
  runtime.AdvanceTime(0.5);
  // The negative length is stored as 0.5, and the backward rate becomes -(1 / 0.5) = -2.
  tween->SetTweenLength(-0.5f);
  EXPECT_FLOAT_EQ(tween->TweenLength(), 0.5f);
  EXPECT_FLOAT_EQ(tween->AmountPerDelta(), -2.0f);
}

TEST_F(Tweener, AStartDelayShowsTheStartAtOnce) {
  // A starting alpha unlike either end shows that the reset itself writes the 0.
  group->alpha = 0.7f;
  tween->startDelay = 1.0f;
  tween->ResetToBeginning(true);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  runtime.AdvanceTime(0.9);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  // By now 2.1 seconds have passed, about 1.1 of them after the delay, so the alpha should be near
  // 0.55.
  runtime.AdvanceTime(1.2);
  EXPECT_GT(group->alpha, 0.3f);
}

TEST_F(Tweener, RotateTurnsByItsSpeed) {
  auto* spinner = Engine::GameObject::Create("Spinner")->AddComponent<Rotate2D>();
  spinner->rotationSpeed = 90.0f;
  runtime.AdvanceTime(1.0);
  EXPECT_NEAR(spinner->transform()->localRotation(), 90.0f, 0.01f);
}

}  // namespace
}  // namespace Harrowind::Animation
