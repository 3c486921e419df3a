/*
 * The setters funnel into the private Set, so the stored value is clamped and the visuals follow.
 * Direction and the two rectangles are plain public fields: assigning them redraws nothing until
 * the next UpdateVisuals.
 */
#pragma once
// A value between minValue and maxValue, shown by a fill rectangle and a handle and set by
// pressing or dragging along the slider.
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Selectable.h"
#include "platform/engine/ui/UnityEvent.h"

namespace Engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  // Its anchors on both axes are overwritten at each redraw; an empty reference is skipped, as
  // with handleRect.
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  UnityEvent<float> onValueChanged;

  // The copy drops its listeners, so moving the cloned slider does not call the handlers
  // registered on the original.
  std::unique_ptr<Component> Clone() const override {
    auto copy = std::make_unique<Slider>(*this);
    copy->onValueChanged.RemoveAllListeners();
    return copy;
  }
  void RemapReferences(const CloneMap& map) override;

  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  float value() const { return value_; }
  // Clamped to the range (and rounded with wholeNumbers).
  void SetValue(float v) { Set(v, true); }
  // Clamps and redraws like SetValue but leaves onValueChanged silent, for showing a value that
  // came from elsewhere.
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  // Without a threshold the handle follows the pointer from the smallest movement.
  void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);

  float minValue_ = 0.0f;
  float maxValue_ = 1.0f;
  bool wholeNumbers_ = false;
  float value_ = 0.0f;
};

}  // namespace Engine
