// The win streak in the level screens: its bar in the level-start popup and the popup the bar
// opens, the bar moving on in the level complete, the give-up warning with the bar, and the lost
// streak draining in the try-again popup.
#include <memory>

#include "events/engine/TQVEventManager.h"
#include "events/engine/TQVStreakEvent.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "session/hub/GameData.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles::Gallery {

namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Harrowind::TQV::EventSystem::EventList;
using Harrowind::TQV::EventSystem::TQVEventManager;
using Harrowind::TQV::EventSystem::TQVStreakEvent;

TQVStreakEvent* Streak() { return TQVEventManager::Get<TQVStreakEvent>(); }

// The gallery's player is new: the streak's row opens from the first level for these states.
EventList::Row savedRow;

void StreakOf(int32_t count) {
  TQVStreakEvent* streak = Streak();
  if (streak == nullptr) return;
  if (!savedRow) savedRow = streak->InfoRow();
  if (savedRow) {
    auto open = std::make_shared<EventList::Data>(*savedRow);
    open->startLevel = 0;
    streak->SetEventInfo(open);
  }
  for (int32_t i = 0; i < count; ++i) streak->AddStreak(true);
}

void NoStreak() {
  TQVStreakEvent* streak = Streak();
  if (streak == nullptr) return;
  streak->ResetEvent(false);
  streak->showloseAnimation = false;
  streak->hasDebt = false;
  if (savedRow) streak->SetEventInfo(savedRow);
}

M3::MatchThreeGame& Game() { return *M3::MatchThreeGame::Instance(); }

// The menu takes the first press after the streak opened under its feet for its own widget; the
// level start comes with a later one.
Engine::Routine OpenLevelStart(GalleryStage& stage) {
  co_await stage.Until(&GalleryStage::MenuReady, "the main menu");
  for (int32_t press = 0; press < 4 && GalleryStage::Showing<Harrowind::TQV::LevelStartPopup>() == nullptr; ++press) {
    Harrowind::TQV::MainMenuPopup::Instance()->OnClickedPlay();
    co_await stage.Seconds(0.5f);
  }
  co_await stage.Until([] { return GalleryStage::Showing<Harrowind::TQV::LevelStartPopup>() != nullptr; },
                       "the level-start popup");
  co_await stage.Seconds(1.0f);
}

}  // namespace

void AddStreakScreens(GalleryScreens& screens) {
  screens.Add({"streak_levelstart", "Level start with a streak of three in place of the goals", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 StreakOf(3);
                 co_await OpenLevelStart(stage);
               },
               NoStreak});
  screens.Add({"streak_event_popup", "The streak's popup, opened from the level start's streak bar", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 StreakOf(2);
                 co_await OpenLevelStart(stage);
                 GalleryStage::Showing<Harrowind::TQV::LevelStartPopup>()->OnStreakBarClick();
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("StreakEventPopup"); }, "the streak's popup");
                 co_await stage.Seconds(1.0f);
               },
               NoStreak});
  screens.Add({"streak_level_complete", "The level complete, its streak bar moved on to four", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 StreakOf(3);
                 if (GameData* hub = GameData::Instance()) hub->SetLevelSkipped(true);
                 Game().CheckEndRound();
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("LevelCompletePopup"); }, "the level-complete popup");
                 co_await stage.Seconds(3.0f);
               },
               NoStreak});
  screens.Add({"streak_try_again", "The try-again popup draining a lost streak of four", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 StreakOf(4);
                 M3::MatchThreeGame& game = Game();
                 game.SetremainingLimit(0);
                 game.SetShouldQuit(true);
                 game.IsEndRound = true;
                 game.board->ChangeState(MatchThreeState::Fail, false);
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("LevelTryagainPopup"); }, "the try-again popup");
                 co_await stage.Seconds(0.9f);
               },
               NoStreak});
}

}  // namespace Dwimbles::Gallery
