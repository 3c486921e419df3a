#pragma once
// The auto-player's states and the options a debug screen hands it.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV {

DW_ENUM(AutoPlayState, int32_t, None = 0, Start = 1, WorldMap = 2, Stop = 3, LoadScene = 4, AIPlay = 5,
        MoveNextLevel = 6, ForceCompleteHabitat = 7, EpisodeComplete = 8, CloseUIBasePopup = 9,
        CloseUIRewardPanel = 10, Finish = 11, End = 12)

DW_ENUM(AutoPlayOption, int32_t, None = 0, Win = 2, Lose = 4, Prebooster = 8, levelbooster = 16)

}  // namespace Harrowind::TQV
