#pragma once
// The template steps of the climb pattern (included by TQVClimbPattern.h).
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::EventSystem::ClimbPattern {

template <typename W>
void PreUpdate(TQVTimeBaseRandomLevelEvent& event, UI::IEventUIFrame* frame) {
  if (event.IsCompleted() || !frame) return;
  frame->StartTimer(event.TimeSeconds(), false);
  if (!frame->isActiveAndEnabled() && event.IsNeedStartup) event.IsNeedStartup = false;
  if (event.TimeSeconds() > 0) frame->ToggleFrame(true);
  if (W* widget = frame->gameObject()->GetComponent<W>()) {
    widget->ToggleNewMark(event.IsNewMark());
    if (event.IsActivated()) widget->SetActivated();
  }
}

}  // namespace Harrowind::TQV::EventSystem::ClimbPattern
