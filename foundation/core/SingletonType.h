#pragma once
// Whether a scene-component singleton is destroyed with its scene or kept across scene loads.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::Utilities {

DW_ENUM(SingletonType, int32_t, DestroyOnLoad = 0, DontDestroyOnLoad = 1)

}  // namespace Harrowind::Utilities
