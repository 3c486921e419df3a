#pragma once
// Rect-transform geometry: sizes, corner placement, padding, anchor presets, world bounds and
// whether an element is on screen through a camera.
#include <array>
#include <cstdint>

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
class Camera;
}

namespace Harrowind::module::extension {

class RectTransformExtensions {
 public:
  // Scratch corners of GetWorldSpace; main thread only.
  static std::array<Engine::Vector3, 4> WorldCorners;

  static void SetDefaultScale(Engine::RectTransform* trans);
  static void SetPivotAndAnchors(Engine::RectTransform* trans, Engine::Vector2 aVec);
  static Engine::Vector2 GetSize(const Engine::RectTransform* trans);
  static float GetWidth(const Engine::RectTransform* trans);
  static float GetHeight(const Engine::RectTransform* trans);
  static void SetPositionOfPivot(Engine::RectTransform* trans, Engine::Vector2 newPos);
  static void SetLeftBottomPosition(Engine::RectTransform* trans, Engine::Vector2 newPos);
  static void SetLeftTopPosition(Engine::RectTransform* trans, Engine::Vector2 newPos);
  static void SetRightBottomPosition(Engine::RectTransform* trans, Engine::Vector2 newPos);
  static void SetRightTopPosition(Engine::RectTransform* trans, Engine::Vector2 newPos);
  // Keeps the pivot in place.
  static void SetSize(Engine::RectTransform* trans, Engine::Vector2 newSize);
  static void SetWidth(Engine::RectTransform* trans, float newSize);
  static void SetHeight(Engine::RectTransform* trans, float newSize);
  static void SetPadding(Engine::RectTransform* rect, float horizontal, float vertical);
  static void SetPadding(Engine::RectTransform* rect, float left, float top, float right, float bottom);

  // Corners whose screen point lies on the screen; without a camera the corners' own x and y
  // are used (and logged).
  static int32_t CountCornersVisibleFrom(const Engine::RectTransform* rectTransform, const Engine::Camera* camera);
  static bool IsVisibleFrom(const Engine::RectTransform* rectTransform, const Engine::Camera* camera);
  static bool IsFullyVisibleFrom(const Engine::RectTransform* rectTransform, const Engine::Camera* camera);

  // The world box around the four corners.
  static Engine::Rect GetWorldSpace(const Engine::RectTransform* transform);

  // Anchor presets: anchors and pivot at one point of the parent.
  static void topLeft(Engine::RectTransform* uitransform);
  static void topMiddle(Engine::RectTransform* uitransform);
  static void topRight(Engine::RectTransform* uitransform);
  static void middleLeft(Engine::RectTransform* uitransform);
  static void middle(Engine::RectTransform* uitransform);
  static void middleRight(Engine::RectTransform* uitransform);
  static void bottomLeft(Engine::RectTransform* uitransform);
  static void bottomMiddle(Engine::RectTransform* uitransform);
  static void bottomRight(Engine::RectTransform* uitransform);
};

}  // namespace Harrowind::module::extension

namespace Harrowind {
using module::extension::RectTransformExtensions;
}  // namespace Harrowind
