/*
 * Resizes its rectangle along one axis at a time to the minimum or preferred size that
 * LayoutUtility reports.
 */
#include "platform/engine/ui/ContentSizeFitter.h"

#include "platform/engine/ui/LayoutUtility.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? horizontalFit : verticalFit;
  auto* rt = dynamic_cast<RectTransform*>(transform());
  // An unconstrained axis keeps its present size, and an object without a RectTransform is left
  // alone.
  if (mode == FitMode::Unconstrained || rt == nullptr) return;
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace Engine
