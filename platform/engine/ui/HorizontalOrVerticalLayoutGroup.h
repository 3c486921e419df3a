#pragma once
// Layout groups that line their children up in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup), with spacing between them. With childControlWidth/Height they size the
// children between their minimum and preferred sizes (and share the leftover room by flexible
// size); childForceExpand makes every child flexible.
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool reverseArrangement = false;

 protected:
  void AppendSettings(std::vector<float>& out) const override {
    out.insert(out.end(), {spacing, static_cast<float>(childForceExpandWidth), static_cast<float>(childForceExpandHeight),
                           static_cast<float>(childControlWidth), static_cast<float>(childControlHeight),
                           static_cast<float>(reverseArrangement)});
  }
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup : public Engine::Cloneable<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

class VerticalLayoutGroup : public Engine::Cloneable<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace Engine
