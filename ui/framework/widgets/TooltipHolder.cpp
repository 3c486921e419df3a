/*
 * Shows and hides the tooltip by switching its own game object on and off. Each show cancels the
 * pending countdown, restores full opacity and, for an auto-hiding tooltip, starts a new countdown
 * that ends in a forced hide.
 */
#include "ui/framework/widgets/TooltipHolder.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Harrowind::TQV {

void TooltipHolder::Awake() {
  if (!TooltipText) TooltipText = GetComponentInChildren<Engine::Text>(true);
  HideTooltip(true);
}

void TooltipHolder::OnDisable() { autoHideRoutine = {}; }

void TooltipHolder::HideTooltip(bool force) {
  if (isAutoHide && !force) return;
  gameObject()->SetActive(false);
}

void TooltipHolder::ShowTooltip() {
  gameObject()->SetActive(true);
  if (autoHideRoutine) StopRoutine(autoHideRoutine);
  autoHideRoutine = {};
  // A fade cut short by this new show may have left the group partly transparent.
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->alpha = 1.0f;
  if (isAutoHide) autoHideRoutine = StartRoutine(AutoHide(autoHideTime));
}

void TooltipHolder::ShowTooltip(const std::string& text) {
  if (TooltipText && !text.empty() && text != TooltipText->text) TooltipText->text = text;
  ShowTooltip();
}

Engine::Routine TooltipHolder::AutoHide(float seconds) {
  co_await Engine::Wait::Seconds(seconds);
  auto* group = GetComponent<Engine::CanvasGroup>();
  // Without a canvas group there is nothing to fade, so the tooltip vanishes at once after the
  // wait.
  if (group == nullptr) {
    HideTooltip(true);
    co_return;
  }
  float elapsed = 0.0f;
  while (elapsed < duration) {
    elapsed += Engine::Time::deltaTime();
    // With a duration of 2 and 0.5 s elapsed, alpha is 0.75.
    group->alpha = 1.0f - std::clamp(duration > 0.0f ? elapsed / duration : 1.0f, 0.0f, 1.0f);
    co_await Engine::Wait::NextFrame();
  }
  HideTooltip(true);
}

}  // namespace Harrowind::TQV
