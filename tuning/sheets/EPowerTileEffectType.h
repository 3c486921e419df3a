#pragma once
// The kinds of power-tile firing: single power tiles, every pair of them combined, and the
// boosters that fire like one. The explosion-effect and combo sheets name them.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

DW_ENUM(EPowerTileEffectType, int32_t,
    Normal, RocketRocketCombo, RocketBoxCombo, RocketBookCombo, RocketTNTCombo, RocketSBombCombo,
    RocketBBombCombo, BoxBoxCombo, BoxBookCombo, BoxTNTCombo, BookBookCombo, BookTNTCombo,
    TNTTNTCombo, HomingBomb, BigHomingBomb, SBombSolo, SBombSBomCombo, BoxSolo, BBombSolo,
    BBombBBombCombo, FullBlastBoard, RainbowPowersCombo, RowBooster, ColumnBooster,
    SBombBBombCombo, None, Count)

}  // namespace Harrowind::TQV::MatchThree
