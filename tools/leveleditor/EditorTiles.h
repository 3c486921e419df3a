#pragma once
// What the editor asks of the tile table about one block type.
#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::LevelEditor::EditorTiles {

bool IsBarType(EBlockType type);
bool IsDestroyable(EBlockType type);
bool IsNeedExit(EBlockType type);
// A path family's piece: its head and the pipes it carries are drawn by dragging.
bool IsPathType(EBlockType type);
// The row's companion type (a hydrant's pipe), None when it has none.
EBlockType Company(EBlockType type);
// The first type whose companion is this one, None when there is none.
EBlockType CompanionOf(EBlockType type);

}  // namespace Harrowind::TQV::LevelEditor::EditorTiles
