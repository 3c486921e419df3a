/*
 * Moves a content rectangle inside a view by writing its anchored position. The drag handlers
 * remember where the pointer and content started and place the content from there. LateUpdate
 * measures the speed during a drag and, after release, uses it to glide or spring back. Edge tests
 * go through CalculateOffset, which compares the view and content bounds in the view's local
 * space. Moves made here report the new normalized position through onValueChanged.
 */
#include "platform/engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Engine {
namespace {

// How far content goes past an edge when dragged `overStretching` beyond it.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize == 0.0f) return 0.0f;
  // The result grows ever more slowly and stays below viewSize. With a view of 1000, a pull of 200
  // gives (1 - 1 / 1.11) * 1000, about 99. The sign of the pull is kept.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(overStretching);
}

// One step of a critically damped spring towards target. The velocity is read and written back, so
// the caller must keep it between frames.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // A polynomial approximation of e to the power -x, which stays between 0 and 1 for any step
  // length.
  const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step reached or passed the target from the side it started on. The value then
  // stops at the target with zero velocity, so the spring does not swing back.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
  }
  return output;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// Null when no viewport is set and the object has a plain Transform; the bounds methods then
// return empty bounds.
RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const RectTransform* v = viewRect();
  if (v == nullptr) return {};
  const Rect r = v->rect();
  return {r.min(), r.max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* c = content.get();
  const RectTransform* v = viewRect();
  if (c == nullptr || v == nullptr) return {};
  std::array<Vector3, 4> corners;
  c->GetWorldCorners(corners);
  Bounds b;
  for (size_t i = 0; i < corners.size(); ++i) {
    // Both rectangles must be in one space to be compared, so scale or rotation between content
    // and view is taken into account here.
    const Vector2 p = v->InverseTransformPoint(corners[i]);
    if (i == 0) {
      b.min = b.max = p;
    } else {
      b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
      b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
  }
  // Content smaller than the view is held at the side its pivot names.
  const Bounds view = ViewBounds();
  const Vector2 pivot = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = At(view.size(), axis) - At(b.size(), axis);
    if (excess > 0.0f) {
      // Widens the bounds to the view's size, split by the pivot. Content 300 high in a view of
      // 500 with pivot y = 1 gets all 200 below it, so it rests at the top. The bounds are thus
      // never smaller than the view on either axis.
      At(b.min, axis) -= excess * At(pivot, axis);
      At(b.max, axis) += excess * (1.0f - At(pivot, axis));
    }
  }
  return b;
}

// Returns the correction that, added to a move by delta, makes the content cover the view again;
// zero when it already does. If the left edge would end 30 inside the view, the x offset is -30.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted || content.get() == nullptr) return offset;
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds();
  const bool enabled[2] = {horizontal, vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    const float min = At(c.min, axis) + At(delta, axis);
    const float max = At(c.max, axis) + At(delta, axis);
    // The bounds are at least as large as the view, so at most one side can show a gap. The small
    // margin keeps rounding errors from counting as one.
    if (min > At(view.min, axis) + 0.001f) {
      At(offset, axis) = At(view.min, axis) - min;
    } else if (max < At(view.max, axis) - 0.001f) {
      At(offset, axis) = At(view.max, axis) - max;
    }
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const Vector2 current = c->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  // Listeners hear of real changes alone, and are called after the move so that they get the new
  // position.
  if (position != current) {
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // A press stops content that is still gliding, even if no drag follows.
  velocity = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || content.get() == nullptr) return;
  // From where the press went down, so the distance before the drag began is not lost.
  Vector2 local;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.pressPosition,
                                                           eventData.pointerPressRaycast.camera, local);
  pointerStartLocal_ = local;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || content.get() == nullptr) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                eventData.pointerPressRaycast.camera, local)) {
    return;
  }
  // Measured from the start of the drag and not from the last event, so errors do not add up and
  // the content meets the pointer again when it returns from beyond an edge.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    const Bounds view = ViewBounds();
    // The offset has already put the content back at the edge; this gives part of the overrun
    // back. Pulled 200 past the edge of a 1000 wide view, the offset is -200 and the content shows
    // about 99 past it.
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.size().x);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  // The velocity is kept, since LateUpdate carries the glide on from it.
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity = Vector2::zero();
  // Without this, the first drag frame after enabling could measure a speed from an old position.
  hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::zero());
  if (!dragging_ && (offset != Vector2::zero() || velocity != Vector2::zero()) && dt > 0.0f) {
    Vector2 position = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && At(offset, axis) != 0.0f) {
        float speed = At(velocity, axis);
        At(position, axis) = SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), speed, elasticity, dt);
        // Cuts off the slow tail of the motion. While an offset remains, the spring still runs on
        // the next frame.
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        At(velocity, axis) = speed;
      } else if (inertia) {
        // The power makes the slowdown independent of frame rate: at 0.135 a speed of 1000 is 135
        // after one second, however many frames that took.
        At(velocity, axis) *= std::pow(decelerationRate, dt);
        if (std::fabs(At(velocity, axis)) < 1.0f) At(velocity, axis) = 0.0f;
        At(position, axis) += At(velocity, axis) * dt;
      } else {
        At(velocity, axis) = 0.0f;
      }
    }
    // The content has not moved yet, so the planned move is passed as delta and the overrun is
    // removed before it is shown.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f && hasPrev_) {
    const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    // Blends towards the latest speed, about a sixth of the way at 60 frames per second, so one
    // jerky frame does not decide the glide.
    velocity = Vector2::Lerp(velocity, newVelocity, dt * 10.0f);
  }
  prevPosition_ = c->anchoredPosition();
  hasPrev_ = true;
}

float ScrollRect::NormalizedPosition(int axis) const {
  const Bounds view = ViewBounds();
  const Bounds c = ContentBounds();
  const float hidden = At(c.size(), axis) - At(view.size(), axis);
  // With nothing hidden there is no range to divide by, so the answer is one end or the other.
  if (hidden <= 0.001f) return At(view.min, axis) > At(c.min, axis) ? 1.0f : 0.0f;
  // A view from 0 to 500 over content from -300 to 700 hides 500, and (0 + 300) / 500 = 0.6.
  return (At(view.min, axis) - At(c.min, axis)) / hidden;
}

// The axes are moved one after the other, so listeners may be called twice, the first time with
// just x in place.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (c == nullptr) return;
  const Bounds view = ViewBounds();
  const Bounds b = ContentBounds();
  const float hidden = At(b.size(), axis) - At(view.size(), axis);
  // The inverse of NormalizedPosition: with 500 hidden and the view starting at 0, a value of 0.6
  // puts the content's lower edge at -300. Values outside 0..1 are not clamped.
  const float targetMin = At(view.min, axis) - value * hidden;
  const float shift = targetMin - At(b.min, axis);
  if (std::fabs(shift) <= 0.01f) return;
  // The shift is in the viewport's space; content moves in its parent's, usually the same scale.
  Vector2 anchored = c->anchoredPosition();
  At(anchored, axis) += shift;
  // Writes the position directly, so this also moves an axis on which dragging is switched off.
  c->SetAnchoredPosition(anchored);
  velocity = Vector2::zero();
  onValueChanged.Invoke(normalizedPosition());
}

}  // namespace Engine
