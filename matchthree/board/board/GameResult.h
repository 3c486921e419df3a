#pragma once
// The result of a level as the board keeps it.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

DW_ENUM(GameResult, int32_t, None, Win, Lose)

}  // namespace Harrowind::TQV::MatchThree
