// The leaderboards: the weekly tab on a 40-entry world list with the player below it, the friends
// tab's connect prompt, the end-game loop's tab, the weekly tab as the offline account fills it,
// and the result popup's three screens.
#include <memory>
#include <string>

#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "social/leaderboards/Leaderboard.h"
#include "social/leaderboards/Leaderboard_EGL.h"
#include "social/leaderboards/LeaderboardManager.h"
#include "social/leaderboards/LeaderboardsWinPopup.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/TitleConstants.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles::Gallery {

namespace {

using Harrowind::TQV::Leaderboard;
using Harrowind::TQV::Leaderboard_EGL;
using Harrowind::TQV::LeaderboardManager;
using Harrowind::TQV::MainMenuPopup;
using PlayFab::ClientModels::GetLeaderboardResult;

// Doesn't check for null, so it may be called just where the main menu exists. The screens below
// ask for the menu as their place for that reason.
MainMenuPopup& Menu() { return *MainMenuPopup::Instance(); }

// Board goes round these names with a remainder of 8, which has to change along with the length of
// this list.
const char* kNames[] = {"Maple", "Quill", "Bramble", "Juniper", "Pebble", "Thistle", "Clover", "Fennel"};

// Makes a leaderboard answer of the given length without asking any service. The entries follow
// from their index, so apart from the reset time, which is counted from now, two calls give the
// same board.
GetLeaderboardResult Board(int32_t entries, int32_t version) {
  GetLeaderboardResult result;
  result.Version = version;
  result.NextReset = System::DateTime::UtcNow().AddDays(2).AddHours(5);
  for (int32_t i = 0; i < entries; ++i) {
    PlayFab::ClientModels::PlayerLeaderboardEntry entry;
    // Positions count from zero, so the leader has 0 and the last of 40 has 39.
    entry.Position = i;
    entry.PlayFabId = "GALLERY" + std::to_string(1000 + i);
    // The names repeat after eight entries, and the number keeps them apart: index 0 is Maple1 and
    // index 8 is Maple9.
    entry.DisplayName = std::string(kNames[i % 8]) + std::to_string(i + 1);
    // Values fall by 11 a place, which keeps the list in rank order. The 40th entry has 480 - 429
    // = 51; from the 45th entry on they would be negative.
    entry.StatValue = 480 - 11 * i;
    // The profile is optional and starts out empty, so it has to be created before the avatar can
    // be written into it.
    entry.Profile.emplace();
    // Goes round the pictures avatar_1 to avatar_6.
    entry.Profile->AvatarUrl = "avatar_" + std::to_string(1 + i % 6);
    result.Leaderboard.push_back(entry);
  }
  return result;
}

// Moves the player to a level and has the menu check again whether the boards are open. The check
// must come second, as it would otherwise go by the old level.
void Unlock(int32_t level) {
  if (GameData* hub = GameData::Instance(); hub != nullptr && hub->levelInfo) hub->levelInfo->SetSelectedLevelIndex(level);
  Menu().CheckLeaderboardAvailable();
}
// Falls back to 0 when the constants aren't loaded.
int32_t UnlockLevel() {
  const auto constants = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::TitleConstants>();
  return constants ? constants->LeaderboardUnlockLevel : 0;
}

// Null when the menu has no weekly tab or the tab lacks the screen; callers test for it.
Leaderboard* Weekly() { return Menu().tabLeaderBoard ? Menu().tabLeaderBoard->GetComponent<Leaderboard>() : nullptr; }

// The weekly tab open on the canned world list (offline the account has no boards).
Engine::Routine OpenWeekly(GalleryStage& stage) {
  // The level is raised before the click, because a player below it gets a tip from the locked
  // button and no tab.
  Unlock(UnlockLevel());
  Menu().LeaderboardButtonClick();
  co_await stage.Seconds(0.5f);
  if (Leaderboard* screen = Weekly()) {
    // The canned answer has to be in place before GetAllPlayerLeaderboard is called, so that the
    // world list has something to show offline.
    screen->worldLeaderboardResult = Board(40, 7);
    screen->worldLeaderboard = false;
    screen->GetAllPlayerLeaderboard();
    // As the backend places the player: 41st, below the list, in the fixed position row.
    if (screen->currentPlayerPositionTab && screen->currentPlayerPositionObject) {
      // Place 41 is the one right after the 40 canned entries, with a count of 0. The row is
      // filled first and switched on afterwards, so it doesn't appear with old contents.
      screen->currentPlayerPositionTab->DefaultInitialize(41, 0, Harrowind::TQV::LeaderboardSelf::DisplayName(),
                                                          Harrowind::TQV::LeaderboardPlayer::Counter::spellbook);
      screen->currentPlayerPositionObject->SetActive(true);
    }
  }
  co_await stage.Seconds(1.0f);
}

void LeaveWeekly() {
  // Drops the canned board, so that a later visit to the tab, such as the new player's screen,
  // doesn't find it.
  if (Leaderboard* screen = Weekly()) screen->worldLeaderboardResult.reset();
  Menu().HomeButtonClick();
  // Level index 0 takes back the raised level, and the menu checks the boards again.
  Unlock(0);
}

// The loop's board as the manager publishes it.
void RunLoop() {
  // A player short of the boards' level gets the locked button's tip instead of the tab.
  Unlock(UnlockLevel());
  // The time left is 259200 + 14400 = 273600 seconds, or 3 days and 4 hours. The id is the one the
  // loop's screen uses for its board below, and the two have to agree.
  if (LeaderboardManager* manager = LeaderboardManager::SafeInstance())
    manager->shownLoop = LeaderboardManager::EndGameLoop{"Serum_120", 3 * 86400 + 4 * 3600, "id_ui_122"};
}
void LeaveLoop() {
  // Withdraws the published loop first, then hides its tab and takes the player's level back down.
  if (LeaderboardManager* manager = LeaderboardManager::Instance()) manager->shownLoop.reset();
  if (Menu().tabLeaderBoard_EGL) Menu().tabLeaderBoard_EGL->SetActive(false);
  Unlock(0);
}

// The result popup of a weekly rank 2, on the screen the routine goes to.
Engine::Routine OpenResult(GalleryStage& stage, int32_t screen) {
  // The screens are reached in turn, so a higher number goes through the waits of the lower ones:
  // 1 stops once the popup is open, 2 waits for it to move on, and 3 also clicks past the second
  // screen.
  ArgBundle args;
  InventoryItem item;
  item.ItemId = "cop.weekly.rank2";
  item.InstanceId = "gallery.rank2";
  args.PutString("sid", std::string("DavudAzOvuvudu"));
  args.PutInt("Version", 0);
  // Despite its name, this argument carries the whole inventory item and not just its id.
  args.PutObject("RewardId", item);
  co_await stage.OpenPopup("LeaderboardsWinPopup", args);
  // Nothing is pressed for the second screen; the popup gets there by itself during this wait.
  if (screen >= 2) co_await stage.Seconds(3.2f);
  if (screen >= 3) {
    co_await stage.Until([] { return GalleryStage::TopPopupIs("LeaderboardsWinPopup"); }, "the result popup");
    co_await stage.Seconds(0.6f);
    // The popup is reached as the top one, and the cast gives null if another popup lies over it,
    // in which case nothing is clicked.
    if (auto* popups = UISystem::UIPopupManager::Current())
      if (auto* popup = dynamic_cast<Harrowind::TQV::LeaderboardsWinPopup*>(popups->getTopMostPopup(false))) {
        // The amount is written by hand before the click leads on to the reward screen.
        if (popup->rewardText) popup->rewardText->text = "750";
        popup->OnScreen2Click();
      }
    co_await stage.Seconds(0.8f);
  }
}

}  // namespace

// The weekly screens share LeaveWeekly and the loop has its own closing function. The result
// popups change no level or board, so they have none.
void AddLeaderboardScreens(GalleryScreens& screens) {
  screens.Add({"leaderboard_world", "Leaderboard, world tab: 40 players, the top three with badges, the player below",
               GalleryPlace::Menu, [](GalleryStage& stage) -> Engine::Routine { co_await OpenWeekly(stage); }, &LeaveWeekly});
  screens.Add({"leaderboard_friends_connect", "Leaderboard, friends tab without Facebook: the connect prompt", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await OpenWeekly(stage);
                 // The friends tab is reached from the open weekly tab by its own button, so the
                 // connect prompt comes up the way a player would get it.
                 if (Leaderboard* screen = Weekly()) GalleryStage::Press(screen->friendLeaderboardButton.get());
                 co_await stage.Seconds(0.8f);
               },
               &LeaveWeekly});
  screens.Add({"leaderboard_loop", "The end-game loop's serum leaderboard with its countdown", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The loop is published and the level raised before the tab is switched on.
                 RunLoop();
                 if (Menu().tabLeaderBoard_EGL) {
                   Menu().tabLeaderBoard_EGL->SetActive(true);
                   // The tab listens from its first frame on.
                   co_await stage.Seconds(0.2f);
                   if (auto* screen = Menu().tabLeaderBoard_EGL->GetComponent<Leaderboard_EGL>()) {
                     // The screen takes its id first, then shows itself, and the board is sent
                     // last, so that the update finds a screen that is waiting for that id.
                     screen->LeaderboardId = "Serum_120";
                     screen->ShowLeaderboard();
                     if (LeaderboardManager* manager = LeaderboardManager::SafeInstance()) {
                       // 25 entries, with values from 480 down to 480 - 264 = 216. The version
                       // given here is repeated in the call below.
                       const auto board = Board(25, 3);
                       manager->UpdateLeaderboardInfo("Serum_120", 3, "Serum", board.Leaderboard, board.NextReset);
                     }
                   }
                   // The tab has its board by now; the click on the rank button then brings it up
                   // through the menu.
                   Menu().OnClickedRankButton();
                 }
                 co_await stage.Seconds(1.0f);
               },
               &LeaveLoop});
  // Nothing canned: the boards as the fresh offline account answers them.
  screens.Add({"leaderboard_new_player", "The ranks tab at the boards' level, as the offline account answers it",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 // The level is raised as for the canned boards, but no result is stored, so what
                 // appears is the account's own answer. The wait of two seconds gives that answer
                 // time to arrive.
                 Unlock(UnlockLevel());
                 Menu().LeaderboardButtonClick();
                 co_await stage.Seconds(2.0f);
               },
               &LeaveWeekly});
  screens.Add({"leaderboard_result_rank", "Leaderboard result, first screen: the player's rank", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenResult(stage, 1); }});
  screens.Add({"leaderboard_result_period", "Leaderboard result, second screen: the period is over", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenResult(stage, 2); }});
  // The third screen takes longest to reach, as it runs through the waits of the second and its
  // own.
  screens.Add({"leaderboard_result_reward", "Leaderboard result, third screen: the reward and its claim", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await OpenResult(stage, 3); }});
}

}  // namespace Dwimbles::Gallery
