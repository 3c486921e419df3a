#pragma once
// The layout pass over a branch of UI: for widths and then heights, every layout element works
// out its sizes from the leaves up, then the controllers (size fitters first, then layout groups)
// set sizes and places from the root down, so that heights can follow the widths just set (a
// wrapped text's height).
//
// Layout runs only where something changed. What changes a rectangle's size, anchors or pivot,
// an object's active flag or parent, a layout component's enabled flag or a child's place under a
// layout controller marks the branch it belongs to: the rectangle, raised through every parent
// with a layout controller. The values a layout element reads (a text, a sprite, a group's
// spacing) are compared with the ones last seen before each pass. The drawing pass rebuilds every
// marked branch once, outer ones first, before it draws; a frame with nothing marked lays out
// nothing.
#include <cstdint>

namespace Engine {

class Component;
class GameObject;
class RectTransform;
class Transform;

class LayoutRebuilder {
 public:
  // Lays the branch out now, whether marked or not.
  static void RebuildTree(RectTransform* root);
  static void ForceRebuildLayoutImmediate(RectTransform* root) { RebuildTree(root); }

  // Marks the branch the rectangle belongs to for the next pass.
  static void MarkLayoutForRebuild(RectTransform* rect);
  // Rebuilds every marked branch under an enabled canvas once, and those whose elements' inputs
  // changed.
  static void RebuildMarked();

  // Objects visited by layout passes since the engine started, and branches waiting for one.
  static int64_t laidOutCount();
  static int32_t markedCount();

  // Engine notices.
  static void OnLayoutComponentEnabled(Component* component, bool enabled);
  static void OnActiveChanged(GameObject* go);
  static void OnChildrenChanged(Transform* parent);
  static void OnParentChanged(Transform* child);
  // A rectangle's size, anchors or pivot changed (sizeChanged), or only its place.
  static void OnRectChanged(RectTransform* rect, bool sizeChanged);
};

}  // namespace Engine
