/*
 * Builds the gallery's list of states: AllScreens passes one list through the Add function of each
 * area, and these fill it through GalleryScreens::Add. The order of the calls becomes the
 * gallery's order, so moving a call changes which states run before which. An entry that Add
 * refuses throws, and no list is returned at all.
 */
#include "tools/gallery/GalleryScreens.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Dwimbles::Gallery {

void GalleryScreens::Add(GalleryScreen screen) {
  if (screen.name.empty() || screen.show == nullptr) throw std::invalid_argument("a gallery state needs a name and a routine");
  const auto same = [&](const GalleryScreen& s) { return s.name == screen.name; };
  // The search comes before the push, so a refused state leaves the list as it was. The name is
  // compared exactly, letter case included.
  if (std::any_of(screens_.begin(), screens_.end(), same))
    throw std::invalid_argument("two gallery states are named " + screen.name);
  screens_.push_back(std::move(screen));
}

GalleryScreens AllScreens() {
  GalleryScreens screens;
  // First: what a fresh folder starts with, before the gallery's own road to the map.
  AddFirstStartScreens(screens);
  AddMenuScreens(screens);
  AddEventScreens(screens);
  AddQuestScreens(screens);
  AddEventStartScreens(screens);
  AddRewardScreens(screens);
  AddLeaderboardScreens(screens);
  AddPurchaseScreens(screens);
  AddNewPlayerScreens(screens);
  AddStoreOfferScreens(screens);
  AddHabitatScreens(screens);
  AddStickerScreens(screens);
  AddLevelStartScreens(screens);
  AddLevelScreens(screens);
  AddPrizeWheelScreens(screens);
  AddTutorialScreens(screens);
  AddStoryScreens(screens);
  AddLevelEndScreens(screens);
  AddStreakScreens(screens);
  AddLoopScreens(screens);
  AddMiniGameScreens(screens);
  AddDiagnosticsScreens(screens);
  AddAdvertScreens(screens);
  AddProfileScreens(screens);
  AddEventPopupScreens(screens);
  AddWeekendScreens(screens);
  // Last: the editor puts the run in level-design mode for good.
  AddEditorScreens(screens);
  return screens;
}

}  // namespace Dwimbles::Gallery
