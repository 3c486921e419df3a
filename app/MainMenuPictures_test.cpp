// The main menu on the world map drawn through the offscreen renderer (play button with its
// banner, tab bar, stars) and checked by pixel; then the road through it in the offscreen window:
// by mouse, Play and start, the first level won by dragging the hint's moves as a finger, the win
// claimed and the menu offering level 2; by touch, the only move of a one-move level spent and the
// out-of-moves and try-again popups left for the menu.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/WorldMapScene.h"
#include "app/testing/LevelWindowRig.h"
#include "app/testing/WindowTaps.h"
#include "app/testing/WindowPixels.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeObjectivesManager.h"
#include "platform/engine/scene2d/Camera.h"
#include "ui/level/loss/LevelTryagainPopup.h"
#include "ui/level/loss/OutofMovesPopup.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/legacy/MapHUDSF.h"
#include "ui/legacy/ScaleformUI.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/testing/FakeLevelPlay.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::LevelCompletePopup;
using Harrowind::TQV::LevelStartPopup;
using Harrowind::TQV::LevelTryagainPopup;
using Harrowind::TQV::MainMenuPopup;
using Harrowind::TQV::OutofMovesPopup;
using Tap = std::function<void(Engine::Vector2)>;
using Cell = std::pair<int32_t, int32_t>;

constexpr uint32_t kPlayButton = 0xE67E22;
constexpr uint32_t kMediumBanner = 0x7A4FA0;

class MainMenuPicturesTest : public ::testing::Test, public LevelWindowRig {
 protected:
  MainMenuPicturesTest() {
    RegisterWorldMapScene();
    hub->playerData->SetLives(5);
  }

  // The map loaded and its menu entered, with the start-up popups done.
  MainMenuPopup* EnteredMenu() {
    return AwaitMenu([] { return Engine::SceneManager::GetActiveScene().name() == WorldMapSceneName; });
  }
  // From the menu's Play through the level-start popup's play into the settled level.
  ::testing::AssertionResult IntoTheLevel(const Tap& tap) {
    MainMenuPopup* menu = EnteredMenu();
    if (menu == nullptr) return ::testing::AssertionFailure() << "the menu was not entered";
    tap(CentreOf(menu->playButton.get()));
    LevelStartPopup* start = WaitForTop<LevelStartPopup>();
    if (start == nullptr) return ::testing::AssertionFailure() << "no level-start popup";
    tap(CentreOf(start->playButton.get()));
    // The level starts itself: its goals toast shows and goes, then the board takes moves.
    const auto playable = [this] {
      game = Engine::Object::FindObjectOfType<Harrowind::TQV::MatchThree::MatchThreeGame>();
      return game != nullptr && game->activeLevel != nullptr && game->board && game->IsStartGame && Playable();
    };
    if (runtime.RunUntil(playable, 3600)) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << "the level never took moves:";
    if (game == nullptr) return failure << " no level";
    failure << " started " << game->IsStartGame << " idle " << Idle() << " blocked " << game->IsClickBlocker() << " popups";
    for (const auto& entry : popups->OPEN_DIALOGS) failure << " " << entry.className;
    return failure;
  }
  bool Playable() const { return Idle() && !game->IsClickBlocker() && popups->getOpenPopupCount() == 0; }
  bool Idle() const { return game->board->Current() == MatchThreeState::Idle && game->board->TimedTasksCount() == 0; }

  // The hint's move: a swap of one of its cells with a neighbour that lines up three, else a tap
  // on its power tile (a swap onto itself).
  std::optional<std::pair<Cell, Cell>> HintedMove() const {
    const auto& board = *game->board;
    if (!board.worstHint) return std::nullopt;
    const auto key = [&](int32_t x, int32_t y) -> std::optional<std::pair<int, int>> {
      const auto* block = board.GetBlock(x, y);
      if (block == nullptr || block->cleared() || block->gap || !block->IsMatchable()) return std::nullopt;
      return std::make_pair(static_cast<int>(block->blockType()), static_cast<int>(block->ColorType()));
    };
    const auto linesUp = [&](Cell a, Cell b) {
      const auto keyAt = [&](int32_t x, int32_t y) {
        if (Cell{x, y} == a) return key(b.first, b.second);
        if (Cell{x, y} == b) return key(a.first, a.second);
        return key(x, y);
      };
      for (const Cell& c : {a, b}) {
        const auto k = keyAt(c.first, c.second);
        if (!k) continue;
        for (const auto& [dx, dy] : {Cell{1, 0}, Cell{0, 1}}) {
          int run = 1;
          for (int s = 1; keyAt(c.first + dx * s, c.second + dy * s) == k; ++s) ++run;
          for (int s = 1; keyAt(c.first - dx * s, c.second - dy * s) == k; ++s) ++run;
          if (run >= 3) return true;
        }
      }
      return false;
    };
    for (const auto& cell : board.worstHint->blocks) {
      for (const auto& [dx, dy] : {Cell{1, 0}, Cell{-1, 0}, Cell{0, 1}, Cell{0, -1}}) {
        const Cell a{cell.x, cell.y}, b{cell.x + dx, cell.y + dy};
        const auto* ab = board.GetBlock(a.first, a.second);
        const auto* bb = board.GetBlock(b.first, b.second);
        if (ab != nullptr && bb != nullptr && ab->IsSwappable() && bb->IsSwappable() && linesUp(a, b))
          return std::make_pair(a, b);
      }
    }
    for (const auto& cell : board.worstHint->blocks)
      if (const auto* block = board.GetBlock(cell.x, cell.y); block != nullptr && block->IsPowerTile())
        return std::make_pair(Cell{cell.x, cell.y}, Cell{cell.x, cell.y});
    return std::nullopt;
  }
  Engine::Vector2 ScreenOf(Cell cell) const {
    const auto start = game->board->gridStartPoint();
    const Engine::Vector3 s = Engine::Camera::main()->WorldToScreenPoint(
        {start.x + static_cast<float>(cell.first), start.y + static_cast<float>(cell.second), start.z});
    return {s.x, s.y};
  }
  // A finger put down on one cell, slid onto the other and lifted, through the SDL input.
  void DragFinger(Cell from, Cell to) {
    Engine::Sdl::SdlInput input = WindowInput(canvas);
    const auto send = [&](Uint32 type, Engine::Vector2 logical) {
      SendFinger(input, canvas, type, logical);
      runtime.RunFrames(1);
    };
    const Engine::Vector2 a = ScreenOf(from), b = ScreenOf(to);
    send(SDL_FINGERDOWN, a);
    for (int i = 1; i <= 4; ++i) send(SDL_FINGERMOTION, a + (b - a) * (static_cast<float>(i) / 4.0f));
    send(SDL_FINGERUP, b);
  }
  // One hinted move dragged once the board rests; false when there is none to make.
  ::testing::AssertionResult PlayHintedMove() {
    if (!runtime.RunUntil([this] { return Playable(); }, 900)) return ::testing::AssertionFailure() << "the board never rested";
    const auto move = HintedMove();
    if (!move) return ::testing::AssertionFailure() << "the hint offers no move";
    DragFinger(move->first, move->second);
    return ::testing::AssertionSuccess();
  }
};

TEST_F(MainMenuPicturesTest, TheMenuShowsItsPlayButtonWithBannerTheTabBarAndTheStars) {
  ASSERT_TRUE(canvas.ok());
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  MainMenuPopup* menu = EnteredMenu();
  ASSERT_NE(menu, nullptr);
  runtime.RunFrames(2);
  KeepShot("main_menu.png");
  EXPECT_TRUE(Near(At(LeftOf(menu->playButton.get())), kPlayButton));
  ASSERT_TRUE(menu->normalLevelinfo->activeSelf());
  EXPECT_EQ(menu->playButtonTxt->text, "Level 1");
  EXPECT_TRUE(Near(At(LeftOf(menu->normalLevelinfo->transform())), kMediumBanner));
  // The label is written over the banner.
  const Engine::Rect label = ScreenRectOf(menu->playButtonTxt.get());
  int ink = 0;
  for (float x = label.x; x < label.x + label.width; x += 2.0f) ink += Near(At({x, label.center().y}), kMediumBanner) ? 0 : 1;
  EXPECT_GT(ink, 5);
  // The bar shows above its buttons.
  const Engine::Rect bar = ScreenRectOf(menu->bottomHud->transform());
  // Its dark purple face above the buttons.
  const auto barFace = [](Engine::Color32 c) { return c.b > c.g && c.r > c.g && c.r + c.g + c.b < 400; };
  EXPECT_TRUE(barFace(At({bar.center().x, bar.y + bar.height - 8.0f})));
  EXPECT_FALSE(barFace(At(CentreOf(menu->homeButotn.get()))));
  // The star in the header, golden.
  const Engine::Color32 star = At(CentreOf(menu->starText->transform()->parent()->GetChild(0)));
  EXPECT_GT(star.r, 200);
  EXPECT_LT(star.b + 60, star.r);
  // The world map's meadow around the path, not a flat colour: green, and not the same green
  // everywhere.
  const Engine::Color32 meadow = At({540.0f, 1200.0f});
  EXPECT_GT(meadow.g, meadow.r + 40);
  EXPECT_GT(meadow.g, meadow.b + 40);
  int kinds = 0;
  Engine::Color32 last = meadow;
  for (float y = 400.0f; y < 1700.0f; y += 50.0f) {
    const Engine::Color32 c = At({300.0f, y});
    kinds += std::abs(c.r - last.r) + std::abs(c.g - last.g) + std::abs(c.b - last.b) > 60 ? 1 : 0;
    last = c;
  }
  EXPECT_GT(kinds, 2);
}

// The older map overlay on the menu: one unread message on its badge, its buttons clear of the
// play button and the tab bar, and its life button pressed through the window.
class MapHudPicturesTest : public MainMenuPicturesTest {
 protected:
  MapHUDSF* OverlayWithOneMessage() {
    Engine::SceneManager::LoadScene(WorldMapSceneName);
    menu = EnteredMenu();
    if (menu == nullptr) return nullptr;
    // As the loading routine does on each arrival at the map loaded through it.
    hub->sfUI()->CreateUI(IScaleformUI::UIScreen::MapHUD);
    hub->SetMessageCenterNumMessages(1);
    runtime.RunUntil([] { return MapHUDSF::Instance() != nullptr; }, 120);
    runtime.RunFrames(2);
    return MapHUDSF::Instance();
  }
  bool LifeRequested() const {
    const auto* facade = dynamic_cast<const ScaleformUI*>(hub->sfUI());
    return facade != nullptr && facade->IsLifeUIRequested();
  }
  MainMenuPopup* menu = nullptr;
};

TEST_F(MapHudPicturesTest, TheOverlayShowsItsBadgeBesideTheMenu) {
  ASSERT_TRUE(canvas.ok());
  MapHUDSF* hud = OverlayWithOneMessage();
  ASSERT_NE(hud, nullptr);
  KeepShot("map_hud.png");
  EXPECT_EQ(hud->messageNumTxt->text, "1");
  ASSERT_TRUE(hud->messageNumTxt->transform()->parent()->gameObject()->activeInHierarchy());
  // The red heart, the orange envelope disc, the red badge with its white figure.
  const Engine::Color32 heart = At(CentreOf(hud->lifeBtn));
  EXPECT_GT(heart.r, heart.g + 80);
  const Engine::Color32 envelope = At(LeftOf(hud->messageBtn));
  EXPECT_GT(envelope.r, envelope.b + 60);
  const Engine::Rect badge = ScreenRectOf(hud->messageNumTxt);
  int white = 0, red = 0;
  for (float x = badge.x; x < badge.x + badge.width; x += 1.0f) {
    for (float y = badge.y; y < badge.y + badge.height; y += 1.0f) {
      const Engine::Color32 c = At({x, y});
      white += c.r > 220 && c.g > 220 && c.b > 220 ? 1 : 0;
      red += c.r > c.g + 80 && c.r > c.b + 80 ? 1 : 0;
    }
  }
  EXPECT_GT(white, 5);
  EXPECT_GT(red, 20);
  const Engine::Rect play = ScreenRectOf(menu->playButton.get());
  const Engine::Rect bar = ScreenRectOf(menu->bottomHud->transform());
  for (const Engine::Button* button : {hud->lifeBtn, hud->messageBtn, hud->newStuffBtn}) {
    EXPECT_FALSE(ScreenRectOf(button).Overlaps(play)) << button->gameObject()->name;
    EXPECT_FALSE(ScreenRectOf(button).Overlaps(bar)) << button->gameObject()->name;
  }
}

TEST_F(MapHudPicturesTest, TheLifeButtonAnswersTheMouse) {
  ASSERT_TRUE(canvas.ok());
  MapHUDSF* hud = OverlayWithOneMessage();
  ASSERT_NE(hud, nullptr);
  Click(CentreOf(hud->lifeBtn));
  EXPECT_TRUE(LifeRequested());
  EXPECT_TRUE(hub->lifeButtonClicked);
}

TEST_F(MapHudPicturesTest, TheLifeButtonAnswersAFinger) {
  ASSERT_TRUE(canvas.ok());
  MapHUDSF* hud = OverlayWithOneMessage();
  ASSERT_NE(hud, nullptr);
  Touch(CentreOf(hud->lifeBtn));
  EXPECT_TRUE(LifeRequested());
}

TEST_F(MainMenuPicturesTest, ByMouseAndFingerTheFirstLevelIsWonClaimedAndTheMenuOffersLevelTwo) {
  ASSERT_TRUE(canvas.ok());
  const Tap click = MouseTaps(canvas, runtime);
  // With the rig's seed the hint's moves win the first level.
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  ASSERT_TRUE(IntoTheLevel(click));
  LevelCompletePopup* won = nullptr;
  int moves = 0;
  std::string stop;
  const auto top = [this] { return dynamic_cast<LevelCompletePopup*>(popups->getTopMostPopup(false)); };
  for (; moves < 60 && won == nullptr && !game->IsRoundEnded() && game->RemainingLimit() != 0; ++moves) {
    if (const auto played = PlayHintedMove(); !played) {
      stop = played.message();
      break;
    }
    runtime.RunUntil([&] {
      won = top();
      return won != nullptr || game->IsRoundEnded() || Playable();
    }, 1800);
  }
  // The round's end turns the moves left into a show before the win popup.
  if (won == nullptr && game->IsRoundEnded()) runtime.RunUntil([&] { return (won = top()) != nullptr; }, 3600);
  if (won == nullptr) {
    stop += " after " + std::to_string(moves) + " moves, " + std::to_string(game->RemainingLimit()) + " left, popups";
    for (const auto& entry : popups->OPEN_DIALOGS) stop += " " + entry.className;
    for (const auto& goal : game->objectives()->ActiveObjectives)
      stop += ", goal " + std::to_string(goal.count) + "/" + std::to_string(goal.goal);
  }
  ASSERT_NE(won, nullptr) << "the hint's moves did not win the level: " << stop;
  runtime.AdvanceTime(1.5);
  click(CentreOf(won->closeButton.get()));
  ASSERT_TRUE(ReachesTheMap());
  MainMenuPopup* menu = EnteredMenu();
  ASSERT_NE(menu, nullptr);
  runtime.AdvanceTime(1.5);  // the label counts up to the new level
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 1);
  EXPECT_EQ(menu->playButtonTxt->text, "Level 2");
}

TEST_F(MainMenuPicturesTest, ByTouchTheOnlyMoveIsSpentAndTheLossPopupsLeadBackToTheMenu) {
  ASSERT_TRUE(canvas.ok());
  const Tap touch = FingerTaps(canvas, runtime);
  Engine::SceneManager::LoadScene(WorldMapSceneName);
  ASSERT_TRUE(IntoTheLevel(touch));
  game->SetremainingLimit(1);
  ASSERT_TRUE(PlayHintedMove());
  auto* offer = WaitForTop<OutofMovesPopup>(1800);
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(game->RemainingLimit(), 0);
  touch(CentreOf(offer->closeButton.get()));
  auto* tryagain = WaitForTop<LevelTryagainPopup>();
  ASSERT_NE(tryagain, nullptr);
  touch(CentreOf(tryagain->closeButton.get()));
  ASSERT_TRUE(ReachesTheMap());
  MainMenuPopup* menu = EnteredMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(popups->getOpenPopupCount(), 0);
  EXPECT_EQ(menu->playButtonTxt->text, "Level 1");
}

}  // namespace
}  // namespace Dwimbles
