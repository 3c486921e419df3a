// The put tool: the chosen library block written into a cell's layer, groups over several cells,
// fences between two cells, path cells, the right button's erasing and the random placement.
#include <algorithm>

#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Format.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/EditorTiles.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "tools/leveleditor/PathTool.h"

namespace Harrowind::TQV {

namespace {

using LevelEditor::EditorBlockLayer;
using LevelEditor::EToolType;
using LevelEditor::PathTool;
using MatchThree::BlockObject;
using MatchThree::GroupBlockObject;
using MatchThree::PuzzlePiece;
using MatchThree::Vector2Int;
using Levels::PuzzleBlockSettings;

MatchThree::GroupBlockObject* AsGroup(const std::shared_ptr<BlockObject>& object) {
  return object ? BlockObject::Cast<GroupBlockObject>(object.get()) : nullptr;
}

// The footprint of a block of this size chosen at (x, y), row by row; sizes below 1 count as none.
std::vector<Vector2Int> Footprint(int32_t x, int32_t y, Vector2Int size, int32_t xstep, int32_t ystep) {
  // The chosen cell comes out first, and callers count on that for the head of a group and the
  // start of a fence. For (4, 5), size 2x2 and steps 1, 1 the order is (4, 5), (5, 5), (4, 4), (5,
  // 4). Cells off the board are included, so callers test with IsRangeBoard.
  std::vector<Vector2Int> cells;
  for (int32_t r = 0; r < size.y; ++r)
    for (int32_t c = 0; c < size.x; ++c) cells.push_back({x + c * xstep, y - r * ystep});
  return cells;
}

int32_t XStep(ETagType tag) { return tag == ETagType::Leftward ? -1 : 1; }
// Footprint subtracts the row offset, so -1 makes the rows climb: a 1x2 block tagged Upward at (4,
// 5) covers (4, 5) and (4, 6).
int32_t YStep(ETagType tag) { return tag == ETagType::Upward ? -1 : 1; }

// The path test comes first, so a path type goes to Hidden whatever the later tests would answer.
// With None, RemoveGroupBoard clears nothing.
EditorBlockLayer PutLayer(EBlockType type) {
  if (LevelEditor::EditorTiles::IsPathType(type)) return EditorBlockLayer::Hidden;
  if (PuzzleBlockSettings::IsMidType(type)) return EditorBlockLayer::Mid;
  if (PuzzleBlockSettings::IsHiddenType(type)) return EditorBlockLayer::Hidden;
  return EditorBlockLayer::None;
}

// Works on a copy of the cell's present piece, so the fields not written here, such as tag, size
// and extra, survive both a put and an erase.
PuzzlePiece Written(PuzzlePiece piece, bool right, const LevelEditor::BlockSlot& slot) {
  piece.blockType = right ? EBlockType::None : slot.eType();
  piece.colorType = right ? EColorType::None : slot.eColor();
  piece.number = right ? 0 : slot.level();
  return piece;
}

}  // namespace

// A hydrant tool's piece depends on its state: the head piece while no path is started, the path
// piece afterwards. So this must run before TryPutBlock starts the path.
std::shared_ptr<GroupBlockObject> LevelDesigner::_CreateGroupBlock(int32_t x, int32_t y, LevelEditor::BlockSlot& slot) {
  if (PathTool* tool = slot.AsPathTool(); tool != nullptr && tool->IsFireHydrantTool())
    return std::make_shared<GroupBlockObject>(x, y, tool->GetPuzzlePiece());
  return std::make_shared<GroupBlockObject>(x, y, slot.size(), slot.eType(), slot.eColor(), slot.level(), slot.piece.tagType,
                                            std::nullopt);
}

bool LevelDesigner::FitsBoard(MatchThree::Vector2Int at, MatchThree::Vector2Int size, int32_t xstep, int32_t ystep) const {
  for (const Vector2Int& p : Footprint(at.x, at.y, size, xstep, ystep))
    if (!IsRangeBoard(p)) return false;
  return true;
}

// The group passed in is the new one, not yet on the board; it only says which cells to clear. A
// cell off the board turns the answer to false, but the loop goes on and clears the remaining
// cells.
bool LevelDesigner::RemoveGroupObject(const std::shared_ptr<GroupBlockObject>& group, int32_t xstep, int32_t ystep,
                                      EditorBlockLayer layer) {
  bool ok = true;
  const EBlockType type = group->blockData.blockType;
  for (const Vector2Int& p : Footprint(group->x(), group->y(), group->blockData.size, xstep, ystep)) {
    if (!IsRangeBoard(p)) {
      ok = false;
      continue;
    }
    EditablePuzzleBlock* cell = GetEditableBlock(p);
    // A middle block takes away the whole group under each of its cells, even the part of that
    // group lying outside the new footprint.
    if (PuzzleBlockSettings::IsMidType(type)) {
      if (cell->MiddleBlock()) RemoveGroupObjectOwner(cell->MiddleBlock()->Owner(), EditorBlockLayer::None);
    } else if (!PuzzleBlockSettings::IsFrontType(type)) {
      RemoveGroupBoard(cell, layer);
    }
    if (layer == EditorBlockLayer::Mid || layer == EditorBlockLayer::Top || layer == EditorBlockLayer::Child ||
        layer == EditorBlockLayer::Cover)
      cell->SetChildPiece(PuzzlePiece::BlankPiece());
  }
  return ok;
}

// The first cell on the board gets the group itself, the others get parts built from a coordinate
// alone. The head is added to its own group too, ahead of the parts, so that
// RemoveGroupObjectOwner meets its type first.
void LevelDesigner::_PutGroupObject(const std::shared_ptr<GroupBlockObject>& group, int32_t xstep, int32_t ystep,
                                    EditorBlockLayer layer) {
  bool first = true;
  for (const Vector2Int& p : Footprint(group->x(), group->y(), group->blockData.size, xstep, ystep)) {
    if (!IsRangeBoard(p)) continue;
    std::shared_ptr<GroupBlockObject> part = first ? group : std::make_shared<GroupBlockObject>(p.x, p.y);
    first = false;
    group->Add(part);
    EditablePuzzleBlock* cell = GetEditableBlock(p);
    if (cell->IsHole) cell->Reset(EBlockType::RegularTile, false, false);
    MarkColumnEdited(p.x);
    AssignGroupBlock(part, layer);
  }
}

// Takes a whole group off the board, given its owner. A given layer is used for the cells of all
// parts; with None each part's own type picks the layer.
void LevelDesigner::RemoveGroupObjectOwner(const std::shared_ptr<BlockObject>& owner, EditorBlockLayer layer) {
  if (!owner || !owner->refers) return;
  // Copied before DestroyGroup, so the loop does not depend on what the group still holds
  // afterwards.
  const std::vector<std::shared_ptr<BlockObject>> parts = owner->Referred();
  owner->DestroyGroup();
  EditorBlockLayer found = layer;
  for (const auto& part : parts) {
    if (!part || !IsRangeBoard(part->coordinate)) continue;
    EditablePuzzleBlock* cell = GetEditableBlock(part->coordinate);
    if (layer == EditorBlockLayer::None) {
      const GroupBlockObject* piece = AsGroup(part);
      const EditorBlockLayer own =
          piece != nullptr ? EditablePuzzleBlock::FindEditorBlockLayer(piece->blockData.blockType) : EditorBlockLayer::None;
      // A part whose type maps to no layer keeps the layer found last, so the head of a 2x2 middle
      // block settles Mid for bare parts that follow it.
      if (own != EditorBlockLayer::None) found = own;
    }
    if (found == EditorBlockLayer::Hidden) {
      cell->SetHiddenBlock(nullptr);
    } else if (found == EditorBlockLayer::Mid) {
      cell->SetMiddleBlock(nullptr);
      cell->SetChildPiece(PuzzlePiece::BlankPiece());
      if (tilemap) tilemap->Set(part->coordinate, false, {});
    }
  }
}

void LevelDesigner::RemoveGroupBoard(EditablePuzzleBlock* cell, EditorBlockLayer layer) {
  if (cell == nullptr) return;
  if (layer == EditorBlockLayer::Hidden && cell->HiddenBlock())
    RemoveGroupObjectOwner(cell->HiddenBlock()->Owner(), EditorBlockLayer::None);
  if (layer == EditorBlockLayer::Mid && cell->MiddleBlock())
    RemoveGroupObjectOwner(cell->MiddleBlock()->Owner(), EditorBlockLayer::None);
}

void LevelDesigner::AssignGroupBlock(const std::shared_ptr<GroupBlockObject>& group, EditorBlockLayer layer) {
  if (!group || !IsRangeBoard(group->coordinate)) return;
  GetEditableBlock(group->coordinate)->SetGroupBlock(group, layer);
}

// Distance is steps in x plus steps in y from the path's last cell. With that at (3, 3), cell (3,
// 4) gives 1 and passes, while (4, 4) gives 2 and (3, 3) gives 0, and both are refused.
bool LevelDesigner::PathCellInLine(const EditablePuzzleBlock& cell, const PathTool& tool) const {
  if (!tool.pathStarter) return true;
  const std::shared_ptr<BlockObject> owner = tool.pathStarter->Owner();
  if (!owner) return false;
  const auto parts = owner->Referred();
  if (parts.size() <= 1) return true;
  const Vector2Int last = parts.back()->coordinate;
  if (std::abs(last.x - cell.Position.x) + std::abs(last.y - cell.Position.y) == 1) return true;
  Engine::Debug::LogError("Out of line : PathTool");
  return false;
}

void LevelDesigner::_PutPathObject(EditablePuzzleBlock* cell, PathTool& tool) {
  // OnUpdateBlockPut clears the cell's hidden group between its own line check and this call, and
  // that group may be the path being drawn, which then cannot be extended.
  if (tool.pathStarter && !tool.pathStarter->Owner()) return;
  if (!PathCellInLine(*cell, tool)) return;
  const std::shared_ptr<GroupBlockObject> group = _CreateGroupBlock(cell->Position.x, cell->Position.y, tool);
  if (cell->IsHole) {
    cell->Reset(EBlockType::RegularTile, false, false);
    MarkColumnEdited(cell->Position.x);
  }
  if (tool.TryPutBlock(group) == LevelEditor::TryPutType::Overwrite) Engine::Debug::LogError("Overwrite!!");
}

// Joins the first two cells of the footprint by one line. A cell that already has a fence block
// keeps it and collects the new line there; the fence passed in then only supplies the first
// node's piece data.
void LevelDesigner::_AddFenceObject(const std::shared_ptr<MatchThree::FenceBlock>& fence, MatchThree::Vector2Int size,
                                   int32_t xstep, int32_t ystep) {
  std::vector<Vector2Int> cells;
  for (const Vector2Int& p : Footprint(fence->x(), fence->y(), size, xstep, ystep))
    if (IsRangeBoard(p)) cells.push_back(p);
  // Counted first, so that a fence of one cell leaves no empty fence cell behind.
  if (cells.size() < 2) {
    Engine::Debug::LogError("Not enough objects");
    return;
  }
  std::vector<MatchThree::FenceNode> nodes;
  std::vector<std::shared_ptr<MatchThree::FenceBlock>> owners;
  for (const Vector2Int& p : cells) {
    EditablePuzzleBlock* cell = GetEditableBlock(p);
    if (!cell->FenceBlock) cell->FenceBlock = nodes.empty() ? fence : std::make_shared<MatchThree::FenceBlock>(p.x, p.y);
    MatchThree::FenceNode node = nodes.empty() ? MatchThree::FenceNode(p.x, p.y, fence->blockData) : MatchThree::FenceNode(p.x, p.y);
    node.parent = cell->FenceBlock;
    nodes.push_back(node);
    owners.push_back(cell->FenceBlock);
  }
  MatchThree::FenceLine line(nodes[0], nodes[1]);
  line.Item1.parent = owners[0];
  line.Item2.parent = owners[1];
  for (const auto& owner : owners) owner->Add(line);
  PutFencePair(line);
}

void LevelDesigner::PutFencePair(const MatchThree::FenceLine& line) {
  if (IsRangeBoard(line.Item1.coordinate)) GetEditableBlock(line.Item1.coordinate)->PutFenceView(line);
}

// Takes one of three ways: a fence, a group or path, or a piece in a single cell. The column mark,
// the tilemap and the redraw at the end are shared. The early returns skip them, and nothing on
// the board has changed by then.
void LevelDesigner::OnUpdateBlockPut(EditablePuzzleBlock* cell) {
  LevelEditor::BlockLibraryWindow* library = LevelEditor::BlockLibraryWindow::Instance();
  LevelEditor::BlockSlot* slot = library != nullptr ? library->Selected() : nullptr;
  const bool right = isClickedRightButton;
  // Cleared before the first return, or a refused right click would turn the next left click into
  // an erase.
  isClickedRightButton = false;
  if (cell == nullptr) return;
  if (slot == nullptr) {
    Engine::Debug::LogWarning("Put: no block is chosen");
    return;
  }
  const EBlockType t = slot->eType();
  const EditorBlockLayer layer = PutLayer(t);
  const bool pathType = LevelEditor::EditorTiles::IsPathType(t);
  const bool mid = PuzzleBlockSettings::IsMidType(t) && !pathType;
  const ETagType tag = slot->piece.tagType;
  const int32_t xstep = XStep(tag);
  const int32_t ystep = YStep(tag);
  const PuzzlePiece entry = cell->MiddlePiece();
  const Vector2Int at = cell->Position;
  PathTool* pathTool = slot->AsPathTool();

  if (t == EBlockType::Fence) {
    bool free = true;
    for (const Vector2Int& p : Footprint(at.x, at.y, slot->size(), xstep, ystep))
      if (!IsRangeBoard(p) || GetEditableBlock(p)->IsHole) free = false;
    if (cell->FenceBlock && cell->FenceBlock->HasMasterTag(tag)) free = false;
    if (!free) Engine::Debug::LogWarning("Fence: the cells are taken, off the board or a hole");
    if (free && !right) {
      // The slot's size is the footprint only: a level's fence pieces carry none.
      PuzzlePiece piece = slot->piece;
      // Kept before the size is zeroed: a footprint of 0x0 has no cells, and _AddFenceObject would
      // stop with "Not enough objects".
      const Vector2Int footprint = piece.size;
      piece.size = {0, 0};
      auto fence = std::make_shared<MatchThree::FenceBlock>(at.x, at.y, piece);
      _AddFenceObject(fence, footprint, xstep, ystep);
    }
  } else if (pathType || pathTool != nullptr || PuzzleBlockSettings::IsGroupType(t)) {
    Engine::Debug::Log("GroupType");
    if (LastPutBlock.get() == cell) {
      // The same cell again within one drag.
    } else if (pathType || pathTool != nullptr) {
      if (pathTool == nullptr) {
        Engine::Debug::LogWarning("Put: " + System::Enum::ToString(t) + " is drawn with a path slot");
        return;
      }
      // A refused cell keeps what it has.
      if (!right && !PathCellInLine(*cell, *pathTool)) return;
      // Removes the whole path that runs through the cell, not just the piece standing in it.
      RemoveGroupBoard(cell, EditorBlockLayer::Hidden);
      if (!right) _PutPathObject(cell, *pathTool);
    } else {
      const std::shared_ptr<GroupBlockObject> group = _CreateGroupBlock(at.x, at.y, *slot);
      // Tested before RemoveGroupObject, so a block that does not fit leaves the old ones
      // standing. An erase skips the test and clears whatever part of the footprint is on the
      // board.
      if (!right && !FitsBoard(at, group->blockData.size, xstep, ystep)) {
        Engine::Debug::LogWarning(System::Format("Put: {0} {1}x{2} does not fit at [{3}, {4}]", System::Enum::ToString(t),
                                                 group->blockData.size.x, group->blockData.size.y, at.x, at.y));
        return;
      }
      const bool ok = RemoveGroupObject(group, xstep, ystep, layer);
      if (ok && !right) _PutGroupObject(group, xstep, ystep, layer);
    }
  } else {
    // A single piece must not cover one cell of a group, so the whole group in that layer goes
    // first.
    RemoveGroupBoard(cell, layer);
    if (PuzzleBlockSettings::IsBackType(t)) {
      cell->SetBackPiece(Written(cell->BackPiece(), right, *slot));
    } else if (PuzzleBlockSettings::IsCoverType(t)) {
      cell->SetCoverPiece(Written(cell->CoverPiece(), right, *slot));
    } else if (PuzzleBlockSettings::IsFrontType(t)) {
      cell->SetForePiece(Written(cell->ForePiece(), right, *slot));
    } else if (PuzzleBlockSettings::IsMidType(t)) {
      Engine::Debug::Log("MiddleBlock");
      PuzzlePiece middle = Written(cell->MiddlePiece(), right, *slot);
      // A slot without a tag leaves the cell's tag as it was, whereas a slot without an extra
      // removes the cell's extra.
      if (tag != ETagType::None) middle.tagType = tag;
      if (slot->eExType != EExtraType::None) middle.PutExtra(slot->eExType, static_cast<int32_t>(slot->eExValue));
      else middle.extra.reset();
      cell->SetMiddlePiece(middle);
    } else if (PuzzleBlockSettings::IsChildType(t)) {
      const std::shared_ptr<BlockObject> owner = cell->MiddleBlock() ? cell->MiddleBlock()->Owner() : nullptr;
      const GroupBlockObject* head = AsGroup(owner);
      if (head != nullptr) {
        if (right) {
          cell->SetChildPiece(PuzzlePiece::BlankPiece());
        } else if (PuzzleBlockSettings::IsGroupType(head->blockData.blockType)) {
          if (head->blockData.blockType == EBlockType::MagicalPalette) {
            Engine::Debug::Log(System::Format("Child1 {0} {1}", System::Enum::ToString(entry.childColor1),
                                              System::Enum::ToString(head->blockData.blockType)));
            // The palette keeps its children as colours inside the middle piece, so the colour
            // goes into a copy of that piece and the child piece stays untouched.
            PuzzlePiece filled = entry;
            filled.SetChildColor(slot->eColor());
            cell->SetMiddlePiece(filled);
          } else {
            cell->SetChildPiece(Written(cell->ChildPiece(), right, *slot));
          }
        }
      }
    } else {
      Engine::Debug::LogError(System::Format("'{0}' not found in layer types", System::Enum::ToString(t)));
    }
    // Runs after an erase as well, so a hole clicked with either button stops being one.
    cell->IsHole = false;
  }
  MarkColumnEdited(at.x);
  if (mid && tilemap) {
    const std::string& tile = slot->blockSetting != nullptr ? slot->blockSetting->assetRef : std::string();
    tilemap->Set(at, !tile.empty() && !right, right ? std::string() : tile);
  }
  RedrawhWellGrid();
}

// ---- random placement

bool LevelDesigner::CheckArea(int32_t x, int32_t y, MatchThree::Vector2Int size, EditorBlockLayer layer) const {
  // A side below 1 counts as 1 here, where Footprint would give no cells. The area runs right and
  // down: size 2x2 at (2, 3) covers x 2 to 3 and y 3 to 2.
  const int32_t w = std::max(size.x, 1);
  const int32_t h = std::max(size.y, 1);
  for (int32_t cx = x; cx < x + w; ++cx) {
    for (int32_t cy = y; cy > y - h; --cy) {
      if (!IsRangeBoard({cx, cy})) return false;
      const EditablePuzzleBlock* cell = GetEditableBlock({cx, cy});
      if (cell->IsHole) return false;
      if (layer == EditorBlockLayer::Hidden && cell->HiddenBlock()) return false;
      if (layer == EditorBlockLayer::Top && cell->ForePiece().blockType != EBlockType::None) return false;
      if (layer == EditorBlockLayer::Mid) {
        // A regular tile without a colour counts as free; otherwise an empty board would offer no
        // spot.
        const PuzzlePiece& middle = cell->MiddlePiece();
        if (cell->MiddleBlock()) return false;
        if (middle.blockType == EBlockType::RegularTile && middle.colorType != EColorType::None) return false;
      }
    }
  }
  return true;
}

// Collects the free spots first and then draws one, so it fails only when there is none. The loop
// bounds keep the area on the board: for 2x2 on a 9x9 grid x runs 0 to 7 and y 1 to 8.
bool LevelDesigner::FindRandomSpot(EditorBlockLayer layer, MatchThree::Vector2Int size, MatchThree::Vector2Int& pos) const {
  const int32_t w = std::max(size.x, 1);
  const int32_t h = std::max(size.y, 1);
  std::vector<Vector2Int> spots;
  for (int32_t x = 0; x < gridX - (w - 1); ++x)
    for (int32_t y = h - 1; y < gridY; ++y)
      if (CheckArea(x, y, size, layer)) spots.push_back({x, y});
  if (spots.empty()) {
    pos = {0, 0};
    return false;
  }
  pos = spots[static_cast<size_t>(Engine::Random::Range(0, static_cast<int32_t>(spots.size())))];
  return true;
}

void LevelDesigner::OnPutRandomPosition() {
  LevelEditor::BlockLibraryWindow* library = LevelEditor::BlockLibraryWindow::Instance();
  LevelEditor::BlockSlot* slot = library != nullptr ? library->Selected() : nullptr;
  if (slot == nullptr || !IsGridMade()) return;
  const EBlockType type = slot->eType();
  // PutLayer would not do here: it never answers Top, and CheckArea has a rule of its own for that
  // layer.
  const EditorBlockLayer layer = EditablePuzzleBlock::FindEditorBlockLayer(type);
  const auto layerName = [layer] {
    switch (layer) {
      case EditorBlockLayer::Mid: return "Mid";
      case EditorBlockLayer::Hidden: return "Hidden";
      case EditorBlockLayer::Back: return "Back";
      case EditorBlockLayer::Top: return "Top";
      default: return "None";
    }
  }();
  Vector2Int pos;
  if (!FindRandomSpot(layer, slot->size(), pos)) {
    Engine::Debug::LogError(System::Format("Failure! [{0}, {1}] {2} {3}", 0, 0, layerName, System::Enum::ToString(type)));
    return;
  }
  Engine::Debug::Log(System::Format("Success! [{0}, {1}] {2} {3}", pos.x, pos.y, layerName, System::Enum::ToString(type)));
  OnSelected_EditablePuzzleBlock(GetEditableBlock(pos), EToolType::Put);
}

}  // namespace Harrowind::TQV
