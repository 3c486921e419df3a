#pragma once
// What the store manager reads of the session around it: the player data, the highest completed
// level and the two tuning tables it works from. Each answers none or -1 before a login.
#include <cstdint>
#include <memory>

#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/SalesCalendar.h"
#include "tuning/tables/SegmentShopDetails.h"

namespace StoreSession {

inline PlayerData* Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

// The highest completed level's index, -1 when none is.
inline int32_t HighestLevelComplete() {
  GameData* hub = GameData::Instance();
  return hub != nullptr && hub->levelInfo ? hub->levelInfo->GetHighestLevelComplete() : -1;
}

inline std::shared_ptr<const Harrowind::TQV::SegmentShopDetails> Shop() {
  return Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::SegmentShopDetails>();
}

inline std::shared_ptr<const Harrowind::TQV::SalesCalendar> Calendar() {
  return Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::SalesCalendar>();
}

}  // namespace StoreSession
