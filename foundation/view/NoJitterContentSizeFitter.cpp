/*
 * Works in two stages: a layout pass adds up the child sizes and stores a target width and height,
 * and Update then moves the rectangle towards that target. Enabling collects the child list that
 * the sums use and asks for a rebuild. The minimum and maximum fields remember the extremes seen
 * so far, which lets a target move in one direction only.
 */
#include "foundation/view/NoJitterContentSizeFitter.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/LayoutRebuilder.h"

Engine::RectTransform* NoJitterContentSizeFitter::rectTransform() {
  if (!m_Rect) m_Rect = dynamic_cast<Engine::RectTransform*>(transform());
  return m_Rect;
}

void NoJitterContentSizeFitter::OnEnable() {
  childrenTransforms.clear();
  for (Engine::Transform* child : transform()->children()) {
    // Every child is expected to carry a UI rectangle; others are left out.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(child)) childrenTransforms.emplace_back(rect);
  }
  SetDirty();
}

void NoJitterContentSizeFitter::OnDisable() {
  m_Tracker.Clear();
  if (Engine::RectTransform* rect = rectTransform()) Engine::LayoutRebuilder::RebuildTree(rect);
}

void NoJitterContentSizeFitter::SetDirty() {
  if (!isActiveAndEnabled()) return;
  if (Engine::RectTransform* rect = rectTransform()) Engine::LayoutRebuilder::RebuildTree(rect);
}

void NoJitterContentSizeFitter::SetLayoutHorizontal() {
  m_Tracker.Clear();
  HandleSelfFittingAlongAxis();
}

// Both layout callbacks compute both axes, so either one alone refreshes the whole target.
void NoJitterContentSizeFitter::SetLayoutVertical() { HandleSelfFittingAlongAxis(); }

namespace {
// Picks the new target of one axis. The extremes start at the far ends of the float range, so the
// first sum is accepted in either one-way mode.
void Fit(NoJitterContentSizeFitter::ContentSizeType fit, float sum, float current, float& target, float& least,
         float& most) {
  using Type = NoJitterContentSizeFitter::ContentSizeType;
  switch (fit) {
    case Type::Unconstrained:
      target = current;
      break;
    case Type::PreferredSize:
      target = sum;
      break;
    // Sums of 300, 200 and 350 give targets of 300, 300 and 350.
    case Type::AlwaysGrow:
      if (sum > most) {
        most = sum;
        target = sum;
      }
      break;
    case Type::AlwaysShrink:
      if (sum < least) {
        least = sum;
        target = sum;
      }
      break;
  }
}
}  // namespace

void NoJitterContentSizeFitter::HandleSelfFittingAlongAxis() {
  Engine::RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  float width = 0.0f;
  float height = 0.0f;
  for (const auto& child : childrenTransforms) {
    // A child destroyed since enabling leaves an empty reference and adds nothing.
    if (!child) continue;
    const Engine::Rect r = child->rect();
    width += r.width;
    height += r.height;
  }
  const Engine::Vector2 size = rect->sizeDelta();
  Fit(horizontalFit, width, size.x, targetWidth, minWidth, maxWidth);
  Fit(verticalFit, height, size.y, targetHeight, minHeight, maxHeight);
}

void NoJitterContentSizeFitter::Update() {
  // Until a layout pass has set both targets, the size stays untouched.
  if (targetWidth == -FLT_MAX || targetHeight == -FLT_MAX) return;
  Engine::RectTransform* rect = rectTransform();
  if (rect == nullptr) return;
  // This case needs its own branch: the speed of -1 would clamp to a step of 0 and never move.
  if (lerpSpeed == INSTANT) {
    rect->SetSizeDelta({targetWidth, targetHeight});
    return;
  }
  // A frame of 0.1 s at speed 5 covers half of the remaining distance; the clamp stops long frames
  // from overshooting.
  const float k = Engine::Mathf::Clamp01(Engine::Time::unscaledDeltaTime() * lerpSpeed);
  const Engine::Vector2 size = rect->sizeDelta();
  rect->SetSizeDelta({size.x + (targetWidth - size.x) * k, size.y + (targetHeight - size.y) * k});
}
