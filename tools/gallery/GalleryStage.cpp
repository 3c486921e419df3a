/*
 * Drives the running game from coroutines: a step acts through the game's own objects, then waits
 * in Until for a condition read from its singletons. ReachLevel chains ReachMenu and
 * OpenLevelStart, so a level is entered from the map each time. The wait's text stays in
 * waitingFor_ while it lasts. The functions at the end change the session's player and progress
 * directly; PlayAsPast and RestoreProgress share one saved pointer and belong together.
 */
#include "session/player/AccountAnswer.h"
#include "tools/gallery/GalleryStage.h"

#include <memory>
#include <utility>

#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "session/hub/GameData.h"
#include "session/hub/LoadingScreen.h"
#include "session/player/InventoryItem.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "tuning/titledata/TuningData.h"
#include "tutorial/data/TutorialManager.h"
#include "tuning/tables/BoosterList.h"
#include "ui/level/hud/GameHUDSF.h"
#include "ui/level/hud/LevelHudPanel.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/PopupsPort.h"

namespace Dwimbles::Gallery {

namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Harrowind::TQV::LevelStartPopup;
using Harrowind::TQV::MainMenuPopup;

// Open and close animations of popups last well under this.
constexpr float kPopupSettleSeconds = 1.0f;

std::string ActiveScene() { return Engine::SceneManager::GetActiveScene().name(); }

// A missing hub or loading screen counts as no load, so the conditions that call this test the
// scene's name as well.
bool LoadingUnderWay() {
  const GameData* hub = GameData::Instance();
  const LoadingScreen* load = hub != nullptr ? hub->load() : nullptr;
  return load != nullptr && load->LoadingNewScene();
}

}  // namespace

// Both parameters are taken by value, so they live in the coroutine's own frame while it is
// suspended. The text is cleared only after the wait ends: a condition that never holds leaves its
// text readable.
Engine::Routine GalleryStage::Until(std::function<bool()> condition, std::string what) {
  waitingFor_ = std::move(what);
  co_await Engine::Wait::Until(std::move(condition));
  waitingFor_.clear();
}

Engine::Routine GalleryStage::Seconds(float seconds) { co_await Engine::Wait::Seconds(seconds); }

PlayerData* GalleryStage::Player() {
  GameData* hub = GameData::Instance();
  return hub != nullptr ? hub->playerData.get() : nullptr;
}

bool GalleryStage::NoPopup() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  return popups == nullptr || popups->getTopMostPopup(false) == nullptr;
}

// Only the topmost popup counts; one covered by another gives false. The top popup's class name
// goes through GetPopupAddress first, so popupClass must be written in that form.
bool GalleryStage::TopPopupIs(const std::string& popupClass) {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  const UISystem::UIBasePopup* top = popups != nullptr ? popups->getTopMostPopup(false) : nullptr;
  return top != nullptr && UISystem::UIPopupManager::GetPopupAddress(top->ClassName()) == popupClass;
}

// The open tab is not tested here; ReachMenu presses the home button for that.
bool GalleryStage::MenuReady() {
  const MainMenuPopup* menu = MainMenuPopup::Instance();
  return ActiveScene() == "WorldMap" && !LoadingUnderWay() && menu != nullptr && menu->IsMainMenuInputEnabled() &&
         NoPopup();
}

bool GalleryStage::LevelReady() {
  const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
  if (ActiveScene() != "MatchThree" || LoadingUnderWay() || game == nullptr || !game->IsStartGame || !game->board)
    return false;
  const GameHUDSF* hud = GameHUDSF::Instance();
  const Harrowind::TQV::LevelHudPanel* panel = hud != nullptr ? hud->levelHudPanel.get() : nullptr;
  // An idle board is not enough: timed tasks must have run out, no popup may be open, and a
  // missing or disabled HUD panel also gives false.
  return game->board->Current() == MatchThreeState::Idle && game->board->TimedTasksCount() == 0 && NoPopup() &&
         panel != nullptr && panel->IsEnabled();
}

// Works from the map or from a level. While some other scene is active the first wait does not
// end, which is why states that stay in the editor's scene have to come after those that need the
// menu.
Engine::Routine GalleryStage::ReachMenu() {
  // A load under way (into a level, or back) ends first.
  co_await Until([] { return !LoadingUnderWay() && (ActiveScene() == "WorldMap" || ActiveScene() == "MatchThree"); },
                 "the loading screen to end");
  if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current()) popups->dismissAllOpenPopups();
  if (ActiveScene() == "MatchThree") {
    if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform("WorldMap");
  } else if (MainMenuPopup* menu = MainMenuPopup::Instance(); menu != nullptr && menu->homeButotn) {
    Press(menu->homeButotn.get());
  }
  // The map's story after a won level may open first: it is seen once and closed.
  std::function<bool()> readyOrStory = [] { return MenuReady() || TopPopupIs("StoryPopup"); };
  // Waiting for MenuReady alone would hang on a story, because MenuReady is false while a popup is
  // open.
  co_await Until(std::move(readyOrStory), "the main menu");
  if (TopPopupIs("StoryPopup")) {
    // No null checks are needed: TopPopupIs has just found this popup, and the routine does not
    // suspend in between.
    UISystem::UIPopupManager::Current()->getTopMostPopup(false)->CloseOnBackButton();
    co_await Until(&MenuReady, "the main menu");
  }
  co_await Seconds(kPopupSettleSeconds);
}

Engine::Routine GalleryStage::ReachEditor() {
  using Harrowind::TQV::LevelDesigner;
  // The scene is loaded only when no editor exists yet; a later call just waits for the conditions
  // below, which already hold if the editor is still built.
  if (LevelDesigner::Instance() == nullptr) {
    if (UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current()) popups->dismissAllOpenPopups();
    Engine::SceneManager::LoadScene(LevelDesigner::EditorSceneName);
  }
  co_await Until(
      [] {
        const LevelDesigner* editor = LevelDesigner::Instance();
        const auto* library = Harrowind::TQV::LevelEditor::BlockLibraryWindow::Instance();
        return ActiveScene() == LevelDesigner::EditorSceneName && editor != nullptr && editor->IsGridMade() &&
               library != nullptr && library->SlotCount() > 0 && editor->totalCells && !editor->totalCells->text.empty();
      },
      "the level editor");
  co_await Seconds(0.2f);
}

Engine::Routine GalleryStage::OpenLevelStart() {
  co_await Until(&MenuReady, "the main menu");
  MainMenuPopup::Instance()->OnClickedPlay();
  // The next level's own story may come before its level-start popup: seen once and closed as its
  // skip button would (the play button pressed again if it left the player on the map).
  std::function<bool()> startOrStory = [] { return Showing<LevelStartPopup>() != nullptr || TopPopupIs("StoryPopup"); };
  co_await Until(std::move(startOrStory), "the level-start popup");
  if (TopPopupIs("StoryPopup")) {
    UISystem::UIPopupManager::Current()->getTopMostPopup(false)->CloseOnBackButton();
    std::function<bool()> startOrMenu = [] { return Showing<LevelStartPopup>() != nullptr || MenuReady(); };
    // Closing the story may lead to the level-start popup or back to the map. Both must end this
    // wait, and only the second calls for another press of play.
    co_await Until(std::move(startOrMenu), "the level-start popup");
    if (Showing<LevelStartPopup>() == nullptr) {
      MainMenuPopup::Instance()->OnClickedPlay();
      co_await Until([] { return Showing<LevelStartPopup>() != nullptr; }, "the level-start popup");
    }
  }
  co_await Seconds(kPopupSettleSeconds);
}

Engine::Routine GalleryStage::ReachLevel() {
  // Always the player's road from the map: a level that ended or was left half-way starts afresh.
  co_await ReachMenu();
  co_await OpenLevelStart();
  // The play button is pressed only once the level is loaded. The condition reads the popup
  // without a null check, so the popup has to stay open during this wait.
  co_await Until([] { return Showing<LevelStartPopup>()->loadedLevel() != nullptr; }, "the level file");
  Press(Showing<LevelStartPopup>()->playButton.get());
  // A level's own story may open first: it is seen once and closed as its skip button would.
  std::function<bool()> readyOrStory = [] { return LevelReady() || TopPopupIs("StoryPopup"); };
  co_await Until(std::move(readyOrStory), "the level in play");
  if (TopPopupIs("StoryPopup")) {
    UISystem::UIPopupManager::Current()->getTopMostPopup(false)->CloseOnBackButton();
    co_await Until(&LevelReady, "the level in play");
  }
}

Engine::Routine GalleryStage::OpenPopup(std::string popupClass, ArgBundle args) {
  Ports::Popups().ShowPopup(popupClass, args);
  // Named, not temporaries of the awaited call: GCC 12 destroys those twice in a routine.
  std::function<bool()> shown = [popupClass] { return TopPopupIs(popupClass); };
  std::string what = "the popup " + popupClass;
  co_await Until(std::move(shown), std::move(what));
  co_await Seconds(kPopupSettleSeconds);
}

// Needs a level in play, since the game and its board are used unchecked. The limit and flags are
// set before the change to Fail, so code run by that change already sees them. Unlike OpenPopup,
// this adds no settling time once the popup is on top.
Engine::Routine GalleryStage::LoseLevel() {
  M3::MatchThreeGame& game = *M3::MatchThreeGame::Instance();
  game.SetremainingLimit(0);
  game.SetShouldQuit(true);
  game.IsEndRound = true;
  game.board->ChangeState(MatchThreeState::Fail, false);
  std::function<bool()> shown = [] { return TopPopupIs("LevelTryagainPopup"); };
  co_await Until(std::move(shown), "the try-again popup");
}

ArgBundle GalleryStage::Arg(const std::string& key, const std::string& value) {
  ArgBundle args;
  args.PutString(key, value);
  return args;
}

// A string literal converts to bool more readily than to std::string, so without the header's
// const char* overload it would land here and be stored as true.
ArgBundle GalleryStage::Arg(const std::string& key, bool value) {
  ArgBundle args;
  args.PutBool(key, value);
  return args;
}

ArgBundle GalleryStage::Arg(const std::string& key, int32_t value) {
  ArgBundle args;
  args.PutInt(key, value);
  return args;
}

// A null button is skipped silently, so a missed click shows only in the wait that follows.
void GalleryStage::Press(Engine::Button* button) {
  if (button != nullptr) button->onClick.Invoke();
}

void GalleryStage::EndFirstStart() {
  Harrowind::TQV::TutorialManager::isEnabled = false;
  if (Engine::PlayerPrefs::GetInt("policy", 0) != 1) {
    Engine::PlayerPrefs::SetInt("policy", 1);
    Engine::PlayerPrefs::Save();
  }
}

namespace {

std::shared_ptr<LevelInfo>& SavedProgress() {
  static std::shared_ptr<LevelInfo> saved;
  return saved;
}

}  // namespace

void GalleryStage::PlayAsPast(int32_t levels) {
  GameData* hub = GameData::Instance();
  if (hub == nullptr || !hub->levelInfo) return;
  // Only the first call saves. PlayAsPast(12) followed by PlayAsPast(3) copies the original again
  // and marks three levels, not three on top of twelve.
  if (!SavedProgress()) SavedProgress() = hub->levelInfo;
  hub->levelInfo = std::make_shared<LevelInfo>(*SavedProgress());
  // Indexes start at 0: with 12, levels 0 to 11 are marked and index 12 is untouched. Zero or less
  // marks none, but the copy is still in place.
  for (int32_t i = 0; i < levels; ++i) hub->levelInfo->IncrementLevelNumOfTimesCompleted(i);
}

void GalleryStage::RestoreProgress() {
  GameData* hub = GameData::Instance();
  // Puts back the original object itself, so whatever was written to the copy is dropped. With
  // nothing saved, the progress stays as it is.
  if (hub != nullptr && SavedProgress()) hub->levelInfo = SavedProgress();
  SavedProgress().reset();
}

void GalleryStage::UnlockBoosters(int32_t count) {
  GameData* hub = GameData::Instance();
  const auto list = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::BoosterList>();
  if (hub == nullptr || !hub->playerData || !list) return;
  PlayerData& player = *hub->playerData;
  for (const auto& [type, row] : list->Items) {
    ApplyAccountAnswer(player, AccountAnswer().WithUnlock(row.ItemClass));
    // The unlock above happens for any count. A booster with uses left is not topped up: with a
    // count of 3, one that has 1 use keeps 1, and one with none gets 3.
    if (count <= 0 || player.UserInventory.GetRemainingUses(type) > 0) continue;
    InventoryItem item;
    item.ItemId = item.ItemClass = row.ItemClass;
    item.InstanceId = "gallery-" + row.ItemClass;
    item.RemainingUses = count;
    ApplyAccountAnswer(player, AccountAnswer().WithItem(std::move(item)));
  }
}

}  // namespace Dwimbles::Gallery
