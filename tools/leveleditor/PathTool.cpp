/*
 * Draws a path over neighbouring cells in one drag and gives each piece the direction and shape
 * that make it look continuous. Create prepares the path and end pieces from the slot's own piece,
 * and OnDragStart writes a free path id into all three. TryPutBlock then takes one cell at a time,
 * and OnDragEnd adds the end piece and closes the path. Two things are shared between these calls:
 * pathStarter, the head whose group owns the pieces, and list, the path pieces in drawing order.
 * An empty pathStarter means that the next block put starts a new path.
 */
#include "tools/leveleditor/PathTool.h"

#include <algorithm>
#include <set>

#include "tools/leveleditor/EditablePuzzleBlock.h"
#include "tools/leveleditor/EditorTiles.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Harrowind::TQV::LevelEditor {

namespace {

using MatchThree::BlockObject;
using MatchThree::GroupBlockObject;

GroupBlockObject* AsGroup(const std::shared_ptr<BlockObject>& object) { return BlockObject::Cast<GroupBlockObject>(object.get()); }

EditorBlockLayer LayerOf(const GroupBlockObject& object) {
  return EditablePuzzleBlock::FindEditorBlockLayer(object.blockData.blockType);
}

void Assign(const PathTool::Group& object) {
  if (LevelDesigner* designer = LevelDesigner::Instance()) designer->AssignGroupBlock(object, LayerOf(*object));
}

// The cell shows the piece's new tag and shape.
void RefreshHidden(const GroupBlockObject& object) {
  LevelDesigner* designer = LevelDesigner::Instance();
  if (designer == nullptr || !designer->IsRangeBoard(object.coordinate)) return;
  EditablePuzzleBlock* cell = designer->GetEditableBlock(object.coordinate);
  // Setting the block to itself looks idle, but it is what makes the cell show the changed tag and
  // shape.
  if (cell != nullptr) cell->SetHiddenBlock(cell->HiddenBlock());
}

void Shape(GroupBlockObject& object, ETagType tag, int32_t shape) {
  object.blockData.tagType = tag;
  object.blockData.PutExtra(EExtraValue::CustomShape, shape);
  RefreshHidden(object);
}

std::vector<PathTool::Group> Members(const GroupBlockObject& head) {
  std::vector<PathTool::Group> members;
  for (const auto& member : head.Referred())
    if (AsGroup(member) != nullptr) members.push_back(std::static_pointer_cast<GroupBlockObject>(member));
  return members;
}

}  // namespace

void PathTool::OnPointerClick() {
  pathStarter.reset();
  BlockSlot::OnPointerClick();
}

void PathTool::Create(Engine::ToggleGroup* group, const Levels::LevelDesignerSetting::BlockInfo& info, EColorType color,
                      const Levels::PuzzleBlockSettings& catalogue) {
  BlockSlot::Create(group, info, color, catalogue);
  const EBlockType company = EditorTiles::Company(eType());
  if (company == EBlockType::None) return;
  // Both companions start as copies of the slot's piece and differ only in type. Without a company
  // they are left alone, and TryPutBlock takes the None type as a sign to use no path piece.
  pathBlock = piece;
  pathBlock.blockType = company;
  endPoint = piece;
  endPoint.blockType = EditorTiles::CompanionOf(eType());
}

void PathTool::WritePathId(int32_t id) {
  piece.PutExtra(EExtraType::PathId, id);
  pathBlock.PutExtra(EExtraType::PathId, id);
  endPoint.PutExtra(EExtraType::PathId, id);
}

void PathTool::OnDragStart(EditablePuzzleBlock* cell) {
  list.clear();
  if (cell == nullptr) return;
  pathStarter.reset();
  const LevelDesigner* designer = LevelDesigner::Instance();
  std::set<int32_t> used;
  int32_t cells = 0;
  if (designer != nullptr) {
    cells = designer->gridX * designer->gridY;
    for (const EditablePuzzleBlock* each : designer->blockGridAll()) {
      if (each->MiddlePiece().blockType != eType()) continue;
      int32_t id = 0;
      if (!each->MiddlePiece().TryGetExtra(EExtraType::PathId, id)) id = 0;
      used.insert(id);
    }
  }
  // Takes the lowest id not in use: with 0, 1 and 3 taken it stops at 2. When all ids below the
  // number of cells are taken, or there is no designer, it falls back to 1.
  int32_t id = 1;
  while (id < cells && used.count(id) != 0) ++id;
  if (id >= cells) id = 1;
  WritePathId(id);
}

TryPutType PathTool::TryPutBlock(const Group& object) {
  if (!object) return TryPutType::None;
  const TryPutType answer = pathStarter ? TryPutType::Second : TryPutType::First;
  if (std::find(list.begin(), list.end(), object) != list.end()) return TryPutType::Overwrite;
  // A family without a path piece (the pipes' own slot) heads its path with the first pipe.
  if (answer == TryPutType::First && pathBlock.blockType == EBlockType::None) pathStarter = object;
  if (answer == TryPutType::First && pathBlock.blockType != EBlockType::None) {
    pathStarter = object;
    // The head stands on the first path piece.
    auto first = std::make_shared<GroupBlockObject>(object->x(), object->y(), pathBlock);
    // The path piece joins the group before the head itself does, so after one cell the head is
    // the last member. OnDragEnd recognises a drag that never left its first cell by this.
    pathStarter->Add(first);
    Assign(first);
    list.push_back(first);
  }
  pathStarter->Add(object);
  if (object->blockData.blockType == pathBlock.blockType || pathBlock.blockType == EBlockType::None) list.push_back(object);
  Assign(object);
  // Redrawn after each put because the piece before the new one learns only now which way the path
  // leaves it.
  DrawPathBlockers(*pathStarter);
  return answer;
}

void PathTool::OnDragEnd() {
  if (!pathStarter) return;
  const std::vector<Group> members = Members(*pathStarter);
  if (members.size() < 2) return;
  LevelDesigner* designer = LevelDesigner::Instance();
  const Group& last = members.back();
  if (last->IsOwner()) {
    // Released on its first cell: no path.
    if (designer != nullptr) designer->RemoveGroupObjectOwner(pathStarter, EditorBlockLayer::None);
    return;
  }
  if (designer != nullptr && designer->IsRangeBoard(last->coordinate)) {
    EditablePuzzleBlock* cell = designer->GetEditableBlock(last->coordinate);
    if (cell != nullptr && cell->MiddleBlock()) designer->RemoveGroupObjectOwner(cell->MiddleBlock()->Owner(), EditorBlockLayer::Mid);
    if (endPoint.blockType != EBlockType::None) {
      auto end = std::make_shared<GroupBlockObject>(last->x(), last->y(), endPoint);
      end->SetOwner(end);
      Assign(end);
      pathStarter->Add(end);
    }
  }
  DrawPathBlockers(list);
  DrawEndOfPath(list);
  pathStarter.reset();
}

// The first piece of a path is the slot's own with its number raised by one, so 0 becomes 1; the
// later ones are path pieces.
PuzzlePiece PathTool::GetPuzzlePiece() const {
  if (pathStarter) return pathBlock;
  PuzzlePiece head = piece;
  head.number += 1;
  return head;
}

// Gives the direction of the step from b to a: a at (3, 4) and b at (3, 3) give Upward. A diagonal
// step gives AllDirection, a missing or equal cell None.
ETagType PathTool::GetDirTag(const BlockObject* a, const BlockObject* b) {
  if (a == nullptr || b == nullptr) return ETagType::None;
  const int32_t dx = a->x() - b->x();
  const int32_t dy = a->y() - b->y();
  if (dx == 0 && dy == 0) return ETagType::None;
  if (dx == 0) return dy > 0 ? ETagType::Upward : ETagType::Downward;
  if (dy == 0) return dx > 0 ? ETagType::Rightward : ETagType::Leftward;
  return ETagType::AllDirection;
}

void PathTool::DrawPathBlockers(const GroupBlockObject& head) { DrawPathBlockers(Members(head)); }

void PathTool::DrawPathBlockers(const std::vector<Group>& entries) {
  if (entries.size() < 2) return;
  std::vector<Group> path;
  for (const Group& entry : entries)
    if (entry && LayerOf(*entry) == EditorBlockLayer::Hidden) path.push_back(entry);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    GroupBlockObject* current = path[i].get();
    GroupBlockObject* previous = i > 0 ? path[i - 1].get() : nullptr;
    const ETagType out = GetDirTag(path[i + 1].get(), current);
    const ETagType in = GetDirTag(current, previous);
    // The first piece has no way in, so it takes the direction of the way out; so does a piece the
    // path runs straight through.
    if (in == ETagType::None || in == out || in == ETagType::AllDirection) {
      Shape(*current, out, previous != nullptr ? ShapeStraight : ShapeFirst);
      continue;
    }
    // A corner takes the rotation of the way it came in; turning clockwise is shape 3.
    ETagType tag = ETagType::None;
    ETagType clockwise = ETagType::None;
    ETagType counter = ETagType::None;
    // For the cells (2, 2), (2, 3), (3, 3) the middle one is entered Upward and left Rightward.
    // That is clockwise, so it gets the tag None and ShapeTurnRight.
    switch (in) {
      case ETagType::Leftward: tag = ETagType::Downward, clockwise = ETagType::Upward, counter = ETagType::Downward; break;
      case ETagType::Upward: tag = ETagType::None, clockwise = ETagType::Rightward, counter = ETagType::Leftward; break;
      case ETagType::Rightward: tag = ETagType::Upward, clockwise = ETagType::Downward, counter = ETagType::Upward; break;
      case ETagType::Downward: tag = ETagType::Rightward, clockwise = ETagType::Leftward, counter = ETagType::Rightward; break;
      default: break;
    }
    // A way out that is neither turn, such as straight back, gets ShapeFirst.
    const int32_t shape = out == clockwise ? ShapeTurnRight : out == counter ? ShapeTurnLeft : ShapeFirst;
    Shape(*current, tag, shape);
  }
}

void PathTool::DrawEndOfPath(const std::vector<Group>& entries) {
  if (entries.size() < 2) return;
  GroupBlockObject& last = *entries.back();
  // DrawPathBlockers stops one short of the last piece, which has no way out, so its direction is
  // that of the last step.
  Shape(last, GetDirTag(&last, entries[entries.size() - 2].get()), ShapeLast);
}

}  // namespace Harrowind::TQV::LevelEditor
