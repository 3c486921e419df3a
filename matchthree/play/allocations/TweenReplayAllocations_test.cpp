// Effects that run on every landing are kept and replayed rather than made anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Transform.h"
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

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
