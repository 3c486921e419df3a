#pragma once
// What the editor scene "MatchEditor" holds: the cell, slot and bar templates, the editor's object
// tree (the designer, its cells and cursor cells, the block library, the tool window, the layer
// switches, buttons and fields on a canvas, the host panel) and the camera over the board.
#include <memory>

#include "matchthree/board/board/BoardPieceSetting.h"
#include "matchthree/board/catalogue/PuzzleBlockSettings.h"

namespace Engine {
class Camera;
}

namespace Harrowind::TQV {

class LevelDesigner;

namespace LevelEditor {

inline constexpr const char* CellTemplate = "LevelEditor/Cell";
inline constexpr const char* BarTemplate = "LevelEditor/Bar";

void RegisterEditorTemplates(const std::shared_ptr<const Levels::PuzzleBlockSettings>& catalogue);
// The editor's whole tree, kept across scenes; a second one destroys itself as it wakes.
LevelDesigner* BuildLevelEditor(const std::shared_ptr<const BoardPieceSetting>& well,
                                const std::shared_ptr<const Levels::PuzzleBlockSettings>& catalogue);
// The main camera over the board, beside the cursor cells, above the canvas's controls.
Engine::Camera* BuildEditorCamera();

}  // namespace LevelEditor
}  // namespace Harrowind::TQV
