/*
 * Reads and changes UI rectangles in terms of size, corners, padding and screen visibility. The
 * corner setters turn a wanted corner position into a pivot position, because the local position
 * is that of the pivot. Resizing goes through the offsets so that the pivot stays in place, and
 * the width and height setters build on it. The visibility checks count corners inside the screen,
 * and nine presets set the pivot and both anchors to one common point. Apart from the camera, the
 * pointers are used without a null check.
 */
#include "foundation/view/RectTransformExtensions.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/system/Format.h"

namespace Harrowind::module::extension {

// Scratch space overwritten by each GetWorldSpace call; copy the corners to keep them longer.
std::array<Engine::Vector3, 4> RectTransformExtensions::WorldCorners{};

void RectTransformExtensions::SetDefaultScale(Engine::RectTransform* trans) { trans->SetLocalScale(Engine::Vector3::one()); }

void RectTransformExtensions::SetPivotAndAnchors(Engine::RectTransform* trans, Engine::Vector2 aVec) {
  trans->SetPivot(aVec);
  trans->SetAnchorMin(aVec);
  trans->SetAnchorMax(aVec);
}

Engine::Vector2 RectTransformExtensions::GetSize(const Engine::RectTransform* trans) { return trans->rect().size(); }
float RectTransformExtensions::GetWidth(const Engine::RectTransform* trans) { return trans->rect().width; }
float RectTransformExtensions::GetHeight(const Engine::RectTransform* trans) { return trans->rect().height; }

void RectTransformExtensions::SetPositionOfPivot(Engine::RectTransform* trans, Engine::Vector2 newPos) {
  // Only x and y are replaced; the depth is read back and kept, as in the corner setters below.
  trans->SetLocalPosition({newPos.x, newPos.y, trans->localPosition().z});
}

// Adds the distance from the corner to the pivot. With pivot (0.25, 0.5), size 200 by 150 and
// target (10, 20), the pivot goes to (60, 95).
void RectTransformExtensions::SetLeftBottomPosition(Engine::RectTransform* trans, Engine::Vector2 newPos) {
  const Engine::Vector2 p = trans->pivot();
  const Engine::Rect r = trans->rect();
  trans->SetLocalPosition({newPos.x + p.x * r.width, newPos.y + p.y * r.height, trans->localPosition().z});
}

// The pivot lies below the top edge by the remaining share, 1 - p.y, so that part is subtracted:
// the same numbers give (60, -55).
void RectTransformExtensions::SetLeftTopPosition(Engine::RectTransform* trans, Engine::Vector2 newPos) {
  const Engine::Vector2 p = trans->pivot();
  const Engine::Rect r = trans->rect();
  trans->SetLocalPosition({newPos.x + p.x * r.width, newPos.y - (1.0f - p.y) * r.height, trans->localPosition().z});
}

// Here the horizontal share is the one that flips: 10 - 0.75 * 200 gives x = -140, with y = 95.
void RectTransformExtensions::SetRightBottomPosition(Engine::RectTransform* trans, Engine::Vector2 newPos) {
  const Engine::Vector2 p = trans->pivot();
  const Engine::Rect r = trans->rect();
  trans->SetLocalPosition({newPos.x - (1.0f - p.x) * r.width, newPos.y + p.y * r.height, trans->localPosition().z});
}

// Both shares are taken from the far side, which gives (-140, -55) for the same box.
void RectTransformExtensions::SetRightTopPosition(Engine::RectTransform* trans, Engine::Vector2 newPos) {
  const Engine::Vector2 p = trans->pivot();
  const Engine::Rect r = trans->rect();
  trans->SetLocalPosition(
      {newPos.x - (1.0f - p.x) * r.width, newPos.y - (1.0f - p.y) * r.height, trans->localPosition().z});
}

// Splits the growth around the pivot: a width growing by 100 with pivot x 0.25 moves the left edge
// by -25 and the right edge by +75.
void RectTransformExtensions::SetSize(Engine::RectTransform* trans, Engine::Vector2 newSize) {
  const Engine::Vector2 old = trans->rect().size();
  const Engine::Vector2 d = newSize - old;
  const Engine::Vector2 p = trans->pivot();
  // Both offsets are read before either is written, so the second write does not depend on the
  // first.
  const Engine::Vector2 offsetMin = trans->offsetMin();
  const Engine::Vector2 offsetMax = trans->offsetMax();
  trans->SetOffsetMin({offsetMin.x - d.x * p.x, offsetMin.y - d.y * p.y});
  trans->SetOffsetMax({offsetMax.x + d.x * (1.0f - p.x), offsetMax.y + d.y * (1.0f - p.y)});
}

void RectTransformExtensions::SetWidth(Engine::RectTransform* trans, float newSize) {
  // Passing the current height makes the vertical difference zero, so only the width changes.
  SetSize(trans, {newSize, trans->rect().height});
}

void RectTransformExtensions::SetHeight(Engine::RectTransform* trans, float newSize) {
  SetSize(trans, {trans->rect().width, newSize});
}

void RectTransformExtensions::SetPadding(Engine::RectTransform* rect, float horizontal, float vertical) {
  // The maximum offset belongs to the right top corner, so padding inwards is negative there and
  // positive at the left bottom.
  rect->SetOffsetMax({-horizontal, -vertical});
  rect->SetOffsetMin({horizontal, vertical});
}

// The order is left, top, right, bottom, while each offset pairs a horizontal with a vertical
// side.
void RectTransformExtensions::SetPadding(Engine::RectTransform* rect, float left, float top, float right, float bottom) {
  rect->SetOffsetMax({-right, -top});
  rect->SetOffsetMin({left, bottom});
}

int32_t RectTransformExtensions::CountCornersVisibleFrom(const Engine::RectTransform* rectTransform,
                                                         const Engine::Camera* camera) {
  const float width = static_cast<float>(Engine::Screen::width());
  const float height = static_cast<float>(Engine::Screen::height());
  // A local array is used, so the shared WorldCorners keep their contents.
  std::array<Engine::Vector3, 4> corners;
  rectTransform->GetWorldCorners(corners);
  int32_t visible = 0;
  for (const Engine::Vector3& corner : corners) {
    Engine::Vector3 screen = corner;
    // Without a camera the world corners are taken as screen points directly, and each of the four
    // is logged on every call.
    if (camera != nullptr) {
      screen = camera->WorldToScreenPoint(corner);
    } else {
      Engine::Debug::Log(rectTransform->gameObject()->name + " :: " +
                         System::Format("({0:F2}, {1:F2}, {2:F2})", corner.x, corner.y, corner.z));
    }
    // The lower bounds are inclusive and the upper ones exclusive: on a screen 100 wide, x = 0
    // counts and x = 100 does not.
    if (screen.x >= 0.0f && screen.x < width && screen.y >= 0.0f && screen.y < height) ++visible;
  }
  return visible;
}

bool RectTransformExtensions::IsVisibleFrom(const Engine::RectTransform* rectTransform, const Engine::Camera* camera) {
  // The active check comes first, so an inactive object costs no corner work and logs nothing.
  return rectTransform->gameObject()->activeInHierarchy() && CountCornersVisibleFrom(rectTransform, camera) > 0;
}

bool RectTransformExtensions::IsFullyVisibleFrom(const Engine::RectTransform* rectTransform,
                                                 const Engine::Camera* camera) {
  return rectTransform->gameObject()->activeInHierarchy() && CountCornersVisibleFrom(rectTransform, camera) == 4;
}

Engine::Rect RectTransformExtensions::GetWorldSpace(const Engine::RectTransform* transform) {
  transform->GetWorldCorners(WorldCorners);
  // Starts from the first corner and widens over the other three, so a rotated rectangle also
  // yields the upright box around it.
  float xMin = WorldCorners[0].x, xMax = xMin, yMin = WorldCorners[0].y, yMax = yMin;
  for (size_t i = 1; i < 4; ++i) {
    xMin = std::min(xMin, WorldCorners[i].x);
    xMax = std::max(xMax, WorldCorners[i].x);
    yMin = std::min(yMin, WorldCorners[i].y);
    yMax = std::max(yMax, WorldCorners[i].y);
  }
  return Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// In these presets x runs from 0 at the left to 1 at the right and y from 0 at the bottom to 1 at
// the top.
void RectTransformExtensions::topLeft(Engine::RectTransform* t) { SetPivotAndAnchors(t, {0.0f, 1.0f}); }
void RectTransformExtensions::topMiddle(Engine::RectTransform* t) { SetPivotAndAnchors(t, {0.5f, 1.0f}); }
void RectTransformExtensions::topRight(Engine::RectTransform* t) { SetPivotAndAnchors(t, {1.0f, 1.0f}); }
void RectTransformExtensions::middleLeft(Engine::RectTransform* t) { SetPivotAndAnchors(t, {0.0f, 0.5f}); }
void RectTransformExtensions::middle(Engine::RectTransform* t) { SetPivotAndAnchors(t, {0.5f, 0.5f}); }
void RectTransformExtensions::middleRight(Engine::RectTransform* t) { SetPivotAndAnchors(t, {1.0f, 0.5f}); }
void RectTransformExtensions::bottomLeft(Engine::RectTransform* t) { SetPivotAndAnchors(t, {0.0f, 0.0f}); }
void RectTransformExtensions::bottomMiddle(Engine::RectTransform* t) { SetPivotAndAnchors(t, {0.5f, 0.0f}); }
void RectTransformExtensions::bottomRight(Engine::RectTransform* t) { SetPivotAndAnchors(t, {1.0f, 0.0f}); }

}  // namespace Harrowind::module::extension
