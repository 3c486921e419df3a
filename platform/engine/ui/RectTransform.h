#pragma once
// The Transform of UI objects: a rectangle placed relative to its parent's rectangle by anchors
// (points of the parent's rectangle, 0..1), a pivot (the point of its own rectangle that sits at
// its position), a size delta and an anchored position (the pivot's offset from the anchor
// reference point). The anchored position is read from the object's local position, so tweens
// that move the Transform move the rectangle too; when a rectangle changes size or pivot, its
// children keep their anchored positions.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class RectTransform : public Transform {
 public:
  enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };

  RectTransform() = default;
  RectTransform(const RectTransform& other) = default;
  std::unique_ptr<Component> Clone() const override;

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 value);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 value);
  Vector2 anchoredPosition() const;
  void SetAnchoredPosition(Vector2 value);
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vector3 value);
  // The lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void SetOffsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void SetOffsetMax(Vector2 value);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const;
  // Lower-left, upper-left, upper-right, lower-right.
  void GetLocalCorners(std::array<Vector3, 4>& corners) const;
  void GetWorldCorners(std::array<Vector3, 4>& corners) const;

  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one parent edge with the given inset from it and size along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  // Stretches to the parent's rectangle with no offsets.
  void Stretch();

  // A new place marks the layout of a layout group above, which sets it.
  void OnLocalChanged() override;

 private:
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;
  void PlaceAnchored(Vector2 anchored);
  // Applies `change`, keeping this rectangle's and every descendant's anchored position.
  void Reshape(const std::function<void()>& change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
};

// A new active object with a RectTransform, under `parent`.
RectTransform* CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace Engine

#include "platform/engine/ui/RectTransformUtility.h"
