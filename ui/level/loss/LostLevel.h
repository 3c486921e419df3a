#pragma once
// The level the loss screens speak of: the selected one, with its difficulty from the level list.
#include <cstdint>

#include "matchthree/board/cells/LevelEnums.h"

namespace Harrowind::TQV::LostLevel {

// The selected level's index; 0 before the session has its level record.
int32_t SelectedIndex();
// The selected level's difficulty; Medium for a level the list lacks.
::ELevelDifficulty Difficulty();

}  // namespace Harrowind::TQV::LostLevel
