// The editor's pointer and key input: the cell under the pointer, the drag cycle, the selection,
// the dispatch of the chosen tool and the simple tools, and the number field.
#include <cmath>

#include "foundation/data/ConvertHelper.h"
#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/mechanics/groups/GroupBlockObject.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Collider2D.h"
#include "platform/engine/scene2d/Physics2D.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/system/EnumNames.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/EditorTiles.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "tools/leveleditor/ToolWindow.h"

namespace Harrowind::TQV {

namespace {

using LevelEditor::EditorBlockLayer;
using LevelEditor::EditorGuiEvent;
using LevelEditor::EToolType;
using MatchThree::GroupBlockObject;
using MatchThree::PuzzlePiece;

bool ControlHeld() { return Engine::Input::GetKey(Engine::KeyCode::LeftControl) || Engine::Input::GetKey(Engine::KeyCode::RightControl); }
bool ShiftHeld() { return Engine::Input::GetKey(Engine::KeyCode::LeftShift) || Engine::Input::GetKey(Engine::KeyCode::RightShift); }

LevelEditor::ToolWindow* Tools() { return LevelEditor::ToolWindow::Instance(); }

// Null when the library window does not exist, so callers test the result before using it.
LevelEditor::BlockSlot* SelectedSlot() {
  LevelEditor::BlockLibraryWindow* library = LevelEditor::BlockLibraryWindow::Instance();
  return library != nullptr ? library->Selected() : nullptr;
}

}  // namespace

// GUI points count y from the top and screen points from the bottom, so y is flipped: with a
// height of 600, a GUI y of 100 becomes 500. The result is null without a main camera or when no
// collider lies at the point.
Engine::GameObject* LevelDesigner::RaycastGui(Engine::Vector2 guiPoint) const {
  Engine::Camera* camera = Engine::Camera::main();
  if (camera == nullptr) return nullptr;
  const Engine::Vector3 screen{guiPoint.x, static_cast<float>(Engine::Screen::height()) - guiPoint.y, camera->nearClipPlane};
  const Engine::Vector3 world = camera->ScreenToWorldPoint(screen);
  Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint({world.x, world.y});
  return hit != nullptr ? hit->gameObject() : nullptr;
}

// Takes one GUI event in a fixed order: store the pointer, handle Escape, move the preview, then
// run the drag step. Storing comes first because the drag handlers call UpdateInputs, which reads
// inputPos and not the event. Outside the editor, or without a tool window, the event is just
// logged.
void LevelDesigner::DetectPlayerInput(const EditorGuiEvent& event) {
  if (!Engine::Application::isEditor() || Tools() == nullptr) {
    Engine::Debug::Log("Event : " + std::to_string(static_cast<int32_t>(event.kind)));
    return;
  }
  if (event.kind == EditorGuiEvent::Kind::MouseDown || event.kind == EditorGuiEvent::Kind::MouseDrag) {
    if (event.button == 0 || event.button == 1) {
      inputPos = event.mousePosition;
      isClickedRightButton = event.button == 1;
    }
  }
  if (event.kind == EditorGuiEvent::Kind::KeyDown && event.keyCode == Engine::KeyCode::Escape) ClearSelected(true);
  Engine::GameObject* hitObject = RaycastGui(event.mousePosition);
  EditablePuzzleBlock* hit = hitObject != nullptr ? hitObject->GetComponent<EditablePuzzleBlock>() : nullptr;
  if (DisplayCursorObject) {
    const EToolType tool = Tools()->SelectedType();
    // The preview shows over a cell with Put or Copy chosen. It hides while Control is held,
    // because a click then picks a cell up and places nothing.
    const bool shown = hit != nullptr && !ControlHeld() && (tool == EToolType::Put || tool == EToolType::Copy);
    DisplayCursorObject->gameObject()->SetActive(shown);
    if (shown) {
      Engine::Transform* t = DisplayCursorObject->transform();
      const Engine::Vector3 at = hit->transform()->position();
      // The preview takes x and y from the cell but keeps its own z.
      t->SetPosition({at.x, at.y, t->position().z});
    }
  }
  switch (event.kind) {
    case EditorGuiEvent::Kind::MouseDrag: OnDragChanged(); break;
    case EditorGuiEvent::Kind::MouseUp: OnDragEnd(); break;
    case EditorGuiEvent::Kind::MouseDown: OnDragStart(hit); break;
    default: break;
  }
}

// Turns a stored pointer position into at most one click. The position is zeroed once used, so a
// further call without a new press or drag stops at the length test; (0,0) means nothing is
// pending.
void LevelDesigner::UpdateInputs() {
  LevelEditor::ToolWindow* tools = Tools();
  if (tools == nullptr) return;
  // Lifts the block that OnSelected_EditablePuzzleBlock puts on the number field, so typed numbers
  // count again.
  IsDirtyFlag = false;
  // Holding Control copies; letting go puts again unless a cell went into the copy buffer.
  if (Engine::Input::GetKeyDown(Engine::KeyCode::LeftControl) || Engine::Input::GetKeyDown(Engine::KeyCode::RightControl)) {
    // Each press of Control starts a new pick. If a cell is picked before release, the tool stays
    // on Copy and later clicks paste it.
    isNewPicked = false;
    tools->SetMode(EToolType::Copy);
  } else if ((Engine::Input::GetKeyUp(Engine::KeyCode::LeftControl) || Engine::Input::GetKeyUp(Engine::KeyCode::RightControl)) &&
             !isNewPicked) {
    tools->SetMode(EToolType::Put);
  }
  if (inputPos.x * inputPos.x + inputPos.y * inputPos.y < 1e-10f) return;
  Engine::GameObject* hitObject = RaycastGui(inputPos);
  inputPos = {0.0f, 0.0f};
  if (hitObject == nullptr) return;
  EToolType tool = tools->SelectedType();
  EditablePuzzleBlock* cell = hitObject->GetComponent<EditablePuzzleBlock>();
  // A click may also land on the edit panel, which shows the layers of the last selected cell.
  // Clicking a layer there clears that layer in the selected cell itself.
  if (EditablePuzzleBlock* cursor = CursorBlock(); cursor != nullptr && EditCursorObject) {
    const EditablePuzzleBlock& edit = *EditCursorObject;
    const auto is = [hitObject](const Engine::Ref<Engine::SpriteRenderer>& display) {
      return display && display->gameObject() == hitObject;
    };
    bool matched = true;
    if (is(edit.backLayer)) {
      cursor->SetBackPiece(EmptyPiece);
    } else if (is(edit.midLayer)) {
      // The middle layer is not emptied like the others: it goes back to a colourless regular
      // tile.
      PuzzlePiece middle = EmptyPiece;
      middle.blockType = EBlockType::RegularTile;
      middle.colorType = EColorType::None;
      cursor->SetMiddlePiece(middle);
    } else if (is(edit.foreLayer)) {
      cursor->SetForePiece(EmptyPiece);
    } else if (is(edit.childLayer)) {
      cursor->SetChildPiece(EmptyPiece);
    } else if (is(edit.coverLayer)) {
      cursor->SetCoverPiece(EmptyPiece);
    } else {
      matched = false;
    }
    if (matched) {
      // The click is passed on as if it hit the selected cell, with tool None, so the panel and
      // number field refresh without the chosen tool running on it.
      cell = cursor;
      tool = EToolType::None;
    }
  }
  if (cell != nullptr) OnClickOnBlocks(cell, tool);
}

void LevelDesigner::OnDragStart(EditablePuzzleBlock* hit) {
  LastPutBlock = nullptr;
  // Dragging starts on a cell, but UpdateInputs below runs either way, so that presses on the edit
  // panel still get through.
  if (hit != nullptr) IsDragging = true;
  if (LevelEditor::BlockSlot* slot = SelectedSlot()) slot->OnDragStart(hit);
  UpdateInputs();
}

void LevelDesigner::OnDragChanged() {
  if (!IsDragging) return;
  if (LevelEditor::BlockSlot* slot = SelectedSlot()) slot->OnDragChanged(nullptr);
  UpdateInputs();
}

void LevelDesigner::OnDragEnd() {
  // The slot hears of the end of a drag just when one had begun on a cell.
  if (IsDragging)
    if (LevelEditor::BlockSlot* slot = SelectedSlot()) slot->OnDragEnd();
  IsDragging = false;
  LastPutBlock = nullptr;
}

// The most recently selected cell, or null when nothing is selected.
EditablePuzzleBlock* LevelDesigner::CursorBlock() const { return selectedBlocks.empty() ? nullptr : selectedBlocks.back().get(); }

void LevelDesigner::OnClickOnBlocks(EditablePuzzleBlock* cell, EToolType tool) {
  if (cell == nullptr) return;
  // Shift toggles a cell in the selection. Shift-clicking A and then B runs the tool on A, when
  // the selection holds one cell, but not on B. Shift-clicking A again just removes it.
  if (ShiftHeld()) {
    const auto found = std::find_if(selectedBlocks.begin(), selectedBlocks.end(), [cell](const auto& s) { return s.get() == cell; });
    if (found != selectedBlocks.end()) {
      cell->SetSelected(false);
      selectedBlocks.erase(found);
      return;
    }
    cell->SetSelected(true);
    selectedBlocks.emplace_back(cell);
    // Several cells chosen: no tool runs.
    if (selectedBlocks.size() != 1) return;
    OnSelected_EditablePuzzleBlock(cell, tool);
    return;
  }
  ClearSelected(false);
  cell->SetSelected(true);
  selectedBlocks.emplace_back(cell);
  OnSelected_EditablePuzzleBlock(cell, tool);
}

// Runs the tool first and refreshes the panel afterwards, so the grid menu, number and edit copy
// show the cell as the tool left it. Tool None falls to the default case and does the refresh
// alone.
void LevelDesigner::OnSelected_EditablePuzzleBlock(EditablePuzzleBlock* cell, EToolType tool) {
  if (cell == nullptr) return;
  switch (tool) {
    case EToolType::Put: OnUpdateBlockPut(cell); break;
    case EToolType::Hole: OnUpdateBlockHole(cell); break;
    case EToolType::Copy: OnUpdateBlockCopy(cell); break;
    case EToolType::Wall: OnUpdateGrid(EGridType::Wall, cell); break;
    case EToolType::Spawner: OnUpdateGrid(EGridType::Spawner, cell); break;
    case EToolType::Gap: OnUpdateGrid(EGridType::Gap, cell); break;
    case EToolType::Exit: OnUpdateGrid(EGridType::Exit, cell); break;
    case EToolType::Empty: OnUpdateBlockEmpty(cell); break;
    case EToolType::Pattern: OnUpdateBlockPattern(cell); break;
    default: break;
  }
  // Set after the tool has run, so that while it runs this still names the cell handled before, or
  // null at the start of a drag.
  LastPutBlock = cell;
  // Must come before SetText: a change reported by the field then returns at once in
  // OnChangedInputBlockNumber and is not taken for typing.
  IsDirtyFlag = true;
  menuGridTypes.clear();
  for (const auto& [type, marker] : cell->GridTypes()) menuGridTypes.push_back(type);
  if (inpNumber) inpNumber->SetText(std::to_string(cell->MiddlePiece().number));
  if (EditCursorObject) EditCursorObject->Copy(cell);
}

void LevelDesigner::OnUpdateBlockHole(EditablePuzzleBlock* cell) {
  // Groups are removed through their owners before the punch, because PunchHole drops the cell's
  // middle and hidden blocks and the owners could no longer be reached from here.
  if (cell->MiddleBlock()) RemoveGroupObjectOwner(cell->MiddleBlock()->Owner(), EditorBlockLayer::None);
  if (cell->HiddenBlock()) RemoveGroupObjectOwner(cell->HiddenBlock()->Owner(), EditorBlockLayer::None);
  MarkColumnEdited(cell->Position.x);
  cell->PunchHole();
  RedrawhWellGrid();
}

void LevelDesigner::OnUpdateBlockEmpty(EditablePuzzleBlock* cell) {
  MarkColumnEdited(cell->Position.x);
  cell->Reset(EBlockType::None, false, false);
  RedrawhWellGrid();
}

void LevelDesigner::OnUpdateBlockCopy(EditablePuzzleBlock* cell) {
  // With Control held the click picks the cell up into RightCursorObject; without it the click
  // pastes what was picked up.
  if (ControlHeld()) {
    if (RightCursorObject) RightCursorObject->Copy(cell);
    isNewPicked = true;
    UpdateDisplayCursorBlock(cell->MiddlePiece());
  } else if (RightCursorObject) {
    // Paste: the cell keeps its own place.
    const int32_t id = cell->ID;
    const MatchThree::Vector2Int position = cell->Position;
    cell->Copy(RightCursorObject.get());
    // Put back after the copy, so that lookups by Position and the column marked below refer to
    // this cell and not to the one picked up.
    cell->ID = id;
    cell->Position = position;
    MarkColumnEdited(position.x);
  }
  RedrawhWellGrid();
}

void LevelDesigner::OnUpdateGrid(EGridType type, EditablePuzzleBlock* cell) {
  // Wall and Gap leave no tile in the middle layer, while Spawner and Exit keep the one that is
  // there.
  if (type == EGridType::Wall || type == EGridType::Gap) cell->SetMiddlePiece(EmptyPiece);
  cell->ToggleGrid(type);
  MarkColumnEdited(cell->Position.x);
  RedrawhWellGrid();
}

bool LevelDesigner::IsMinNumberOneType(EBlockType type) { return MatchThree::MatchBlockHelper::IsMinNumberOneType(type); }

// Applies a typed number to the cell whose position the edit copy holds. A grouped cell has its
// whole group rebuilt; another cell just gets a new number in its middle piece.
void LevelDesigner::OnChangedInputBlockNumber(const std::string& text) {
  if (IsDirtyFlag || !EditCursorObject || !IsRangeBoard(EditCursorObject->Position)) return;
  EditablePuzzleBlock* target = GetEditableBlock(EditCursorObject->Position);
  if (target == nullptr) return;
  Engine::Debug::Log("change : " + text);
  int32_t n = ConvertHelper::ToInt32(text, 0);
  // For these types 0 and negative numbers become 1, while other types keep the number as typed.
  if (IsMinNumberOneType(target->MiddlePiece().blockType) && n < 2) n = 1;
  const auto& group = target->MiddleBlock();
  // Held by value, so the old owner, and with it the raw head pointer, outlives its removal from
  // the cells.
  const std::shared_ptr<MatchThree::BlockObject> owner = group ? group->Owner() : nullptr;
  const GroupBlockObject* head = owner ? MatchThree::BlockObject::Cast<GroupBlockObject>(owner.get()) : nullptr;
  if (head != nullptr && head->ReferCount() > 0) {
    // The piece comes from the head because member cells show a plain tile in the middle layer.
    PuzzlePiece piece = head->blockData;
    piece.number = n;
    const ETagType tag = piece.tagType;
    const bool directed = tag == ETagType::Leftward || tag == ETagType::Upward || tag == ETagType::Rightward || tag == ETagType::Downward;
    // A bar's length follows its number, plus one cell for the head: 3 with Leftward gives a width
    // of 4, and 3 with Upward a height of 4. The other dimension stays as it was.
    if (LevelEditor::EditorTiles::IsBarType(piece.blockType) && directed) {
      if (tag == ETagType::Upward || tag == ETagType::Downward) piece.size.y = n + 1;
      else piece.size.x = n + 1;
    }
    auto grown = std::make_shared<GroupBlockObject>(head->x(), head->y(), piece);
    // Leftward gives steps -1 and 1, Upward gives 1 and -1, and the remaining tags give 1 and 1.
    const int32_t xstep = tag == ETagType::Leftward ? -1 : 1;
    const int32_t ystep = tag == ETagType::Upward ? -1 : 1;
    // The order matters: the old group goes first, then the grown shape's cells are dealt with,
    // and the new group is put last. A bar going from 2 to 4 reaches two cells that the old one
    // did not cover.
    RemoveGroupObjectOwner(owner, EditorBlockLayer::None);
    RemoveGroupObject(grown, xstep, ystep, EditorBlockLayer::Mid);
    _PutGroupObject(grown, xstep, ystep, EditorBlockLayer::Mid);
  } else {
    PuzzlePiece middle = target->MiddlePiece();
    middle.number = n;
    target->SetMiddlePiece(middle);
  }
  RedrawhWellGrid();
}

void LevelDesigner::UpdateDisplayCursorBlock(const PuzzlePiece& piece) {
  if (!DisplayCursorObject) return;
  DisplayCursorObject->SetMiddlePiece(piece);
  if (DisplayCursorObject->midLayer) {
    // Read back after the piece is set, so the tint stays and just the alpha changes.
    Engine::Color colour = DisplayCursorObject->midLayer->color;
    colour.a = 0.8f;
    DisplayCursorObject->midLayer->color = colour;
  }
}

void LevelDesigner::OnChangedCursorBlock() {
  // Without a selected slot the preview keeps its last piece.
  if (LevelEditor::BlockSlot* slot = SelectedSlot()) UpdateDisplayCursorBlock(slot->piece);
}

bool LevelDesigner::IsEqual(EditorBlockLayer /*layer*/, const EditablePuzzleBlock* last, const EditablePuzzleBlock* next) {
  // Compares identity, not content: two cells with equal pieces differ, and two null pointers do
  // not count as equal. The layer plays no part.
  return last != nullptr && next != nullptr && last == next;
}

}  // namespace Harrowind::TQV
