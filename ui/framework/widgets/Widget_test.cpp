/*
 * Drives widgets on a test canvas through simulated time and touches. One test follows the scaling
 * in and out and the moment its callback runs, one the attaching and detaching of a click
 * callback, and one a button that fires at the press. Time, frames and touches move when a test
 * advances them, so checks placed between two steps see the state in between.
 */
#include "ui/framework/widgets/Widget.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/ui/UiTestSupport.h"
#include "ui/framework/widgets/SmallWidgets.h"

namespace KTZ::Framework::UI {
namespace {

using WidgetTest = Engine::Testing::UiTest;

TEST_F(WidgetTest, ToggleVisibilityScalesInAndOut) {
  Engine::Canvas* canvas = MakeCanvas();
  auto* widget = Box(canvas->transform(), "Widget", {}, {200.0f, 200.0f})->gameObject()->AddComponent<Widget>();
  std::vector<bool> activeAtCallback;
  widget->ToggleVisibility(true, [&] { activeAtCallback.push_back(widget->gameObject()->activeSelf()); });
  // Showing starts from zero scale at once, before time has moved.
  EXPECT_EQ(widget->transform()->localScale(), Engine::Vector3(0.0f, 0.0f, 0.0f));
  runtime.AdvanceTime(0.5);
  EXPECT_NEAR(widget->transform()->localScale().x, 1.0f, 1e-4);
  widget->ToggleVisibility(false, [&] { activeAtCallback.push_back(widget->gameObject()->activeSelf()); });
  runtime.AdvanceTime(0.5);
  // Each callback noted the object's active flag, so the second true proves that hiding calls back
  // first and deactivates afterwards.
  EXPECT_EQ(activeAtCallback, (std::vector<bool>{true, true})) << "hidden after its callback";
  EXPECT_FALSE(widget->gameObject()->activeSelf());
}

TEST_F(WidgetTest, ClicksReachTheCallbackWhileEnabled) {
  Engine::Canvas* canvas = MakeCanvas();
  Engine::RectTransform* rect = Box(canvas->transform(), "Widget", {}, {200.0f, 200.0f});
  rect->gameObject()->AddComponent<Engine::Image>();
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  // The object sleeps while the component is added, so _button is already set when the widget
  // becomes active.
  rect->gameObject()->SetActive(false);
  auto* widget = rect->gameObject()->AddComponent<Widget>();
  widget->_button = button;
  rect->gameObject()->SetActive(true);
  int clicks = 0;
  widget->RegisterOnClick([&] { ++clicks; });
  runtime.RunFrames(1);
  Tap(centre);
  EXPECT_EQ(clicks, 1);
  widget->DeregisterOnClick();
  Tap(centre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, PressButtonWrapperFiresOnThePress) {
  Engine::Canvas* canvas = MakeCanvas();
  Engine::RectTransform* rect = Box(canvas->transform(), "Press", {}, {200.0f, 200.0f});
  rect->gameObject()->AddComponent<Engine::Image>();
  auto* button = rect->gameObject()->AddComponent<Engine::Button>();
  rect->gameObject()->AddComponent<Harrowind::TQV::PressButtonWrapper>();
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  runtime.RunFrames(1);
  // A touch split into its two phases, with a check between them, tells a press from a full tap.
  Engine::Input::SimulateTouch(0, Engine::TouchPhase::Began, centre);
  runtime.RunFrames(1);
  EXPECT_EQ(clicks, 1) << "at the press";
  Engine::Input::SimulateTouch(0, Engine::TouchPhase::Ended, centre);
  runtime.RunFrames(1);
  EXPECT_EQ(clicks, 1) << "not again at the release";
}

}  // namespace
}  // namespace KTZ::Framework::UI
