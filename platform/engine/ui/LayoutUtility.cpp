/*
 * Answers each size query with a fresh scan of the components on the rectangle's object, keeping
 * nothing between calls. The public methods hand Read a lambda that picks the value for the axis;
 * a null rectangle or no usable element gives 0. The preferred size takes a second scan, for the
 * minimum.
 */
#include "platform/engine/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
namespace {

template <typename F>
float Read(const RectTransform* rect, F&& value, float fallback) {
  if (rect == nullptr) return fallback;
  float result = fallback;
  int best = -1000000;
  for (Component* c : rect->gameObject()->components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c);
    if (e == nullptr || !c->isActiveAndEnabled()) continue;
    const float v = value(*e);
    // Skipped before its priority counts, so values -1, 30 and 50 at priorities 1, 0 and 0 give
    // 50: the tie takes the larger.
    if (v < 0.0f) continue;
    const int p = e->layoutPriority();
    if (p > best) {
      best = p;
      result = v;
    } else if (p == best) {
      result = std::max(result, v);
    }
  }
  return result;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return Read(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const float pref =
      Read(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); }, 0.0f);
  return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return Read(rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); },
              0.0f);
}

}  // namespace Engine
