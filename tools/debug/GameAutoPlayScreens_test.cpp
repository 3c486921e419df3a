#include "tools/debug/GameAutoPlayScreens.h"

#include <gtest/gtest.h>

#include <string>

namespace Harrowind::TQV {
namespace {

// The auto-player knows a popup by the name the popup manager keys it under, whatever its
// namespace; a live event's level-start popup joins the level-start family by its name.
TEST(GameAutoPlayScreens, PopupsAreToldApartByTheirName) {
  const struct {
    const char* className;
    AutoPlayPopup kind;
  } cases[] = {
      {"Harrowind.TQV.LevelStartPopup", AutoPlayPopup::LevelStart},
      {"Harrowind.TQV.TravelEventLevelStartPopup", AutoPlayPopup::LevelStart},
      {"BonusLevelStartPopup", AutoPlayPopup::LevelStart},
      {"Harrowind.TQV.LevelCompletePopup", AutoPlayPopup::LevelComplete},
      {"Harrowind.TQV.LevelTryagainPopup", AutoPlayPopup::TryAgain},
      {"Harrowind.TQV.OutofMovesPopup", AutoPlayPopup::OutOfMoves},
      {"Harrowind.TQV.DailyBonusPopup", AutoPlayPopup::DailyBonus},
      {"EpisodeCompletePopup", AutoPlayPopup::EpisodeComplete},
      {"Harrowind.TQV.ForceCompletePopup", AutoPlayPopup::ForceComplete},
      {"Harrowind.TQV.HabitatRewardsPopup", AutoPlayPopup::HabitatRewards},
      {"Harrowind.TQV.Tutorial.StoryPopup", AutoPlayPopup::Story},
      {"Harrowind.TQV.LevelStartPopupHelper", AutoPlayPopup::Other},
      {"Harrowind.TQV.PurchaseBoosterPopup", AutoPlayPopup::Other},
  };
  for (const auto& c : cases) EXPECT_EQ(GameAutoPlayScreens::PopupKind(c.className), c.kind) << c.className;
}

}  // namespace
}  // namespace Harrowind::TQV
