// The editor's board: the grid of cells, new and cleared levels, a level built into the cells and
// written back out of them, the grid types that follow from the holes, and the redraw.
#include <algorithm>
#include <map>

#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/system/Format.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/EditorTiles.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Harrowind::TQV {

namespace {

using MatchThree::GroupBlockObject;
using MatchThree::PuzzlePiece;
using MatchThree::Vector2Int;

// A stored number 0 of a type that needs at least 1 reads as 1; only the middle keeps its colour.
PuzzlePiece Numbered(const PuzzlePiece& stored, bool keepColour) {
  // The rebuilt piece takes over the type, number 1 and, on request, the colour; the tag passes as
  // None. A stored 3, or a 0 of a type that allows it, comes back untouched.
  if (stored.number != 0 || !MatchThree::MatchBlockHelper::IsMinNumberOneType(stored.blockType)) return stored;
  return PuzzlePiece(stored.blockType, 1, keepColour ? stored.colorType : EColorType::None, ETagType::None, 0, 0);
}

// Gives -1 for a piece without a PathId extra. WriteCellsToLevel relies on this and skips negative
// ids as cells that lie on no path.
int32_t PathIdOf(const PuzzlePiece& piece) {
  int32_t id = 0;
  return piece.TryGetExtra(EExtraType::PathId, id) ? id : -1;
}

}  // namespace

// Walks column by column, from y 0 upwards, and leaves out positions whose cell could not be
// created, so callers need no null check. The pointers are borrowed from blockGrid.
std::vector<EditablePuzzleBlock*> LevelDesigner::blockGridAll() const {
  std::vector<EditablePuzzleBlock*> all;
  for (int32_t x = 0; x < blockGrid.Width(); ++x)
    for (int32_t y = 0; y < blockGrid.Height(); ++y)
      if (EditablePuzzleBlock* cell = blockGrid(x, y).get()) all.push_back(cell);
  return all;
}

// A position off the board or without a cell counts as no well tile here. isPuzzleWellTileBorder
// differs in exactly this case and answers true.
bool LevelDesigner::isPuzzleWellTile(int32_t x, int32_t y) const {
  if (!IsRangeBoard({x, y}) || !blockGrid.Contains(x, y) || !blockGrid(x, y)) return false;
  return blockGrid(x, y)->IsPuzzleWellTile();
}

bool LevelDesigner::isPuzzleWellTileBorder(int32_t x, int32_t y) const {
  if (!IsRangeBoard({x, y}) || !blockGrid.Contains(x, y) || !blockGrid(x, y)) return true;
  return blockGrid(x, y)->IsPuzzleWellTile();
}

// currentBoardLayers lists the layers switched on; OnToggleLayer keeps it free of duplicates.
bool LevelDesigner::IsLayerOn(EBoardLayer layer) const {
  return std::find(currentBoardLayers.begin(), currentBoardLayers.end(), layer) != currentBoardLayers.end();
}

void LevelDesigner::GenerateGrid() {
  // A grid is built once and then reused. ResetLevel calls this each time, and an existing grid
  // returns here with its cells and column flags unchanged, so the caller has to reset those
  // itself.
  if (IsGridMade()) return;
  blockGrid = MatchThree::Grid2D<Engine::Ref<EditablePuzzleBlock>>(gridX, gridY);
  // The root outlives a single call: it is created when absent and otherwise reused as the parent
  // of the cells.
  if (!parentObject) {
    Engine::GameObject* root = Engine::GameObject::Create("Root");
    if (BoardObject) root->transform()->SetParent(BoardObject->transform(), true);
    root->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    parentObject = root;
  }
  const Engine::Vector3 origin = transform()->position();
  for (int32_t x = 0; x < gridX; ++x) {
    for (int32_t y = 0; y < gridY; ++y) {
      Engine::GameObject* object = Engine::Object::Instantiate(PuzzleBlockPrefab, parentObject->transform());
      EditablePuzzleBlock* cell = object != nullptr ? object->GetComponent<EditablePuzzleBlock>() : nullptr;
      // The position keeps a null reference, the remaining cells are still created, and
      // blockGridAll passes over the gap.
      if (cell == nullptr) {
        Engine::Debug::LogError("The editor cell template " + PuzzleBlockPrefab + " has no editor cell");
        continue;
      }
      blockGrid(x, y) = cell;
      cell->SetID(x, y);
      // The pointer finds the cell through its collider.
      if (object->GetComponent<Engine::BoxCollider2D>() == nullptr) object->AddComponent<Engine::BoxCollider2D>()->size = {1.0f + cubeHorizSpacing, 1.0f + cubeVertSpacing};
      object->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      // Cells are one unit wide plus the spacing. With a spacing of 0.1, column 2 lies at 0.1 * 2
      // + 2 = 2.2 from the origin. The cell's collider has the same pitch of 1.1, so neighbouring
      // colliders meet without a gap.
      object->transform()->SetLocalPosition({cubeHorizSpacing * x + x + origin.x, cubeVertSpacing * y + y + origin.y, 10.0f});
    }
  }
  // One pattern length per column; 0 means that the column shows no bar.
  dropPatternsRange.assign(gridX, 0);
  // False lets AutoWallGapSpwan derive a column's grid types from its holes; true keeps the types
  // that came with a loaded level.
  keepColumnTypes_.assign(gridX, false);
  // The bars are made once, one per column, and need the well's parent to hang from.
  if (overlay.empty() && puzzleWellParent) {
    Engine::GameObject* parent = Engine::GameObject::Create("OverlayParent", puzzleWellParent->transform());
    parent->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    parent->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // The overlay moves up beside puzzleWellParent because RedrawhWellGrid destroys the children
    // of that object. Left inside it, the bars would be lost at the next redraw.
    parent->transform()->SetParent(puzzleWellParent->transform()->parent(), true);
    overlayParent = parent;
    Engine::GameObject* root = Engine::GameObject::Create("root", parent->transform());
    root->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    root->transform()->SetLocalPosition({-1.0f, -1.5f, 0.0f});
    for (int32_t x = 0; x < gridX; ++x) {
      Engine::GameObject* bar = OverlayBlockPrefab.empty() ? Engine::GameObject::Create("Bar", root->transform())
                                                           : Engine::Object::Instantiate(OverlayBlockPrefab, root->transform());
      overlay.emplace_back(bar);
    }
  }
}

void LevelDesigner::ResetLevel() {
  // Stays set until the cells are rebuilt and redrawn, so code that asks IsResetting can tell
  // these changes from a user's edits.
  isResetting_ = true;
  currentLevel.Reset(gridX, gridY);
  // A new level fills the whole board, so no cell lies beyond it and needs to be punched out.
  levelX_ = gridX;
  levelY_ = gridY;
  if (tilemap) tilemap->Initialize({gridX, gridY}, {});
  GenerateGrid();
  // Needed although GenerateGrid also clears the flags: with an existing grid it returns early,
  // and columns of the level loaded before would keep their flags.
  keepColumnTypes_.assign(gridX, false);
  ResetGrid();
  ResetSetting();
  ResetRates();
  ResetVictory();
  ResetPuzzleRandom();
  ResetEditorBlock();
  // Comes after the cell resets, because walls, spawners and exits are worked out from the holes
  // the cells have now.
  RedrawhWellGrid();
  isResetting_ = false;
  // Sent after the flag is down, so listeners find a finished level and IsResetting false.
  LevelDesignerGUI::NotifyRefresh();
}

void LevelDesigner::ResetGrid() {
  for (EditablePuzzleBlock* cell : blockGridAll()) cell->Reset(EBlockType::RegularTile, false, false);
}

void LevelDesigner::ResetSetting() {
  currentLevel.setting.Clear();
  // Set after Clear, which would otherwise be free to overwrite it. A new level thus starts with a
  // limit of 10.
  currentLevel.setting.limit = 10;
  SetLevelDifficulty(currentLevel.setting.difficulty);
}

void LevelDesigner::ResetRates() { currentLevel.ResetRates(); }
void LevelDesigner::ResetVictory() { currentLevel.victoryConditions.clear(); }
void LevelDesigner::ResetPuzzleRandom() { currentLevel.PuzzleRandoms.clear(); }

void LevelDesigner::ResetEditorBlock() {
  if (EditCursorObject) EditCursorObject->Reset(EBlockType::RegularTile, false, false);
  ClearSelected(true);
}

// Takes the highlight off the selected cells and forgets them. With clearLastPut false,
// LastPutBlock survives, so the cell last put on is still known after the selection is gone.
void LevelDesigner::ClearSelected(bool clearLastPut) {
  for (auto& cell : selectedBlocks)
    if (cell) cell->SetSelected(false);
  selectedBlocks.clear();
  if (clearLastPut) LastPutBlock = nullptr;
}

// Clears what the editor holds beside the level: selection, pattern lengths and tilemap.
// currentLevel and the cells stay as they are; OnClickClear resets the cells afterwards.
void LevelDesigner::ResetLevelData() {
  ClearSelected(true);
  dropPatternsRange.assign(gridX, 0);
  if (tilemap) tilemap->Clear();
}

void LevelDesigner::OnClickClear() {
  ResetLevelData();
  // With either shift key held the cells are cleared to None instead of to regular tiles.
  // Settings, rates and victory conditions are kept, unlike in ResetLevel.
  const bool shift = Engine::Input::GetKey(Engine::KeyCode::LeftShift) || Engine::Input::GetKey(Engine::KeyCode::RightShift);
  for (EditablePuzzleBlock* cell : blockGridAll()) cell->Reset(shift ? EBlockType::None : EBlockType::RegularTile, false, false);
  // The cleared cells no longer match the types a level was loaded with, so the columns go back to
  // deriving them.
  keepColumnTypes_.assign(gridX, false);
  RedrawhWellGrid();
}

// A column outside the board is ignored, so callers may pass a position without checking it first.
void LevelDesigner::MarkColumnEdited(int32_t x) {
  if (x >= 0 && x < static_cast<int32_t>(keepColumnTypes_.size())) keepColumnTypes_[x] = false;
}

// ---- building

void LevelDesigner::BuildLevelDataToEditor() {
  SetLevelDifficulty(currentLevel.setting.difficulty);
  // The level's own size is remembered apart from the board's, so that WriteCellsToLevel can later
  // write back the same width and height.
  levelX_ = currentLevel.gridX();
  levelY_ = currentLevel.gridY();
  const MatchThree::LevelBocks& layers = currentLevel.gridData;
  const auto& properties = currentLevel.gridInfo.properties;
  for (int32_t y = 0; y < gridY; ++y) {
    for (int32_t x = 0; x < gridX; ++x) {
      EditablePuzzleBlock* cell = blockGrid(x, y).get();
      if (cell == nullptr) continue;
      // Cells beyond a smaller level become holes. A level of 7 by 8 on the 9 by 9 board leaves
      // columns 7 and 8 and row 8 punched out.
      if (x >= levelX_ || y >= levelY_) {
        cell->PunchHole();
        continue;
      }
      // The fence of the level shown before has to go first; BuildFences sets one just on the
      // cells that the new level lists.
      if (cell->FenceBlock) {
        cell->FenceBlock->Destroy(nullptr);
        cell->FenceBlock.reset();
      }
      cell->ClearFenceViews();
      // The old group object is detached before the new piece is set, here and for the middle
      // below. BuildGroups and BuildPaths attach new objects once the pieces of the whole board
      // are in place.
      cell->SetHiddenBlock(nullptr);
      cell->SetHiddenPiece(layers.hidden(x, y));
      cell->SetBackPiece(Numbered(layers.background(x, y), false));
      cell->SetMiddleBlock(nullptr);
      cell->SetMiddlePiece(Numbered(layers.middle(x, y), true));
      cell->SetForePiece(Numbered(layers.foreground(x, y), false));
      cell->SetChildPiece(Numbered(layers.child(x, y), false));
      cell->ResetGridTypes();
      // The grid info may cover less than the layers; a cell without an entry is left with no
      // types from the level.
      if (properties.Contains(x, y))
        for (EGridType type : properties(x, y).gTypes) cell->AddGridType(type);
      // Worked out last, when the cell's pieces and grid types are those of the new level.
      cell->IsHole = !cell->IsPuzzleWellTile();
    }
  }
  keepColumnTypes_.assign(gridX, false);
  // Columns of the level keep their loaded types, even where these differ from what the holes
  // would give. At a level width of 7, columns 0 to 6 are kept, while 7 and 8 consist of holes and
  // are derived as walls.
  for (int32_t x = 0; x < std::min(levelX_, gridX); ++x) keepColumnTypes_[x] = true;

  // The cloud list names covered cells only, so covers left from the level before must be blanked
  // first, also beyond the new level's edge.
  for (EditablePuzzleBlock* cell : blockGridAll()) cell->SetCoverPiece(PuzzlePiece::BlankPiece());
  for (const MatchThree::CloudsNode& node : currentLevel.cloudsData.cloudsBlocks)
    if (IsRangeBoard(node.coordinate)) GetEditableBlock(node.coordinate)->SetCoverPiece(node.piece);

  // Groups come before paths: where a path runs over a cell that already has a group object,
  // BuildPaths sets its own object there afterwards.
  BuildGroups();
  BuildFences();
  BuildPaths();
  RedrawhWellGrid();
}

void LevelDesigner::BuildGroups() {
  for (int32_t y = 0; y < levelY_; ++y) {
    for (int32_t x = 0; x < levelX_; ++x) {
      EditablePuzzleBlock* cell = blockGrid(x, y).get();
      // Held as a copy, so the size and tag that steer the loops below stay fixed while blocks are
      // being set on the cells, this one included.
      const PuzzlePiece middle = cell->MiddlePiece();
      // The cell whose piece carries a size starts the group. A size.x below 1 starts none.
      if (Levels::PuzzleBlockSettings::IsMidType(middle.blockType) && Levels::PuzzleBlockSettings::IsGroupType(middle.blockType) &&
          middle.size.x >= 1) {
        auto owner = std::make_shared<GroupBlockObject>(x, y, middle);
        for (int32_t r = 0; r < middle.size.y; ++r) {
          for (int32_t c = 0; c < middle.size.x; ++c) {
            // A group grows right and down from its owner unless the tag turns it. With size 2 by
            // 2 at (4, 5) it covers x 4 to 5 and y 5 to 4; Leftward makes that x 4 to 3, Upward y
            // 5 to 6.
            const Vector2Int at{middle.tagType == ETagType::Leftward ? x - c : x + c,
                                middle.tagType == ETagType::Upward ? y + r : y - r};
            std::shared_ptr<GroupBlockObject> part =
                r == 0 && c == 0 ? owner : std::make_shared<GroupBlockObject>(at.x, at.y);
            // The owner is added to itself as the first part, so its list of parts covers the
            // whole group. A part that falls off the board stays in the list but is set on no
            // cell.
            owner->Add(part);
            if (IsRangeBoard(at)) GetEditableBlock(at)->SetMiddleBlock(part);
          }
        }
      }
      const PuzzlePiece hidden = cell->HiddenPiece();
      if (Levels::PuzzleBlockSettings::IsHiddenType(hidden.blockType) && Levels::PuzzleBlockSettings::IsGroupType(hidden.blockType) &&
          hidden.size.x >= 1) {
        auto owner = std::make_shared<GroupBlockObject>(x, y, hidden);
        for (int32_t r = 0; r < hidden.size.y; ++r) {
          for (int32_t c = 0; c < hidden.size.x; ++c) {
            // Hidden groups ignore the tag and run right and down: size 3 by 2 at (2, 6) covers x
            // 2 to 4 and y 6 to 5.
            const Vector2Int at{x + c, y - r};
            std::shared_ptr<GroupBlockObject> part = r == 0 && c == 0 ? owner : std::make_shared<GroupBlockObject>(at.x, at.y);
            owner->Add(part);
            if (IsRangeBoard(at)) GetEditableBlock(at)->SetHiddenBlock(part);
          }
        }
      }
    }
  }
}

void LevelDesigner::BuildFences() {
  std::vector<std::shared_ptr<MatchThree::FenceBlock>> clones;
  // The cells work on clones, and WriteCellsToLevel later clones them back into the level. Blocks
  // without links are left out.
  for (const auto& block : currentLevel.fenceData.fenceBlocks)
    if (block && block->LinkedCount() > 0) clones.push_back(block->CloneBlock());
  // Finds the clone at a line end's coordinate, or null when no linked block stands there.
  const auto at = [&clones](const MatchThree::TileCoordinate& node) -> std::shared_ptr<MatchThree::FenceBlock> {
    for (const auto& clone : clones)
      if (clone->coordinate == node.coordinate) return clone;
    return nullptr;
  };
  for (const auto& clone : clones) {
    if (!IsRangeBoard(clone->coordinate)) continue;
    EditablePuzzleBlock* cell = GetEditableBlock(clone->coordinate);
    for (MatchThree::FenceLine& line : clone->list) {
      // The ends must point at the clones rather than at the level's own blocks, or editing a line
      // would reach the stored record.
      line.Item1.parent = at(line.Item1);
      line.Item2.parent = at(line.Item2);
      // A line is drawn from the block that stands at its first end. The same line listed by the
      // block at the other end adds no second view.
      if (line.Item1.piece.tagType != ETagType::None && line.Item1.coordinate == clone->coordinate)
        cell->PutFenceView(line);
    }
    cell->FenceBlock = clone;
  }
}

void LevelDesigner::BuildPaths() {
  for (const auto& [id, positions] : currentLevel.pathblockData.PathGroups) {
    std::shared_ptr<GroupBlockObject> owner;
    for (const Vector2Int& position : positions) {
      if (!IsRangeBoard(position)) continue;
      EditablePuzzleBlock* cell = GetEditableBlock(position);
      // The stored path and the hidden piece must agree on the id. At the first mismatch this path
      // stops, the cells linked so far stay linked, and the next path is tried.
      if (PathIdOf(cell->HiddenPiece()) != id) {
        Engine::Debug::LogError("Path block has wrong data!!!");
        break;
      }
      // A position listed twice joins the path once.
      if (owner && owner->FindReferObject(MatchThree::TileCoordinate(position))) continue;
      auto hidden = std::make_shared<GroupBlockObject>(position.x, position.y, cell->HiddenPiece());
      cell->SetHiddenBlock(hidden);
      std::shared_ptr<GroupBlockObject> middle;
      const bool hadOwner = owner != nullptr;
      // A middle piece with the same id marks the path's head. If no owner exists yet, the head
      // becomes it; otherwise it joins the existing owner below.
      if (PathIdOf(cell->MiddlePiece()) == id) {
        middle = std::make_shared<GroupBlockObject>(position.x, position.y, cell->MiddlePiece());
        middle->SetOwner(middle);
        cell->SetMiddleBlock(middle);
        if (!owner) {
          middle->Add(middle);
          owner = middle;
        }
      }
      // A path that starts without its head is owned by its first cell.
      if (!owner) owner = hidden;
      // Runs for the owner itself too when that is the first hidden block. Parts are added in the
      // order of the stored positions, which is the order a path is written in.
      owner->Add(hidden);
      if (middle && hadOwner) owner->Add(middle);
    }
  }
}

// ---- writing back

void LevelDesigner::WriteCellsToLevel() {
  // Without a grid there are no cells to read, and the level stays as it is.
  if (!IsGridMade()) return;
  // Cells beyond the level's own size are not written: a 7 by 8 level shown on the 9 by 9 board is
  // saved as 7 by 8 again.
  const int32_t width = std::min(levelX_, gridX);
  const int32_t height = std::min(levelY_, gridY);
  MatchThree::LevelBocks& layers = currentLevel.gridData;
  if (layers.gridX != width || layers.gridY != height) layers.Reset(width, height);
  if (currentLevel.gridInfo.properties.Width() != width || currentLevel.gridInfo.properties.Height() != height)
    currentLevel.gridInfo.Reset(width, height);
  for (int32_t x = 0; x < width; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      const EditablePuzzleBlock* cell = blockGrid(x, y).get();
      layers.hidden(x, y) = cell->HiddenPiece();
      layers.background(x, y) = cell->BackPiece();
      layers.middle(x, y) = cell->MiddlePiece();
      layers.foreground(x, y) = cell->ForePiece();
      layers.child(x, y) = cell->ChildPiece();
      auto& types = currentLevel.gridInfo.properties(x, y).gTypes;
      // The list is rebuilt from the cell in the enum's order, whatever order the level was loaded
      // with.
      types.clear();
      for (int32_t t = 0; t < static_cast<int32_t>(EGridType::Count); ++t)
        if (cell->IsGridType(static_cast<EGridType>(t))) types.push_back(static_cast<EGridType>(t));
    }
  }
  const auto inside = [width, height](Vector2Int p) { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; };

  // Clouds, fences and paths keep the order they were loaded in; new ones follow in cell order.
  std::vector<MatchThree::CloudsNode> clouds;
  // One flag per cell, at x * height + y. With a height of 8, cell (3, 5) has index 3 * 8 + 5 =
  // 29.
  std::vector<bool> cloudDone(static_cast<size_t>(width * height), false);
  for (const MatchThree::CloudsNode& node : currentLevel.cloudsData.cloudsBlocks) {
    if (!inside(node.coordinate) || cloudDone[node.coordinate.x * height + node.coordinate.y]) continue;
    // The loaded node gives the place in the list, the cell gives the piece: an edited cover is
    // written with its new values and a removed one drops out.
    const PuzzlePiece& cover = GetEditableBlock(node.coordinate)->CoverPiece();
    if (cover.blockType == EBlockType::None) continue;
    cloudDone[node.coordinate.x * height + node.coordinate.y] = true;
    clouds.emplace_back(node.coordinate.x, node.coordinate.y, cover);
  }
  // Adds the covers that no loaded node accounted for, column by column.
  for (int32_t x = 0; x < width; ++x)
    for (int32_t y = 0; y < height; ++y)
      if (!cloudDone[x * height + y] && blockGrid(x, y)->CoverPiece().blockType != EBlockType::None)
        clouds.emplace_back(x, y, blockGrid(x, y)->CoverPiece());
  currentLevel.cloudsData.cloudsBlocks = std::move(clouds);

  std::vector<std::shared_ptr<MatchThree::FenceBlock>> fences;
  const auto listed = [&fences](const MatchThree::FenceBlock* block) {
    return std::any_of(fences.begin(), fences.end(), [block](const auto& f) { return f.get() == block; });
  };
  // Loaded coordinates set the order, while the fence itself comes from the cell as it is now. A
  // coordinate whose cell has lost its fence is dropped.
  for (const auto& loaded : currentLevel.fenceData.fenceBlocks)
    if (loaded && inside(loaded->coordinate))
      if (const auto& fence = GetEditableBlock(loaded->coordinate)->FenceBlock; fence && !listed(fence.get()))
        fences.push_back(fence->CloneBlock());
  // New fences follow row by row, unlike the clouds. Comparing coordinates keeps out those taken
  // over above.
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      if (const auto& fence = blockGrid(x, y)->FenceBlock;
          fence && std::none_of(fences.begin(), fences.end(), [&](const auto& f) { return f->coordinate == fence->coordinate; }))
        fences.push_back(fence->CloneBlock());
  // Relink the written copies among themselves, as a loaded list is.
  for (const auto& fence : fences)
    for (MatchThree::FenceLine& line : fence->list)
      for (const auto& other : fences) {
        if (other->coordinate == line.Item1.coordinate) line.Item1.parent = other;
        if (other->coordinate == line.Item2.coordinate) line.Item2.parent = other;
      }
  currentLevel.fenceData.fenceBlocks = std::move(fences);

  MatchThree::LevelPathGroups paths;
  // A loaded path keeps the positions whose cell still has a hidden block with its id. With
  // positions A, B, C and B erased, A and C remain in order; a path with none left is dropped.
  for (const auto& [id, positions] : currentLevel.pathblockData.PathGroups) {
    std::vector<Vector2Int> kept;
    for (const Vector2Int& position : positions) {
      if (!inside(position)) continue;
      const EditablePuzzleBlock* cell = GetEditableBlock(position);
      if (cell->HiddenBlock() && PathIdOf(cell->HiddenPiece()) == id) kept.push_back(position);
    }
    if (!kept.empty()) paths.Add(id, std::move(kept));
  }
  // Paths drawn since the load: each head's pieces under the middle, in drawing order.
  std::vector<const MatchThree::BlockObject*> heads;
  for (int32_t x = 0; x < width; ++x) {
    for (int32_t y = 0; y < height; ++y) {
      const EditablePuzzleBlock* cell = blockGrid(x, y).get();
      const int32_t id = PathIdOf(cell->HiddenPiece());
      const auto head = cell->HiddenBlock() ? cell->HiddenBlock()->Owner() : nullptr;
      // Skips cells off any path, cells without an owner, ids already written and owners already
      // handled, so the first cell met of a new path writes it whole.
      if (id < 0 || !head || paths.Find(id) != nullptr || std::find(heads.begin(), heads.end(), head.get()) != heads.end()) continue;
      heads.push_back(head.get());
      std::vector<Vector2Int> cells;
      for (const auto& member : head->Referred()) {
        const auto* piece = MatchThree::BlockObject::Cast<GroupBlockObject>(member.get());
        // A head has both a middle and a hidden piece at one coordinate. Taking the hidden ones
        // alone lists that cell once.
        if (piece != nullptr && inside(member->coordinate) &&
            EditablePuzzleBlock::FindEditorBlockLayer(piece->blockData.blockType) == LevelEditor::EditorBlockLayer::Hidden)
          cells.push_back(member->coordinate);
      }
      if (!cells.empty()) paths.Add(id, std::move(cells));
    }
  }
  // Replaced at the end, since the loop over the loaded paths above still reads the old groups.
  currentLevel.pathblockData = std::move(paths);
}

// ---- redraw

void LevelDesigner::AutoWallGapSpwan() {
  for (int32_t x = 0; x < blockGrid.Width(); ++x) {
    const bool keep = x < static_cast<int32_t>(keepColumnTypes_.size()) && keepColumnTypes_[x];
    if (keep) {
      // Loaded grid types stand; only the cells beyond the level are walls.
      for (int32_t y = levelY_; y < blockGrid.Height(); ++y) {
        EditablePuzzleBlock* cell = blockGrid(x, y).get();
        for (EGridType t : {EGridType::Spawner, EGridType::Gap, EGridType::Exit}) cell->RemoveGridType(t);
        cell->AddGridType(EGridType::Wall);
      }
      continue;
    }
    // Lowest and highest open cell of the column, -1 while none is found. With holes at y 0, 4 and
    // 8 of 9, bottom is 1 and top 7: walls at 0 and 8, a gap at 4, the spawner at 7 and the exit
    // at 1.
    int32_t top = -1;
    int32_t bottom = -1;
    for (int32_t y = 0; y < blockGrid.Height(); ++y) {
      if (blockGrid(x, y)->IsHole) continue;
      if (bottom < 0) bottom = y;
      top = y;
    }
    for (int32_t y = 0; y < blockGrid.Height(); ++y) {
      EditablePuzzleBlock* cell = blockGrid(x, y).get();
      // Old marks go first, because an edited hole may have moved the top or bottom and would
      // leave a second spawner or exit behind.
      for (EGridType t : {EGridType::Wall, EGridType::Spawner, EGridType::Gap, EGridType::Exit}) cell->RemoveGridType(t);
      if (top < 0 || y > top || y < bottom) {
        cell->AddGridType(EGridType::Wall);
      } else if (cell->IsHole) {
        cell->AddGridType(EGridType::Gap);
      }
    }
    // A column made of holes has walls only. A column with a single open cell gets both spawner
    // and exit on it.
    if (top < 0) continue;
    blockGrid(x, top)->AddGridType(EGridType::Spawner);
    blockGrid(x, bottom)->AddGridType(EGridType::Exit);
  }
}

void LevelDesigner::RedrawhWellGrid() {
  AutoWallGapSpwan();
  if (Engine::GameObject* parent = puzzleWellParent.get()) {
    Engine::Transform* t = parent->transform();
    // Runs backwards, as taking a child out of the tree shifts the indexes of those after it.
    for (int32_t i = t->childCount() - 1; i >= 0; --i) {
      Engine::GameObject* child = t->GetChild(i)->gameObject();
      // Destroyed at the frame's end: taken out of the tree now, so that the new frame stands alone.
      child->transform()->SetParent(nullptr, false);
      child->SetActive(false);
      Engine::Object::Destroy(child);
    }
    if (boardSetting) {
      Engine::GameObject* well = Engine::GameObject::Create("PuzzleWell", t);
      boardSetting->CreatePuzzleWell(*well, gridX, gridY, gridStartPoint,
                                     [this](int32_t x, int32_t y) { return isPuzzleWellTile(x, y); });
      well->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      well->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
  }
  // The block counts are refreshed only while the library window exists.
  if (auto* library = LevelEditor::BlockLibraryWindow::Instance()) library->CountBlocks(blockGridAll());
  RefreshDebugText();
  if (totalCells) totalCells->text = System::Format("Total Cells : {0}", GetCountDestroyableBlock(true));
  for (int32_t x = 0; x < static_cast<int32_t>(overlay.size()); ++x) {
    const int32_t len = x < static_cast<int32_t>(dropPatternsRange.size()) ? dropPatternsRange[x] : 0;
    // A bar is switched off at length 0, but DrawPatternBar still runs, so a shortened pattern is
    // redrawn as well.
    if (Engine::GameObject* bar = overlay[x].get()) bar->SetActive(len > 0);
    DrawPatternBar(x, len);
  }
}

// Counts by the middle piece and skips holes. With 3 destroyable cells, 2 empty ones and 1 hole
// the result is 5 when empty cells are included and 3 when not.
int32_t LevelDesigner::GetCountDestroyableBlock(bool isIncludeNone) const {
  int32_t count = 0;
  for (const EditablePuzzleBlock* cell : blockGridAll()) {
    if (cell->IsHole) continue;
    const EBlockType type = cell->MiddlePiece().blockType;
    if (LevelEditor::EditorTiles::IsDestroyable(type) || LevelEditor::EditorTiles::IsNeedExit(type) ||
        (isIncludeNone && type == EBlockType::None))
      ++count;
  }
  return count;
}

void LevelDesigner::RefreshDebugText() {
  for (EditablePuzzleBlock* cell : blockGridAll()) cell->OnRefreshText();
}

void LevelDesigner::OnToggleLayer(EBoardLayer layer, bool flag) {
  const auto found = std::find(currentBoardLayers.begin(), currentBoardLayers.end(), layer);
  // Erasing makes the iterator invalid, but flag is false then, so the next test stops before it
  // looks at it.
  if (!flag && found != currentBoardLayers.end()) currentBoardLayers.erase(found);
  if (flag && found == currentBoardLayers.end()) currentBoardLayers.push_back(layer);
  for (EditablePuzzleBlock* cell : blockGridAll()) {
    if (layer != EBoardLayer::Grid) {
      cell->ToggleLayer(layer, flag);
      continue;
    }
    // The types are copied out first, because removing and adding them changes the very collection
    // being walked. Taking each off and putting it back renews its marker.
    std::vector<EGridType> types;
    for (const auto& [type, marker] : cell->GridTypes()) types.push_back(type);
    for (EGridType type : types) {
      cell->RemoveGridType(type);
      cell->AddGridType(type);
    }
  }
  RefreshDebugText();
}

void LevelDesigner::OnToggleGroup(bool flag) {
  // Switching the group view off leaves the first selected cell highlighted, or none if nothing is
  // selected. Only highlights change here; selectedBlocks keeps its content.
  const EditablePuzzleBlock* first = selectedBlocks.empty() ? nullptr : selectedBlocks.front().get();
  for (EditablePuzzleBlock* cell : blockGridAll()) {
    if (flag) {
      // Every cell whose middle block belongs to an owner with parts lights up, so all groups on
      // the board show at once.
      const auto owner = cell->MiddleBlock() ? cell->MiddleBlock()->Owner() : nullptr;
      cell->SetSelected(owner != nullptr && owner->ReferCount() > 0);
    } else {
      cell->SetSelected(cell == first);
    }
  }
}

}  // namespace Harrowind::TQV
