#pragma once
// The numbered kinds of booster: before a level 0 to 3, in a level 4 to 7, then the extras. Their
// names key the booster sheet. The session's booster record names this type as its BoosterType.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV {

DW_ENUM(BoosterType, int32_t,
    Eldermoss, Delvick, Fizzlit, Tillrow, Tinkerby, Brawnick, Loggart, NibblordCake, NibblordPie,
    ExtraLivesBooster, Random3Booster, ShuffleBooster, _Count)

}  // namespace Harrowind::TQV
