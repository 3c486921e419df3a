#pragma once
// What a pointer event tells its handler: where the pointer is and was pressed, how far it moved
// this frame, which pointer and button, and what it is over.
#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace Engine {

class GameObject;
class CameraView;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Vector2 screenPosition;
  // The camera of the canvas hit (null for an overlay canvas).
  const CameraView* camera = nullptr;
  int32_t sortingOrder = 0;
  int32_t depth = 0;  // draw index: higher is on top
  bool isValid() const { return gameObject.get() != nullptr; }
};

class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  // -1, -2, -3 for the mouse buttons, the finger id for touches.
  int32_t pointerId = -1;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // The object under the pointer, the one that took the press, and the one being dragged.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  // The nearest click handler at the press; it gets the click when the release is over it too.
  Ref<GameObject> pointerClick;
  Ref<GameObject> rawPointerPress;
  // The object of the previous press, for counting double clicks.
  Ref<GameObject> lastPress;
  Ref<GameObject> pointerDrag;
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int32_t clickCount = 0;
  float clickTime = 0.0f;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace Engine
