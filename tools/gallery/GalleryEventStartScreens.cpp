// The event level-start popups (the villain tower with its drawing, the travel climb with its
// step banner, a seasonal habitat's form) and the climb's level-win popup, each over the event the
// game runs, set to a step part way up.
#include <memory>

#include "events/engine/TQVEventManager.h"
#include "events/popups/EventLevelStartPopups.h"
#include "events/popups/EventLevelWinPopups.h"
#include "events/popups/MordquillTowerLevelStartPopup.h"
#include "events/kinds/TQVMordquillTowerEvent.h"
#include "events/kinds/TQVSeasonalEvent.h"
#include "events/kinds/TQVTravelEvent.h"
#include "matchthree/play/MatchThreeGame.h"
#include "tools/gallery/GalleryScreens.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/LevelList.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::EventSystem::TQVBaseEvent;
using Harrowind::TQV::EventSystem::TQVEventManager;
using Harrowind::TQV::EventSystem::TQVEventType;
using Harrowind::TQV::EventSystem::TQVTimeBaseRandomLevelEvent;

// Holds the event fields that Stage overwrites, so that Restore can write them back once the
// screen has been shown.
struct Kept {
  int32_t maxStep = 0;
  int32_t currStep = 0;
  Harrowind::TQV::EventSystem::RamdomLevelList::Entry level;
  Harrowind::TQV::EventSystem::EventList::Row row;
};
// There is one slot for all the event screens, so a Stage has to be followed by its Restore before
// the next Stage. Two in a row would save the staged values over the real ones.
Kept kept;

// The event at that step of that many, with its level; undone by Restore.
TQVTimeBaseRandomLevelEvent* Stage(TQVEventType type, int32_t maxStep, int32_t step) {
  // With no such event the function returns before it touches the saved slot or anything else, and
  // its callers have to cope with null.
  auto* event = TQVEventManager::Get<TQVTimeBaseRandomLevelEvent>(type);
  if (event == nullptr) return nullptr;
  // The four values are read before the first setter runs; any later and the slot would hold
  // staged values.
  kept = {event->maxStep(), event->currStep(), event->CurrLevelData, event->InfoRow()};
  event->SetmaxStep(maxStep);
  // The step counts from zero: 6 stands for the seventh level, and 0 for the first.
  event->SetcurrStep(step);
  // Outside its period the event has no row bound and no list drawn: the schedule's row and a
  // main level of the same number stand in.
  if (!event->InfoRow())
    if (const auto schedule = TQVBaseEvent::Schedule()) {
      // The first row of this type is taken, whatever its period. If the schedule has none, the
      // event stays without a row and the popup opens on it as it is.
      const auto rows = schedule->FetchEventList(type);
      if (!rows.empty()) event->SetEventInfo(rows.front());
    }
  // The event's own drawn list comes first. It may still give no level for this step, which is why
  // the next test looks at the level itself and not at the list.
  if (event->levelList) event->CurrLevelData = event->levelList->GetLevel(step);
  // The cast to an unsigned type makes the one bound check cover both ends: a negative step turns
  // into a huge number and fails it. A null entry in the table is skipped as well, and the event
  // then keeps no level.
  if (!event->CurrLevelData)
    if (const auto levels = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>();
        levels && static_cast<size_t>(step) < levels->episodes.size() && levels->episodes[static_cast<size_t>(step)]) {
      // The event wants its own level type, so a fresh object is made and just the part it shares
      // with a main level is copied in; the rest keeps its starting values. Copying also means the
      // event doesn't hold the tuning table's own entry.
      auto level = std::make_shared<Harrowind::TQV::EventSystem::RamdomLevelList::Data>();
      static_cast<Harrowind::TQV::LevelList::Data&>(*level) = *levels->episodes[static_cast<size_t>(step)];
      event->CurrLevelData = level;
    }
  return event;
}

// Undoes Stage for the same event type. It looks the event up again instead of keeping a pointer
// across the screen, and it relies on Stage having filled the slot: without that it would write
// zeros and an empty level and row.
void Restore(TQVEventType type) {
  if (auto* event = TQVEventManager::Get<TQVTimeBaseRandomLevelEvent>(type)) {
    event->SetmaxStep(kept.maxStep);
    event->SetcurrStep(kept.currStep);
    event->CurrLevelData = kept.level;
    event->SetEventInfo(kept.row);
  }
}

// Restarts the countdown of the popup now on show. It finds the popup by its class, so it has to
// run after the popup has opened; with no such popup, or one without a timer panel, it does
// nothing.
template <typename Popup>
void StartTimer(int32_t seconds) {
  if (auto* popup = GalleryStage::Showing<Popup>(); popup && popup->timerPanel) popup->timerPanel->StartTimer(seconds, true);
}

// Opens a level-start popup on an event and holds it for a second and a half. The event should be
// at its step already, because nothing here changes it.
Engine::Routine Open(GalleryStage& stage, const char* popupClass, TQVBaseEvent* event) {
  ArgBundle args;
  // A missing event leaves the argument out altogether, so the popup is never handed a null
  // reference under that name.
  if (event != nullptr) args.PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(event));
  co_await stage.OpenPopup(popupClass, args);
  co_await stage.Seconds(1.5f);
}

// The event's level-start popup at that step of that many, its timer counting from `timeLeft`.
template <typename Popup>
Engine::Routine OpenTimed(GalleryStage& stage, const char* popupClass, TQVEventType type, int32_t maxStep, int32_t step,
                          int32_t timeLeft) {
  // Stage is an argument here, so it has finished its work on the event before Open starts and the
  // popup is asked for.
  co_await Open(stage, popupClass, Stage(type, maxStep, step));
  // The timer is set after Open has returned, when the popup can be found. This replaces whatever
  // time the popup began with, so the picture doesn't depend on the day it is taken.
  StartTimer<Popup>(timeLeft);
  co_await stage.Seconds(0.5f);
}

// A bonus record for the fifth main level, as the menu makes one.
ArgBundle BonusLevelArgs() {
  // The record gets its identity by hand and the rest from the main level found by name. If the
  // level list isn't loaded, it goes to the popup with these three fields and the defaults.
  Harrowind::TQV::CustomLevel::Info info;
  info.Id = 1;
  info.levelId = 1;
  info.levelName = "Level0005";
  if (const auto levels = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>())
    info.Import<Harrowind::TQV::BonusLevels::Data>(levels->GetLevelDataByName(info.levelName));
  ArgBundle args;
  args.PutObject("LevelInfo", info, true);
  return args;
}

}  // namespace

// Registers the screens in this order. An entry has an id, a description, the place it needs, the
// routine that brings it up and, where shared state was changed, a closing function that puts it
// back.
void AddEventStartScreens(GalleryScreens& screens) {
  screens.Add({"event_tower_level_start",
               "The villain tower's level-start popup: its title, time left, the tower drawn floor by floor and the climber on level 7",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Step index 6 of 15 puts the climber on level 7. The time is 172800 + 10800 =
                 // 183600 seconds, so the timer starts at 2 days and 3 hours.
                 co_await OpenTimed<Harrowind::TQV::MordquillTowerLevelStartPopup>(
                     stage, "MordquillTowerLevelStartPopup", TQVEventType::MordquillTower, 15, 6, 2 * 86400 + 3 * 3600);
               },
               [] { Restore(TQVEventType::MordquillTower); }});
  screens.Add({"event_travel_level_start",
               "The travel climb's level-start popup at its fourth of ten levels: three steps ticked, the fourth next",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Index 3 of 10 is the fourth level, with three done before it. The timer starts
                 // at 32400 + 2460 = 34860 seconds, or 9 hours and 41 minutes.
                 co_await OpenTimed<Harrowind::TQV::TravelEventLevelStartPopup>(
                     stage, "TravelEventLevelStartPopup", TQVEventType::TravelEvent, 10, 3, 9 * 3600 + 41 * 60);
               },
               [] { Restore(TQVEventType::TravelEvent); }});
  screens.Add({"event_travel_try_again", "The travel climb's level-start popup after a lost level: back to step 1 of 12, Try Again",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The bundle is put together by hand here because OpenTimed has no way to pass
                 // the extra flag. Index 0 of 12 is the first step, where a lost level sends the
                 // player.
                 TQVBaseEvent* travel = Stage(TQVEventType::TravelEvent, 12, 0);
                 ArgBundle args;
                 if (travel != nullptr) args.PutObject("TQVEventObject", Engine::Ref<TQVBaseEvent>(travel));
                 // This flag is what sets the screen apart from the plain travel start; the event
                 // alone says no more than that the climb is at its first step.
                 args.PutBool("TryAgain", true);
                 co_await stage.OpenPopup("TravelEventLevelStartPopup", args);
                 // As in OpenTimed, the timer can be set once the popup is open, and the wait
                 // comes after it so that the new time is on show.
                 StartTimer<Harrowind::TQV::TravelEventLevelStartPopup>(9 * 3600 + 41 * 60);
                 co_await stage.Seconds(1.5f);
               },
               [] { Restore(TQVEventType::TravelEvent); }});
  screens.Add({"event_seasonal_level_start", "The Dudav Orur habitat's level-start popup: its splash, step and level goals",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Index 4 of 20 is the fifth step. This popup goes through Open directly, so its
                 // timer, if it has one, is left as the popup set it.
                 TQVBaseEvent* seasonal = Stage(TQVEventType::DudavOrur, 20, 4);
                 co_await Open(stage, "ZelvadorDudavOrurLevelStartPopup", seasonal);
               },
               [] { Restore(TQVEventType::DudavOrur); }});
  screens.Add({"bonus_level_start", "The bonus level's start popup: its star, the bonus title, the level's goals and an info button",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The bonus popups work from a record made on the spot and touch no event, so
                 // these two entries need no closing function.
                 const ArgBundle args = BonusLevelArgs();
                 co_await stage.OpenPopup("BonusLevelStartPopup", args);
                 co_await stage.Seconds(1.5f);
               }});
  screens.Add({"bonus_level_info", "The bonus level's info popup: what a bonus level is, and play", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 const ArgBundle args = BonusLevelArgs();
                 co_await stage.OpenPopup("BonusLevelInfoPopup", args);
                 co_await stage.Seconds(1.0f);
               }});
  screens.Add({"event_trophy_level_fail", "The trophy dash after a lost level: the step counts down from 7 to 5 of 10",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ArgBundle args;
                 // The three numbers travel as arguments and no event is changed, so there is
                 // nothing to put back afterwards.
                 args.PutInt("maxStep", 10);
                 args.PutInt("currStep", 7);
                 args.PutInt("nextStep", 5);
                 co_await stage.OpenPopup("TrophyRoomLevelFailPopup", args);
                 // The longer wait leaves time for the step to count down from 7 to 5 before the
                 // routine ends.
                 co_await stage.Seconds(2.5f);
               }});
  screens.Add({"event_climb_level_win", "A climb's level-win popup after its last level: the moons and spell books it brought",
               GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The popup is opened without arguments, so the counts are put on the running
                 // game first. With no game running they are skipped and the popup still opens.
                 if (auto* game = Harrowind::TQV::MatchThree::MatchThreeGame::Instance()) {
                   game->collectedMoons = 12;
                   game->spellBookCollected = 3;
                 }
                 co_await stage.OpenPopup("TrophyRoomLevelWinPopup");
                 co_await stage.Seconds(1.0f);
               },
               [] {
                 // The counts go back to zero, not to earlier values, which the routine doesn't
                 // keep.
                 if (auto* game = Harrowind::TQV::MatchThree::MatchThreeGame::Instance()) {
                   game->collectedMoons = 0;
                   game->spellBookCollected = 0;
                 }
               }});
}

}  // namespace Dwimbles::Gallery
