/*
 * Checks the countdown on virtual time, so minutes pass without waiting. The fixture builds a
 * panel with a banner and a text, and its callback adds the current time to `ends`, which shows
 * both how often and when a countdown finished. One frame runs before each test, so Start has
 * already seen a TimerValue of 0 and starts nothing itself.
 */
#include "ui/framework/widgets/TimerPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/ui/RectTransform.h"
#include "ui/framework/widgets/Widget.h"

namespace Harrowind::TQV::UI {
namespace {

class Countdown : public ::testing::Test {
 protected:
  Countdown() {
    root = Engine::CreateUiObject("Widget")->gameObject();
    Engine::GameObject* banner = Engine::CreateUiObject("Banner", root->transform())->gameObject();
    text = Engine::CreateUiObject("Time", banner->transform())->gameObject()->AddComponent<Engine::Text>();
    panel = root->AddComponent<TimerPanel>();
    panel->timerBanner = banner;
    panel->timerText = text;
    panel->SetTimeOverCallback([this] { ends.push_back(runtime.virtualRealtime()); });
    runtime.RunFrames(1);
  }
  bool BannerShown() const { return panel->timerBanner->activeSelf(); }

  Engine::HeadlessRuntime runtime;
  Engine::GameObject* root = nullptr;
  Engine::Text* text = nullptr;
  TimerPanel* panel = nullptr;
  std::vector<double> ends;
};

TEST_F(Countdown, CountsWholeSecondsToOneCallbackAtTheEnd) {
  const double start = runtime.virtualRealtime();
  panel->StartTimer(3, false);
  // The first text is written before StartTimer returns, so the list begins with "3s" although no
  // time has passed.
  std::vector<std::string> shown{text->text};
  for (int i = 0; i < 2; ++i) {
    runtime.AdvanceTime(1.0);
    shown.push_back(text->text);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"3s", "2s", "1s"}));
  EXPECT_TRUE(BannerShown());
  EXPECT_TRUE(ends.empty());
  runtime.AdvanceTime(1.0);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0] - start, 3.0, 0.05);
  EXPECT_FALSE(BannerShown());
  EXPECT_EQ(text->text, "1s");  // the last value written stays
  runtime.AdvanceTime(3.0);
  EXPECT_EQ(ends.size(), 1u);

  panel->StartTimer(65, false);
  EXPECT_EQ(text->text, "1m 5s");
  runtime.AdvanceTime(5.0);
  // 60 seconds left read "1m", since a seconds part of 0 is dropped.
  EXPECT_EQ(text->text, "1m");
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(text->text, "59s");
}

// Restarted with 5 after 2 s, the countdown ends at 7 s. The check at 6.5 s would catch the first
// one, due at 3 s, if it had gone on.
TEST_F(Countdown, ARestartReplacesTheCountdownAndNothingLeftStartsNothing) {
  const double start = runtime.virtualRealtime();
  panel->StartTimer(3, false);
  runtime.AdvanceTime(2.0);
  panel->StartTimer(5, false);
  runtime.AdvanceTime(4.5);
  EXPECT_TRUE(ends.empty());
  runtime.AdvanceTime(1.0);
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_NEAR(ends[0] - start, 7.0, 0.05);

  // 0 or less hides the banner only: the running countdown goes on and nothing is called.
  panel->StartTimer(4, false);
  for (const int64_t none : {0, -5}) {
    panel->StartTimer(none, false);
    EXPECT_FALSE(BannerShown());
    EXPECT_EQ(panel->TimerValue, none);
  }
  runtime.AdvanceTime(4.5);
  EXPECT_EQ(ends.size(), 2u);
}

// The 10 s spent hidden cost nothing: the stored 3 starts when the panel is first shown, so the
// end falls between 2.5 s and 3.1 s after that.
TEST_F(Countdown, APanelNeverShownCountsTheFullValueOnceShown) {
  Engine::GameObject* hidden = Engine::CreateUiObject("Hidden")->gameObject();
  hidden->SetActive(false);
  auto* later = hidden->AddComponent<TimerPanel>();
  later->timerText = Engine::CreateUiObject("Time", hidden->transform())->gameObject()->AddComponent<Engine::Text>();
  int laterEnds = 0;
  later->SetTimeOverCallback([&] { ++laterEnds; });
  later->StartTimer(3, false);
  runtime.AdvanceTime(10.0);
  hidden->SetActive(true);
  runtime.RunFrames(1);
  EXPECT_EQ(later->timerText->text, "3s");
  runtime.AdvanceTime(2.5);
  EXPECT_EQ(laterEnds, 0);
  runtime.AdvanceTime(0.6);
  EXPECT_EQ(laterEnds, 1);

  // Hiding a panel ends its countdown without a call; isActive shows it again.
  panel->StartTimer(2, false);
  root->SetActive(false);
  runtime.AdvanceTime(3.0);
  EXPECT_TRUE(ends.empty());
  panel->StartTimer(2, true);
  EXPECT_TRUE(root->activeSelf());
  runtime.AdvanceTime(2.1);
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(Countdown, TimeInTheBackgroundIsTakenOffOnReturn) {
  panel->StartTimer(100, false);
  runtime.SetPaused(true);
  runtime.SkipRealTime(30.0);
  runtime.SetPaused(false);
  EXPECT_EQ(panel->TimerValue, 70);
  EXPECT_EQ(text->text, "1m 10s");
  EXPECT_TRUE(BannerShown());

  // 120 s away with 70 left gives -50, so the banner hides and no callback comes. The 80 s that
  // follow are longer than the 70 that were left, so a countdown still running would show up in
  // `ends`.
  runtime.SetPaused(true);
  runtime.SkipRealTime(120.0);
  runtime.SetPaused(false);
  EXPECT_FALSE(BannerShown());
  runtime.AdvanceTime(80.0);
  EXPECT_TRUE(ends.empty());
}

// The widget knows the panel only as its _timerPanel, so this covers the path from SetTimer to the
// widget's own callback.
TEST_F(Countdown, AWidgetCountsThroughItsCountdownPanel) {
  auto* widget = root->AddComponent<KTZ::Framework::UI::Widget>();
  widget->_timerPanel = panel;
  int widgetEnds = 0;
  widget->SetTimerCallback([&] { ++widgetEnds; });
  widget->SetTimer(2);
  runtime.AdvanceTime(2.1);
  EXPECT_EQ(widgetEnds, 1);
}

}  // namespace
}  // namespace Harrowind::TQV::UI
