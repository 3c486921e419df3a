// The whole game offline and headless, drawn offscreen: level 1 of the level list entered with a
// pre-level area bomb, the bombs seen landed on the board, played move by move to a win and the
// level-complete popup, back to the map; then level 2 run out of moves, given up, the try-again
// popup, and back to the map. Beside it, what the player's history and the cloud functions read
// of the running game.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/ConsentGiven.h"
#include "app/testing/OffscreenGame.h"
#include "app/testing/GameStarts.h"
#include "app/testing/SettledLevelBoard.h"
#include "backend/loader/SystemLoader.h"
#include "backend/requests/CloudFunctions.h"
#include "foundation/data/TimestampHelper.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/board/SwapLine.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/camera/MatchThreeCamera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/input/Touch.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/hub/BoosterManager.h"
#include "session/hub/GameManager.h"
#include "session/hub/GameData.h"
#include "session/ports/PlayerHistoryPort.h"
#include "session/hub/IScaleformUI.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TitleData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "ui/framework/popups/UIBasePopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/loss/LevelTryagainPopup.h"
#include "ui/level/loss/OutofMovesPopup.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/story/StoryPopup.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Harrowind::TQV::LevelCompletePopup;
using Harrowind::TQV::LevelTryagainPopup;
using Harrowind::TQV::OutofMovesPopup;
using M3::TileCoordinate;
using Booster = BoosterInfo::BoosterType;

class LevelEndPlaythrough : public Testing::OffscreenGame {
 protected:
  LevelEndPlaythrough() : OffscreenGame("dwimbles-playthrough", false) {}

  bool StartToMenu() {
    // The levels are entered from the map, without the first level's tutorial.
    Testing::StartTheGame(dataDir, true);
    const bool atMenu = runtime.RunUntil(
        [] { return SystemLoader::IsCompleted() && (Testing::SceneLoaded("MainMenu") || Testing::SceneLoaded("WorldMap")); }, 4000);
    // ... and without their stories, which would hold the first level's board.
    if (GameManager* app = GameManager::Instance()) app->EnbaleStory = false;
    return atMenu;
  }

  // The level-start popup's road into a level: the row chosen, the scene loaded behind the loading
  // screen, and play started once the screen hid.
  bool EnterLevel(int32_t index) {
    if (!Testing::LoadLevelAsFromTheMap(index)) return false;
    return runtime.RunUntil(
        [] {
          const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
          return Testing::SceneLoaded("MatchThree") && game != nullptr && game->IsStartGame;
        },
        3000);
  }

  static M3::MatchThreeBoard* Board() { return PlayedBoard(); }
  // The board at rest and open to the player's finger.
  static bool AtRest() { return PlayedBoardAtRest() && Showing<UISystem::UIBasePopup>() == nullptr; }
  // Runs until the board has stayed at rest for a few frames, or the stop condition holds.
  bool Playable(int frames, const std::function<bool()>& stop = {}) { return RunUntilSteady(runtime, frames, AtRest, stop); }
  template <typename T>
  static T* Showing() {
    UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Instance();
    return popups != nullptr ? dynamic_cast<T*>(popups->getTopMostPopup(false)) : nullptr;
  }
  template <typename T>
  T* WaitFor(int frames) {
    T* popup = nullptr;
    runtime.RunUntil([&] { return (popup = Showing<T>()) != nullptr; }, frames);
    if (popup != nullptr) runtime.AdvanceTime(1.0);  // the open animation
    return popup;
  }
  void PressClose(UISystem::UIBasePopup& popup) {
    ASSERT_TRUE(popup.closeButton);
    popup.closeButton->onClick.Invoke();
    runtime.RunFrames(2);
  }

  // A swap of two neighbours that lines up three; a board at rest always has one.
  static std::optional<std::pair<TileCoordinate, TileCoordinate>> FindSwap(const M3::MatchThreeBoard& board) {
    for (int32_t x = 0; x < board.gridX; ++x) {
      for (int32_t y = 0; y < board.gridY; ++y) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
          const M3::MatchThreeBlock* a = board.GetBlock(x, y);
          const M3::MatchThreeBlock* b = board.GetBlock(x + dx, y + dy);
          if (a == nullptr || b == nullptr || !a->IsSwappable() || !b->IsSwappable()) continue;
          if (M3::SwapLinesUp(board, x, y, x + dx, y + dy))
            return std::pair{TileCoordinate(x, y), TileCoordinate(x + dx, y + dy)};
        }
      }
    }
    return std::nullopt;
  }
  // The player's finger drags the first tile of a found swap onto the second.
  bool PlayOneMove() {
    M3::MatchThreeBoard* board = Board();
    const auto swap = board != nullptr ? FindSwap(*board) : std::nullopt;
    if (!swap) return false;
    board->OnTouchEvent(Engine::TouchPhase::Began, swap->first.x(), swap->first.y());
    board->OnTouchEvent(Engine::TouchPhase::Moved, swap->second.x(), swap->second.y());
    board->OnTouchEvent(Engine::TouchPhase::Ended, swap->second.x(), swap->second.y());
    runtime.RunFrames(2);
    return true;
  }
  static bool Won() {
    const M3::MatchThreeBoard* board = Board();
    const MatchThreeState state = board != nullptr ? board->Current() : MatchThreeState::None;
    return state == MatchThreeState::PlayingWinAnimation || state == MatchThreeState::Victory;
  }
  // Where a world point of the board shows on the logical screen (bottom-left origin, as the
  // canvas reads it).
  static Engine::Vector2 OnBoardCamera(Engine::Vector3 world) {
    const Engine::Camera* camera = M3::MatchThreeGame::Instance()->matchCamera->orthoCam.get();
    const Engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // A bomb's dark grey body, unlike any tile colour.
  static bool BombBody(Engine::Color32 c) {
    const int hi = std::max({int(c.r), int(c.g), int(c.b)});
    const int lo = std::min({int(c.r), int(c.g), int(c.b)});
    return hi < 0x90 && hi - lo < 0x30;
  }
  void KeepShot(const std::string& name) {
    EXPECT_TRUE(canvas.device()->SaveScreenshot(dataDir + "/" + name));
    if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0')
      std::filesystem::copy_file(dataDir + "/" + name, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
  }

};

// The first level's in-level story holds the start: no goals toast and no level start while it is
// open; skipped by the player, the level starts.
TEST_F(LevelEndPlaythrough, ALevelWithAStoryStartsOnlyOnceTheStoryCloses) {
  ASSERT_TRUE(StartToMenu());
  GameManager::Instance()->EnbaleStory = true;
  ASSERT_TRUE(Testing::LoadLevelAsFromTheMap(0));
  auto* story = WaitFor<Harrowind::TQV::StoryPopup>(3000);
  ASSERT_NE(story, nullptr);
  runtime.AdvanceTime(2.0);
  runtime.RunFrames(10);
  const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
  ASSERT_NE(game, nullptr);
  EXPECT_FALSE(game->IsStartGame);
  EXPECT_EQ(Showing<Harrowind::TQV::StoryPopup>(), story);
  ASSERT_TRUE(story->skipButton && story->skipButton->gameObject()->activeSelf());
  story->skipButton->onClick.Invoke();
  EXPECT_TRUE(runtime.RunUntil([&] { return M3::MatchThreeGame::Instance()->IsStartGame; }, 600));
  EXPECT_EQ(Showing<Harrowind::TQV::StoryPopup>(), nullptr);
}

TEST_F(LevelEndPlaythrough, AWinThenAGiveUpThroughTheRealScenes) {
  ASSERT_FALSE(dataDir.empty());
  ASSERT_TRUE(canvas.ok());
  ASSERT_TRUE(StartToMenu());
  GameData* hub = GameData::Instance();
  ASSERT_TRUE(hub && hub->playerData && hub->levelInfo);
  PlayerData& player = *hub->playerData;
  player.UserInventory.UnlockItem("AreaBombsBooster");
  InventoryItem bombs;
  bombs.ItemId = bombs.ItemClass = "AreaBombsBooster";
  bombs.InstanceId = "area";
  bombs.RemainingUses = 2;
  player.UserInventory.AddItem(bombs);
  hub->SelectedPregameBoosters = {{BoosterInfo::BoosterType::Eldermoss, false}};
  const int32_t lives = player.Lives();
  ASSERT_GT(lives, 0);

  // Level 1: the toast closes by itself, the area bomb's two bombs land.
  ASSERT_TRUE(EnterLevel(0));
  ASSERT_TRUE(Playable(1200)) << "the level never opened to the player";
  EXPECT_EQ(player.UserInventory.GetRemainingUses(BoosterInfo::BoosterType::Eldermoss), 1);
  EXPECT_EQ(player.Lives(), lives - 1);  // the offline start was accepted
  M3::MatchThreeBoard& board = *Board();
  // The screenshot itself is checked: the bombs' dark bodies on their cells.
  KeepShot("pre-level-boosters.png");
  SDL_Surface* loaded = IMG_Load((dataDir + "/pre-level-boosters.png").c_str());
  ASSERT_NE(loaded, nullptr);
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  const auto pixelAt = [&](Engine::Vector2 logical) {
    const Engine::Vector2 p = canvas.device()->ToOutput(logical);
    const int x = std::clamp(static_cast<int>(p.x), 0, shot->w - 1);
    const int y = std::clamp(static_cast<int>(p.y), 0, shot->h - 1);
    const uint32_t v = static_cast<const uint32_t*>(shot->pixels)[y * (shot->pitch / 4) + x];
    return Engine::Color32{static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255};
  };
  int landed = 0;
  for (int32_t x = 0; x < board.gridX; ++x) {
    for (int32_t y = 0; y < board.gridY; ++y) {
      const M3::MatchThreeBlock* block = board.GetBlock(x, y);
      if (block == nullptr) continue;
      const EBlockType type = block->blockType();
      if (type != EBlockType::PowerTileSmallBomb && type != EBlockType::PowerTileBigBomb) continue;
      ++landed;
      const Engine::Color32 at = pixelAt(OnBoardCamera(block->transform()->position()));
      EXPECT_TRUE(BombBody(at)) << "no bomb drawn at " << x << "," << y << ": " << int(at.r) << "," << int(at.g) << ","
                                << int(at.b);
    }
  }
  SDL_FreeSurface(shot);
  EXPECT_EQ(landed, 2);

  // Played by the finger to a win, then the level-complete popup.
  for (int move = 0; move < 30 && !Won(); ++move) {
    ASSERT_TRUE(PlayOneMove()) << "no move on the board";
    ASSERT_TRUE(Playable(1200, Won)) << "move " << move << " never settled";
  }
  ASSERT_TRUE(Won()) << "thirty moves never won level 1";
  LevelCompletePopup* complete = WaitFor<LevelCompletePopup>(6000);
  ASSERT_NE(complete, nullptr) << "no level-complete popup after the win";
  KeepShot("level-complete.png");
  ASSERT_NO_FATAL_FAILURE(PressClose(*complete));
  ASSERT_TRUE(runtime.RunUntil([] { return Testing::SceneLoaded("WorldMap"); }, 3000)) << "the win never left for the map";
  EXPECT_EQ(hub->levelInfo->GetHighestLevelComplete(), 0);
  EXPECT_TRUE(hub->SelectedPregameBoosters.empty());

  // Level 2: its last move spent, the offer given up, the try-again popup closed.
  ASSERT_TRUE(EnterLevel(1));
  ASSERT_TRUE(Playable(1200));
  M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
  game->SetremainingLimit(1);
  ASSERT_TRUE(PlayOneMove());
  OutofMovesPopup* offer = WaitFor<OutofMovesPopup>(1500);
  ASSERT_NE(offer, nullptr) << "no out-of-moves offer";
  EXPECT_FALSE(game->IsQuitGame);
  ASSERT_NO_FATAL_FAILURE(PressClose(*offer));
  // A confirmation may stand between the offer and the give-up: it is closed too.
  LevelTryagainPopup* tryAgain = nullptr;
  for (int step = 0; step < 3 && tryAgain == nullptr; ++step) {
    runtime.RunUntil([&] { return Showing<UISystem::UIBasePopup>() != nullptr; }, 600);
    tryAgain = Showing<LevelTryagainPopup>();
    if (tryAgain == nullptr && Showing<UISystem::UIBasePopup>() != nullptr) {
      runtime.AdvanceTime(1.0);
      ASSERT_NO_FATAL_FAILURE(PressClose(*Showing<UISystem::UIBasePopup>()));
    }
  }
  ASSERT_NE(tryAgain, nullptr) << "giving up never reached the try-again popup";
  runtime.AdvanceTime(1.0);
  EXPECT_TRUE(game->IsQuitGame);  // the failure result went out as the popup showed
  KeepShot("try-again.png");
  ASSERT_NO_FATAL_FAILURE(PressClose(*tryAgain));
  ASSERT_TRUE(runtime.RunUntil([] { return Testing::SceneLoaded("WorldMap"); }, 3000)) << "the give-up never left for the map";
  EXPECT_EQ(hub->levelInfo->GetHighestLevelComplete(), 0);
  // The win gave its life back; the lost level keeps the one it took.
  EXPECT_EQ(player.Lives(), lives - 1);
}

// The booster hints and the history read the running game: a hammer that runs for an hour, an
// area bomb picked on the level-start popup and spent by the level's start, the legacy HUD's quit
// flag, and the analytics user property the skill score sets.
TEST_F(LevelEndPlaythrough, TheHistoryReadsTheRunningGame) {
  ASSERT_FALSE(dataDir.empty());
  ASSERT_TRUE(StartToMenu());
  GameData* hub = GameData::Instance();
  ASSERT_TRUE(hub && hub->playerData);
  UserInventory& inventory = hub->playerData->UserInventory;
  for (const char* itemClass : {"AreaBombsBooster", "HammerBooster", "SwapBooster"}) inventory.UnlockItem(itemClass);
  const auto give = [&](const std::string& itemClass, std::optional<int32_t> uses, std::optional<int64_t> ends) {
    InventoryItem item;
    item.ItemId = item.ItemClass = itemClass;
    item.InstanceId = itemClass + "-1";
    item.RemainingUses = uses;
    item.Expiration = ends;
    inventory.AddItem(item);
  };
  give("AreaBombsBooster", 2, std::nullopt);
  give("SwapBooster", 3, std::nullopt);
  give("HammerBooster", std::nullopt, ::TimestampHelper::CurrentUTCTimestamp() + 3600);

  Harrowind::TQV::LevelStartPopup::SelectBoosterForLevel(Booster::Eldermoss, false);
  EXPECT_TRUE(Ports::PlayerHistory().IsPregameBoosterSelected(Booster::Eldermoss));
  EXPECT_FALSE(Ports::PlayerHistory().IsPregameBoosterSelected(Booster::Delvick));

  ASSERT_TRUE(EnterLevel(0));
  ASSERT_TRUE(Playable(1200)) << "the level never opened to the player";
  EXPECT_TRUE(Ports::PlayerHistory().HasRunningTimedItem(Booster::Tinkerby));
  EXPECT_FALSE(Ports::PlayerHistory().HasRunningTimedItem(Booster::Brawnick));
  // The area bomb was spent on the board straight from the inventory: one left, and nothing the
  // booster manager counts; a swap consumed through the backend is counted.
  EXPECT_EQ(Ports::PlayerHistory().RemainingUses({Booster::Eldermoss, Booster::Brawnick, Booster::Tinkerby}), 1 + 3);
  EXPECT_EQ(Ports::PlayerHistory().ConsumedCount(Booster::Eldermoss), 0);
  ASSERT_NE(Harrowind::TQV::BoosterManager::Instance(), nullptr) << "the run has no booster manager";
  Harrowind::TQV::BoosterManager::Instance()->ConsumeBooster(Booster::Brawnick);
  ASSERT_TRUE(runtime.RunUntil([] { return Ports::PlayerHistory().ConsumedCount(Booster::Brawnick) == 1; }, 120));
  EXPECT_EQ(Ports::PlayerHistory().RemainingUses({Booster::Brawnick}), 2);

  // The back key's quit request, as the legacy HUD holds it until level play takes it.
  EXPECT_FALSE(Ports::PlayerHistory().IsQuitRequested());
  hub->sfUI()->SetIsQuitRequested(true);
  EXPECT_TRUE(Ports::PlayerHistory().IsQuitRequested());
  hub->sfUI()->SetIsQuitRequested(false);

  Ports::PlayerHistory().SetUserProperty("user_score", 42);
  std::ifstream analytics(dataDir + "/analytics.jsonl");
  std::string line, last;
  while (std::getline(analytics, line)) last = line;
  EXPECT_EQ(last, R"({"kind":"userProperty","name":"user_score","value":42})");
}

// The level result carries the file version of the end-game-loop table the tuning store holds.
TEST_F(LevelEndPlaythrough, TheLevelResultCarriesTheEndGameLoopVersion) {
  ASSERT_FALSE(dataDir.empty());
  ASSERT_TRUE(StartToMenu());
  namespace Api = TQV::PlayFabService::Api;
  Harrowind::TQV::TuningData::Instance().Load(
      Harrowind::TQV::TitleDataMap{{"EGLVersions", R"({"FileVersion": 3, "Versions": [{"ClientVersion": "1.0.0"}]})"}},
      false);
  const System::Json sent = Api::LevelComplete(Api::Models::LevelCompleteRequest{}, nullptr).Parameters();
  ASSERT_TRUE(sent.contains("EGLVersion")) << sent.dump();
  EXPECT_EQ(sent["EGLVersion"], 3);
}

}  // namespace
}  // namespace Dwimbles
