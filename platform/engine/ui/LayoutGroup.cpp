/*
 * Gives the concrete layout groups their shared steps: picking the children to place, storing the
 * totals per axis (0 horizontal, 1 vertical), finding where content starts and placing a child. It
 * also detects changed settings by comparing them as a list of numbers.
 */
#include "platform/engine/ui/LayoutGroup.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {

bool LayoutGroup::LayoutInputsChanged() {
  settings_.clear();
  settings_.insert(settings_.end(), {static_cast<float>(padding.left), static_cast<float>(padding.right),
                                     static_cast<float>(padding.top), static_cast<float>(padding.bottom),
                                     static_cast<float>(childAlignment)});
  AppendSettings(settings_);
  // The first call reports a change even if the settings are all defaults, as nothing has been
  // seen yet.
  if (seenKnown_ && settings_ == seenSettings_) return false;
  seenSettings_ = settings_;
  seenKnown_ = true;
  return true;
}

// The role is checked first because the static_cast itself verifies nothing; callers must handle
// null.
RectTransform* LayoutGroup::rectTransform() const {
  return gameObject()->HasRole(Role::RectTransform) ? static_cast<RectTransform*>(transform()) : nullptr;
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
  std::vector<RectTransform*> out;
  for (Transform* child : transform()->children()) {
    if (!child->gameObject()->HasRole(Role::RectTransform) || !child->gameObject()->activeInHierarchy()) continue;
    auto* rt = static_cast<RectTransform*>(child);
    bool ignored = false;
    // One enabled LayoutElement with ignoreLayout is enough to leave the child out; a disabled one
    // has no say.
    if (rt->gameObject()->HasRole(Role::LayoutElement))
      for (LayoutElement* e : rt->gameObject()->GetComponents<LayoutElement>()) ignored = ignored || (e->enabled() && e->ignoreLayout);
    if (!ignored) out.push_back(rt);
  }
  return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
  totalMin_[axis] = min;
  totalPreferred_[axis] = preferred;
  totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalShare(childAlignment) : VerticalShare(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  const RectTransform* rt = rectTransform();
  const float available = rt != nullptr ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0.0f;
  // With width 300, padding 10 + 10, content 200 and a share of 0.5, the surplus is 80 and the
  // start 10 + 40 = 50. Content too large makes the surplus negative, which can move the start
  // outside the rectangle.
  const float surplus = available - required;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  // Hands the child's own sizeDelta back as its size, for groups that place children without
  // sizing them.
  const float size = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
  SetChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  // On axis 1 the position is measured from the top, so larger values lie further down.
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

}  // namespace Engine
