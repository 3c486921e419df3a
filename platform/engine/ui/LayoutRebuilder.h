#pragma once
// The layout pass over a branch of UI: for widths and then heights, every layout element works
// out its sizes from the leaves up, then the controllers (size fitters first, then layout groups)
// set sizes and places from the root down, so that heights can follow the widths just set (a
// wrapped text's height). The drawing pass runs it over every canvas each frame.
namespace Engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void RebuildTree(RectTransform* root);
  static void ForceRebuildLayoutImmediate(RectTransform* root) { RebuildTree(root); }
};

}  // namespace Engine
