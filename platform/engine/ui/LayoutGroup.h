#pragma once
// The base of the layout groups: places the active children of its object (those not ignoring
// layout) inside its rectangle less the padding, aligned by childAlignment. It is also a layout
// element: its sizes are what its children need.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/TextAnchor.h"

namespace Engine {

class RectTransform;

struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  RectTransform* rectTransform() const;
  bool LayoutInputsChanged() override;

 protected:
  // The settings of the group's kind, folded into numbers for LayoutInputsChanged.
  virtual void AppendSettings(std::vector<float>& out) const = 0;
  std::vector<RectTransform*> RectChildren() const;
  void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
  // Where content of `requiredSpaceWithoutPadding` starts along the axis, from the left or top.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  float GetAlignmentOnAxis(int axis) const;
  // Places a child from the left (axis 0) or top (axis 1) edge, optionally sizing it.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

 private:
  float totalMin_[2] = {0.0f, 0.0f};
  float totalPreferred_[2] = {0.0f, 0.0f};
  float totalFlexible_[2] = {0.0f, 0.0f};
  std::vector<float> settings_;
  std::vector<float> seenSettings_;
  bool seenKnown_ = false;
};

}  // namespace Engine
