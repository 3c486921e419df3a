#pragma once
// The live events' steps of the menu's start-up schedule: the end-game loop's leaderboard wins,
// the events' reward animations, the info popups of the running events on the first arrival and
// the weekly spell-book leaderboard popup; with them the event links ("rails", "spellbook" and the
// trophy rooms) and the spell-book check of a newly unlocked level. Install sets the schedule's
// step hooks; every entry takes its priority from the schedule's counter.
//
//   StartupEventChecks::Install();   // once, when the event system is built
#include <functional>
#include <memory>
#include <string>

#include "session/hub/ArgBundle.h"
#include "tuning/sheets/TQVEventType.h"

namespace Harrowind::TQV::EventSystem {

class StartupEventChecks {
 public:
  static constexpr const char* SerumGroup = "Serum";
  static constexpr const char* EGLWinTaskId = "EGL Win {0}";
  static constexpr const char* ContentViewed_SpellbookIntro = "SpellbookIntro";
  static constexpr const char* SpellBookPopup = "Harrowind.TQV.SpellBookEventPopup";

  static void Install();

  // One invisible task per queued "Serum" reward request, the others left queued in their order.
  static void CheckEndGameLoopWins();
  static void CheckTQVEventRewardAnimation();
  // The first arrival's info popups, in the schedule's order.
  static void CheckFirstArrivalEventInfo();
  static void CheckTreasueHuntEvent();
  static void CheckWobbertFortuneSpringEvent();
  static void CheckTrophyRoomEvent();
  static void CheckTrophyRoomEvent(TQVEventType id);
  static void CheckSeasonalEvents();
  static void CheckMordquinTowerEvent();
  // Not while the rail's popup waits already.
  static void CheckRailToTheMoonsEvent(bool forceShowIfActive);
  static bool IsTrophyRoomEventLive();
  static bool IsTrophyRoomEventLive(TQVEventType id);
  static bool QuickStartTrophyRoomEvent(TQVEventType id);
  // The weekly spell-book leaderboard popup: queued when due, or (for "NewLevelUnlocked") shown
  // once the leaderboard's reply says so.
  static void CheckSpellBookEvent(std::shared_ptr<ArgBundle> argBundle);
  static void NewLevelUnlocked();
  // Acts on a link's event name; true when it started a level.
  static bool OpenLinkedEvent(const std::string& eventName);
};

}  // namespace Harrowind::TQV::EventSystem
