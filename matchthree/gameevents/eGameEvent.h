#pragma once
// The events announced around a level (shown, loaded, started, played, failed, won, next level;
// boosters, streaks, extra moves, advert rewards, purchases, the board settling) to the parts
// that keep statistics about the player.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV {

DW_ENUM(eGameEvent, int32_t,
    None, levelCheck, levelLoaded, levelStart, levelRetry, levelPlay, levelProgress, levelFailed,
    levelCompleteAhead, levelMoveNext, usedPrelevelBooster, usedInlevelBooster, streak1, streak2, streak3,
    colorbomb, rockets, bombs, hammer, swap, rowblast, colblast, extraMoves1, extraMoves2, extraMoves3,
    adPreBooster, adIngameBooster, adMoves, boardSettle, purchase, levelCompletePost, streak4, streak5)

}  // namespace Harrowind::TQV
