#pragma once
// What the editor asks of the tile table about one block type.
#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::LevelEditor::EditorTiles {

bool IsBarType(EBlockType type);
bool IsDestroyable(EBlockType type);
bool IsNeedExit(EBlockType type);

}  // namespace Harrowind::TQV::LevelEditor::EditorTiles
