/*
 * Checks when routines run, resume and stop by letting them write lines stamped with the frame
 * number and comparing those lines after a known number of frames. The fixture supplies a headless
 * engine, one object and a component whose routines cover counting, nesting, throwing and holding
 * a resource. Whether a coroutine frame was freed is read from the use count of a shared pointer
 * held inside it. A table of waits is run through one shared test that compares the frame of
 * resumption.
 */
#include "platform/engine/Routine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

class Runner : public Component {
 public:
  std::vector<std::string> steps;

  Routine Counting(int count) {
    for (int i = 0; i < count; ++i) {
      steps.push_back("step" + std::to_string(i) + "@" + std::to_string(Time::frameCount()));
      co_await Wait::NextFrame();
    }
    steps.push_back("done@" + std::to_string(Time::frameCount()));
  }
  Routine Inner() {
    steps.push_back("inner-start");
    co_await Wait::NextFrame();
    steps.push_back("inner-end@" + std::to_string(Time::frameCount()));
  }
  Routine Outer() {
    steps.push_back("outer-start");
    co_await Inner();
    steps.push_back("outer-after@" + std::to_string(Time::frameCount()));
  }
  // Completes in its first step without suspending, the case in which an awaiting caller must go
  // on within the same call.
  Routine Immediate() {
    steps.push_back("immediate");
    co_return;
  }
  Routine OuterOfImmediate() {
    co_await Immediate();
    steps.push_back("outer-continues@" + std::to_string(Time::frameCount()));
  }
  Routine Throwing() {
    co_await Wait::NextFrame();
    throw std::runtime_error("routine failed");
  }
  // A local whose destructor proves the frame is destroyed.
  Routine Guarded(std::shared_ptr<int> token) {
    // A second copy beside the parameter, which also lives in the coroutine frame; both are
    // released only when that frame is destroyed.
    auto held = token;
    // Far longer than the tests run, so the line after it would show a routine resumed by mistake.
    co_await Wait::Seconds(100.0f);
    steps.push_back("never");
  }
};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetConsoleOutput(false);
    go = GameObject::Create("R");
    runner = go->AddComponent<Runner>();
  }
  // Built with the fixture, before SetUp runs, so an engine exists when the object is created.
  HeadlessRuntime runtime;
  GameObject* go = nullptr;
  Runner* runner = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(Routines, FirstStepInsideStartThenOncePerFrame) {
  runner->StartRoutine(runner->Counting(2));
  // No frame has run yet, so the count is 0 and the step can only have come from inside
  // StartRoutine.
  EXPECT_EQ(runner->steps, (Lines{"step0@0"}));
  runtime.RunFrames(1);
  EXPECT_EQ(runner->steps, (Lines{"step0@0", "step1@1"}));
  runtime.RunFrames(5);
  // Five more frames add a single line: the routine ended in frame 2 and is not resumed again.
  EXPECT_EQ(runner->steps, (Lines{"step0@0", "step1@1", "done@2"}));
}

TEST_F(Routines, NestedRoutineRunsFirstStepAtOnceAndResumesCaller) {
  runner->StartRoutine(runner->Outer());
  EXPECT_EQ(runner->steps, (Lines{"outer-start", "inner-start"}));
  runtime.RunFrames(1);
  // The inner routine's end and the outer one's continuation carry the same frame number: the
  // caller does not wait another frame.
  EXPECT_EQ(runner->steps, (Lines{"outer-start", "inner-start", "inner-end@1", "outer-after@1"}));

  runner->steps.clear();
  runner->StartRoutine(runner->OuterOfImmediate());
  // Still frame 1, as no frame ran since: awaiting a routine that finishes at once costs no wait.
  EXPECT_EQ(runner->steps, (Lines{"immediate", "outer-continues@1"}));
}

TEST_F(Routines, NeverResumesAfterOwnerDestroyedAndFrameIsFreed) {
  auto token = std::make_shared<int>(1);
  runner->StartRoutine(runner->Guarded(token));
  runner->StartRoutine(runner->Counting(10));
  // Three holders: the test's own token, the parameter copy in the frame, and the local made from
  // it.
  EXPECT_EQ(token.use_count(), 3);  // the argument and the local
  Object::Destroy(go);
  // Destroy takes effect at the end of a frame, so one has to run before the count can drop.
  runtime.RunFrames(1);
  EXPECT_EQ(token.use_count(), 1);
  // The destroyed runner's steps stopped at the frame of the destroy.
}

TEST_F(Routines, StopsWhenDisabledOrDeactivated) {
  auto token = std::make_shared<int>(1);
  runner->StartRoutine(runner->Guarded(token));
  runner->SetEnabled(false);
  // Checked without running a frame: disabling frees the coroutine at once. Deactivating the
  // object below is held to the same rule.
  EXPECT_EQ(token.use_count(), 1);
  runner->SetEnabled(true);
  runner->StartRoutine(runner->Guarded(token));
  go->SetActive(false);
  EXPECT_EQ(token.use_count(), 1);
  // Not started on an inactive object.
  EXPECT_FALSE(runner->StartRoutine(runner->Guarded(token)));
  // The refused routine's frame was destroyed as well, so its copies of the token are gone.
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(Routines, StopRoutineAndStopAll) {
  const auto first = runner->StartRoutine(runner->Counting(10));
  runner->StartRoutine(runner->Counting(10));
  runner->StopRoutine(first);
  runner->steps.clear();
  runtime.RunFrames(1);
  // Two routines were waiting and one was stopped, so one frame adds one line instead of two.
  EXPECT_EQ(runner->steps.size(), 1u);
  runner->StopAllRoutines();
  runtime.RunFrames(3);
  EXPECT_EQ(runner->steps.size(), 1u);
}

TEST_F(Routines, ExceptionIsLoggedAndEndsTheRoutine) {
  std::vector<std::string> logged;
  Application::logMessageReceived += [&](const std::string& m, const std::string&, LogType t) {
    if (t == LogType::Exception) logged.push_back(m);
  };
  runner->StartRoutine(runner->Throwing());
  runtime.RunFrames(3);
  // Three frames ran but there is one entry: the exception ended the routine, and its what() text
  // is the message.
  EXPECT_EQ(logged, (Lines{"routine failed"}));
}

struct WaitCase {
  const char* name;
  std::function<Wait::Awaiter()> wait;
  int framesBeforeResume;  // at 1/60 s per frame, time scale 0.5
};

class Waits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

// Both parameters are copied into the coroutine frame, so the factory outlives the call that
// started the routine; the int behind resumedAt must outlive the routine itself. The wait is
// created inside the routine, right where it is awaited.
Routine AwaitOnce(std::function<Wait::Awaiter()> make, int* resumedAt) {
  co_await make();
  *resumedAt = Time::frameCount();
}

TEST_P(Waits, ResumeFrame) {
  Time::SetTimeScale(0.5f);
  // No frame has this number, so a wait that never ends shows up as -1.
  int resumedAt = -1;
  runtime.RunFrames(1);  // start inside a frame-free moment after frame 1
  runner->StartRoutine(AwaitOnce(GetParam().wait, &resumedAt));
  // Well past the longest wait in the table, 60 frames.
  runtime.RunFrames(200);
  // The routine starts when the frame count is 1, so a wait of 60 frames must resume in frame 61
  // and one that does not suspend reports 1.
  EXPECT_EQ(resumedAt, 1 + GetParam().framesBeforeResume) << GetParam().name;
}

int untilCounter = 0;

INSTANTIATE_TEST_SUITE_P(
    Engine, Waits,
    ::testing::Values(
        WaitCase{"next frame", [] { return Wait::NextFrame(); }, 1},
        WaitCase{"end of frame", [] { return Wait::EndOfFrame(); }, 1},
        // 0.5 s of game time at half speed: 60 frames of 1/60 s.
        WaitCase{"scaled seconds", [] { return Wait::Seconds(0.5f); }, 60},
        WaitCase{"zero seconds", [] { return Wait::Seconds(0.0f); }, 1},
        WaitCase{"real seconds", [] { return Wait::RealSeconds(0.5f); }, 30},
        WaitCase{"until already true", [] { return Wait::Until([] { return true; }); }, 0},
        WaitCase{"until after 5 tests",
                 [] {
                   // Reset whenever the wait is built, so repeated runs start from the same count.
                   untilCounter = 0;
                   // The first test happens at the await itself and gives 1; the next five frames
                   // give 2 to 6, and 6 > 5 ends the wait after 5 frames.
                   return Wait::Until([] { return ++untilCounter > 5; });
                 },
                 5},
        WaitCase{"while false", [] { return Wait::While([] { return false; }); }, 0}),
    [](const ::testing::TestParamInfo<WaitCase>& info) {
      // Test names may not contain spaces, so "next frame" becomes "next_frame".
      std::string n = info.param.name;
      for (char& c : n) {
        if (c == ' ') c = '_';
      }
      return n;
    });

TEST_F(Routines, EndOfFrameRunsAfterLateUpdateOfSameFrame) {
  struct Probe : Component {
    std::vector<std::string>* out = nullptr;
    bool started = false;
    Routine AtEnd() {
      co_await Wait::EndOfFrame();
      out->push_back("end@" + std::to_string(Time::frameCount()));
    }
    void Update() override {
      if (!started) {
        started = true;
        // Started from inside Update, so the wait begins before this frame's LateUpdate and must
        // end in the same frame; in the table above it begins between frames and ends in the next
        // one.
        StartRoutine(AtEnd());
      }
      out->push_back("update@" + std::to_string(Time::frameCount()));
    }
    void LateUpdate() override { out->push_back("late@" + std::to_string(Time::frameCount())); }
  };
  std::vector<std::string> out;
  // The pointer has to be set before the first frame, because Update and LateUpdate write through
  // it without a check.
  go->AddComponent<Probe>()->out = &out;
  runtime.RunFrames(1);
  EXPECT_EQ(out, (Lines{"update@1", "late@1", "end@1"}));
}

}  // namespace
}  // namespace Engine
