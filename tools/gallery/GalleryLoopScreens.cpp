// The end-game loop's screens and the event ending popups: the loop's info popup with its prize
// row, the exit popup and its confirmation, the way home from the loop's habitat, the
// celebration of a whole loop, and the ending popups of the loop and of a seasonal event.
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"

namespace Dwimbles::Gallery {

namespace {

constexpr char kInfo[] = "EndGameLoopInfoPopup";
constexpr char kExit[] = "EndGameLoopExitPopup";
constexpr char kQuit[] = "EndGameLoopQuitConfirmPopup";
constexpr char kHome[] = "ExitToMainMenuPopup";
constexpr char kMushroom[] = "EndGameMushroomScreen";
constexpr char kEnding[] = "EndGameLoopEndingPopup";
constexpr char kChristmas[] = "ChristmasEndingPopup";

}  // namespace

void AddLoopScreens(GalleryScreens& screens) {
  const auto add = [&screens](const char* id, const char* title, Engine::Routine (*show)(GalleryStage&)) {
    screens.Add({id, title, GalleryPlace::Menu, show, nullptr});
  };
  add("egl_info", "The end-game loop's info popup: its title, the tiers' prizes and play", &OpenPopupState<kInfo>);
  add("egl_exit", "The loop's exit popup: new levels wait outside the garden", &OpenPopupState<kExit>);
  add("egl_quit_confirm", "The loop's quit confirmation", &OpenPopupState<kQuit>);
  add("egl_back_home", "Leaving the loop's habitat for the player's own", &OpenPopupState<kHome>);
  add("egl_loop_complete", "The celebration of a whole loop with its flying mushroom", &OpenPopupState<kMushroom>);
  add("egl_ending", "The loop's ending popup at the end of its week", &OpenPopupState<kEnding>);
  add("event_ending_christmas", "A seasonal event's ending popup, the Christmas form", &OpenPopupState<kChristmas>);
}

}  // namespace Dwimbles::Gallery
