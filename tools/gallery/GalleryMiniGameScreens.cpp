// The gallery's states of the memory-card mini-game, the key window and the in-level prize wheel.
#include <functional>

#include "collectibles/KeyCollectionPopup.h"
#include "collectibles/MemoryGame.h"
#include "collectibles/MiniGamePopups.h"
#include "collectibles/MiniGameSession.h"
#include "collectibles/PrizeWheel.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/Random.h"
#include "session/account/AccountService.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/PlayerData.h"
#include "tools/gallery/GalleryScreens.h"
#include "tools/gallery/GalleryStage.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace Dwimbles::Gallery {

namespace {

namespace TQV = Harrowind::TQV;

// Brings the memory-card mini-game, the key window and the in-level prize wheel into fixed states
// for the gallery. Two functions register the entries, each with a coroutine that prepares state,
// opens a popup or scene and then waits for it to settle. The coroutines build on one another: a
// chest screen first deals the whole board, and the claimed wheel first runs a full spin. They
// write to shared singletons such as the game manager and the random generator, so entries that
// change more than their own popup pass a second function that puts things back.
int64_t Now() { return DateUtils::ToUnixTime(AccountService::Instance().GetCurrentServerTime()); }

// The mini-game open for the next six hours.
void HoldMiniGame() {
  // The end time is in Unix seconds by the server's clock: a Now() of 1,000,000 gives 1,021,600.
  // It has to be set before the start popup opens, which shows the time left.
  if (GameManager* app = GameManager::Instance()) app->miniGameEndTime = Now() + 6 * 3600;
}

// Shared by the entries that load the MiniGame scene. The session is reset and the popups are
// dismissed before the map loads, so neither carries over into the next screen.
void LeaveToMap() {
  TQV::MiniGameSession::Reset();
  if (auto* popups = UISystem::UIPopupManager::Current()) popups->dismissAllOpenPopups();
  if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform("WorldMap", false, true);
}

// Writes zeros over the saved key collection instead of bringing earlier values back. Without a
// hub or player data it does nothing.
void LeaveKeyWindow() {
  GameData* hub = GameData::Instance();
  if (hub != nullptr && hub->playerData) hub->playerData->SaveKeyCollection(0, 0);
}

// The game scene, dealt from a fixed seed so that each run shows the same board.
Engine::Routine EnterMiniGame(GalleryStage& stage) {
  // Seeded before the scene loads, because the deal draws from this generator. A draw added
  // between the two lines would change the board.
  Engine::Random::InitState(78);
  if (GameData* hub = GameData::Instance()) hub->LoadSceneFromScaleform("MiniGame", false, true);
  // Looks the game up afresh on each call, since the instance may appear only once the scene is
  // up, and it must also be ready for play.
  const std::function<bool()> dealt = [] {
    const TQV::MemoryGame* game = TQV::MemoryGame::instance.get();
    return game != nullptr && game->isCanPlay;
  };
  co_await stage.Until(dealt, "the mini-game's deal");
  co_await stage.Seconds(1.0f);
}

// The tier is held as a bare pointer across the first wait, so pass a string literal, as both
// callers do.
Engine::Routine ShowReward(GalleryStage& stage, const char* tier) {
  co_await EnterMiniGame(stage);
  co_await stage.OpenPopup("MiniGameRewardPopup", GalleryStage::Arg("RewardType", tier));
  co_await stage.Seconds(1.6f);
}

// The level's wheel after the out-of-moves advert, spun and stopped on its prize.
Engine::Routine SpinPrizeWheel(GalleryStage& stage) {
  co_await stage.OpenPopup("MiniGamePopup", GalleryStage::Arg("ExtraMoves", 0));
  if (auto* popup = GalleryStage::Showing<TQV::MiniGamePopup>()) {
    // Fixed before the press, so that the spin it starts ends on the same prize in each run.
    popup->spinWheel->forcedRoll = 40;
    GalleryStage::Press(popup->spinWheel->TurnButton.get());
  }
  // The claim press in prize_wheel_spin_again follows this wait, so a shorter one could come while
  // the wheel still turns.
  co_await stage.Seconds(5.0f);
}

}  // namespace

void AddPrizeWheelScreens(GalleryScreens& screens) {
  screens.Add({"prize_wheel", "The prize wheel after the out-of-moves advert: six sectors and the spin button", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await stage.OpenPopup("MiniGamePopup", GalleryStage::Arg("ExtraMoves", 0));
               }});
  screens.Add({"prize_wheel_prize", "The prize wheel stopped on its prize, with the claim button", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine { co_await SpinPrizeWheel(stage); }});
  screens.Add({"prize_wheel_spin_again", "The prize claimed: spin again for coins or an advert, or go on", GalleryPlace::Level,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await SpinPrizeWheel(stage);
                 // Looked up again, since SpinPrizeWheel hands back no popup. With no popup or
                 // claim button the press is skipped and only the wait runs.
                 if (auto* popup = GalleryStage::Showing<TQV::MiniGamePopup>(); popup != nullptr && popup->claimButton)
                   GalleryStage::Press(popup->claimButton->GetComponent<Engine::Button>());
                 co_await stage.Seconds(1.0f);
               }});
}

void AddMiniGameScreens(GalleryScreens& screens) {
  screens.Add({"minigame_start", "The mini-game's offer: time left, the three chests and what each costs in moves",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 HoldMiniGame();
                 co_await stage.OpenPopup("MiniGameStartPopup");
               },
               [] {
                 // Ends the six hours set by HoldMiniGame: a time of 0 is long past.
                 if (GameManager* app = GameManager::Instance()) app->miniGameEndTime = 0;
               }});
  screens.Add({"key_collection", "The key window opens: five keys to collect and the window's length", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine { co_await stage.OpenPopup("KeyCollectionPopup"); }, LeaveKeyWindow});
  screens.Add({"minigame_board", "The memory game dealt: the face-down pairs, the used moves and the chest tiers",
               GalleryPlace::Menu, [](GalleryStage& stage) -> Engine::Routine { co_await EnterMiniGame(stage); }, LeaveToMap});
  screens.Add({"minigame_cards_turned", "Two cards turned face up while a move is checked", GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await EnterMiniGame(stage);
                 TQV::MemoryGame* game = TQV::MemoryGame::instance.get();
                 // Positions 0 and 5 need a board of at least six cards. The fixed seed puts the
                 // same two cards there each time.
                 game->currentBoard->activeCards[0]->OnTap();
                 game->currentBoard->activeCards[5]->OnTap();
                 co_await stage.Seconds(0.75f);
               },
               LeaveToMap});
  screens.Add({"minigame_out_of_moves", "Out of moves in the memory game: try again for coins or an advert, or back to the map",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await EnterMiniGame(stage);
                 // Opened directly on a fresh board, so no moves have to be played out first.
                 co_await stage.OpenPopup("MiniGameOutofMoves");
               },
               LeaveToMap});
  screens.Add({"minigame_chest_silver", "A silver chest won: its reward inside and the try-again for a better chest",
               GalleryPlace::Menu, [](GalleryStage& stage) -> Engine::Routine { co_await ShowReward(stage, "Silver"); }, LeaveToMap});
  screens.Add({"minigame_chest_open", "The gold chest claimed and open, its rewards out and the tap to continue",
               GalleryPlace::Menu,
               [](GalleryStage& stage) -> Engine::Routine {
                 co_await ShowReward(stage, "Gold");
                 // Pressed 1.6 seconds after the popup opened, the wait inside ShowReward. The 3.5
                 // seconds below then leave the chest time to open.
                 if (auto* popup = GalleryStage::Showing<TQV::MiniGameRewardPopup>()) GalleryStage::Press(popup->continueButton.get());
                 co_await stage.Seconds(3.5f);
               },
               LeaveToMap});
}

}  // namespace Dwimbles::Gallery
