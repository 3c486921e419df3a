/*
 * Checks an event frame on a headless runtime: the countdown it finds on its own object, and the
 * scale tween that opens and closes it. The fixture puts a recording panel and the frame on one
 * object and hands the frame a separate group. Tests then move the clock by hand and read the
 * callback count, the active flags and the scale.
 */
#include "events/engine/IEventUIFrame.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/RectTransform.h"

namespace Harrowind::TQV::UI {
namespace {

class RecordingPanel : public KTZ::Framework::UI::CountdownPanel {
 public:
  Engine::GameObject* StartTimer(int64_t totalSeconds, bool activate) override {
    started = totalSeconds;
    activated = activate;
    return gameObject();
  }
  int64_t started = -1;
  bool activated = false;
};

class Frame : public ::testing::Test {
 protected:
  Frame() {
    Engine::GameObject* object = Engine::CreateUiObject("Widget")->gameObject();
    group = Engine::CreateUiObject("Group")->gameObject();
    // Starts hidden, so finding it active later proves that the open switched it on.
    group->SetActive(false);
    panel = object->AddComponent<RecordingPanel>();
    frame = object->AddComponent<IEventUIFrame>();
    frame->groupObject = group;
    runtime.RunFrames(1);
  }
  Engine::Vector3 Scale() const { return frame->transform()->localScale(); }

  Engine::HeadlessRuntime runtime;
  Engine::GameObject* group = nullptr;
  RecordingPanel* panel = nullptr;
  IEventUIFrame* frame = nullptr;
  int calls = 0;
};

TEST_F(Frame, TheCountdownIsTheOwnObjectsPanel) {
  EXPECT_EQ(frame->timerPanel.get(), panel);
  frame->StartTimer(42, false);
  EXPECT_EQ(frame->TimerValue, 42);
  EXPECT_EQ(panel->started, 42);
  frame->SetTimeOverCallback([this] { ++calls; });
  panel->callback();
  EXPECT_EQ(calls, 1);
}

TEST_F(Frame, OpenPopsAHiddenFrameInAndCallsBackAtOnceWhenShown) {
  frame->transform()->SetLocalScale({0.7f, 0.7f, 0.7f});
  frame->OpenEventView([this] { ++calls; });
  EXPECT_EQ(calls, 1);
  // The odd scale of 0.7 survives, which shows that opening a visible frame starts no tween.
  EXPECT_FLOAT_EQ(Scale().x, 0.7f);

  frame->ToggleFrame(false);
  frame->OpenEventView([this] { ++calls; });
  EXPECT_TRUE(frame->gameObject()->activeSelf());
  EXPECT_TRUE(group->activeSelf());
  // After 0.25 s the pop is still running; by 0.35 s it has ended, called back and reached full
  // scale.
  runtime.AdvanceTime(0.25);
  EXPECT_EQ(calls, 1);
  runtime.AdvanceTime(0.1);
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
}

TEST_F(Frame, CloseStillHidesWhenTheFrameIsShownAgainMidTween) {
  frame->CloseEventView([this] { ++calls; });
  runtime.AdvanceTime(0.1);
  // Showing the frame restores full scale at once but does not cancel the close, which still hides
  // it and calls back by 0.35 s.
  frame->ToggleFrame(true);
  EXPECT_FLOAT_EQ(Scale().x, 1.0f);
  runtime.AdvanceTime(0.25);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(frame->gameObject()->activeSelf());
  // A hidden frame calls back at once; shown again without a scale it is whole again.
  frame->CloseEventView([this] { ++calls; });
  EXPECT_EQ(calls, 2);
  frame->transform()->SetLocalScale(Engine::Vector3::zero());
  frame->ToggleFrame(true);
  EXPECT_FLOAT_EQ(Scale().y, 1.0f);
}

}  // namespace
}  // namespace Harrowind::TQV::UI
