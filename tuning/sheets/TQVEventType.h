#pragma once
// The kinds of live event; their names key the event sheet.
#include <cstdint>

#include "platform/system/EnumNames.h"

namespace Harrowind::TQV::EventSystem {

DW_ENUM(TQVEventType, int32_t,
    None, Streak, CollectObjective, TrophyRoomClimb, TrophyRoomClimb2nd, TrophyRoomReset,
    TrophyRoomReset2nd, DailyQuest, EndGameLoop, WeekendSale, TreasureHunt, Halloween, Christmas,
    SeasonalEvent, TrophyRoomEvent, NewYear, EasterEgg, TravelEvent, DudavOrur, DecorationEvent,
    MordquillTower, DwimbleLagoon)

}  // namespace Harrowind::TQV::EventSystem
