#pragma once
// The level editor's own numbered kinds: the cell's layers, the display layers the designer
// switches, the tools and a slot's answer to a put.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV {

DW_ENUM(EBoardLayer, int32_t, Grid, BlockHidden, BlockBack, BlockMiddle, BlockFront, BlockCover)

}  // namespace Harrowind::TQV

namespace Harrowind::TQV::LevelEditor {

enum class EditorBlockLayer : int32_t { None = -1, Hidden = 0, Back = 1, Mid = 2, Top = 3, Child = 4, Cover = 5, Count = 6 };

enum class EToolType : int32_t {
  None = -1,
  Select = 0,
  Put = 1,
  Hole = 2,
  Copy = 3,
  Wall = 4,
  Spawner = 5,
  Gap = 6,
  Exit = 7,
  Empty = 8,
  Pattern = 9,
};

enum class TryPutType : int32_t { None = 0, First = 1, Second = 2, Overwrite = 3 };

}  // namespace Harrowind::TQV::LevelEditor
