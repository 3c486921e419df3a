/*
 * Checks timed UI actions by running them against a simulated game clock and comparing progress,
 * returned states and the objects they change. A recording action exposes the raw progress, and
 * the number, fade, path and scale actions are then judged by their visible results. The tests
 * share one fixture whose polling helper resets a node, then alternates clock steps with further
 * polls. An action moves only when it is polled, so the clock must advance before the next poll.
 */
#include "ui/framework/actions/TimedTweenActions.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/actions/Sequence.h"
#include "foundation/actions/TestNodes.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV {
namespace {

using ActionBehaviour::ActionState;

class Recorder : public UIBaseAction {
 public:
  // Holds one entry per progress update, in call order, so a test can check both the values and
  // how many updates took place.
  std::vector<float> seen;
  bool DoUpdateFrame(float t) override {
    // Returning true lets the action run on, so its end is decided by the elapsed time alone.
    seen.push_back(t);
    return true;
  }
};

class Timed : public ActionBehaviour::Testing::NodeTest {
 protected:
  Timed() { runtime.RunFrames(1); }  // off time 0
  // Polls the node now and after each of `after` seconds of game time.
  template <typename T>
  std::vector<ActionState> Poll(T* node, const std::vector<double>& after) {
    // Passing true resets the node, so the first state belongs to a fresh run. The later polls
    // pass false and continue that run. The result therefore holds one state more than the given
    // steps.
    std::vector<ActionState> states{node->Execute(true)};
    for (double seconds : after) {
      runtime.AdvanceTime(seconds);
      states.push_back(node->Execute(false));
    }
    return states;
  }
};

TEST_F(Timed, ProgressFollowsGameTimeFromTheFirstPoll) {
  auto* node = Add<Recorder>();
  node->time = 2.0f;
  node->tweenType = EasingType::Linear;
  // The polls fall at 0, 1 and 2.5 seconds of a 2 second action, which gives progress 0, 0.5 and,
  // held at the end, 1 instead of 1.25.
  const auto states = Poll(node, {1.0, 1.5});
  ASSERT_EQ(node->seen.size(), 3u);
  EXPECT_FLOAT_EQ(node->seen[0], 0.0f);
  EXPECT_NEAR(node->seen[1], 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(node->seen[2], 1.0f);
  EXPECT_EQ(states, (std::vector<ActionState>{ActionState::Running, ActionState::Running, ActionState::Success}));
  // Run again from reset it starts over.
  EXPECT_EQ(node->Execute(true), ActionState::Running);
  // The previous run ended at 1, so a last entry of 0 shows that the start time was taken anew.
  EXPECT_FLOAT_EQ(node->seen.back(), 0.0f);
}

TEST_F(Timed, WithoutADurationItEndsAtOnce) {
  auto* node = Add<Recorder>();
  node->time = 0.0f;
  EXPECT_EQ(node->Execute(true), ActionState::Success);
  // Exactly one update at full progress is expected: the end value is still applied, with no
  // update at 0 before it.
  EXPECT_EQ(node->seen, std::vector<float>{1.0f});
  EXPECT_FLOAT_EQ(node->speed, 0.0f);
  // A sequence holding it goes on in the same update.
  auto* counter = Add<UINumberTweenAction>();
  counter->time = 0.0f;
  counter->start = 0;
  counter->end = 4;
  auto* sequence = Add<ActionBehaviour::Sequence>();
  sequence->childNodes.emplace_back(counter);
  // Success from the very first call shows that the zero-length child did not cost the sequence an
  // extra poll.
  EXPECT_EQ(sequence->Execute(true), ActionState::Success);
  EXPECT_EQ(counter->Current(), 4);
}

TEST_F(Timed, StepEasingJumpsAtHalfTime) {
  auto* counter = Add<UINumberTweenAction>();
  counter->time = 1.0f;
  counter->start = 0;
  counter->end = 10;
  counter->tweenType = EasingType::Step;
  std::vector<int32_t> values;
  counter->onNotify.Add([&](int32_t v) { values.push_back(v); });
  // The polls fall at 0, 0.4, 0.6 and 1.1 seconds. The first two lie before the half and give 0,
  // the last two lie after it and give 10.
  Poll(counter, {0.4, 0.2, 0.5});
  EXPECT_EQ(values, (std::vector<int32_t>{0, 0, 10, 10}));
}

TEST_F(Timed, NumberTween) {
  struct Case {
    int32_t start, end;
    std::vector<ActionState> states;
    std::vector<int32_t> values;
  };
  // Each case lists the expected state per poll and the expected notifications. In the second one
  // the value part way is the whole number 1, and the last poll, at 1.1 seconds, must land exactly
  // on 3.
  const std::vector<Case> cases = {
      {10, 5, {ActionState::Success}, {}},  // counting down ends at once, silently
      {0, 3, {ActionState::Running, ActionState::Running, ActionState::Success}, {0, 1, 3}},
  };
  for (const Case& c : cases) {
    auto* counter = Add<UINumberTweenAction>();
    counter->start = c.start;
    counter->end = c.end;
    std::vector<int32_t> values;
    counter->onNotify.Add([&](int32_t v) { values.push_back(v); });
    std::vector<ActionState> states{counter->Execute(true)};
    // A counter that already succeeded is not polled again, so the counting-down case keeps a
    // single state.
    if (states.back() == ActionState::Running) {
      runtime.AdvanceTime(0.5);
      states.push_back(counter->Execute(false));
      runtime.AdvanceTime(0.6);
      states.push_back(counter->Execute(false));
    }
    EXPECT_EQ(states, c.states) << c.start << " to " << c.end;
    EXPECT_EQ(values, c.values);
    // Without any notification the current value must still be the start, so 10 to 5 stays at 10.
    EXPECT_EQ(counter->Current(), c.values.empty() ? c.start : c.values.back());
  }
}

TEST_F(Timed, FadesOfAGroupAndOfRenderers) {
  auto* panel = Engine::GameObject::Create("Panel");
  auto* group = panel->AddComponent<Engine::CanvasGroup>();
  group->alpha = 0.4f;
  auto* dissolve = Add<UIDissolve>();
  dissolve->targetObject = panel;
  Poll(dissolve, {0.5});
  // Half way from 0.4 to 1 is 0.4 + 0.6 * 0.5 = 0.7. Starting from 0 would give 0.5 and fail.
  EXPECT_NEAR(group->alpha, 0.7f, 0.01f) << "from its alpha at reset";
  EXPECT_EQ(dissolve->tweenType, EasingType::Linear);

  auto* sprites = Engine::GameObject::Create("Sprites");
  auto* renderer = sprites->AddComponent<Engine::SpriteRenderer>();
  // An alpha other than 1 is set first, so the check after the first poll can tell that the
  // reversed fade ignores it.
  renderer->color.a = 0.3f;
  auto* fade = Add<DissolveSpriteRenderer>();
  fade->targetObject = sprites;
  fade->reverse = true;
  fade->Execute(true);
  EXPECT_FLOAT_EQ(renderer->color.a, 1.0f) << "a fade out starts at 1";
  runtime.AdvanceTime(1.1);
  EXPECT_EQ(fade->Execute(false), ActionState::Success);
  EXPECT_FLOAT_EQ(renderer->color.a, 0.0f);
}

TEST_F(Timed, PathsAndScales) {
  auto* moved = Engine::GameObject::Create("Moved");
  // The z of 2 differs from the z of 0 in the path points, which lets the later check see that the
  // curve leaves z alone.
  moved->transform()->SetPosition({5.0f, 5.0f, 2.0f});
  auto point = [](Engine::Vector3 at) {
    auto* node = Engine::GameObject::Create("Point");
    node->transform()->SetPosition(at);
    return Engine::Ref<Engine::GameObject>(node);
  };
  auto* single = Add<UIBezierCurveAction>();
  single->targetObject = moved;
  single->Nodes = {point({100.0f, 0.0f, 0.0f})};
  EXPECT_EQ(Poll(single, {1.1}).back(), ActionState::Success);
  EXPECT_EQ(moved->transform()->position(), Engine::Vector3(5.0f, 5.0f, 2.0f)) << "one point does not move it";

  auto* path = Add<UIBezierCurveAction>();
  path->targetObject = moved;
  path->Nodes = {point({0.0f, 0.0f, 0.0f}), point({0.0f, 100.0f, 0.0f}), point({100.0f, 100.0f, 0.0f})};
  Poll(path, {0.5});
  // Halfway along a quadratic curve: 0.25 p0 + 0.5 p1 + 0.25 p2, z kept.
  EXPECT_NEAR(moved->transform()->position().x, 25.0f, 0.01f);
  // With the three points above, x is 0.25 * 100 = 25 and y is 0.5 * 100 + 0.25 * 100 = 75.
  EXPECT_NEAR(moved->transform()->position().y, 75.0f, 0.01f);
  EXPECT_FLOAT_EQ(moved->transform()->position().z, 2.0f);

  auto* scale = Add<UIScaleAction>();
  scale->targetObject = moved;
  scale->Nodes = {{1.0f, 1.0f}, {2.0f, 3.0f}};
  Poll(scale, {1.1});
  // The scale nodes have only x and y, and the z scale is expected to end at 0.
  EXPECT_EQ(moved->transform()->localScale(), Engine::Vector3(2.0f, 3.0f, 0.0f));
}

}  // namespace
}  // namespace Harrowind::TQV
