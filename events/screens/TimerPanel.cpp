/*
 * Runs one countdown at a time over seconds_, rewriting the text before each one-second wait and
 * calling the callback at the end.
 */
#include "events/screens/TimerPanel.h"

#include "foundation/data/DateUtils.h"

Engine::GameObject* TimerPanel::StartTimer(int64_t totalSeconds, bool activate) {
  if (banner) banner->SetActive(totalSeconds > 0);
  seconds_ = totalSeconds;
  if (totalSeconds > 0) {
    if (activate) gameObject()->SetActive(true);
    if (isActiveAndEnabled()) {
      // Two running countdowns would both lower seconds_, so the old one stops first.
      if (countdown_) StopRoutine(countdown_);
      countdown_ = StartRoutine(Countdown());
    }
  }
  return gameObject();
}

void TimerPanel::ShowTime() const {
  if (timerText) {
    timerText->text = DateUtils::GetCompactReadableTimeDuration(static_cast<int32_t>(seconds_), 2);
  }
}

Engine::Routine TimerPanel::Countdown() {
  while (seconds_ > 0) {
    ShowTime();
    co_await Engine::Wait::Seconds(1.0f);
    --seconds_;
  }
  ShowTime();
  // Cleared before the callback, which may then call StartTimer without stopping the routine it
  // runs in.
  countdown_ = {};
  if (callback) callback();
}
