// The prize wheel in the offscreen window, inside a level of the game's own scenes: the last move
// spent, the out-of-moves advert watched, the wheel spun, its prize claimed by taps, and the level
// going on with the moves won.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <utility>

#include "app/testing/GameOnMenu.h"
#include "app/testing/GameStarts.h"
#include "app/testing/SettledLevelBoard.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "collectibles/PrizeWheel.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/SwapLine.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/input/Touch.h"
#include "session/hub/GameData.h"
#include "session/hub/GameManager.h"
#include "session/player/LevelInfo.h"
#include "session/player/Preferences.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "ui/level/loss/OutofMovesPopup.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
namespace M3 = Harrowind::TQV::MatchThree;
using Tap = std::function<void(Engine::Vector2)>;

class PrizeWheelWindow : public Testing::GameOnMenu {
 protected:
  static bool InLevel() {
    const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
    return Testing::SceneLoaded("MatchThree") && game != nullptr && game->IsStartGame;
  }
  bool EnterLevel(int32_t index) {
    if (GameManager* app = GameManager::Instance()) app->EnbaleStory = false;
    return Testing::LoadLevelAsFromTheMap(index) && runtime.RunUntil(InLevel, 3000);
  }
  static M3::MatchThreeBoard* Board() { return PlayedBoard(); }
  static bool AtRest() { return PlayedBoardAtRest() && Popups()->getTopMostPopup(false) == nullptr; }
  bool Playable(int frames) { return RunUntilSteady(runtime, frames, AtRest); }
  // The first swap that lines up three, dragged as a finger would.
  bool PlayOneMove() {
    M3::MatchThreeBoard* board = Board();
    if (board == nullptr) return false;
    for (int32_t x = 0; x < board->gridX; ++x)
      for (int32_t y = 0; y < board->gridY; ++y)
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          const M3::MatchThreeBlock* a = board->GetBlock(x, y);
          const M3::MatchThreeBlock* b = board->GetBlock(x + dx, y + dy);
          if (a == nullptr || b == nullptr || !a->IsSwappable() || !b->IsSwappable() ||
              !M3::SwapLinesUp(*board, x, y, x + dx, y + dy))
            continue;
          board->OnTouchEvent(Engine::TouchPhase::Began, x, y);
          board->OnTouchEvent(Engine::TouchPhase::Moved, x + dx, y + dy);
          board->OnTouchEvent(Engine::TouchPhase::Ended, x + dx, y + dy);
          runtime.RunFrames(2);
          return true;
        }
    return false;
  }

  void SpinAndGoOn(const Tap& tap, const std::string& shot) {
    ASSERT_NE(StartToMenu(), nullptr);
    // Past the wheel's unlock level, and failed often enough that the advert offers it.
    ASSERT_TRUE(EnterLevel(5));
    ASSERT_TRUE(Playable(1500)) << "the level never opened to the player";
    if (GameData* hub = GameData::Instance(); hub != nullptr && hub->Prefs()) hub->Prefs()->SetLevelFailCounter(10);
    M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
    game->SetremainingLimit(1);
    ASSERT_TRUE(PlayOneMove());

    auto* offer = WaitForTop<TQV::OutofMovesPopup>(1500);
    ASSERT_NE(offer, nullptr) << "no out-of-moves offer";
    ASSERT_TRUE(offer->watchVideoButton && offer->watchVideoButton->gameObject()->activeInHierarchy()) << "no advert offered";
    tap(CentreOf(offer->watchVideoButton.get()));
    // The test advert runs its three seconds, then the wheel opens.
    auto* wheel = WaitForTop<TQV::MiniGamePopup>(900);
    ASSERT_NE(wheel, nullptr) << "the advert opened no prize wheel";
    ASSERT_TRUE(wheel->spinWheel && wheel->spinWheel->TurnButton);
    KeepShot(canvas, shot + "_wheel.png");
    EXPECT_FALSE(Near(canvas.PixelAt(CentreOf(wheel->spinWheel.get())), 0x000000)) << "the wheel is not drawn";

    wheel->spinWheel->forcedRoll = 0;  // the first sector of the table: extra moves
    tap(CentreOf(wheel->spinWheel->TurnButton.get()));
    ASSERT_TRUE(runtime.RunUntil([wheel] { return wheel->claimButton && wheel->claimButton->activeInHierarchy(); }, 1800))
        << "the wheel never stopped on a prize";
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    const int32_t won = wheel->rewardMoves;
    EXPECT_GT(won, 0);
    // The glow that claims the prize shines where the prize stopped, not at the wheel's hub.
    const Engine::Transform* claim = wheel->claimButton->transform();
    const Engine::GameObject* prize = nullptr;
    for (const auto* icon : {&wheel->ExtraMove_1, &wheel->ExtraMove_2, &wheel->ExtraMove_3, &wheel->hammerBooster, &wheel->swapBooster,
                             &wheel->rowBooster})
      if (*icon && (*icon)->transform()->parent() == claim) prize = icon->get();
    ASSERT_NE(prize, nullptr) << "no prize moved under the claim button";
    const Engine::Transform* glow = claim->Find("Glow");
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(ScreenRectOf(glow).Contains(CentreOf(prize->transform())))
        << "the prize at " << CentreOf(prize->transform()).x << "," << CentreOf(prize->transform()).y << " lies outside its glow";
    tap(CentreOf(wheel->claimButton->GetComponent<Engine::Button>()));
    runtime.RunFrames(3);
    if (!wheel->Continued()) {
      // A second spin is offered; the player goes on instead.
      ASSERT_TRUE(wheel->continueButton && wheel->continueButton->gameObject()->activeInHierarchy());
      tap(CentreOf(wheel->continueButton.get()));
    }

    ASSERT_TRUE(Playable(1800)) << "the level did not go on after the wheel";
    EXPECT_FALSE(game->IsQuitGame);
    EXPECT_EQ(game->remainingLimit(), won);
    KeepShot(canvas, shot + "_goes_on.png");
    ASSERT_TRUE(PlayOneMove());
    // The move won is spent like any other.
    EXPECT_TRUE(runtime.RunUntil([game, won] { return game->remainingLimit() == won - 1; }, 900))
        << game->remainingLimit() << " moves left";
  }
};

TEST_F(PrizeWheelWindow, ALevelOutOfMovesSpinsTheWheelByMouseAndGoesOn) {
  SpinAndGoOn(MouseTaps(canvas, runtime), "wheel_mouse");
}

TEST_F(PrizeWheelWindow, ALevelOutOfMovesSpinsTheWheelByTouchAndGoesOn) {
  SpinAndGoOn(FingerTaps(canvas, runtime), "wheel_touch");
}

}  // namespace
}  // namespace Dwimbles
