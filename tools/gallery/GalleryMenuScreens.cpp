// The world map's main menu on each of its tabs.
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/widgets/TooltipTrigger.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::MainMenuPopup;

MainMenuPopup& Menu() { return *MainMenuPopup::Instance(); }

Engine::Routine PressTab(GalleryStage& stage, const Engine::Ref<Engine::Button>& tab) {
  GalleryStage::Press(tab.get());
  co_await stage.Seconds(1.0f);
}

// The level the leaderboard opens at, as the player's progress.
void SelectLevel(int32_t index) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->levelInfo) hub->levelInfo->SetSelectedLevelIndex(index);
  Menu().CheckLeaderboardAvailable();
}

}  // namespace

void AddMenuScreens(GalleryScreens& screens) {
  screens.Add({"menu_home", "Main menu on the world map, home tab", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.Seconds(0.5f); }});
  screens.Add({"menu_areas", "Main menu, areas tab", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await PressTab(stage, Menu().mapButton); }});
  screens.Add({"menu_settings", "Main menu, settings tab with its switches", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await PressTab(stage, Menu().settingsButton); }});
  screens.Add({"menu_ranks_locked", "Main menu, the ranks tab still locked, its lock tapped", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await PressTab(stage, Menu().leaderboardButton);
                 // The lock's tap shows the level that unlocks the tab.
                 if (const Engine::Ref<Engine::GameObject>& lock = Menu().leaderboardLockButton; lock && lock->transform()->childCount() > 0)
                   if (auto* trigger = lock->transform()->GetChild(0)->GetComponent<Harrowind::TQV::TooltipTrigger>()) trigger->StartHover();
                 co_await stage.Seconds(0.5f);
               }});
  screens.Add({"menu_ranks", "Main menu, ranks tab once unlocked", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
                 SelectLevel(constants ? constants->LeaderboardUnlockLevel : 0);
                 co_await PressTab(stage, Menu().leaderboardButton);
               },
               [] { SelectLevel(0); }});
}

}  // namespace Dwimbles::Gallery
