#pragma once
// Why the number of moves left changed: a spent move, moves added at the end of a match, for a
// watched video, a wheel spin, a purchase, the extra-moves offer, a booster or a cheat.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::MatchThree {

DW_ENUM(ADD_MOVES, int32_t, Spend, EndMatch, WatchedVideo, Spin, Purchased, Extra, Booster, Cheat)

}  // namespace Harrowind::TQV::MatchThree
