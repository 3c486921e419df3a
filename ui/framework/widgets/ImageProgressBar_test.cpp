/*
 * Checks immediate and animated settings of the bar against expected fill amounts, sizes and
 * texts, then does the same for ProgressFillBar and the action that follows it. Bars come from the
 * test support helpers or are built by hand under the fixture's canvas, and the tests move the
 * runtime's time themselves. Animated tests advance past the full duration before they check the
 * final state, so that result does not depend on frame length.
 */
#include "ui/framework/widgets/ImageProgressBar.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/actions/TestNodes.h"
#include "platform/engine/ui/UiTestSupport.h"
#include "ui/framework/actions/ProgressFillBarDeliverAction.h"
#include "ui/framework/widgets/FillBarTestSupport.h"
#include "ui/framework/widgets/ProgressFillBar.h"

namespace Harrowind::TQV {
namespace {

// The canvas is made first because the label is its child. Tests that look at text assign this one
// label to their bar.
class Bars : public Engine::Testing::UiTest {
 protected:
  Bars() {
    canvas = MakeCanvas();
    text = Engine::CreateUiObject("Text", canvas->transform())->gameObject()->AddComponent<Engine::Text>();
  }
  // Meant for masked bars, where frameArea is the fill rectangle; the helper gives a resized bar's
  // frame no image.
  Engine::Image* FillOf(ImageProgressBar* bar) const { return bar->frameArea->GetComponent<Engine::Image>(); }
  Engine::Canvas* canvas = nullptr;
  Engine::Text* text = nullptr;
};

TEST_F(Bars, AtOnceTheMaskedBarShowsItsShareAndText) {
  struct Case {
    int32_t last, curr, max;
    const char* format;
    float fill;
    std::string shown;
  };
  // A maximum of 0 must give an empty fill instead of a division by zero, and a negative value is
  // raised to 0 before it is shown.
  const std::vector<Case> cases = {
      {7, 7, 5, "{0}/{1}", 1.0f, "5/5"},  // clamped to the maximum
      {2, 2, 5, "{0} / {1}", 0.4f, "2 / 5"}, {-3, -3, 5, "{0}/{1}", 0.0f, "0/5"},
      {0, 0, 0, "{0}/{1}", 0.0f, "0/0"},     {3, 3, 4, nullptr, 0.75f, ""},  // without a format the text empties
  };
  for (const Case& c : cases) {
    auto* bar = Testing::MaskedBar(canvas->transform(), "Bar", {}, {500.0f, 40.0f});
    bar->textNumber = text;
    bar->SetResizeBar(c.last, c.curr, c.max, 0.0f, c.format ? std::optional<std::string>(c.format) : std::nullopt);
    EXPECT_FLOAT_EQ(FillOf(bar)->fillAmount(), c.fill) << c.last << "/" << c.max;
    EXPECT_EQ(text->text, c.shown);
    EXPECT_EQ(bar->bar_max, c.max);
  }
}

// A quarter gives -420 * 0.75 = -315. A maximum of 0 counts as empty, so 3 of 0 takes the same
// full -420 as 0 of 5.
TEST_F(Bars, AtOnceTheResizedBarNarrowsByItsShare) {
  struct Case {
    int32_t value, max;
    float sizeX;
  };
  // Frame 400 wide, head 20: a bar at r is (400 + 20) * (1 - r) narrower than its anchors.
  for (const Case& c : {Case{5, 5, 0.0f}, Case{1, 4, -315.0f}, Case{0, 5, -420.0f}, Case{3, 0, -420.0f}}) {
    auto* bar = Testing::ResizedBar(canvas->transform(), 400.0f, 20.0f);
    bar->SetResizeBar(c.value, c.value, c.max, 0.0f, std::nullopt);
    EXPECT_FLOAT_EQ(bar->indicateBar->sizeDelta().x, c.sizeX) << c.value << "/" << c.max;
  }
}

TEST_F(Bars, FillAmountIsClamped) {
  auto* bar = Testing::MaskedBar(canvas->transform(), "Bar", {}, {500.0f, 40.0f});
  bar->SetFillAmount(1.5f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
  bar->SetFillAmount(-0.2f);
  EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
  EXPECT_FLOAT_EQ(FillOf(bar)->fillAmount(), 0.0f);
  // bar_max is still its default 100, so 0.5 becomes 50 of 100, and with no head the 400 wide
  // frame loses 200.
  auto* resized = Testing::ResizedBar(canvas->transform(), 400.0f, 0.0f);
  resized->textNumber = text;
  text->text = "old";
  resized->SetFillAmount(0.5f);
  EXPECT_FLOAT_EQ(resized->indicateBar->sizeDelta().x, -200.0f);
  EXPECT_EQ(text->text, "") << "no format";
}

TEST_F(Bars, AnAnimatedFillEndsOnceAndForgetsItsCompletion) {
  auto* bar = Testing::MaskedBar(canvas->transform(), "Bar", {}, {500.0f, 40.0f});
  bar->textNumber = text;
  runtime.RunFrames(1);
  int completed = 0;
  std::vector<float> steps;
  bar->onCompleted = [&] { ++completed; };
  bar->onUpdated = [&](float t) { steps.push_back(t); };
  bar->SetResizeBar(0, 4, 4, 0.5f, "{0}/{1}");
  // Halfway through 0.5 s the fill should be near 0.5; the wide bounds allow for how the time
  // falls into frames.
  runtime.AdvanceTime(0.25);
  EXPECT_GT(FillOf(bar)->fillAmount(), 0.2f);
  EXPECT_LT(FillOf(bar)->fillAmount(), 0.8f);
  runtime.AdvanceTime(0.5);
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(FillOf(bar)->fillAmount(), 1.0f);
  EXPECT_EQ(text->text, "4/4");
  ASSERT_FALSE(steps.empty());
  // Progress is elapsed time over duration without a clamp, so the last report may pass 1.
  EXPECT_GE(steps.back(), 1.0f);
  bar->SetResizeBar(4, 0, 4, 0.3f, "{0}/{1}");
  runtime.AdvanceTime(0.5);
  EXPECT_EQ(completed, 1) << "cleared after the first";
  EXPECT_FLOAT_EQ(FillOf(bar)->fillAmount(), 0.0f);
}

TEST_F(Bars, ANewSettingStopsTheRunningFill) {
  auto* bar = Testing::MaskedBar(canvas->transform(), "Bar", {}, {500.0f, 40.0f});
  runtime.RunFrames(1);
  int completed = 0;
  bar->onCompleted = [&] { ++completed; };
  bar->SetResizeBar(0, 5, 5, 1.0f, std::nullopt);
  runtime.AdvanceTime(0.3);
  // If the old fill still ran, the next second would take it to 1 and call onCompleted; instead 1
  // of 5 stays at 0.2.
  bar->SetResizeBar(1, 1, 5, 0.0f, std::nullopt);
  runtime.AdvanceTime(1.0);
  EXPECT_FLOAT_EQ(FillOf(bar)->fillAmount(), 0.2f);
  EXPECT_EQ(completed, 0);
}

TEST_F(Bars, AnInactiveBarIgnoresAnAnimatedSetting) {
  auto* bar = Testing::MaskedBar(canvas->transform(), "Bar", {}, {500.0f, 40.0f});
  bar->SetResizeBar(2, 2, 5, 0.0f, std::nullopt);
  bar->gameObject()->SetActive(false);
  int completed = 0;
  bar->onCompleted = [&] { ++completed; };
  // Both animated calls return at the active check, so the earlier 2 of 5 stays and the completion
  // is not called.
  bar->SetResizeBar(2, 5, 5, 0.2f, std::nullopt);
  bar->SetFillAmountBar(0.0f, 1.0f, 0.2f, std::nullopt);
  runtime.AdvanceTime(0.5);
  EXPECT_FLOAT_EQ(FillOf(bar)->fillAmount(), 0.4f);
  EXPECT_EQ(completed, 0);
}

TEST_F(Bars, FractionFillOfAMaskedBar) {
  auto* bar = Testing::MaskedBar(canvas->transform(), "Bar", {}, {500.0f, 40.0f});
  runtime.RunFrames(1);
  int completed = 0;
  bar->onCompleted = [&] { ++completed; };
  bar->SetFillAmountBar(0.25f, 0.75f, 0.4f, "{0}");
  runtime.AdvanceTime(0.6);
  EXPECT_FLOAT_EQ(FillOf(bar)->fillAmount(), 0.75f);
  EXPECT_EQ(completed, 1);
}

// Size and reported progress split the frame length plus head: across, 210 gives -157.5 and 52.5;
// down, 110 gives -82.5 and 27.5. An axis value outside the enum leaves the size alone and reports
// 0.
TEST_F(Bars, ProgressFillBarAlongItsAxis) {
  struct Case {
    ProgressFillBar::Axis axis;
    Engine::Vector2 size;
    float progress;
  };
  // Frame 200 x 100, head 10, value 1 of 4.
  const std::vector<Case> cases = {
      {ProgressFillBar::Axis::Horizontal, {-157.5f, 0.0f}, 52.5f},
      {ProgressFillBar::Axis::Vertical, {0.0f, -82.5f}, 27.5f},
      {static_cast<ProgressFillBar::Axis>(7), {0.0f, 0.0f}, 0.0f},
  };
  for (const Case& c : cases) {
    Engine::RectTransform* frame = Engine::CreateUiObject("Frame", canvas->transform());
    frame->SetSizeDelta({200.0f, 100.0f});
    Engine::RectTransform* inner = Engine::CreateUiObject("Bar", frame);
    inner->Stretch();
    auto* bar = frame->gameObject()->AddComponent<ProgressFillBar>();
    bar->axis = c.axis;
    bar->headBoder = 10.0f;
    bar->indicateBar = inner;
    std::vector<float> heard;
    int events = 0;
    bar->onUpdated = [&](float p) { heard.push_back(p); };
    bar->onEventUpdated.Add([&] { ++events; });
    // An immediate setting still has to report exactly once through the callback and the event,
    // and leave the same number in lateUpdate.
    bar->SetResizeBar(1, 1, 4, 0.0f, std::nullopt);
    EXPECT_EQ(inner->sizeDelta(), c.size);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(heard[0], c.progress);
    EXPECT_EQ(events, 1);
    EXPECT_FLOAT_EQ(bar->lateUpdate, c.progress);
  }
}

TEST_F(Bars, ProgressFillBarAnimatesAndAnnouncesArrival) {
  Engine::RectTransform* frame = Engine::CreateUiObject("Frame", canvas->transform());
  frame->SetSizeDelta({200.0f, 100.0f});
  Engine::RectTransform* inner = Engine::CreateUiObject("Bar", frame);
  inner->Stretch();
  auto* bar = frame->gameObject()->AddComponent<ProgressFillBar>();
  // The nodes that follow the bar.
  auto* moving = Engine::GameObject::Create("Moving")->AddComponent<ActionBehaviour::Testing::Probe>();
  auto* moved = Engine::GameObject::Create("Moved")->AddComponent<ActionBehaviour::Testing::Probe>();
  // The action sits on the bar's own object and is given nothing but the two nodes to run.
  auto* deliver = frame->gameObject()->AddComponent<ProgressFillBarDeliverAction>();
  deliver->OnMovingAction = moving;
  deliver->OnMovedAction = moved;
  bar->axis = ProgressFillBar::Axis::Horizontal;
  bar->indicateBar = inner;
  runtime.RunFrames(1);
  int arrived = 0;
  int arrivedEvents = 0;
  float last = -1.0f;
  bar->onCompleted = [&](float p) {
    ++arrived;
    last = p;
  };
  bar->onEventCompleted.Add([&] { ++arrivedEvents; });
  // With no head set, 2 of 4 takes half of the 200 wide frame, hence -100. Completion passes the
  // value reached, 2, not a fraction of 1.
  bar->SetResizeBar(0, 2, 4, 0.3f, std::nullopt);
  runtime.AdvanceTime(0.6);
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(arrivedEvents, 1);
  EXPECT_FLOAT_EQ(last, 2.0f);
  EXPECT_NEAR(inner->sizeDelta().x, -100.0f, 0.01f);
  EXPECT_GE(moving->runs, 3) << "once per progress report";
  EXPECT_EQ(moved->runs, 1);
}

}  // namespace
}  // namespace Harrowind::TQV
