#pragma once
// What the start-up steps and the session read of the live events: the events' start-up entries
// (create, the save keys, load the records, apply the schedule, switch kinds, mark loaded), the
// current level's event for analytics, and an event as the level history reads it.
#include <optional>

#include "backend/loader/StartupServices.h"
#include "matchthree/mechanics/history/PlayerHistoryHooks.h"
#include "session/hub/BoosterAndEventSeams.h"

namespace Harrowind::TQV::EventSystem {

struct TQVEventServices {
  // Fills the events' entries; the leaderboard entries are the leaderboards'.
  static void Install(StartupServices& services);
  // The registered event of the type; nothing without one.
  static std::optional<PlayerHistoryHooks::LiveEvent> LiveEvent(TQVEventType type);
  // The event of the level being played, as analytics names it; nothing outside event levels.
  static std::optional<BoosterAndEventSeams::CurrentEvent> CurrentEvent();
};

}  // namespace Harrowind::TQV::EventSystem
