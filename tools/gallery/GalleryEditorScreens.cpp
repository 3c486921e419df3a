// The level editor: a fresh level, two shipped levels with fences, covers and groups, and the
// editing tools at work: blocks put, a hydrant's pipes drawn round a corner, drop-pattern bars.
#include <vector>

#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "tools/leveleditor/ToolWindow.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::LevelDesigner;

// Relies on the director having reached the editor first, since the instance is used directly. The
// category is set before LoadLevel, which is given the level's name alone.
Engine::Routine ShowLevel(GalleryStage& stage, const char* name) {
  LevelDesigner* editor = LevelDesigner::Instance();
  editor->currentCategory = "Episodes";
  editor->LoadLevel(name, true);
  co_await stage.Seconds(0.2f);
}

using Harrowind::TQV::LevelEditor::BlockLibraryWindow;
using Harrowind::TQV::LevelEditor::BlockSlot;
using Harrowind::TQV::LevelEditor::EToolType;
using Harrowind::TQV::MatchThree::Vector2Int;

// Picks a block as a designer would, by switching on its slot's toggle. Type and colour must both
// match, so a call without a colour finds a slot whose colour is None. Without a library window or
// a matching slot it returns null, and Drag then leaves out the slot's drag start and end.
BlockSlot* Choose(EBlockType type, EColorType colour = EColorType::None) {
  BlockLibraryWindow* library = BlockLibraryWindow::Instance();
  if (library == nullptr) return nullptr;
  for (const auto& slot : library->blockSlots)
    if (slot && slot->eType() == type && slot->eColor() == colour && slot->toggle) {
      slot->toggle->SetIsOn(true);
      return slot.get();
    }
  return nullptr;
}

// The designer's clicks and drags, cell by cell, as the pointer gives them.
void Drag(LevelDesigner& editor, BlockSlot* slot, const std::vector<Vector2Int>& cells, EToolType tool) {
  // The list of cells must not be empty, because the drag starts at the first one. That cell is
  // also clicked in the loop below.
  if (slot != nullptr) slot->OnDragStart(editor.GetEditableBlock(cells.front()));
  // Cleared before and after the stroke, so that no stroke begins with the last block of another
  // one.
  editor.LastPutBlock = nullptr;
  for (const Vector2Int& at : cells) editor.OnClickOnBlocks(editor.GetEditableBlock(at), tool);
  if (slot != nullptr) slot->OnDragEnd();
  editor.LastPutBlock = nullptr;
}

Engine::Routine ShowTools(GalleryStage& stage, bool patterns) {
  LevelDesigner* editor = LevelDesigner::Instance();
  // Starts from a fresh level, so blocks from an earlier editor state do not show.
  editor->ResetLevel();
  if (patterns) {
    if (auto* tools = Harrowind::TQV::LevelEditor::ToolWindow::Instance()) tools->SetMode(EToolType::Pattern);
    // One height for each of the nine columns, marked as a stroke of a single cell: column 0 gets
    // the cell {0, 5} and column 7 the cell {7, 6}.
    const int32_t tops[] = {5, 4, 3, 2, 3, 4, 5, 6, 4};
    for (int32_t x = 0; x < 9; ++x) Drag(*editor, nullptr, {{x, tops[x]}}, EToolType::Pattern);
  } else {
    Drag(*editor, Choose(EBlockType::Beehive), {{1, 8}}, EToolType::Put);
    Drag(*editor, Choose(EBlockType::RegularTile, EColorType::Red), {{5, 8}, {6, 8}, {7, 8}}, EToolType::Put);
    // The cells must follow one another like a pointer's path: along row 4 from x 1 to x 4, then
    // down column 4 to y 2, which puts the corner at {4, 4}.
    Drag(*editor, Choose(EBlockType::FireHydrant), {{1, 4}, {2, 4}, {3, 4}, {4, 4}, {4, 3}, {4, 2}}, EToolType::Put);
    Drag(*editor, Choose(EBlockType::Fence), {{6, 1}}, EToolType::Put);
    // Selects the cell where the pipe ended. This is a plain click, so it goes to the editor
    // without Drag.
    editor->OnClickOnBlocks(editor->GetEditableBlock({4, 2}), EToolType::Select);
  }
  co_await stage.Seconds(0.2f);
}

}  // namespace

// These states have no leave function; each one resets the level or loads its own before its
// picture.
void AddEditorScreens(GalleryScreens& screens) {
  screens.Add({"level_editor", "Level editor with a fresh level", GalleryPlace::Editor,
               [](GalleryStage& stage) -> Engine::Routine {
                 LevelDesigner::Instance()->ResetLevel();
                 co_await stage.Seconds(0.2f);
               }});
  screens.Add({"level_editor_fences", "Level editor showing Level0023: fences, rubble covers and stone backs",
               GalleryPlace::Editor, [](GalleryStage& stage) -> Engine::Routine { co_await ShowLevel(stage, "Level0023"); }});
  screens.Add({"level_editor_groups", "Level editor showing Level0024: a beehive and a bed frame over several cells",
               GalleryPlace::Editor, [](GalleryStage& stage) -> Engine::Routine { co_await ShowLevel(stage, "Level0024"); }});
  screens.Add({"level_editor_tools", "Level editor: a beehive and red tiles put, a hydrant's pipes drawn round a corner, a fence",
               GalleryPlace::Editor, [](GalleryStage& stage) -> Engine::Routine { co_await ShowTools(stage, false); }});
  screens.Add({"level_editor_patterns", "Level editor: a drop-pattern range marked in every column",
               GalleryPlace::Editor, [](GalleryStage& stage) -> Engine::Routine { co_await ShowTools(stage, true); }});
}

}  // namespace Dwimbles::Gallery
