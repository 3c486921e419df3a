/*
 * Keeps real time as a number that the code itself advances and feeds it both to System::Clock and
 * to the frame step, so a run depends on the steps asked for and not on the speed of the machine.
 * RunFrames, RunUntil and AdvanceTime all end in StepFrame; its length comes from NextStep, which
 * AdvanceTime may cut to the time left. SkipRealTime alone moves the real time without a frame.
 */
#include "platform/engine/HeadlessRuntime.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/FrameDeadlines.h"
#include "platform/engine/Time.h"
#include "platform/system/Clock.h"

namespace Engine {

namespace {
std::string MakeTempFolder() {
  // mkdtemp writes the folder's name over the X's in place, so it needs this writable string,
  // which then holds the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-run-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) return (std::filesystem::temp_directory_path() / "dwimbles-run").string();
  return pattern;
}
}  // namespace

HeadlessRuntime::HeadlessRuntime(double deltaTime, int64_t startUtcTicks)
    : deltaTime_(deltaTime > 0.0 ? deltaTime : 1.0 / 60.0), startTicks_(startUtcTicks) {
  System::Clock::SetSources(
      [this] { return startTicks_ + static_cast<int64_t>(std::llround(realtime_ * System::Clock::TicksPerSecond)); },
      [this] { return realtime_.load(); });
  // A fixed step is never a stall: it is not cut down to the longest frame.
  if (deltaTime_ > Time::maximumDeltaTime()) Time::SetMaximumDeltaTime(static_cast<float>(deltaTime_));
  tempFolder_ = MakeTempFolder();
  Application::SetPersistentDataPath(tempFolder_);
}

HeadlessRuntime::~HeadlessRuntime() {
  // Objects go first, while the virtual clock still answers their OnDestroy.
  DestroyAllObjects();
  // The sources capture this, so they are cleared before the members they read are gone.
  System::Clock::SetSources({}, {});
  std::error_code ec;
  std::filesystem::remove_all(tempFolder_, ec);
}

void HeadlessRuntime::SetDeltaTime(double seconds) {
  if (seconds <= 0.0) return;
  deltaTime_ = seconds;
  if (deltaTime_ > Time::maximumDeltaTime()) Time::SetMaximumDeltaTime(static_cast<float>(deltaTime_));
}

void HeadlessRuntime::SetUtcNow(int64_t ticks) {
  // Solves now = start + time run for the start: after a run of 10 s the start lies 10 s before
  // ticks, and the clock reads ticks at this moment.
  startTicks_ = ticks - static_cast<int64_t>(std::llround(realtime_ * System::Clock::TicksPerSecond));
}

void HeadlessRuntime::SetFastForward(double maxStep) {
  // A limit not above the base step turns fast-forward off: 0.01 on a base of 1/60 is stored as 0.
  maxStep_ = maxStep > deltaTime_ ? maxStep : 0.0;
  if (maxStep_ > Time::maximumDeltaTime()) Time::SetMaximumDeltaTime(static_cast<float>(maxStep_));
  FrameDeadlines::TakeNext();  // requests made before do not hold for the first step
}

double HeadlessRuntime::NextStep() {
  if (maxStep_ <= 0.0) return deltaTime_;
  const std::optional<double> next = FrameDeadlines::TakeNext();
  if (!next) return maxStep_;
  // A hair past the deadline, so that a float step cannot stop just short of it.
  return std::clamp(*next + 1e-6, deltaTime_, maxStep_);
}

void HeadlessRuntime::StepFrame(double step) {
  // The clock moves first, so code run by the frame already reads the new time.
  realtime_ = realtime_ + step;
  const auto s = static_cast<float>(step);
  Step(s, s);
}

void HeadlessRuntime::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) StepFrame(NextStep());
}

bool HeadlessRuntime::RunUntil(const std::function<bool()>& condition, int maxFrames) {
  if (condition()) return true;
  for (int i = 0; i < maxFrames; ++i) {
    RunFrames(1);
    if (condition()) return true;
  }
  return false;
}

void HeadlessRuntime::AdvanceTime(double seconds) {
  if (seconds <= 0.0) return;
  if (maxStep_ <= 0.0) {
    // The small subtraction keeps rounding noise from costing a frame: 0.1f widened to double is
    // 6.00000009 base frames, which would otherwise round up to 7.
    RunFrames(static_cast<int>(std::ceil(seconds / deltaTime_ - 1e-6)));
    return;
  }
  for (double left = seconds; left > 1e-6;) {
    // The last step is cut to the time left but not below the base step, so the total may
    // overshoot by less than one base step. With no deadline and a limit of 1, 2.25 s runs as 1, 1
    // and 0.25.
    const double step = std::max(std::min(NextStep(), left), deltaTime_);
    StepFrame(step);
    left -= step;
  }
}

void HeadlessRuntime::SkipRealTime(double seconds) {
  if (seconds > 0.0) realtime_ = realtime_ + seconds;
}

}  // namespace Engine
