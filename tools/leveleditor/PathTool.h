#pragma once
// Block slots for path families (a hydrant and its pipes): a drag chains the pieces the designer
// puts into one group headed by the first, numbers the path and gives every path piece its
// direction tag and its shape (first, straight, corner, last).
#include <memory>
#include <vector>

#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "platform/engine/Cloneable.h"
#include "tools/leveleditor/BlockLibraryWindow.h"

namespace Harrowind::TQV::LevelEditor {

class PathTool : public Engine::Cloneable<PathTool, BlockSlot> {
 public:
  using Group = std::shared_ptr<MatchThree::GroupBlockObject>;
  using PuzzlePiece = MatchThree::PuzzlePiece;

  // Shapes kept in the piece's extra bytes.
  static constexpr int32_t ShapeFirst = 0;
  static constexpr int32_t ShapeStraight = 1;
  static constexpr int32_t ShapeTurnLeft = 2;
  static constexpr int32_t ShapeTurnRight = 3;
  static constexpr int32_t ShapeLast = 4;

  // The path pieces of the path being drawn, in drawing order.
  std::vector<Group> list;
  // The head of the path being drawn; none between drags.
  Group pathStarter;
  // One path cell's piece and the end point's piece (type None when the family has none).
  PuzzlePiece pathBlock = PuzzlePiece::BlankPiece();
  PuzzlePiece endPoint = PuzzlePiece::BlankPiece();

  PathTool* AsPathTool() override { return this; }
  // A hydrant tool builds its head from its own piece, its number raised by one.
  virtual bool IsFireHydrantTool() const { return false; }

  void OnPointerClick() override;
  void Create(Engine::ToggleGroup* group, const Levels::LevelDesignerSetting::BlockInfo& info, EColorType color,
              const Levels::PuzzleBlockSettings& catalogue) override;
  void OnDragStart(EditablePuzzleBlock* cell) override;
  void OnDragEnd() override;
  TryPutType TryPutBlock(const Group& object) override;
  PuzzlePiece GetPuzzlePiece() const;

  // The direction from b to a; AllDirection when both x and y differ.
  static ETagType GetDirTag(const MatchThree::BlockObject* a, const MatchThree::BlockObject* b);
  // Tags and shapes of the hidden-layer entries, all but the last.
  static void DrawPathBlockers(const std::vector<Group>& entries);
  static void DrawPathBlockers(const MatchThree::GroupBlockObject& head);
  static void DrawEndOfPath(const std::vector<Group>& entries);


 private:
  void WritePathId(int32_t id);
};

class FireHydrantTool : public Engine::Cloneable<FireHydrantTool, PathTool> {
 public:
  bool IsFireHydrantTool() const override { return true; }
};

}  // namespace Harrowind::TQV::LevelEditor
