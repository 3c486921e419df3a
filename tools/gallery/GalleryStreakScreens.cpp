// The win streak in the level screens: its bar moving on in the level complete and the lost streak
// draining in the try-again popup.
#include <memory>

#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVStreakEvent.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "session/hub/GameData.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Harrowind::TQV::EventSystem::EventList;
using Harrowind::TQV::EventSystem::TQVEventManager;
using Harrowind::TQV::EventSystem::TQVStreakEvent;

// May be null, so both functions that change the streak check the result before using it.
TQVStreakEvent* Streak() { return TQVEventManager::Get<TQVStreakEvent>(); }

// The gallery's player is new: the streak's row opens from the first level for these states.
EventList::Row savedRow;

// Adds `count` wins to the streak as it stands; it does not set a total, so the result equals
// `count` only when starting from an empty streak, which NoStreak() leaves behind.
void StreakOf(int32_t count) {
  TQVStreakEvent* streak = Streak();
  if (streak == nullptr) return;
  // Saved the first time only. A later call would otherwise take the altered row set below for the
  // original.
  if (!savedRow) savedRow = streak->InfoRow();
  if (savedRow) {
    // A copy is changed because the row is shared through a pointer: writing startLevel into it
    // directly would also alter what NoStreak() puts back.
    auto open = std::make_shared<EventList::Data>(*savedRow);
    open->startLevel = 0;
    streak->SetEventInfo(open);
  }
  for (int32_t i = 0; i < count; ++i) streak->AddStreak(true);
}

// Undoes StreakOf() and the flags a lost level can leave, then gives the event its own row again.
void NoStreak() {
  TQVStreakEvent* streak = Streak();
  if (streak == nullptr) return;
  streak->ResetEvent(false);
  streak->showloseAnimation = false;
  streak->hasDebt = false;
  if (savedRow) streak->SetEventInfo(savedRow);
}

// Dereferences without a check, so it may be called only while a level is in play; its one user is
// registered for GalleryPlace::Level.
M3::MatchThreeGame& Game() { return *M3::MatchThreeGame::Instance(); }

}  // namespace

void AddStreakScreens(GalleryScreens& screens) {
  screens.Add({"streak_level_complete", "The level complete, its streak bar moved on to four", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // Three wins beforehand, and completing the level adds the next: 3 + 1 gives the
                 // four in the caption.
                 StreakOf(3);
                 // The level is marked as skipped before the round is checked, so that the check
                 // can end it as completed without the board being played.
                 if (GameData* hub = GameData::Instance()) hub->SetLevelSkipped(true);
                 Game().CheckEndRound();
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("LevelCompletePopup"); }, "the level-complete popup");
                 co_await stage.Seconds(3.0f);
               },
               NoStreak});
  screens.Add({"streak_try_again", "The try-again popup draining a lost streak of four", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The streak must exist before the level is lost, otherwise the popup would have
                 // nothing to drain.
                 StreakOf(4);
                 co_await stage.LoseLevel();
                 co_await stage.Seconds(0.9f);
               },
               NoStreak});
}

}  // namespace Dwimbles::Gallery
