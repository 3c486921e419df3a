#pragma once
// The board's states, from before the level is applied to the end of the level.
#include <cstdint>

#include "platform/system/EnumNames.h"

DW_ENUM(MatchThreeState, int32_t, None, Idle, Dragging, SelectBlock, ResolveMoves, RevertMoves, CheckMatches,
        BoosterAnim, PostMatches, FadeBlocks, Falling, Stalemate, LazySusan, SpawnSpellbook, Victory, Fail,
        PlayingWinAnimation)
