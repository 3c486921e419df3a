/*
 * Runs a countdown as one routine that shares currentTime with the rest of the panel. StartTimer
 * stores the value and, if the panel is active, replaces the running routine; otherwise TimerValue
 * waits for Start. A return from the background goes through StartTimer too.
 */
#include "ui/framework/widgets/TimerPanel.h"

#include <algorithm>
#include <limits>

#include "foundation/data/DateUtils.h"
#include "platform/engine/Time.h"

namespace Harrowind::TQV::UI {

void TimerPanel::RemapReferences(const Engine::CloneMap& map) {
  CountdownPanel::RemapReferences(map);
  map.Remap(timerBanner, timerText);
}

void TimerPanel::Awake() { ToggleBanner(TimerValue > 0); }

void TimerPanel::Start() { StartTimer(TimerValue, false); }

// The engine ends the routine with the object; the handle must not outlive it.
void TimerPanel::OnDisable() { timerRoutine = {}; }

void TimerPanel::ToggleBanner(bool flag) {
  if (timerBanner) timerBanner->SetActive(flag);
}

Engine::GameObject* TimerPanel::StartTimer(int64_t totalSeconds, bool isActive) {
  // Clamped before the cast: 3000000000 becomes 2147483647 instead of wrapping to a negative value
  // that would hide the banner.
  const auto seconds = static_cast<int32_t>(std::clamp<int64_t>(totalSeconds, std::numeric_limits<int32_t>::min(),
                                                               std::numeric_limits<int32_t>::max()));
  ToggleBanner(seconds > 0);
  TimerValue = seconds;
  if (seconds > 0) {
    if (isActive) gameObject()->SetActive(true);
    if (isActiveAndEnabled()) {
      if (timerRoutine) StopRoutine(timerRoutine);
      timerRoutine = StartRoutine(Countdown(seconds));
    }
  }
  return gameObject();
}

Engine::Routine TimerPanel::Countdown(int32_t totalSeconds) {
  currentTime = totalSeconds;
  ToggleBanner(true);
  while (currentTime > 0) {
    if (timerText) timerText->text = DateUtils::GetCompactReadableTimeDuration(currentTime, 2);
    co_await Engine::Wait::Seconds(1.0f);
    --currentTime;
  }
  // The handle is cleared and the banner hidden before the callback, so a callback that calls
  // StartTimer keeps its new routine and banner.
  timerRoutine = {};
  ToggleBanner(false);
  if (callback) callback();
}

void TimerPanel::OnApplicationPause(bool paused) {
  if (paused) {
    savedTimeStamp = Engine::Time::realtimeSinceStartup();
    return;
  }
  if (timerRoutine) StopRoutine(timerRoutine);
  timerRoutine = {};
  // With 100 left and 30 away the countdown restarts at 70.
  const auto away = static_cast<int32_t>(Engine::Time::realtimeSinceStartup() - savedTimeStamp);
  StartTimer(static_cast<int64_t>(currentTime) - away, false);
}

}  // namespace Harrowind::TQV::UI
