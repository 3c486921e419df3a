/*
 * Turns pointer events and the interactable setting into one state and shows it on a target
 * graphic as a colour fade and a pressed look. Changes made here go through ApplyState at once,
 * while Update compares the current state with the one shown to catch changes in the canvas groups
 * above.
 */
#include "platform/engine/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
  interactable_ = value;
  ApplyState(false);
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(transform()); }

Selectable::SelectionState Selectable::currentSelectionState() const {
  // The order of the tests is the priority: a disabled control ignores a press, and a press hides
  // the hover.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() { ApplyState(true); }

void Selectable::OnDisable() {
  // Forgets the pointer, so the control does not come back pressed or highlighted when enabled
  // again.
  pressed_ = hovered_ = false;
  if (Graphic* g = targetGraphic.get()) g->SetPressedLook(false);
  if (Graphic* g = targetGraphic.get(); g != nullptr && transition == Transition::ColorTint) {
    g->CrossFadeColor(Color::white(), 0.0f, true, true);
  }
  applied_ = false;
}

void Selectable::Update() {
  // Canvas groups above may change without telling us.
  if (!applied_ || currentSelectionState() != shown_) ApplyState(false);
}

void Selectable::ApplyState(bool instant) {
  // Recorded before the graphic is looked up, so a control without one does not apply its state
  // again on each Update.
  shown_ = currentSelectionState();
  applied_ = true;
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();  // the graphic may come after the control
  Graphic* g = targetGraphic.get();
  // The pressed look follows the state under every transition; the colours below are for
  // ColorTint.
  if (g != nullptr) g->SetPressedLook(shown_ == SelectionState::Pressed);
  if (g == nullptr || transition != Transition::ColorTint) return;
  Color c = colors.normalColor;
  switch (shown_) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
  }
  g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true, true);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  pressed_ = true;
  ApplyState(false);
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // After release the hover flag decides between Highlighted and Normal.
  pressed_ = false;
  ApplyState(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
  hovered_ = true;
  ApplyState(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
  hovered_ = false;
  ApplyState(false);
}

}  // namespace Engine
