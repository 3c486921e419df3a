#include "platform/tween/DOTween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/FrameDeadlines.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Replay.h"
#include "platform/tween/Shortcuts.h"

namespace Tweening {
namespace {

// A float driven by tweens on a headless runtime of 60 frames a second.
class TweenTest : public ::testing::Test {
 protected:
  Tween Float(float end, float duration) {
    return DOTween::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  void Seconds(float s) { runtime.AdvanceTime(s); }
  // A five-second tween of `v` that adds its name to `frame` at every update.
  static Tween Logged(float& v, char name, std::string& frame) {
    return DOTween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 10.0f, 5.0f).OnUpdate([&frame, name] {
      frame += name;
    });
  }

  Engine::HeadlessRuntime runtime;
  float value = 0.0f;
};

TEST_F(TweenTest, ValuesAtSetTimesFollowTheEase) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  for (const Case c : {Case{Ease::Linear, 5.0f}, Case{Ease::InQuad, 2.5f}, Case{Ease::OutQuad, 7.5f},
                       Case{Ease::InCubic, 1.25f}, Case{Ease::OutBounce, 7.65625f}}) {
    value = 0.0f;
    int completed = 0;
    Float(10.0f, 1.0f).SetEase(c.ease).OnComplete([&] { ++completed; });
    Seconds(0.5f);
    EXPECT_NEAR(value, c.atHalf, 1e-3f) << "ease " << static_cast<int>(c.ease);
    EXPECT_EQ(completed, 0);
    Seconds(0.5f);
    EXPECT_NEAR(value, 10.0f, 1e-5f);
    EXPECT_EQ(completed, 1);
    Seconds(0.5f);
    EXPECT_EQ(completed, 1);
  }
}

TEST_F(TweenTest, DefaultEaseAndCallbacksInOrder) {
  std::vector<std::string> calls;
  int updates = 0;
  Tween t = Float(10.0f, 0.5f)
                .OnStart([&] { calls.push_back("start"); })
                .OnUpdate([&] { ++updates; })
                .OnComplete([&] { calls.push_back("complete"); })
                .OnKill([&] { calls.push_back("kill"); });
  Seconds(0.25f);
  EXPECT_NEAR(value, 7.5f, 1e-3f) << "out-quad unless told otherwise";
  Seconds(0.5f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "complete", "kill"}));
  EXPECT_EQ(updates, 30);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
  Float(10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  Seconds(0.25f);
  EXPECT_EQ(value, 0.0f);
  value = 4.0f;  // changed during the delay: the tween starts from here
  Seconds(0.75f);
  EXPECT_NEAR(value, 7.0f, 1e-3f);
}

TEST_F(TweenTest, LoopsRestartYoyoIncrementalAndForever) {
  struct Case {
    LoopType type;
    float at1_25;
    float atEnd;
  };
  for (const Case c : {Case{LoopType::Restart, 2.5f, 10.0f}, Case{LoopType::Yoyo, 7.5f, 0.0f},
                       Case{LoopType::Incremental, 12.5f, 20.0f}}) {
    value = 0.0f;
    int steps = 0;
    Float(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(2, c.type).OnStepComplete([&] { ++steps; });
    Seconds(1.25f);
    EXPECT_NEAR(value, c.at1_25, 1e-3f) << "loop type " << static_cast<int>(c.type);
    Seconds(1.0f);
    EXPECT_NEAR(value, c.atEnd, 1e-3f) << "loop type " << static_cast<int>(c.type);
    EXPECT_EQ(steps, 2);
  }

  value = 0.0f;
  Tween forever = Float(10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
  Seconds(11.5f);
  EXPECT_TRUE(forever.IsPlaying());
  EXPECT_NEAR(value, 5.0f, 1e-2f);
  forever.Kill();
  EXPECT_FALSE(forever.IsActive());
}

TEST_F(TweenTest, RelativeEndAndUnscaledTime) {
  value = 3.0f;
  Float(2.0f, 1.0f).SetRelative();
  Seconds(1.0f);
  EXPECT_NEAR(value, 5.0f, 1e-5f);

  float unscaled = 0.0f;
  value = 0.0f;
  Float(10.0f, 1.0f).SetEase(Ease::Linear);
  DOTween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(true);
  Engine::Time::SetTimeScale(0.0f);
  Seconds(0.5f);
  EXPECT_EQ(value, 0.0f) << "game time stands still";
  EXPECT_NEAR(unscaled, 5.0f, 1e-3f);
  Engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
  int completed = 0;
  int killed = 0;
  Tween a = Float(10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  Seconds(0.5f);
  a.Kill();
  Seconds(0.5f);
  EXPECT_NEAR(value, 5.0f, 1e-3f) << "left where it was";
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
  a.Kill(true);  // already gone: nothing more
  EXPECT_EQ(killed, 1);

  Tween b = Float(20.0f, 1.0f).OnComplete([&] { ++completed; });
  Seconds(0.25f);
  b.Kill(true);
  EXPECT_EQ(value, 20.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
}

TEST_F(TweenTest, TargetsAreFoundKilledAndOutlived) {
  Engine::GameObject* go = Engine::GameObject::Create("Box");
  Engine::Transform* t = go->transform();
  int callbacks = 0;
  DOMove(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  DOScale(t, 2.0f, 1.0f);
  EXPECT_TRUE(DOTween::IsTweening(t));
  Seconds(0.5f);
  EXPECT_NEAR(t->position().x, 5.0f, 1e-3f);

  EXPECT_EQ(DOKill(t), 2);
  EXPECT_FALSE(DOTween::IsTweening(t));
  EXPECT_EQ(callbacks, 1) << "OnKill only";

  callbacks = 0;
  DOLocalMove(t, {0, 10, 0}, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  Seconds(0.25f);
  Engine::Object::Destroy(go);
  Seconds(1.0f);  // the tween meets a destroyed target: it ends quietly
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(DOTween::TotalPlayingTweens(), 0);
  EXPECT_FALSE(DOTween::IsTweening(t));
}

// A resting tween is found by its target while it is paused short of its end, and no longer once
// it has finished, been killed or played on to its end; replayed, it is found again.
TEST_F(TweenTest, RestingTweensAreFoundByTargetUntilTheyFinish) {
  Engine::Transform* paused = Engine::GameObject::Create("Paused")->transform();
  Engine::Transform* done = Engine::GameObject::Create("Done")->transform();
  Tween bounce = DOMoveX(done, 1.0f, 0.1f).SetAutoKill(false);
  Tween hold = DOMoveX(paused, 1.0f, 1.0f);
  hold.Pause();
  Seconds(0.5f);  // both rest now: one finished, one paused
  EXPECT_TRUE(DOTween::IsTweening(paused));
  EXPECT_FALSE(DOTween::IsTweening(done));

  Replay(bounce);
  EXPECT_TRUE(DOTween::IsTweening(done));
  Seconds(0.5f);
  EXPECT_FALSE(DOTween::IsTweening(done)) << "finished again";

  hold.Play();
  EXPECT_TRUE(DOTween::IsTweening(paused));
  hold.Pause();
  Seconds(0.1f);
  hold.SetAutoKill(false).Complete();  // finished while resting
  EXPECT_FALSE(DOTween::IsTweening(paused));
  Replay(hold);
  hold.Pause();
  Seconds(0.1f);
  EXPECT_TRUE(DOTween::IsTweening(paused));
  hold.Kill();
  EXPECT_FALSE(DOTween::IsTweening(paused));

  // Resting tweens counted in and out leave the count right for the next one.
  Tween again = DOMoveX(paused, 2.0f, 1.0f);
  again.Pause();
  Seconds(0.1f);
  EXPECT_TRUE(DOTween::IsTweening(paused));
}

// Paused and finished tweens rest out of the per-frame walk; played or replayed they come back
// at their place in the order, within the same frame when their place is still ahead of it.
TEST_F(TweenTest, RestingTweensComeBackAtTheirPlace) {
  std::string frame;
  float p = 0.0f, a = 0.0f, q = 0.0f;
  const auto make = [&](float& v, char name) { return Logged(v, name, frame); };
  Tween tp = make(p, 'P');
  bool wake = false;
  Tween ta = make(a, 'A');
  Tween tq = make(q, 'Q');
  ta.OnUpdate([&] {
    frame += 'A';
    if (!wake) return;
    wake = false;
    tp.Play();  // behind the walk: from the next frame
    tq.Play();  // ahead of it: this frame
  });
  const auto step = [&] {
    frame.clear();
    runtime.RunFrames(1);
    return frame;
  };
  EXPECT_EQ(step(), "PAQ");
  tp.Pause();
  tq.Pause();
  EXPECT_EQ(step(), "A");
  EXPECT_EQ(step(), "A");
  EXPECT_EQ(DOTween::TotalPlayingTweens(), 1);
  wake = true;
  EXPECT_EQ(step(), "AQ");
  EXPECT_EQ(step(), "PAQ");
  tq.Pause();
  step();
  tq.Play();
  EXPECT_EQ(step(), "PAQ") << "played between frames";

  // A finished tween kept for replays rests too, and plays again when replayed.
  float bounce = 0.0f;
  Tween kept = DOTween::To<float>([&] { return bounce; }, [&](float x) { bounce = x; }, 1.0f, 0.05f)
                   .SetAutoKill(false)
                   .SetEase(Ease::Linear);
  runtime.RunFrames(5);
  EXPECT_TRUE(kept.IsComplete());
  EXPECT_TRUE(kept.IsActive());
  bounce = 0.0f;
  Replay(kept);
  runtime.RunFrames(1);
  EXPECT_GT(bounce, 0.0f);
  EXPECT_LT(bounce, 1.0f);
}

// However a tween stood when it was replayed (playing, killed before or after the list was
// tidied, resting, replayed twice), it plays from its start once a frame.
TEST_F(TweenTest, AReplayedTweenPlaysOnceAFrame) {
  struct Case {
    const char* name;
    bool autoKill;
    int framesBefore;  // run before the replay (60 finish it)
    bool killFirst;
    int framesAfterKill;
    int replays;
  };
  const Case cases[] = {
      {"playing", true, 10, false, 0, 1},
      {"killed in the frame", true, 10, true, 0, 1},
      {"killed a frame before", true, 10, true, 1, 1},
      {"replayed twice", true, 10, false, 0, 2},
      {"killed, replayed twice", true, 10, true, 0, 2},
      {"resting", false, 70, false, 0, 1},
      {"resting, replayed twice", false, 70, false, 0, 2},
  };
  for (const Case& c : cases) {
    value = 0.0f;
    Tween t = Float(1.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(c.autoKill);
    runtime.RunFrames(c.framesBefore);
    if (c.killFirst) {
      t.Kill();
      runtime.RunFrames(c.framesAfterKill);
    }
    value = 0.0f;
    for (int i = 0; i < c.replays; ++i) Replay(t);
    runtime.RunFrames(1);
    EXPECT_NEAR(value, Engine::Time::deltaTime(), 1e-5f) << c.name;
    runtime.RunFrames(1);
    EXPECT_NEAR(value, 2.0f * Engine::Time::deltaTime(), 1e-5f) << c.name;
    t.Kill();
  }
}

// Kills reach resting tweens in the order the tweens were made; one whose target went while it
// rested ends quietly, as a playing one does.
TEST_F(TweenTest, KillsReachRestingTweensInOrder) {
  std::string killed;
  Engine::GameObject* go = Engine::GameObject::Create("Box");
  Tween gone = DOMove(go->transform(), {1, 0, 0}, 1.0f).OnKill([&] { killed += 'G'; });
  Tween first = Float(1.0f, 1.0f).OnKill([&] { killed += '1'; });
  Tween second = Float(2.0f, 1.0f).OnKill([&] { killed += '2'; });
  Tween third = Float(3.0f, 1.0f).OnKill([&] { killed += '3'; });
  gone.Pause();
  second.Pause();
  runtime.RunFrames(2);
  Engine::Object::Destroy(go);
  runtime.RunFrames(2);
  EXPECT_FALSE(gone.IsActive());
  EXPECT_EQ(DOTween::KillAll(), 3);
  EXPECT_EQ(killed, "123");
}

TEST_F(TweenTest, AxisShortcutsMoveOneAxisOnly) {
  Engine::GameObject* parent = Engine::GameObject::Create("Parent");
  parent->transform()->SetPosition({100, 0, 0});
  Engine::GameObject* go = Engine::GameObject::Create("Box");
  Engine::Transform* t = go->transform();
  t->SetParent(parent->transform());
  t->SetLocalPosition({1, 2, 3});
  t->SetLocalScale({1, 1, 1});
  DOMoveY(t, 12.0f, 1.0f).SetEase(Ease::Linear);
  DOLocalMoveX(t, 5.0f, 1.0f).SetEase(Ease::Linear);
  DOScaleY(t, 3.0f, 1.0f).SetEase(Ease::Linear);
  Seconds(1.0f);
  EXPECT_NEAR(t->localPosition().x, 5.0f, 1e-3f);
  EXPECT_NEAR(t->position().y, 12.0f, 1e-3f);
  EXPECT_NEAR(t->localPosition().z, 3.0f, 1e-3f);
  EXPECT_NEAR(t->localScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(t->localScale().y, 3.0f, 1e-3f);
}

TEST_F(TweenTest, TweensMadeInCallbacksRunFromTheNextFrame) {
  float second = 0.0f;
  Float(1.0f, 0.5f).OnComplete([&] {
    DOTween::To<float>([&] { return second; }, [&](float v) { second = v; }, 1.0f, 0.5f).SetEase(Ease::Linear);
  });
  Seconds(0.5f);
  EXPECT_EQ(second, 0.0f);
  Seconds(0.25f);
  EXPECT_NEAR(second, 0.5f, 0.02f);
}

TEST_F(TweenTest, ShortcutsRotatePunchShakeAndPath) {
  Engine::GameObject* go = Engine::GameObject::Create("Piece");
  Engine::Transform* t = go->transform();

  t->SetLocalRotation(350.0f);
  DORotate(t, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(std::fmod(t->rotation() + 360.0f, 360.0f), 0.0f, 0.1f) << "the short way, through 0";
  Seconds(0.5f);

  t->SetLocalPosition({1, 2, 3});
  float furthest = 0.0f;
  DOPunchPosition(t, {0, 1, 0}, 1.0f, 6).OnUpdate([&] { furthest = std::max(furthest, t->localPosition().y - 2.0f); });
  Seconds(1.1f);
  EXPECT_GT(furthest, 0.5f);
  EXPECT_EQ(t->localPosition(), Engine::Vector3(1, 2, 3));

  bool moved = false;
  DOShakePosition(t, 0.5f, 2.0f).OnUpdate([&] { moved = moved || t->localPosition() != Engine::Vector3(1, 2, 3); });
  Seconds(0.25f);
  EXPECT_TRUE(moved);
  EXPECT_EQ(t->localPosition().z, 3.0f) << "a single strength shakes in the plane";
  Seconds(0.5f);
  EXPECT_EQ(t->localPosition(), Engine::Vector3(1, 2, 3));

  t->SetPosition({0, 0, 0});
  DOPath(t, {{10, 0, 0}, {10, 10, 0}}, 2.0f).SetEase(Ease::Linear);
  Seconds(1.0f);
  EXPECT_NEAR(t->position().x, 10.0f, 1e-3f);
  EXPECT_NEAR(t->position().y, 0.0f, 1e-3f);
  Seconds(0.5f);
  EXPECT_NEAR(t->position().y, 5.0f, 1e-3f);
  Seconds(0.5f);
  EXPECT_NEAR(t->position().y, 10.0f, 1e-4f);
}

// Fast-forward runs frames up to a tween's start, its end and a sequence's callbacks, and keeps
// the base step for a tween that calls back every frame.
TEST_F(TweenTest, FastForwardStopsAtTweenEventsOnly) {
  runtime.SetFastForward(2.0);
  const auto step = [&] {
    const double before = runtime.virtualRealtime();
    runtime.RunFrames(1);
    return runtime.virtualRealtime() - before;
  };
  double doneAt = -1.0;
  Float(10.0f, 0.4f).SetDelay(0.1f).OnComplete([&] { doneAt = runtime.virtualRealtime(); });
  EXPECT_NEAR(step(), 0.1, 1e-4);
  EXPECT_NEAR(step(), 0.4, 1e-4);
  EXPECT_NEAR(doneAt, 0.5, 1e-4);
  EXPECT_EQ(value, 10.0f);

  double calledAt = -1.0;
  auto sequence = DOTween::Sequence();
  sequence.Append(Float(0.0f, 1.0f)).InsertCallback(0.25f, [&] { calledAt = runtime.virtualRealtime(); });
  const double start = runtime.virtualRealtime();
  EXPECT_NEAR(step(), 1.0 / 60.0, 1e-6);  // the sequence and its tween start
  step();
  EXPECT_NEAR(calledAt - start, 0.25, 1e-3);
  step();
  EXPECT_NEAR(runtime.virtualRealtime() - start, 1.0, 1e-3);

  // At half speed a tween of game time ends at twice its length; one of real time that is longer
  // in its own time but shorter in frame time comes first.
  Engine::Time::SetTimeScale(0.5f);
  float real = 0.0f;
  double gameDone = -1.0, realDone = -1.0;
  const double half = runtime.virtualRealtime();
  Float(1.0f, 0.4f).OnComplete([&] { gameDone = runtime.virtualRealtime(); });
  DOTween::To<float>([&] { return real; }, [&](float v) { real = v; }, 1.0f, 0.6f)
      .SetUpdate(true)
      .OnComplete([&] { realDone = runtime.virtualRealtime(); });
  runtime.RunFrames(3);
  EXPECT_NEAR(realDone - half, 0.6, 1e-3);
  EXPECT_NEAR(gameDone - half, 0.8, 1e-3);
  Engine::Time::SetTimeScale(1.0f);

  int updates = 0;
  Float(1.0f, 1.0f).OnUpdate([&] { ++updates; });
  EXPECT_NEAR(step(), 1.0 / 60.0, 1e-6);
  EXPECT_NEAR(step(), 1.0 / 60.0, 1e-6);
}

// While shown deadlines do not count, a tween of a screen element (laid out on a canvas) does not
// stop the clock and still ends on the next frame past its end; a tween of a board piece keeps its.
TEST_F(TweenTest, FastForwardSkipsScreenTweensWhileShownDeadlinesDoNotCount) {
  runtime.SetFastForward(2.0);
  Engine::FrameDeadlines::SetShownCount(false);
  Engine::GameObject* label = Engine::GameObject::Create("Label");
  Engine::RectTransform* rect = label->AddComponent<Engine::RectTransform>();
  Engine::GameObject* piece = Engine::GameObject::Create("Piece");
  double labelDone = -1.0, pieceDone = -1.0;
  const double start = runtime.virtualRealtime();
  DOLocalMoveX(rect, 5.0f, 0.3f).OnComplete([&] { labelDone = runtime.virtualRealtime(); });
  DOLocalMoveX(piece->transform(), 5.0f, 0.8f).OnComplete([&] { pieceDone = runtime.virtualRealtime(); });
  runtime.RunFrames(1);
  EXPECT_NEAR(runtime.virtualRealtime() - start, 1.0 / 60.0, 1e-4);  // both start
  runtime.RunFrames(1);
  EXPECT_NEAR(pieceDone - start, 0.8, 1e-3);
  EXPECT_NEAR(labelDone - start, 0.8, 1e-3);
  EXPECT_EQ(rect->localPosition().x, 5.0f);

  // Given a board piece for its target once it has run, a tween of the label keeps its deadlines.
  Tween moved = DOLocalMoveX(rect, 0.0f, 0.5f);
  DOLocalMoveY(piece->transform(), 1.0f, 0.1f);
  const double again = runtime.virtualRealtime();
  runtime.RunFrames(1);  // both start
  moved.SetTarget(piece->transform());
  runtime.RunFrames(2);  // to the piece's end, then to the label tween's
  EXPECT_NEAR(runtime.virtualRealtime() - again, 0.5, 1e-3);
  Engine::FrameDeadlines::SetShownCount(true);
}

// A tween killed in a frame after the walk passed it leaves its place in the order, as one killed
// before the walk does: replayed, it plays after the others.
TEST_F(TweenTest, ATweenKilledBehindTheWalkIsReplayedLast) {
  std::string frame;
  float p = 0.0f, a = 0.0f, q = 0.0f;
  const auto make = [&](float& v, char name) { return Logged(v, name, frame); };
  Tween tp = make(p, 'P');
  Tween ta = make(a, 'A');
  Tween tq = make(q, 'Q');
  bool kill = true;
  ta.OnUpdate([&] {
    frame += 'A';
    if (kill) tp.Kill();
    kill = false;
  });
  const auto step = [&] {
    frame.clear();
    runtime.RunFrames(1);
    return frame;
  };
  EXPECT_EQ(step(), "PAQ");
  Replay(tp);
  tp.OnUpdate([&frame] { frame += 'P'; });
  EXPECT_EQ(step(), "AQP");
}

}  // namespace
}  // namespace Tweening
