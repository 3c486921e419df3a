/*
 * Runs a TimerPanel through the widget that owns it, moving time forward by hand to check the
 * ticks, the single callback and the banner.
 */
#include "events/screens/TimerPanel.h"

#include <gtest/gtest.h>

#include "platform/engine/HeadlessRuntime.h"
#include "ui/framework/widgets/Widget.h"

namespace {

class Countdown : public ::testing::Test {
 protected:
  Countdown() {
    auto* root = Engine::GameObject::Create("Widget");
    auto* bannerObject = Engine::GameObject::Create("Banner");
    bannerObject->transform()->SetParent(root->transform());
    panel = root->AddComponent<TimerPanel>();
    panel->banner = bannerObject;
    widget = root->AddComponent<KTZ::Framework::UI::Widget>();
    // The widget reaches the panel only through this field, so it is set before the test calls
    // SetTimer.
    widget->_timerPanel = panel;
    runtime.RunFrames(1);
  }
  Engine::HeadlessRuntime runtime;
  TimerPanel* panel = nullptr;
  KTZ::Framework::UI::Widget* widget = nullptr;
};

TEST_F(Countdown, AWidgetsTimerCountsDownToItsCallback) {
  int ends = 0;
  widget->SetTimerCallback([&] { ++ends; });
  widget->SetTimer(3);
  EXPECT_TRUE(panel->banner->activeSelf());
  // Ticks at 1 s and 2 s take 3 down to 1; the extra 0.1 s keeps the check clear of a tick's edge.
  runtime.AdvanceTime(2.1);
  EXPECT_EQ(panel->secondsLeft(), 1);
  EXPECT_EQ(ends, 0);
  // At 3.1 s in total the third tick has passed and the callback has run once.
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(ends, 1);
  // A restart counts from the new time; no time left shows no banner and counts nothing.
  widget->SetTimer(0);
  EXPECT_FALSE(panel->banner->activeSelf());
  runtime.AdvanceTime(2.0);
  EXPECT_EQ(ends, 1);
}

}  // namespace
