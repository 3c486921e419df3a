// The popups a level ends in: the level complete with its stars and coins, the offer of more
// moves when they run out, and the try-again popup of a level lost.
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/play/MatchThreeGame.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "tuning/tables/EventLevels.h"
#include "ui/level/hud/CustomLevelResultPanel.h"
#include "ui/level/hud/GameHUDSF.h"
#include "session/player/LevelInfo.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

namespace {

namespace M3 = Harrowind::TQV::MatchThree;

// The instance is dereferenced with no check, so call this only while a match game exists. The
// screens in this group are therefore registered for GalleryPlace::Level.
M3::MatchThreeGame& Game() { return *M3::MatchThreeGame::Instance(); }

// A rescue level of the built-in table (level 5 frees a character).
constexpr int32_t kRescueLevelIndex = 4;

// The index counts from zero, so 4 selects level 5. With no hub or no level info the call does
// nothing, which lets it serve as a screen's clean-up as well.
void SelectLevel(int32_t index) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->levelInfo) hub->levelInfo->SetSelectedLevelIndex(index);
}

// The level's own skip: the next goal check counts every goal as met.
void WinTheLevel() {
  // The flag has to be set before CheckEndRound runs, because that call makes the goal check which
  // is to find it.
  if (GameData* hub = GameData::Instance()) hub->SetLevelSkipped(true);
  Game().CheckEndRound();
}

}  // namespace

// Holds the level record that ShowEventWin swapped out until HideEventResult puts it back. Null
// means nothing was swapped, so the clean-up then leaves the active level alone.
Harrowind::TQV::LevelList::Record shownLevel;

// The fallback is returned both when there is no GameManager and when the id has no text, so
// callers can join the result to other text without a check.
std::string Localised(const std::string& id, const std::string& fallback) {
  const GameManager* app = GameManager::Instance();
  return app != nullptr ? app->GetlocalizeString(id, fallback).value_or(fallback) : fallback;
}

// A trophy-room level won at its third of ten steps, with moons and spell books collected.
void ShowEventWin() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->CurrentActiveLevel()) {
    // A new record is filled instead of changing the active one, so the real level keeps its own
    // type. The name is copied over so that the event record still names the level in play.
    auto level = std::make_shared<Harrowind::TQV::EventLevels::Data>();
    level->lvName = hub->CurrentActiveLevel()->lvName;
    level->SetEventType(Harrowind::TQV::EventSystem::TQVEventType::TrophyRoomClimb);
    // Saved before the swap on the next line, since afterwards the hub's active level is the event
    // record. For the same reason HideEventResult has to run before this is called again.
    shownLevel = hub->CurrentActiveLevel();
    hub->UpdateActiveLevelData(level);
  }
  Game().collectedMoons = 3;
  Game().spellBookCollected = 2;
  ArgBundle result;
  result.PutString("Title", Localised("id_dodididu_word_1", "Vadoravididive"));
  result.PutString("currStep", Localised("id_ui_105", "Step") + " 3/10");
  result.PutString("nextStep", Localised("id_ui_105", "Step") + " 4/10");
  // The 4 and 10 agree with the "4/10" put in nextStep above, so change them together.
  if (GameHUDSF* hud = GameHUDSF::Instance()) hud->ShowWin(result, false, 4, 10, nullptr);
}

// Undoes ShowEventWin and also closes the panel after ShowFailure. Each part has its own guard, so
// it works for the failure screen, which swaps no level.
void HideEventResult() {
  if (GameData* hub = GameData::Instance(); hub != nullptr && shownLevel) hub->UpdateActiveLevelData(shownLevel);
  shownLevel = nullptr;
  // The counters go back to zero, not to the values they had before the screen.
  Game().collectedMoons = 0;
  Game().spellBookCollected = 0;
  if (GameHUDSF* hud = GameHUDSF::Instance(); hud != nullptr && hud->customLevelResultPanel)
    hud->customLevelResultPanel->gameObject()->SetActive(false);
}

void AddLevelEndScreens(GalleryScreens& screens) {
  screens.Add({"level_out_of_moves", "The offer of more moves when they run out", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The limit is zeroed first, so the offer opens over a level that really has no
                 // moves left.
                 Game().SetremainingLimit(0);
                 Game().ShowOutofMovesPopup();
                 // The fixed wait starts only when the popup is on top, so slow opening does not
                 // eat into it.
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("OutofMovesPopup"); }, "the out-of-moves popup");
                 co_await stage.Seconds(1.5f);
               }});
  screens.Add({"level_try_again", "The try-again popup of a level lost", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.LoseLevel();
                 co_await stage.Seconds(1.5f);
               }});
  screens.Add({"level_end_banner", "The banner over the board as a level is won", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // level_complete starts with this same win. The two screens differ in which popup
                 // of the ending they wait for, and in how long they stay on it.
                 WinTheLevel();
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("DwimbleMatch"); }, "the end-of-round banner");
                 co_await stage.Seconds(0.8f);
               }});
  screens.Add({"level_rescued", "The character a boss level frees", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The popup is given no level in its arguments, so the selection has to be made
                 // before it opens. The last lambda selects index 0 again.
                 SelectLevel(kRescueLevelIndex);
                 ArgBundle args;
                 args.PutListner("OnContinue", [](const ArgBundle&) {});  // the level would go on
                 co_await stage.OpenPopup("DwimbleRescuedPopup", args);
                 co_await stage.Seconds(1.0f);  // it opens after its own delay
               },
               [] { SelectLevel(0); }});
  screens.Add({"level_event_result_win", "A climb level won: the step reached, its moons and spell books, the tap to go on",
               GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 ShowEventWin();
                 co_await stage.Seconds(1.6f);
               },
               HideEventResult});
  screens.Add({"level_event_result_fail", "A climb level given up: the result panel's broken heart", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 // No event record is set here, so in HideEventResult the level swap is skipped
                 // and hiding the panel is what counts.
                 if (GameHUDSF* hud = GameHUDSF::Instance()) hud->ShowFailure(nullptr);
                 co_await stage.Seconds(0.5f);
               },
               HideEventResult});
  screens.Add({"level_complete", "The level complete with its stars and coins", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 WinTheLevel();
                 co_await stage.Until([] { return GalleryStage::TopPopupIs("LevelCompletePopup"); }, "the level-complete popup");
                 co_await stage.Seconds(3.0f);
               }});
}

}  // namespace Dwimbles::Gallery
