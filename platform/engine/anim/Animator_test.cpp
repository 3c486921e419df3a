#include "platform/engine/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/Animation.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Idle --Open--> Opening (0.5 s clip) --exit time--> Shown; any state --Close--> Closing;
// Shown --Index==2--> Shown2. Events at 0, 0.25 and 0.5 of the opening clip.
const char* const kPopup = R"({
  "parameters": [
    {"name": "Open", "type": "Trigger"}, {"name": "Close", "type": "Trigger"},
    {"name": "Index", "type": "Int", "default": 1}, {"name": "Busy", "type": "Bool"},
    {"name": "Rate", "type": "Float", "default": 2}
  ],
  "clips": {
    "Opening": {"length": 0.5,
      "curves": [{"path": "Content", "property": "scale", "keys": [[0, 0], [0.5, 1]]},
                 {"path": "Content", "property": "offsetY", "keys": [[0, -100], [0.5, 0]]},
                 {"path": "Content/Badge", "property": "active", "keys": [[0, 0], [0.25, 1]]},
                 {"path": "", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}],
      "sprites": [{"path": "", "keys": [[0, "closed"], [0.25, "open"]]}],
      "events": [{"time": 0, "function": "Began"}, {"time": 0.25, "function": "Half", "int": 7},
                 {"time": 0.5, "function": "Done", "string": "opened"}]},
    "Spin": {"length": 1, "loop": true, "events": [{"time": 0.5, "function": "Tick"}]}
  },
  "layers": [{
    "name": "Base Layer", "default": "Idle",
    "states": [{"name": "Idle", "tag": "Rest"}, {"name": "Opening", "clip": "Opening", "tag": "Busy"},
               {"name": "Shown", "clip": "Spin", "speedParameter": "Rate"}, {"name": "Shown2"},
               {"name": "Closing", "tag": "Busy"}],
    "transitions": [
      {"from": "Idle", "to": "Opening", "conditions": [{"parameter": "Open", "mode": "If"}]},
      {"from": "Opening", "to": "Shown", "hasExitTime": true, "exitTime": 1},
      {"from": "Shown", "to": "Shown2", "conditions": [{"parameter": "Index", "mode": "Equals", "threshold": 2}]},
      {"from": "Any State", "to": "Closing", "conditions": [{"parameter": "Close", "mode": "If"}],
       "canTransitionToSelf": false}
    ]}]
})";

std::shared_ptr<const AnimatorController> Popup() {
  return AnimatorController::FromJson(nlohmann::json::parse(kPopup), "Popup");
}

class Recorder : public StateMachineBehaviour {
 public:
  explicit Recorder(std::vector<std::string>* log) : log_(log) {}
  void OnStateEnter(Animator&, const AnimatorStateInfo& info, int32_t) override { log_->push_back("enter " + info.name); }
  void OnStateExit(Animator&, const AnimatorStateInfo& info, int32_t) override { log_->push_back("exit " + info.name); }

 private:
  std::vector<std::string>* log_;
};

class EventListener : public Component, public AnimationEventReceiver {
 public:
  std::vector<std::string> heard;
  void OnAnimationEvent(const AnimationEvent& e) override {
    heard.push_back(e.functionName + ":" + e.stringParameter + ":" + std::to_string(e.intParameter));
  }
};

struct PopupFixture {
  HeadlessRuntime runtime{0.1f};
  GameObject* root = GameObject::Create("Popup");
  GameObject* content = GameObject::Create("Content", root->transform());
  GameObject* badge = GameObject::Create("Badge", content->transform());
  Animator* animator = nullptr;
  EventListener* listener = nullptr;
  std::vector<std::string> log;

  PopupFixture() {
    content->transform()->SetLocalPosition({0.0f, 50.0f, 0.0f});
    listener = root->AddComponent<EventListener>();
    animator = root->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(Popup());
    for (const char* state : {"Idle", "Opening", "Shown", "Closing"}) {
      animator->AddStateBehaviour(state, std::make_unique<Recorder>(&log));
    }
  }
  std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
};

TEST(Animator, TriggersExitTimeAndAnyStateOverFrames) {
  PopupFixture f;
  EXPECT_EQ(f.State(), "Idle");
  f.runtime.RunFrames(3);
  EXPECT_EQ(f.log, (std::vector<std::string>{"enter Idle"}));

  f.animator->SetTrigger("Open");
  f.runtime.RunFrames(1);
  EXPECT_EQ(f.State(), "Opening");
  EXPECT_FALSE(f.animator->GetBool("Open"));  // used up by the transition
  const AnimatorStateInfo opening = f.animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(opening.IsTag("Busy"));
  EXPECT_TRUE(opening.IsName("Base Layer.Opening"));
  EXPECT_FALSE(opening.IsName("Idle"));
  EXPECT_FLOAT_EQ(opening.length, 0.5f);
  EXPECT_EQ(opening.normalizedTime, 0.0f);

  f.runtime.RunFrames(2);
  EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
  f.runtime.RunFrames(4);  // past its exit time at 0.5 s
  EXPECT_EQ(f.State(), "Shown");
  EXPECT_FALSE(f.animator->GetCurrentAnimatorStateInfo(0).IsTag("Busy"));

  // An int condition, then the any-state transition from wherever the layer is.
  f.animator->SetInteger("Index", 2);
  f.runtime.RunFrames(1);
  EXPECT_EQ(f.State(), "Shown2");
  f.animator->SetTrigger("Close");
  f.runtime.RunFrames(1);
  EXPECT_EQ(f.State(), "Closing");
  // Not back into itself: the trigger stays set.
  f.animator->SetTrigger("Close");
  f.runtime.RunFrames(2);
  EXPECT_TRUE(f.animator->GetBool("Close"));
  f.animator->ResetTrigger("Close");
  EXPECT_FALSE(f.animator->GetBool("Close"));

  EXPECT_EQ(f.log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Opening", "exit Opening", "enter Shown",
                                             "exit Shown", "enter Closing"}));
}

// A --Go, exit time 1--> B --not Go--> C, a one-second clip on A.
TEST(Animator, ConditionsAreReadAgainAfterAJumpAndWaitForTheExitTime) {
  HeadlessRuntime runtime{0.1f};
  Animator* animator = GameObject::Create("Tile")->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "Go", "type": "Bool"}],
    "clips": {"Long": {"length": 1}},
    "layers": [{"name": "Base Layer", "default": "A",
      "states": [{"name": "A", "clip": "Long"}, {"name": "B"}, {"name": "C"}],
      "transitions": [
        {"from": "A", "to": "B", "hasExitTime": true, "exitTime": 1, "conditions": [{"parameter": "Go", "mode": "If"}]},
        {"from": "B", "to": "C", "conditions": [{"parameter": "Go", "mode": "IfNot"}]}]}]
  })"), "Steps"));
  const auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };
  runtime.RunFrames(3);
  EXPECT_EQ(state(), "A");
  // Nothing held in A, but B's own condition holds with the same parameters.
  animator->Play("B");
  runtime.RunFrames(1);
  EXPECT_EQ(state(), "C");

  animator->Play("A");
  animator->SetBool("Go", true);
  runtime.RunFrames(5);
  EXPECT_EQ(state(), "A");
  runtime.RunFrames(6);
  EXPECT_EQ(state(), "B");
}

// A state waiting for an exit time fires on the frame that reaches it, and still hears a
// parameter set while it waits; on a looping clip a wait comes round once a loop.
TEST(Animator, WaitsForExitTimesHearTheirConditionsAndTheirLoops) {
  const auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "Go", "type": "Bool"}],
    "clips": {"Long": {"length": 1}, "Spin": {"length": 1, "loop": true}},
    "layers": [{"default": "A",
      "states": [{"name": "A", "clip": "Long"}, {"name": "B"}, {"name": "C"}, {"name": "L", "clip": "Spin"}],
      "transitions": [
        {"from": "A", "to": "B", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]},
        {"from": "A", "to": "C", "hasExitTime": true, "exitTime": 1},
        {"from": "L", "to": "B", "hasExitTime": true, "exitTime": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]}]}]
  })"), "Waits");
  struct Case {
    const char* start;
    int goAfter;  // frames of 0.25 s before Go is set; -1 for never
    std::vector<std::string> states;  // after each frame
  };
  const Case cases[] = {
      {"A", -1, {"A", "A", "A", "C"}},
      {"A", 2, {"A", "A", "B"}},
      {"L", 3, {"L", "L", "L", "L", "L", "B"}},  // Go at 0.75: past this loop's 0.5, fires at 1.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start + std::to_string(c.goAfter));
    HeadlessRuntime runtime{0.25f};
    Animator* animator = GameObject::Create("Tile")->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    animator->Play(c.start);
    std::vector<std::string> seen;
    for (size_t frame = 0; frame < c.states.size(); ++frame) {
      if (static_cast<int>(frame) == c.goAfter) animator->SetBool("Go", true);
      runtime.RunFrames(1);
      seen.push_back(animator->GetCurrentAnimatorStateInfo(0).name);
    }
    EXPECT_EQ(seen, c.states);
  }
}

TEST(Animator, EventsFireOnceAtTheirTimesIncludingTheStart) {
  PopupFixture f;
  std::vector<float> doneAt;
  f.animator->SetEventHandler("Done", [&](const AnimationEvent& e) { doneAt.push_back(e.time); });
  f.animator->Play("Opening");
  f.runtime.RunFrames(1);
  EXPECT_EQ(f.listener->heard, (std::vector<std::string>{"Began::0"}));
  f.runtime.RunFrames(2);
  EXPECT_EQ(f.listener->heard, (std::vector<std::string>{"Began::0", "Half::7"}));
  f.runtime.RunFrames(3);
  EXPECT_EQ(f.listener->heard, (std::vector<std::string>{"Began::0", "Half::7", "Done:opened:0"}));
  EXPECT_EQ(doneAt, (std::vector<float>{0.5f}));

  // The looping clip of "Shown" runs at Rate (2) and fires its event every half second.
  f.listener->heard.clear();
  f.runtime.RunFrames(10);
  EXPECT_EQ(f.State(), "Shown");
  EXPECT_EQ(f.listener->heard.size(), 2u);
  EXPECT_TRUE(f.animator->GetCurrentAnimatorStateInfo(0).loop);
}

TEST(Animator, ClipKeysMoveTheTree) {
  PopupFixture f;
  SpriteRenderer* renderer = f.root->AddComponent<SpriteRenderer>();
  f.animator->Play("Opening", 0, 0.5f);  // 0.25 s in
  EXPECT_NEAR(f.content->transform()->localScale().x, 0.5f, 1e-4f);
  EXPECT_NEAR(f.content->transform()->localPosition().y, 50.0f - 50.0f, 1e-3f);
  EXPECT_TRUE(f.badge->activeSelf());
  EXPECT_NEAR(renderer->color.a, 0.5f, 1e-4f);
  EXPECT_EQ(renderer->spriteName(), "open");

  f.animator->Play("Opening", 0, 0.0f);
  EXPECT_EQ(f.content->transform()->localScale().x, 0.0f);
  // Offsets are measured from where the object stood when first animated.
  EXPECT_NEAR(f.content->transform()->localPosition().y, 50.0f - 100.0f, 1e-3f);
  EXPECT_FALSE(f.badge->activeSelf());
  EXPECT_EQ(renderer->spriteName(), "closed");
  f.runtime.RunFrames(10);
  EXPECT_NEAR(f.content->transform()->localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(f.content->transform()->localPosition().y, 50.0f, 1e-3f);
}

// An idle clip that holds one pose reads no clip time, yet still puts its pose back every frame,
// past its first loop too; a sloped curve beside a flat one still follows the time.
TEST(Animator, HeldPosesAreWrittenEveryFrame) {
  HeadlessRuntime runtime{0.3f};
  const auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "clips": {"Hold": {"length": 1, "loop": true, "curves": [{"path": "", "property": "scale", "keys": [[0, 1], [1, 1]]}]},
              "Turn": {"length": 1, "loop": true, "curves": [{"path": "", "property": "scale", "keys": [[0, 1], [1, 1]]},
                                                             {"path": "", "property": "rotation", "keys": [[0, 0], [1, 100]]}]}},
    "layers": [{"default": "Hold", "states": [{"name": "Hold", "clip": "Hold"}, {"name": "Turn", "clip": "Turn"}]}]
  })"), "Held");
  GameObject* go = GameObject::Create("Tile");
  auto* animator = go->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller);
  runtime.RunFrames(5);  // 1.5 s: into the second loop
  go->transform()->SetLocalScale({2.0f, 3.0f, 4.0f});
  runtime.RunFrames(1);
  EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 4.0f));
  animator->Play("Turn", 0, 0.0f);
  runtime.RunFrames(5);  // 1.5 s into the turn: half way round the second loop
  EXPECT_NEAR(go->transform()->localRotation(), 50.0f, 1e-3f);
  EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 4.0f));
}

// A state that only holds its pose still runs its clock at its speed, and leaves on a trigger
// set while it rests; the state it goes to moves with its clip and comes back on its exit time.
TEST(Animator, ARestingPoseKeepsItsClockAndLeavesOnATrigger) {
  HeadlessRuntime runtime{0.25f};
  const auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "Go", "type": "Trigger"}],
    "clips": {"Hold": {"length": 1, "loop": true, "curves": [{"path": "", "property": "scale", "keys": [[0, 1], [1, 1]]}]},
              "Grow": {"length": 1, "curves": [{"path": "", "property": "scale", "keys": [[0, 0], [1, 2]]}]}},
    "layers": [{"default": "Hold",
                "states": [{"name": "Hold", "clip": "Hold", "speed": 0.5}, {"name": "Grow", "clip": "Grow"}],
                "transitions": [{"from": "Hold", "to": "Grow", "conditions": [{"parameter": "Go", "mode": "If"}]},
                                {"from": "Grow", "to": "Hold", "hasExitTime": true, "exitTime": 1}]}]
  })"), "Rest");
  GameObject* go = GameObject::Create("Tile");
  auto* animator = go->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller);
  runtime.RunFrames(6);
  EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(0), 0.75f);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Hold");
  animator->SetTrigger("Go");
  runtime.RunFrames(1);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Grow");
  EXPECT_EQ(go->transform()->localScale().x, 0.0f);
  runtime.RunFrames(2);
  EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);
  runtime.RunFrames(2);
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Hold");
  EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 1.0f));
}

// A resting animator notices what can end its rest: a jump to another state, a behaviour added to
// its state, and a parameter that changes, also through its slot. A write that leaves a value as
// it was, or a slot the controller lacks, changes nothing.
TEST(Animator, ARestIsLeftOnAJumpABehaviourOrAChangedParameter) {
  HeadlessRuntime runtime{0.25f};
  const auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "parameters": [{"name": "Go", "type": "Trigger"}, {"name": "Level", "type": "Int"}],
    "clips": {"Hold": {"length": 1, "loop": true, "curves": [{"path": "", "property": "scale", "keys": [[0, 1], [1, 1]]}]},
              "Grow": {"length": 1, "curves": [{"path": "", "property": "scale", "keys": [[0, 0], [1, 2]]}]}},
    "layers": [{"default": "Hold",
                "states": [{"name": "Hold", "clip": "Hold"}, {"name": "Grow", "clip": "Grow"}],
                "transitions": [{"from": "Hold", "to": "Grow", "conditions": [{"parameter": "Go", "mode": "If"}]},
                                {"from": "Hold", "to": "Grow", "conditions": [{"parameter": "Level", "mode": "Equals", "threshold": 3}]},
                                {"from": "Grow", "to": "Hold", "hasExitTime": true, "exitTime": 1}]}]
  })"), "Rest");
  GameObject* go = GameObject::Create("Tile");
  auto* animator = go->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller);
  const auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };
  runtime.RunFrames(3);

  animator->Play("Grow", 0, 0.0f);
  runtime.RunFrames(2);
  EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4f);
  runtime.RunFrames(3);  // back on the exit time, resting again
  ASSERT_EQ(state(), "Hold");
  runtime.RunFrames(2);

  int32_t updates = 0;
  struct Counter : StateMachineBehaviour {
    int32_t* count;
    explicit Counter(int32_t* c) : count(c) {}
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int32_t) override { ++*count; }
  };
  ASSERT_TRUE(animator->AddStateBehaviour("Hold", std::make_unique<Counter>(&updates)));
  runtime.RunFrames(2);
  EXPECT_EQ(updates, 2);

  const int32_t goSlot = animator->ParameterSlot("Go");
  const int32_t level = animator->ParameterSlot("Level");
  EXPECT_EQ(animator->ParameterSlot("Missing"), -1);
  EXPECT_NE(goSlot, -1);
  animator->ResetTriggerSlot(goSlot);     // already clear
  animator->SetIntegerSlot(level, 0);  // already 0
  animator->SetIntegerSlot(-1, 3);
  animator->SetIntegerSlot(goSlot, 3);  // a trigger: warned of and ignored
  runtime.RunFrames(2);
  EXPECT_EQ(state(), "Hold");
  EXPECT_EQ(animator->GetInteger("Level"), 0);
  animator->SetIntegerSlot(level, 3);
  runtime.RunFrames(1);
  EXPECT_EQ(state(), "Grow");
  animator->SetIntegerSlot(level, 0);
  runtime.RunFrames(5);
  ASSERT_EQ(state(), "Hold");
  animator->SetTriggerSlot(goSlot);
  runtime.RunFrames(1);
  EXPECT_EQ(state(), "Grow");
}

// Two layers at rest each run their clock and put their held key back after a write from outside.
TEST(Animator, TwoRestingLayersEachHoldTheirPose) {
  HeadlessRuntime runtime{0.25f};
  const auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "clips": {"Hold": {"length": 1, "loop": true, "curves": [{"path": "", "property": "scale", "keys": [[0, 1], [1, 1]]}]},
              "Tilt": {"length": 2, "loop": true, "curves": [{"path": "", "property": "rotation", "keys": [[0, 30], [2, 30]]}]}},
    "layers": [{"name": "Base", "default": "Hold", "states": [{"name": "Hold", "clip": "Hold"}]},
               {"name": "Top", "default": "Tilt", "states": [{"name": "Tilt", "clip": "Tilt"}]}]
  })"), "TwoRests");
  GameObject* go = GameObject::Create("Tile");
  auto* animator = go->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller);
  runtime.RunFrames(3);
  go->transform()->SetLocalScale({2.0f, 1.0f, 5.0f});
  go->transform()->SetLocalRotation(0.0f);
  runtime.RunFrames(1);
  EXPECT_EQ(go->transform()->localScale(), Vector3(1.0f, 1.0f, 5.0f));
  EXPECT_EQ(go->transform()->localRotation(), 30.0f);
  EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(0), 1.0f);
  EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(1), 0.5f);
}

// The tag and play position asked for without the state info give the info's answers.
TEST(Animator, StateTagAndTimeAnswerAsTheInfo) {
  PopupFixture f;
  const auto same = [&](const char* when) {
    SCOPED_TRACE(when);
    const AnimatorStateInfo info = f.animator->GetCurrentAnimatorStateInfo(0);
    for (const char* tag : {"Rest", "Busy", ""}) EXPECT_EQ(f.animator->IsCurrentStateTag(0, tag), info.IsTag(tag)) << tag;
    EXPECT_EQ(f.animator->CurrentNormalizedTime(0), info.normalizedTime);
    EXPECT_FALSE(f.animator->IsCurrentStateTag(1, "Rest"));
    EXPECT_EQ(f.animator->CurrentNormalizedTime(-1), 0.0f);
  };
  same("idle");
  f.animator->SetTrigger("Open");
  f.runtime.RunFrames(3);
  same("opening");
  f.runtime.RunFrames(4);
  same("shown, untagged");
  f.animator->SetRuntimeAnimatorController(nullptr);
  same("no controller");
}

// The tag notices follow the info notices with the same tags, even when a handler swaps the
// controller away under them.
TEST(Animator, TagNoticesFollowTheInfoNoticesWithTheStatesTag) {
  PopupFixture f;
  std::vector<std::string> heard;
  f.animator->stateEntered += [&](const AnimatorStateInfo& info, int32_t) {
    heard.push_back("enter " + info.tag);
    if (info.tag == "Busy") f.animator->SetRuntimeAnimatorController(nullptr);
  };
  f.animator->stateExited += [&](const AnimatorStateInfo& info, int32_t) { heard.push_back("exit " + info.tag); };
  f.animator->stateTagEntered += [&](const std::string& tag, int32_t) { heard.push_back("tag enter " + tag); };
  f.animator->stateTagExited += [&](const std::string& tag, int32_t) { heard.push_back("tag exit " + tag); };
  f.runtime.RunFrames(1);
  f.animator->SetTrigger("Open");
  f.runtime.RunFrames(2);
  EXPECT_EQ(heard, (std::vector<std::string>{"enter Rest", "tag enter Rest", "exit Rest", "tag exit Rest", "enter Busy",
                                             "tag enter Busy"}));
}

// Keys on the object itself are written without a lookup once it is bound, yet an offset on it
// still counts from where it stood when any clip first animated it.
TEST(Animator, OffsetsOnTheObjectItselfCountFromItsFirstAnimatedPlace) {
  const auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "clips": {"Grow": {"length": 1, "curves": [{"path": "", "property": "scale", "keys": [[0, 1], [1, 2]]}]},
              "Shift": {"length": 1, "curves": [{"path": "", "property": "offsetX", "keys": [[0, 0], [1, 10]]}]}},
    "layers": [{"states": [{"name": "Grow", "clip": "Grow"}, {"name": "Shift", "clip": "Shift"}]}]})"), "Shifty");
  HeadlessRuntime runtime{0.1f};
  GameObject* object = GameObject::Create("Shifty");
  object->transform()->SetLocalPosition({5.0f, 0.0f, 0.0f});
  auto* animator = object->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller);
  runtime.RunFrames(2);
  EXPECT_GT(object->transform()->localScale().x, 1.0f);  // bound, where it stood at 5
  object->transform()->SetLocalPosition({100.0f, 0.0f, 0.0f});
  animator->Play("Shift", 0, 0.5f);
  EXPECT_NEAR(object->transform()->localPosition().x, 10.0f, 1e-4f);
}

// A controller's clips are bound to their objects once; a new controller at the same clip
// numbers moves its own paths, and a bound object that went away is found again by name.
TEST(Animator, ClipBindingsFollowTheControllerAndTheTree) {
  const auto grow = [](const char* path) {
    return AnimatorController::FromJson(nlohmann::json::parse(std::string(R"({
      "clips": {"Grow": {"length": 1, "curves": [{"path": ")") + path +
        R"(", "property": "scale", "keys": [[0, 1], [1, 3]]}]}},
      "layers": [{"states": [{"name": "Grow", "clip": "Grow"}]}]})"), "Grow");
  };
  HeadlessRuntime runtime{0.25f};
  GameObject* root = GameObject::Create("Root");
  GameObject* a = GameObject::Create("A", root->transform());
  GameObject* b = GameObject::Create("B", root->transform());
  auto* animator = root->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(grow("A"));
  runtime.RunFrames(2);
  EXPECT_NEAR(a->transform()->localScale().x, 2.0f, 1e-4f);
  animator->SetRuntimeAnimatorController(grow("B"));
  runtime.RunFrames(1);
  EXPECT_NEAR(b->transform()->localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(a->transform()->localScale().x, 2.0f, 1e-4f);  // no longer animated

  Object::DestroyImmediate(b);
  GameObject* again = GameObject::Create("B", root->transform());
  runtime.RunFrames(1);
  EXPECT_NEAR(again->transform()->localScale().x, 2.0f, 1e-4f);
}

// A child's keys are written where the child is now: to its new transform once it is given a
// RectTransform, and to a child made again by the same name, whose offsets count from its own place.
TEST(Animator, ClipKeysFollowAChildsNewTransformAndANewChild) {
  HeadlessRuntime runtime{0.25f};
  const auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
    "clips": {"Rise": {"length": 1, "curves": [{"path": "Text", "property": "scale", "keys": [[0, 1], [1, 3]]},
                                              {"path": "Text", "property": "offsetY", "keys": [[0, 0], [1, 40]]}]}},
    "layers": [{"states": [{"name": "Rise", "clip": "Rise"}]}]})"), "Rise");
  GameObject* root = GameObject::Create("Root");
  GameObject* text = GameObject::Create("Text", root->transform());
  text->transform()->SetLocalPosition({0.0f, 100.0f, 0.0f});
  auto* animator = root->AddComponent<Animator>();
  animator->SetRuntimeAnimatorController(controller);
  runtime.RunFrames(1);  // 0.25 s
  EXPECT_NEAR(text->transform()->localScale().x, 1.5f, 1e-4f);
  EXPECT_NEAR(text->transform()->localPosition().y, 110.0f, 1e-3f);
  runtime.RunFrames(1);  // 0.5 s
  EXPECT_NEAR(text->transform()->localPosition().y, 120.0f, 1e-3f);

  text->AddComponent<RectTransform>();
  runtime.RunFrames(1);  // 0.75 s
  EXPECT_NEAR(text->transform()->localScale().x, 2.5f, 1e-4f);
  EXPECT_NEAR(text->transform()->localPosition().y, 130.0f, 1e-3f);

  Object::DestroyImmediate(text);
  GameObject* again = GameObject::Create("Text", root->transform());
  again->transform()->SetLocalPosition({0.0f, -50.0f, 0.0f});
  runtime.RunFrames(2);  // 1.25 s: held at the end
  EXPECT_NEAR(again->transform()->localScale().x, 3.0f, 1e-4f);
  EXPECT_NEAR(again->transform()->localPosition().y, -10.0f, 1e-3f);
}

TEST(Animator, PlaySpeedEnabledAndControllerSwap) {
  PopupFixture f;
  f.animator->Play("Opening");
  f.animator->Play("Opening");  // already playing: goes on, no second enter
  f.animator->speed = 0.5f;
  f.runtime.RunFrames(2);
  EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);

  f.animator->SetEnabled(false);
  f.runtime.RunFrames(3);
  EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);
  f.animator->Update(0.2f);  // a manual step still runs
  EXPECT_NEAR(f.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
  // Enabling again starts afresh.
  f.animator->SetBool("Busy", true);
  f.animator->SetEnabled(true);
  EXPECT_EQ(f.State(), "Idle");
  EXPECT_FALSE(f.animator->GetBool("Busy"));
  EXPECT_EQ(f.animator->GetInteger("Index"), 1);
  EXPECT_FLOAT_EQ(f.animator->GetFloat("Rate"), 2.0f);
  f.animator->SetTrigger("Open");  // the fresh parameters still drive the transitions
  f.runtime.RunFrames(1);
  EXPECT_EQ(f.State(), "Opening");
  f.animator->Play("Idle");

  Debug::SetConsoleOutput(false);
  f.animator->Play("Nowhere");
  f.animator->SetInteger("Open", 3);  // wrong type: ignored
  Debug::SetConsoleOutput(true);
  EXPECT_EQ(f.State(), "Idle");
  EXPECT_FALSE(f.animator->HasParameter("Nowhere"));
  EXPECT_TRUE(f.animator->HasState(0, Animator::StringToHash("Shown2")));

  f.animator->SetRuntimeAnimatorController(nullptr);
  EXPECT_EQ(f.State(), "");
  f.runtime.RunFrames(1);
  EXPECT_EQ(f.animator->layerCount(), 0);
  EXPECT_EQ(f.animator->GetBehaviour<Recorder>(), nullptr);
}

TEST(AnimatorController, RejectsMalformedData) {
  const char* const bad[] = {
      R"({"layers": []})",
      R"({"layers": [{"states": [{"name": "A", "clip": "Missing"}]}]})",
      R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]}]})",
      R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [{"parameter": "P"}]}]}]})",
      R"({"parameters": [{"name": "P", "type": "Vector"}], "layers": [{"states": [{"name": "A"}]}]})",
      R"({"clips": {"C": {"curves": [{"property": "colour", "keys": []}]}}, "layers": [{"states": [{"name": "A"}]}]})",
      R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
  };
  for (const char* text : bad) {
    EXPECT_THROW(AnimatorController::FromJson(nlohmann::json::parse(text), "Bad"), std::invalid_argument) << text;
  }
}

TEST(AnimatorController, BuiltInControllersLoad) {
  HeadlessRuntime runtime;
  for (const char* name : {"Popup", "Tile"}) {
    const auto controller = AnimatorController::Load(name);
    ASSERT_NE(controller, nullptr) << name;
    EXPECT_EQ(AnimatorController::Load(name), controller);  // cached
  }
  Debug::SetConsoleOutput(false);
  EXPECT_EQ(AnimatorController::Load("../Tuning/x"), nullptr);
  EXPECT_EQ(AnimatorController::Load("NoSuchController"), nullptr);
  Debug::SetConsoleOutput(true);
}

TEST(Animation, PlaysANamedClipToItsEnd) {
  HeadlessRuntime runtime(0.1f);
  auto* root = GameObject::Create("Legacy");
  GameObject::Create("Content", root->transform());
  auto* animation = root->AddComponent<Animation>();
  animation->AddClip(Popup()->clips.front());
  int done = 0;
  animation->SetEventHandler("Done", [&](const AnimationEvent&) { ++done; });
  EXPECT_FALSE(animation->Play("Unknown"));
  ASSERT_TRUE(animation->Play("Opening"));
  EXPECT_TRUE(animation->IsPlaying("Opening"));
  runtime.RunFrames(4);
  EXPECT_TRUE(animation->isPlaying());
  runtime.RunFrames(2);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(root->transform()->Find("Content")->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Engine
