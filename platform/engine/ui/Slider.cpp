/*
 * Keeps the slider's value, its fill and handle anchors and the pointer in step. A left press or
 * drag goes to UpdateDrag, which turns the pointer position into a fraction of the track; that
 * fraction becomes a value, and Set clamps it, stores it, redraws and notifies. Changes to the
 * limits or to rounding pass the current value through Set again.
 */
#include "platform/engine/ui/Slider.h"

#include <cmath>

#include "platform/engine/GameObject.h"

namespace Engine {

void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  map.Remap(fillRect, handleRect);
}

float Slider::Clamped(float v) const {
  // The limits are sorted first, so a range given backwards (min 10, max 0) still clamps to 0..10.
  v = Mathf::Clamp(v, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
  return wholeNumbers_ ? std::round(v) : v;
}

void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
  // Set returns early when the value survives the new limit, yet its fraction has changed: 5 in
  // 0..10 sits at 0.5, in 0..20 at 0.25. So the redraw is needed here too.
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  const float clamped = Clamped(v);
  // An unchanged value stops here, so a listener that sets the same value again does not loop.
  if (clamped == value_) return;
  value_ = clamped;
  UpdateVisuals();
  // Last, so listeners already see the new value and anchors.
  if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  return minValue_ == maxValue_ ? 0.0f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Stored directly rather than through Set, so enabling the slider does not raise onValueChanged.
  value_ = Clamped(value_);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
  const bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const float nv = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vector2 min = Vector2::zero(), max = Vector2::one();
    float& lo = axis == 0 ? min.x : min.y;
    float& hi = axis == 0 ? max.x : max.y;
    if (reverse) {
      // The fill grows from the far end: at 0.25 it covers 0.75..1 of its parent.
      lo = 1.0f - nv;
    } else {
      hi = nv;
    }
    fill->SetAnchorMin(min);
    fill->SetAnchorMax(max);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vector2 min = Vector2::zero(), max = Vector2::one();
    // Both anchors meet at this point on the sliding axis and stay stretched over 0..1 on the
    // other.
    const float at = reverse ? 1.0f - nv : nv;
    (axis == 0 ? min.x : min.y) = at;
    (axis == 0 ? max.x : max.y) = at;
    handle->SetAnchorMin(min);
    handle->SetAnchorMax(max);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  const RectTransform* area = nullptr;
  // The track is the parent of the handle, else of the fill, because their anchors are fractions
  // of that parent; the slider's own rectangle is the last resort.
  if (RectTransform* h = handleRect.get()) area = dynamic_cast<const RectTransform*>(h->parent());
  if (area == nullptr && fillRect.get() != nullptr) area = dynamic_cast<const RectTransform*>(fillRect->parent());
  if (area == nullptr) area = dynamic_cast<const RectTransform*>(transform());
  if (area == nullptr) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                                eventData.pointerPressRaycast.camera, local)) {
    return;
  }
  const Rect r = area->rect();
  const bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float t = horizontal ? Mathf::InverseLerp(r.xMin(), r.xMax(), local.x) : Mathf::InverseLerp(r.yMin(), r.yMax(), local.y);
  // Undoes the mirroring of UpdateVisuals. Right to left on a track from -100 to 100, a pointer at
  // 50 gives 0.75, then 0.25.
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1.0f - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (IsInteractable() && eventData.button == PointerEventData::InputButton::Left) UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (IsInteractable() && eventData.button == PointerEventData::InputButton::Left) UpdateDrag(eventData);
}

}  // namespace Engine
