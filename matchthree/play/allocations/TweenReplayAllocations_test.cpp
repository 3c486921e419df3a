// Effects that run on every landing are kept and replayed rather than made anew; those that
// travel on every use make their tween in the last one's storage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Transform.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Replay.h"
#include "platform/tween/Shortcuts.h"
#include "testing/allocations/AllocationCounter.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The board's landing bounce: made once, then replayed from where the view rests.
TEST(TweenReplayAllocations, AKeptBounceIsReplayedWithoutAllocatingAndAKilledOneComesBack) {
  Engine::HeadlessRuntime runtime(1.0 / 60.0);
  Engine::Transform* view = Engine::GameObject::Create("View")->transform();
  Tweening::Tween bounce = Tweening::DOPunchPosition(view, {0.0f, 0.1f, 0.0f}, 0.2f, 2, 1.0f).SetAutoKill(false);
  runtime.RunFrames(20);
  ASSERT_TRUE(bounce.IsComplete());
  const int64_t before = ::Testing::AllocationCount();
  float highest = 0.0f;
  for (int i = 0; i < 5; ++i) {
    Tweening::Replay(bounce);
    for (int f = 0; f < 20; ++f) {
      runtime.RunFrames(1);
      highest = std::max(highest, view->localPosition().y);
    }
  }
  EXPECT_EQ(::Testing::AllocationCount() - before, 0);
  EXPECT_GT(highest, 0.05f) << "each replay punches again";
  EXPECT_FLOAT_EQ(view->localPosition().y, 0.0f);
  // Killed (as a view's tweens are when it is reset), it still comes back.
  bounce.Kill();
  Tweening::Replay(bounce);
  runtime.RunFrames(3);
  EXPECT_GT(view->localPosition().y, 0.0f);
  runtime.RunFrames(20);
  EXPECT_TRUE(bounce.IsComplete());
}

// A pooled effect's travel: each use a new tween, built where the last one was once it is let go;
// one still running or still held by a handle keeps its own.
TEST(TweenReplayAllocations, ATravelMadeInKeptStorageIsANewTweenWithoutAllocating) {
  Engine::HeadlessRuntime runtime(1.0 / 60.0);
  Engine::Transform* view = Engine::GameObject::Create("Effect")->transform();
  Tweening::TweenStorage storage;
  int arrived = 0;
  Tweening::DOLocalMove(view, {1.0f, 0.0f, 0.0f}, 0.2f, storage).OnComplete([&] { ++arrived; });
  runtime.RunFrames(20);
  ASSERT_EQ(arrived, 1);
  const int64_t before = ::Testing::AllocationCount();
  for (int i = 2; i <= 5; ++i) {
    Tweening::DOLocalMove(view, {static_cast<float>(i), 0.0f, 0.0f}, 0.2f, storage).OnComplete([&] { ++arrived; });
    runtime.RunFrames(6);
    EXPECT_GT(view->localPosition().x, static_cast<float>(i - 1)) << "it starts from where the last one ended";
    runtime.RunFrames(14);
    EXPECT_FLOAT_EQ(view->localPosition().x, static_cast<float>(i));
    EXPECT_EQ(arrived, i) << "each arrives once";
  }
  EXPECT_EQ(::Testing::AllocationCount() - before, 0);

  // A held handle and a running tween each keep theirs.
  {
    const Tweening::Tween held = Tweening::DOLocalMove(view, {0.0f, 0.0f, 0.0f}, 0.2f, storage);
    runtime.RunFrames(20);
    ASSERT_TRUE(held.IsComplete());
    const Tweening::Tween running = Tweening::DOLocalMove(view, {0.0f, 2.0f, 0.0f}, 0.2f, storage);
    EXPECT_NE(running.core(), held.core());
    EXPECT_TRUE(held.IsComplete());
    EXPECT_FALSE(held.IsActive());
    runtime.RunFrames(3);
    const Tweening::Tween next = Tweening::DOLocalMove(view, {3.0f, 0.0f, 0.0f}, 0.2f, storage);
    EXPECT_NE(next.core(), running.core());
    EXPECT_TRUE(running.IsPlaying());
    runtime.RunFrames(20);
  }
  // Let go, the last two serve a new one started while the one before still runs.
  const int64_t overlapping = ::Testing::AllocationCount();
  Tweening::DOLocalMove(view, {1.0f, 1.0f, 0.0f}, 0.2f, storage);
  runtime.RunFrames(3);
  Tweening::DOLocalMove(view, {2.0f, 2.0f, 0.0f}, 0.2f, storage);
  runtime.RunFrames(20);
  EXPECT_EQ(::Testing::AllocationCount() - overlapping, 0);
  EXPECT_FLOAT_EQ(view->localPosition().y, 2.0f);
}

// A turn started every frame while the last ones still turn (a flyer chasing a falling target):
// the storage grows to the most that ran at once, and the same again allocates nothing.
TEST(TweenReplayAllocations, KeptStorageGrowsToTheMostRunningAtOnce) {
  Engine::HeadlessRuntime runtime(1.0 / 60.0);
  Engine::Transform* view = Engine::GameObject::Create("Flyer")->transform();
  Tweening::TweenStorage storage;
  const auto turnEveryFrame = [&](int turns) {
    for (int i = 0; i < turns; ++i) {
      Tweening::DOLocalRotate(view, {0.0f, 0.0f, i % 2 == 0 ? 10.0f : -10.0f}, 0.5f, Tweening::RotateMode::Fast,
                              storage);
      runtime.RunFrames(1);
    }
    runtime.RunFrames(60);
  };
  turnEveryFrame(6);
  EXPECT_EQ(storage.Kept(), 6u);
  const int64_t before = ::Testing::AllocationCount();
  turnEveryFrame(6);
  EXPECT_EQ(::Testing::AllocationCount() - before, 0);
  EXPECT_FLOAT_EQ(view->localEulerAngles().z, -10.0f) << "the last turn ends where it was sent";

  // Past its bound it keeps no more, and every turn still runs to its end.
  turnEveryFrame(static_cast<int>(Tweening::TweenStorage::kMax) + 4);
  EXPECT_EQ(storage.Kept(), Tweening::TweenStorage::kMax);
  EXPECT_FALSE(Tweening::DOTween::IsTweening(view));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
