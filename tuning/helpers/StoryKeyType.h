#pragma once
// The moments a story dialogue can belong to.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV {

DW_ENUM(StoryKeyType, int32_t, None, WinLevel, InsideLevel, HabitatUnlocked, HabitatCompleted, Prelevel, Postlevel)

}  // namespace Harrowind::TQV
