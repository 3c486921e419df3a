/*
 * Keeps the enabled toggles in registration order and makes them exclusive, mostly by writing
 * their state directly as a friend of Toggle, past the checks in Toggle::Set.
 */
#include "platform/engine/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  if (toggle != nullptr && std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
    toggles_.push_back(toggle);
  }
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Iterates a copy, because a listener may register or unregister toggles and so change toggles_
  // during the loop.
  const std::vector<Toggle*> toggles = toggles_;
  for (Toggle* t : toggles) {
    if (t == toggle || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : toggles_) {
    if (t->isOn()) on.push_back(t);
  }
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  const auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  const bool allowed = allowSwitchOff;
  // Toggle::Set refuses to switch off the last one on while this is false, so it is lifted for the
  // loop and then restored.
  allowSwitchOff = true;
  const std::vector<Toggle*> toggles = toggles_;
  for (Toggle* t : toggles) t->Set(false, sendCallback);
  allowSwitchOff = allowed;
}

void ToggleGroup::EnsureValidState() {
  if (toggles_.empty()) return;
  if (!allowSwitchOff && !AnyTogglesOn()) {
    toggles_.front()->isOn_ = true;
    toggles_.front()->ShowGraphic();
    toggles_.front()->onValueChanged.Invoke(true);
    return;
  }
  const auto on = ActiveToggles();
  // The earliest registered wins: of A, B, C with B and C on, B stays on.
  if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

}  // namespace Engine
