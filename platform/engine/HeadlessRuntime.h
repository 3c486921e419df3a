#pragma once
// The runtime for tests and automated runs: frames of a fixed step on a virtual clock, so that runs
// are repeatable. While it exists System::Clock reads the virtual clock (UTC = the start date plus
// the virtual real time run); the system clock is restored when it is destroyed. It
// starts with a fresh temporary persistentDataPath, removed again on destruction; a test that
// needs settings to outlive the runtime points Application::SetPersistentDataPath elsewhere.
//
//   Engine::HeadlessRuntime runtime;
//   auto* go = Engine::GameObject::Create("Player");
//   go->AddComponent<Player>();
//   runtime.RunFrames(1);                       // Start, Update, LateUpdate
//   runtime.AdvanceTime(2.0f);                  // 120 frames of 1/60 s
//   EXPECT_TRUE(runtime.RunUntil([&] { return done; }, 600));
//   runtime.SetFastForward(0.5);                // skip ahead while only timers and tweens run
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Runtime.h"

namespace Engine {

class HeadlessRuntime : public Runtime {
 public:
  // 2025-01-01 00:00:00 UTC in 100 ns ticks since 0001-01-01.
  static constexpr int64_t DefaultStartTicks = 638'712'864'000'000'000;

  explicit HeadlessRuntime(double deltaTime = 1.0 / 60.0, int64_t startUtcTicks = DefaultStartTicks);
  ~HeadlessRuntime() override;

  // A step longer than Time::maximumDeltaTime raises that limit to the step.
  double deltaTime() const { return deltaTime_; }
  void SetDeltaTime(double seconds);
  // Moves the virtual clock's UTC date (the real time run since start is kept).
  void SetUtcNow(int64_t ticks);

  // Fast-forward: while nothing moves frame by frame, a frame runs up to the soonest deadline the
  // time-driven systems report (FrameDeadlines), never past `maxStep` nor under the base step; a
  // seed still gives the same run every time. 0 (the default) runs every frame at the base step.
  void SetFastForward(double maxStep);
  double fastForward() const { return maxStep_; }
  // The step the next frame takes (the base step unless fast-forwarding).
  double NextStep();

  // Steps n frames.
  void RunFrames(int frames);
  // Tests the condition before the first frame and after each; true as soon as it holds, false
  // when it still fails after maxFrames frames.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames);
  // Steps the frames that make up `seconds` of frame time (rounded up to whole frames; before the
  // time scale). Fast-forwarding, frames run until they have covered `seconds`.
  void AdvanceTime(double seconds);
  // Moves the virtual clock forward without running frames, as a device asleep.
  void SkipRealTime(double seconds);

  double virtualRealtime() const { return realtime_.load(); }
  // The run's own temporary folder, removed with the runtime.
  const std::string& tempFolder() const { return tempFolder_; }

 protected:
  double RealtimeSinceStart() const override { return realtime_.load(); }

 private:
  void StepFrame(double step);

  double deltaTime_;
  double maxStep_ = 0.0;
  // Read by the clock sources, which other threads may call.
  std::atomic<int64_t> startTicks_;
  std::atomic<double> realtime_ = 0.0;
  std::string tempFolder_;
};

}  // namespace Engine
