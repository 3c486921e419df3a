#pragma once
// The screen gallery's list: every screen and popup of the game in the states a player meets, each
// one a named state with a routine that brings the running game into it from its starting place
// (the map's menu or a level in play, which the gallery reaches first through the game's own
// road). A screen joins the gallery with one Add in the file of its area:
//
//   screens.Add({"level_settings", "In-level settings", GalleryPlace::Level,
//                [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("LevelSettingsPopup"); }});
//
// The routine ends when the screen shows its state; the gallery then takes its picture and runs
// its checks.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Routine.h"

namespace Dwimbles::Gallery {

class GalleryStage;

// Where a state starts from.
enum class GalleryPlace {
  Menu,   // the world map's main menu on its home tab, no popup open
  Level,  // the first level just begun: board settled, goals toast gone, nothing picked
  Editor,  // the level editor, kept once opened: these states come last
  // The game as a fresh data folder starts it, nothing reached first: these states come first, in
  // order, each going on from the one before; the first state from another place ends the first
  // start (tutorials off, consent given) for the rest of the run.
  FirstStart,
};

struct GalleryScreen {
  // The picture's file name without ".png": lower case, words joined by "_".
  std::string name;
  // What the index says the picture shows.
  std::string title;
  GalleryPlace place = GalleryPlace::Menu;
  // Brings the screen from its place into its state. Captures nothing: what it needs is on the stage.
  Engine::Routine (*show)(GalleryStage& stage) = nullptr;
  // Undoes, after the picture, what the state changed that the next states must not see; may be null.
  void (*leave)() = nullptr;
  // A developer's tool (the debug windows, the tester's screens; the editor always is): it shows
  // names and counters by design, so only its layout is checked, not its wording.
  bool developerTool = false;
};

class GalleryScreens {
 public:
  // Names are unique; a second state of the same name is refused (std::invalid_argument).
  void Add(GalleryScreen screen);
  const std::vector<GalleryScreen>& all() const { return screens_; }

 private:
  std::vector<GalleryScreen> screens_;
};

// Each area's states, in gallery order.
void AddMenuScreens(GalleryScreens& screens);
void AddEventScreens(GalleryScreens& screens);
void AddQuestScreens(GalleryScreens& screens);
void AddEventStartScreens(GalleryScreens& screens);
void AddHabitatScreens(GalleryScreens& screens);
void AddStickerScreens(GalleryScreens& screens);
void AddLevelStartScreens(GalleryScreens& screens);
void AddLevelScreens(GalleryScreens& screens);
void AddTutorialScreens(GalleryScreens& screens);
void AddStoryScreens(GalleryScreens& screens);
void AddLevelEndScreens(GalleryScreens& screens);
void AddMiniGameScreens(GalleryScreens& screens);
void AddPrizeWheelScreens(GalleryScreens& screens);
void AddDiagnosticsScreens(GalleryScreens& screens);
void AddRewardScreens(GalleryScreens& screens);
void AddPurchaseScreens(GalleryScreens& screens);
void AddStoreOfferScreens(GalleryScreens& screens);
void AddAdvertScreens(GalleryScreens& screens);
void AddEditorScreens(GalleryScreens& screens);
void AddLeaderboardScreens(GalleryScreens& screens);
void AddProfileScreens(GalleryScreens& screens);
void AddStreakScreens(GalleryScreens& screens);
void AddLoopScreens(GalleryScreens& screens);
void AddEventPopupScreens(GalleryScreens& screens);
void AddWeekendScreens(GalleryScreens& screens);
void AddNewPlayerScreens(GalleryScreens& screens);
void AddFirstStartScreens(GalleryScreens& screens);

// Every state of the game, in the order the gallery shows them.
GalleryScreens AllScreens();

}  // namespace Dwimbles::Gallery
