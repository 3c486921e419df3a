/*
 * Keeps a toggle's on state, its graphic and its group in step. Clicks and the public setters end
 * in Set, which may be refused by the group, has it switch the others off, and then tells
 * listeners. Enabling joins the group's list and disabling leaves it.
 */
#include "platform/engine/ui/Toggle.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ToggleGroup.h"

namespace Engine {

void Toggle::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(graphic, group_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
  group_ = group;
  if (group != nullptr && isActiveAndEnabled()) {
    group->RegisterToggle(this);
    // A newcomer that is on wins over the group's current one; OnEnable skips this step, so there
    // the earliest registered stays on.
    if (isOn_) group->NotifyToggleOn(this);
    group->EnsureValidState();
  }
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    g->EnsureValidState();
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
  if (value == isOn_) return;
  ToggleGroup* g = group_.get();
  const bool grouped = g != nullptr && isActiveAndEnabled();
  // The last toggle on in a group that must keep one on stays on.
  if (!value && grouped && !g->allowSwitchOff && g->ActiveToggles().size() == 1) return;
  // Stored before the group is told, so listeners of the toggles being switched off already see
  // this one on.
  isOn_ = value;
  if (value && grouped) g->NotifyToggleOn(this, notify);
  ShowGraphic();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0.0f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

}  // namespace Engine
