/*
 * Checks the runtime through HeadlessRuntime: the order of work within a frame, the reset between
 * runs, and how log filters, the console switch and listeners decide where a line goes. Each test
 * builds its own runtime, whose constructor clears the listeners and the logger settings left by
 * the test before. Most tests collect what happened in a local list or counter and compare it at
 * the end.
 */
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/system/Exceptions.h"

namespace Engine {
namespace {

class Runtimes : public ::testing::Test {
 protected:
  void SetUp() override { Debug::SetConsoleOutput(false); }
};

TEST_F(Runtimes, HooksAndPostedCallsRunInTheirPhases) {
  HeadlessRuntime runtime;
  std::vector<std::string> order;
  struct Probe : Component {
    std::vector<std::string>* out = nullptr;
    void Update() override { out->push_back("update"); }
  };
  GameObject::Create("P")->AddComponent<Probe>()->out = &order;
  runtime.AddHook(FramePhase::Draw, [&] { order.push_back("draw"); });
  const auto input = runtime.AddHook(FramePhase::Input, [&] { order.push_back("input"); });
  // Joining before the first frame guarantees that the call is queued when the frame drains the
  // posted calls.
  std::thread worker([&] { MainThread::Post([&] { order.push_back("posted"); }); });
  worker.join();
  runtime.RunFrames(1);
  runtime.RemoveHook(input);
  runtime.RunFrames(1);
  // The first frame gives the first four entries. The input hook is removed between the frames and
  // the posted call runs once, so the second frame adds only update and draw.
  EXPECT_EQ(order, (std::vector<std::string>{"posted", "input", "update", "draw", "update", "draw"}));
}

TEST_F(Runtimes, RunUntilStopsWhenConditionHolds) {
  HeadlessRuntime runtime;
  // The condition holds at frame 10, well below the limit of 100. The second condition can't hold,
  // so all 5 frames are used up and the count ends at 10 + 5 = 15.
  EXPECT_TRUE(runtime.RunUntil([] { return Time::frameCount() == 10; }, 100));
  EXPECT_EQ(Time::frameCount(), 10);
  EXPECT_FALSE(runtime.RunUntil([] { return false; }, 5));
  EXPECT_EQ(Time::frameCount(), 15);
}

TEST_F(Runtimes, NewRuntimeStartsFromNothing) {
  {
    HeadlessRuntime runtime;
    GameObject::Create("Old");
    SceneManager::Register("Menu", [](Scene&) {});
    Time::SetTimeScale(0.25f);
    runtime.RunFrames(3);
    // The constructor throws before it resets anything, and an object whose constructor threw gets
    // no destructor call, so the first runtime remains the current one.
    EXPECT_THROW(HeadlessRuntime second, System::InvalidOperationException);
  }
  // Allowed because the block above has ended the first run. Its object, scene registration, 3
  // frames and 0.25 time scale must all be gone.
  HeadlessRuntime runtime;
  EXPECT_EQ(GameObject::Find("Old"), nullptr);
  EXPECT_FALSE(SceneManager::IsRegistered("Menu"));
  EXPECT_EQ(Time::frameCount(), 0);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
  EXPECT_TRUE(Application::isPlaying());
}

TEST_F(Runtimes, LogFilterAndEvent) {
  HeadlessRuntime runtime;
  std::vector<LogType> seen;
  Application::logMessageReceived += [&](const std::string&, const std::string&, LogType t) { seen.push_back(t); };
  Debug::Log("a");
  // Drops plain logs but lets warnings and errors through.
  Debug::unityLogger.filterLogType = LogType::Warning;
  Debug::Log("dropped");
  Debug::LogWarning("b");
  Debug::LogError("c");
  Debug::unityLogger.filterLogType = LogType::Exception;  // exceptions only
  Debug::LogError("dropped");
  Debug::LogException(std::runtime_error("d"));
  // The switch outranks the filter: even an exception no longer reaches the listener, so four
  // entries remain, for a, b, c and d.
  Debug::unityLogger.logEnabled = false;
  Debug::LogException(std::runtime_error("dropped"));
  EXPECT_EQ(seen, (std::vector<LogType>{LogType::Log, LogType::Warning, LogType::Error, LogType::Exception}));
}

// With the log switched off, failures still reach stderr and the chatter does not; the listeners
// hear neither.
TEST_F(Runtimes, LogSwitchedOffStillShowsFailuresOnStderr) {
  HeadlessRuntime runtime;
  int heard = 0;
  const auto token = Application::logMessageReceived += [&](const std::string&, const std::string&, LogType) { ++heard; };
  // The strictest filter is set as well, to show that it doesn't hold back warnings and errors on
  // stderr once the log is off.
  Debug::unityLogger.filterLogType = LogType::Exception;
  Debug::unityLogger.logEnabled = false;
  // The fixture silences the console, so it is switched on for the capture and off again
  // afterwards.
  Debug::SetConsoleOutput(true);
  ::testing::internal::CaptureStderr();
  Debug::Log("chatter");
  Debug::LogWarning("sheet unreadable");
  Debug::LogError("save failed");
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The listener refers to a local counter, so it is detached before that counter goes out of
  // scope.
  Application::logMessageReceived -= token;
  Debug::SetConsoleOutput(false);
  Debug::unityLogger = Logger{};
  EXPECT_EQ(err, "[Warning] sheet unreadable\n[Error] save failed\n");
  EXPECT_EQ(heard, 0);
}

// A caller may skip building a line only when neither the console nor a listener would take it.
TEST_F(Runtimes, LogIsHeardWhileTheConsoleOrAListenerTakesIt) {
  HeadlessRuntime runtime;
  EXPECT_FALSE(Debug::IsHeard(LogType::Log)) << "console off, no listener";
  Debug::SetConsoleOutput(true);
  EXPECT_TRUE(Debug::IsHeard(LogType::Log));
  Debug::unityLogger.logEnabled = false;
  EXPECT_FALSE(Debug::IsHeard(LogType::Log)) << "chatter never reaches stderr with the log off";
  EXPECT_TRUE(Debug::IsHeard(LogType::Error)) << "failures still do";
  Debug::SetConsoleOutput(false);
  EXPECT_FALSE(Debug::IsHeard(LogType::Error));
  // Puts logging back on, so that from here the listener alone decides the answer while the
  // console stays off.
  Debug::unityLogger = Logger{};

  std::vector<std::string> heard;
  const auto token = Application::logMessageReceived += [&](const std::string& m, const std::string&, LogType) {
    heard.push_back(m);
    // Inside a listener nothing more reaches the listeners.
    if (Debug::IsHeard(LogType::Log)) heard.push_back("nested");
  };
  EXPECT_TRUE(Debug::IsHeard(LogType::Log));
  Debug::unityLogger.filterLogType = LogType::Warning;
  EXPECT_FALSE(Debug::IsHeard(LogType::Log)) << "filtered out";
  EXPECT_TRUE(Debug::IsHeard(LogType::Warning));
  Debug::unityLogger = Logger{};
  Debug::Log("a line");
  bool fromWorker = false;
  // The join makes the worker's result readable here. The listener is still attached at that
  // moment.
  std::thread([&] { fromWorker = Debug::IsHeard(LogType::Log); }).join();
  Application::logMessageReceived -= token;
  // No "nested" entry: with the console off, IsHeard is false inside the listener.
  EXPECT_EQ(heard, (std::vector<std::string>{"a line"}));
  EXPECT_TRUE(fromWorker) << "a worker's line is raised later, to the listeners of then";
  EXPECT_FALSE(Debug::IsHeard(LogType::Log));
}

}  // namespace
}  // namespace Engine
