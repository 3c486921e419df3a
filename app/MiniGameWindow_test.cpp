// The memory-card mini-game in the offscreen window, from the game's own menu: with five keys the
// menu offers it, its start popup deals the seeded board, the pairs are turned by mouse (and in a
// second run by touch), the chest of the result is claimed and opened, and the player is back on
// the map with the mini-game gone from the menu.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/testing/GameOnMenu.h"
#include "app/testing/MiniGameOffer.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "collectibles/MemoryGame.h"
#include "collectibles/MiniGamePopups.h"
#include "foundation/data/DateUtils.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "session/account/AccountService.h"
#include "session/hub/GameManager.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/areas/MainMenuHome.h"

namespace Dwimbles {
namespace {

namespace TQV = Harrowind::TQV;
using Tap = std::function<void(Engine::Vector2)>;

uint32_t Rgb(Engine::Color32 c) { return (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b; }

class MiniGameWindow : public Testing::GameOnMenu {
 protected:
  void PlayFromTheMenu(const Tap& tap, const std::string& shot) {
    TQV::MainMenuPopup* menu = StartToMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Testing::OfferTheMiniGame()) << "five keys offer no mini-game";
    runtime.RunFrames(3);
    ASSERT_TRUE(menu->miniGameButton && menu->miniGameButton->gameObject()->activeInHierarchy());
    KeepShot(canvas, shot + "_menu.png");

    tap(CentreOf(menu->miniGameButton.get()));
    auto* start = WaitForTop<TQV::MiniGameStartPopup>();
    ASSERT_NE(start, nullptr) << "the mini-game button opened nothing";
    Engine::Random::InitState(78);
    tap(CentreOf(start->playOnButton.get()));
    const bool dealt = runtime.RunUntil(Testing::MiniGameDealt, 3600);
    ASSERT_TRUE(dealt) << "the board was never dealt";
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    KeepShot(canvas, shot + "_dealt.png");
    // Every card's back is drawn over the meadow: none shows the ground beside the board.
    const Engine::Color32 ground = canvas.PixelAt({60.0f, 200.0f});
    for (const auto& card : TQV::MemoryGame::instance->GetCurrentBoard()->activeCards)
      EXPECT_FALSE(Near(canvas.PixelAt(LeftOf(card.get())), Rgb(ground))) << card->gameObject()->name << " is not drawn";

    // Each face lies twice: turn the pairs one after the other, no move wasted.
    TQV::MemoryGame* game = TQV::MemoryGame::instance.get();
    std::map<int, std::vector<TQV::MemoryGameCard*>> pairs;
    for (const auto& card : game->GetCurrentBoard()->activeCards)
      if (card) pairs[static_cast<int>(card->cardType)].push_back(card.get());
    ASSERT_FALSE(pairs.empty());
    for (auto& [face, cards] : pairs) {
      ASSERT_EQ(cards.size(), 2u) << "face " << face;
      for (TQV::MemoryGameCard* card : cards) {
        ASSERT_TRUE(runtime.RunUntil([game] { return game->isCanPlay; }, 600));
        tap(CentreOf(card));
      }
      runtime.AdvanceTime(1.5);  // the pair flies to the goal
      runtime.RunFrames(5);
    }

    auto* reward = WaitForTop<TQV::MiniGameRewardPopup>(1800);
    ASSERT_NE(reward, nullptr) << "the last pair opened no reward popup";
    EXPECT_EQ(reward->rewardType, TQV::MemoryGame::goldReward) << "no move was wasted";
    KeepShot(canvas, shot + "_chest.png");
    ASSERT_TRUE(reward->currentChest);
    EXPECT_EQ(reward->currentChest.get(), reward->goldChest.get());
    EXPECT_FALSE(Near(canvas.PixelAt(CentreOf(reward->currentChest.get())), Rgb(canvas.PixelAt(LeftOf(reward->continueButton.get())))))
        << "the gold chest is not drawn";
    ASSERT_TRUE(reward->continueButton);
    tap(CentreOf(reward->continueButton.get()));
    ASSERT_TRUE(runtime.RunUntil([reward] { return reward->taptoContinueButton && reward->taptoContinueButton->gameObject()->activeInHierarchy(); },
                                 1800))
        << "the chest was not claimed";
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    KeepShot(canvas, shot + "_opened.png");
    tap(CentreOf(reward->taptoContinueButton.get()));

    const bool back = runtime.RunUntil([] {
      const auto* again = TQV::MainMenuPopup::Instance();
      return Engine::SceneManager::GetActiveScene().name() == "WorldMap" && again != nullptr && again->IsInitialized &&
             again->IsMainMenuInputEnabled();
    }, 3600);
    ASSERT_TRUE(back) << "not back on the map";
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(3);
    KeepShot(canvas, shot + "_map.png");
    EXPECT_EQ(GameManager::Instance()->miniGameKeys, 0);
    const auto* after = TQV::MainMenuPopup::Instance();
    EXPECT_FALSE(after->miniGameButtonFrame && after->miniGameButtonFrame->activeInHierarchy()) << "the mini-game is still offered";
  }
};

TEST_F(MiniGameWindow, FiveKeysPlayTheSeededDealByMouseAndClaimTheChest) {
  PlayFromTheMenu(MouseTaps(canvas, runtime), "minigame_mouse");
}

TEST_F(MiniGameWindow, FiveKeysPlayTheSeededDealByTouchAndClaimTheChest) {
  PlayFromTheMenu(FingerTaps(canvas, runtime), "minigame_touch");
}

}  // namespace
}  // namespace Dwimbles
