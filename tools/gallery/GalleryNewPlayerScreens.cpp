// The shop and the leaderboards as the gallery's fresh offline account answers them, opened by
// the menu's own buttons: nothing canned, nothing filled in, what a new offline player gets.
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "store/StorePopup.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::MainMenuPopup;

MainMenuPopup& Menu() { return *MainMenuPopup::Instance(); }

Harrowind::TQV::StorePopup* Shop() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  UISystem::UIBasePopup* top = popups != nullptr ? popups->getTopMostPopup(false) : nullptr;
  return top != nullptr ? top->gameObject()->GetComponent<Harrowind::TQV::StorePopup>() : nullptr;
}

Engine::Routine OpenShop(GalleryStage& stage, bool more) {
  Menu().ShopButtonClick();
  co_await stage.Until([] { return GalleryStage::TopPopupIs("StorePopup"); }, "the shop from the menu's shop button");
  co_await stage.Seconds(1.0f);
  if (more) {
    if (Harrowind::TQV::StorePopup* shop = Shop()) shop->OnMoreButtonClick();
    co_await stage.Seconds(1.0f);
  }
}

// The boards open at their level: the player's progress there, and back after.
void ReachTheBoards(int32_t level) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->levelInfo) hub->levelInfo->SetSelectedLevelIndex(level);
  Menu().CheckLeaderboardAvailable();
}
int32_t BoardsLevel() {
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  return constants ? constants->LeaderboardUnlockLevel : 0;
}
void LeaveTheBoards() {
  Menu().HomeButtonClick();
  ReachTheBoards(0);
}

}  // namespace

void AddNewPlayerScreens(GalleryScreens& screens) {
  screens.Add({"new_player_shop", "A new offline player's shop, opened by the menu's shop button", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenShop(stage, false); }});
  screens.Add({"new_player_shop_more", "A new offline player's shop after its more button", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenShop(stage, true); }});
  screens.Add({"new_player_leaderboard", "The ranks tab at the boards' level, as the offline account answers it",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 ReachTheBoards(BoardsLevel());
                 Menu().LeaderboardButtonClick();
                 co_await stage.Seconds(2.0f);
               },
               LeaveTheBoards});
}

}  // namespace Dwimbles::Gallery
