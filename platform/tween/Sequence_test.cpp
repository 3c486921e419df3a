/*
 * Runs sequences on a headless runtime whose clock the tests move by hand, and checks the tweened
 * floats and a log of callbacks at chosen moments. Covered are the layout of the timeline, loops,
 * killing and completing, a target destroyed midway, and a tween offered to two sequences.
 */
#include "platform/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/tween/DOTween.h"
#include "platform/tween/Shortcuts.h"

namespace Tweening {
namespace {

class SequenceTest : public ::testing::Test {
 protected:
  // Holds `v` by reference, so the float must outlive the tween. The linear ease lets the expected
  // values be worked out as plain proportions.
  Tween Linear(float& v, float end, float duration) {
    return DOTween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
  }
  void Seconds(float s) { runtime.AdvanceTime(s); }

  Engine::HeadlessRuntime runtime;
  // Three start at -1 rather than 0, so a test can tell a tween that has not begun from one that
  // has, and see which start value it took.
  float a = 0.0f, b = -1.0f, c = -1.0f, d = -1.0f;
  std::vector<std::string> log;
};

TEST_F(SequenceTest, LaysOutAppendJoinInsertIntervalsAndCallbacks) {
  Sequence s = DOTween::Sequence();
  s.Append(Linear(a, 1.0f, 1.0f));        // 0.5 .. 1.5 once the prepended interval is in
  s.Append(Linear(b, 1.0f, 1.0f));        // 1.5 .. 2.5
  s.Join(Linear(c, 1.0f, 0.5f));          // 1.5 .. 2.0
  s.Insert(0.25f, Linear(d, 1.0f, 0.5f)); // 0.75 .. 1.25
  s.AppendInterval(0.5f);
  s.AppendCallback([&] { log.push_back("callback"); });
  s.InsertCallback(0.0f, [&] { log.push_back("first"); });
  s.PrependInterval(0.5f);
  s.OnComplete([&] { log.push_back("complete"); });
  // 0.5 prepended + 1 for a + 1 for b + 0.5 appended = 3. The joined and the inserted tween end
  // before b does and add nothing.
  EXPECT_NEAR(s.Duration(), 3.0f, 1e-5f);

  Seconds(1.0f);
  EXPECT_NEAR(a, 0.5f, 1e-3f);
  EXPECT_EQ(b, -1.0f) << "not reached: untouched";
  EXPECT_NEAR(d, 0.0f, 1e-3f) << "half way from -1 to 1";
  // Now at 1.75 s: b is a quarter through, -1 + 2 * 0.25 = -0.5, and c, half as long, is half way
  // at 0.
  Seconds(0.75f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_NEAR(b, -0.5f, 1e-3f) << "starts from its own value when reached";
  EXPECT_NEAR(c, 0.0f, 1e-3f);
  Seconds(0.75f);
  EXPECT_EQ(c, 1.0f);
  EXPECT_EQ(b, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  // The appended callback was placed at 2.5 s and moved to 3 s by the prepended interval, so it
  // shares its moment with the end of the sequence and must still come before OnComplete.
  Seconds(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "callback", "complete"}));
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, LoopsReplayTheTimeline) {
  int calls = 0;
  Sequence s = DOTween::Sequence();
  s.Append(Linear(a, 10.0f, 1.0f)).AppendCallback([&] { ++calls; });
  s.SetLoops(2, LoopType::Restart);
  Seconds(1.5f);
  EXPECT_NEAR(a, 5.0f, 1e-3f) << "back to the start, half way again";
  EXPECT_EQ(calls, 1);
  Seconds(0.5f);
  EXPECT_EQ(calls, 2);

  // The first sequence left a at 10; without this reset the next tween would run from 10 to 10.
  a = 0.0f;
  Sequence yoyo = DOTween::Sequence();
  yoyo.Append(Linear(a, 10.0f, 1.0f)).SetLoops(2, LoopType::Yoyo);
  // 0.25 s into the second loop, which runs backwards: 10 - 2.5 = 7.5.
  Seconds(1.25f);
  EXPECT_NEAR(a, 7.5f, 1e-3f);
  Seconds(0.75f);
  EXPECT_NEAR(a, 0.0f, 1e-3f);
}

TEST_F(SequenceTest, KillStopsTheNestedTweensAndCompleteFinishesThem) {
  Sequence s = DOTween::Sequence();
  Tween first = Linear(a, 10.0f, 1.0f);
  s.Append(first).Append(Linear(b, 1.0f, 1.0f));
  Seconds(0.5f);
  s.Kill();
  EXPECT_FALSE(first.IsActive());
  Seconds(1.0f);
  EXPECT_NEAR(a, 5.0f, 1e-3f);
  EXPECT_EQ(b, -1.0f);

  a = 0.0f;
  b = -1.0f;
  Sequence t = DOTween::Sequence();
  t.Append(Linear(a, 10.0f, 1.0f)).Append(Linear(b, 1.0f, 1.0f));
  Seconds(0.1f);
  // Completing also brings b to its end, though its turn had not come at 0.1 s.
  t.Kill(true);
  EXPECT_EQ(a, 10.0f);
  EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, ANestedTargetThatDiesLeavesTheRestRunning) {
  Engine::GameObject* go = Engine::GameObject::Create("Star");
  Sequence s = DOTween::Sequence();
  s.Append(DOScale(go->transform(), 3.0f, 1.0f)).Join(Linear(a, 1.0f, 2.0f));
  EXPECT_TRUE(DOTween::IsTweening(go->transform())) << "nested tweens count";
  Seconds(0.5f);
  Engine::Object::Destroy(go);
  // 2.5 s in all, past the 2 s of the joined tween, so the sequence has to run its full length
  // without the destroyed target.
  Seconds(2.0f);
  EXPECT_EQ(a, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, ATweenJoinsOneSequenceOnly) {
  Tween t = Linear(a, 1.0f, 1.0f);
  Sequence s1 = DOTween::Sequence();
  Sequence s2 = DOTween::Sequence();
  s1.Append(t);
  s2.Append(t);  // refused with a warning
  EXPECT_NEAR(s1.Duration(), 1.0f, 1e-6f);
  EXPECT_EQ(s2.Duration(), 0.0f);
}

}  // namespace
}  // namespace Tweening
