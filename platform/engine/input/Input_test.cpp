/*
 * Drives the input step through headless frames and checks what the queries report after each one:
 * touch phases and deltas, the simulated mouse, key and button edges, typed text, and the reset
 * between runtimes. The tests queue events first and run a frame before asserting their effect.
 */
#include "platform/engine/input/Input.h"

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"

namespace Engine {
namespace {

TEST(Input, TouchPhasesAdvanceOncePerFrame) {
  HeadlessRuntime runtime;
  Debug::SetConsoleOutput(false);
  // A finger id other than 0 shows that GetTouch takes a list index, not an id.
  Input::SimulateTouch(4, TouchPhase::Began, {100, 100});
  EXPECT_EQ(Input::touchCount(), 0) << "nothing changes before the frame starts";
  runtime.RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
  EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "the first touch stands in for the mouse";

  runtime.RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  // Both moves fold into one delta measured from (100, 100). Finger 5 joins behind finger 4, which
  // stays first and so keeps driving the mouse.
  Input::SimulateTouch(4, TouchPhase::Moved, {110, 100});
  Input::SimulateTouch(4, TouchPhase::Moved, {130, 90});
  Input::SimulateTouch(5, TouchPhase::Began, {500, 500});
  runtime.RunFrames(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -10));
  EXPECT_EQ(Input::mousePosition(), Vector2(130, 90));

  // A release queued with the press of the same finger waits a frame.
  Input::SimulateTouch(4, TouchPhase::Ended, {130, 90});
  // These three events need three frames: the press is refused after the release, and the last
  // release is held behind it, then refused in the press's own frame.
  Input::SimulateTouch(4, TouchPhase::Began, {10, 10});
  Input::SimulateTouch(4, TouchPhase::Ended, {10, 10});
  runtime.RunFrames(1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  runtime.RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 2);
  // The ended touch was erased and the new one appended, so finger 5 is now at index 0 and finger
  // 4 at index 1.
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  runtime.RunFrames(1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
  runtime.RunFrames(1);
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(3).fingerId, 0) << "out of range: a default touch";
}

TEST(Input, KeysMouseAndText) {
  HeadlessRuntime runtime;
  Input::SimulateText("hé");
  Input::SimulateKey(KeyCode::Escape, true);
  Input::SimulateKey(KeyCode::Escape, false);  // with everything after it, waits a frame
  Input::SimulateText("!");
  runtime.RunFrames(1);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::inputString(), "hé");
  runtime.RunFrames(1);
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  EXPECT_EQ(Input::inputString(), "!");

  Input::SimulateMouseButton(1, true, {5, 6});
  runtime.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::mouseFromTouch());
  EXPECT_EQ(Input::mousePosition(), Vector2(5, 6));
  Input::SimulateMouseButton(1, false, {5, 6});
  runtime.RunFrames(1);
  EXPECT_TRUE(Input::GetMouseButtonUp(1));
  EXPECT_FALSE(Input::GetMouseButton(1));
}

// The inner scope ends the first runtime with one key held and one event still queued, so both the
// state and the queue have to be wiped.
TEST(Input, ANewRuntimeStartsWithNoInput) {
  {
    HeadlessRuntime runtime;
    Input::SimulateKey(KeyCode::A, true);
    runtime.RunFrames(1);
    Input::SimulateKey(KeyCode::B, true);  // never applied
  }
  HeadlessRuntime runtime;
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  runtime.RunFrames(1);
  // A queued event shows only after a frame has run, so this check comes after RunFrames.
  EXPECT_FALSE(Input::GetKey(KeyCode::B));
  Input::SimulateKey(KeyCode::C, true);
  runtime.RunFrames(1);
  EXPECT_TRUE(Input::GetKey(KeyCode::C)) << "the input step is installed in the new runtime too";
}

}  // namespace
}  // namespace Engine
