#pragma once
// Places its children in a grid of equal cells, filled row by row (or column by column) from a
// start corner; the number of columns or rows is free (as many as fit) or fixed.
#include <memory>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/ui/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public Engine::Cloneable<GridLayoutGroup, LayoutGroup> {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Vector2 cellSize{100.0f, 100.0f};
  Vector2 spacing;
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
  void SetLayoutVertical() override { SetCellsAlongAxis(1); }

 protected:
  void AppendSettings(std::vector<float>& out) const override {
    out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(startCorner),
                           static_cast<float>(startAxis), static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
  }

 private:
  void SetCellsAlongAxis(int axis);
};

}  // namespace Engine
