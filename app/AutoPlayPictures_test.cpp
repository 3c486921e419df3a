// The auto-player's run as the screen shows it: the whole game booted offline and drawn
// offscreen, two levels played from the menu, and a picture kept at the menu, the level-start
// popup, the level and the win popup, each one checked by its pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/AppOptions.h"
#include "app/AutoPlayRun.h"
#include "app/GameBoot.h"
#include "app/testing/SettledLevelBoard.h"
#include "app/testing/OffscreenGame.h"
#include "app/testing/WindowPixels.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "tools/debug/DebugAutoPlay.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/level/win/LevelCompletePopup.h"
#include "ui/mainmenu/MainMenuPopup.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Harrowind::TQV::AutoPlayState;

// Both popup checks expect this colour at their button; the level check expects the same value to
// be absent at one fixed point.
constexpr uint32_t kMediumButton = 0x3FA34D;

// Gives null in three cases: no popup manager, no open popup, or a top popup of another class.
// With UIBasePopup as T it therefore asks whether any popup is on top.
template <typename T>
T* OnTop() {
  UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Current();
  return popups != nullptr ? dynamic_cast<T*>(popups->getTopMostPopup(false)) : nullptr;
}

// Adds to the offscreen game a record of the pictures taken, so that one loop can offer all the
// checks on each frame.
class AutoPlayPictures : public Testing::OffscreenGame {
 protected:
  AutoPlayPictures() : OffscreenGame("dwimbles-autoplay", false) {}

  // The first frame each check holds, its picture written into the data folder.
  void Shoot(const std::string& name, const std::function<bool()>& check) {
    // A name already recorded skips its check, so the later frames of a long run cost one map
    // lookup per picture.
    if (shots.contains(name) || !check()) return;
    const std::string file = dataDir + "/" + name + ".png";
    // The entry is made even when saving fails: its presence says that the check held, its value
    // that a file with content was written. The save result is tested first because file_size
    // throws on a missing file.
    shots[name] = canvas.device()->SaveScreenshot(file) && std::filesystem::file_size(file) > 0;
    KeepShot(canvas, "autoplay_" + name + ".png");
  }

  std::map<std::string, bool> shots;
};

TEST_F(AutoPlayPictures, ATwoLevelRunShowsTheMenuTheStartPopupTheLevelAndTheWin) {
  ASSERT_TRUE(canvas.ok());
  ASSERT_FALSE(dataDir.empty());
  AppOptions options;
  options.dataDir = dataDir;
  options.seed = 7;
  options.autoplay = 2;
  // Made before the boot, because its constructor turns the tutorial off and subscribes to the
  // board deals.
  AutoPlayRun run(options, runtime);
  BootGame(options);
  const auto state = [] { return Harrowind::TQV::DebugAutoPlay::Instance().autoPlayState(); };
  const auto scene = [] { return Engine::SceneManager::GetActiveScene().name(); };
  bool running = true;
  // At most 36000 frames, so a run that never ends still leaves the loop; Finish then returns 1
  // and the test fails with the table.
  for (int frame = 0; running && frame < 60 * 600; ++frame) {
    running = run.Step();
    // The frame runs between Step and the checks, so the checks compare the game's state with the
    // picture just drawn.
    runtime.RunFrames(1);
    Shoot("menu", [&] {
      const auto* menu = Harrowind::TQV::MainMenuPopup::Instance();
      // The menu's orange play button drawn, with nothing over it.
      return state() == AutoPlayState::WorldMap && scene() == "WorldMap" && menu != nullptr &&
             menu->IsMainMenuInputEnabled() && OnTop<UISystem::UIBasePopup>() == nullptr && menu->playButton &&
             Near(canvas.PixelAt(LeftOf(menu->playButton.get())), 0xE67E22);
    });
    Shoot("level_start", [&] {
      const auto* popup = OnTop<Harrowind::TQV::LevelStartPopup>();
      return popup != nullptr && popup->playButton && Near(canvas.PixelAt(LeftOf(popup->playButton.get())), kMediumButton);
    });
    Shoot("level", [&] {
      const auto* game = M3::MatchThreeGame::Instance();
      if (scene() != "MatchThree" || game == nullptr || !game->board || !game->IsStartGame ||
          OnTop<UISystem::UIBasePopup>() != nullptr)
        return false;
      // Tiles of more than one colour across the board's middle row.
      const M3::MatchThreeBoard& board = *game->board;
      const int32_t y = board.gridY / 2;
      int32_t differ = 0;
      const M3::MatchThreeBlock* first = board.GetBlock(0, y);
      // No tile yet in the first column only means not now: nothing is recorded and the check is
      // tried again on the next frame.
      if (first == nullptr) return false;
      const Engine::Color32 a = canvas.PixelAt(OnCanvas(first->transform()->position()));
      for (int32_t x = 1; x < board.gridX; ++x) {
        const M3::MatchThreeBlock* block = board.GetBlock(x, y);
        if (block == nullptr) continue;
        const Engine::Color32 b = canvas.PixelAt(OnCanvas(block->transform()->position()));
        // The three channel differences to the first tile are added up and must exceed 60, so
        // slight shading does not count. For example, (200,40,40) against (40,90,200) gives 160 +
        // 50 + 160 = 370, a different colour.
        differ += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
      }
      return differ > 0 && !Near(canvas.PixelAt({60.0f, 1200.0f}), 0x3FA34D);
    });
    Shoot("win", [&] {
      const auto* popup = OnTop<Harrowind::TQV::LevelCompletePopup>();
      return popup != nullptr && popup->closeButton &&
             Near(canvas.PixelAt(LeftOf(popup->closeButton.get())), kMediumButton);
    });
  }
  std::ostringstream table;
  EXPECT_EQ(run.Finish(table), 0) << table.str();
  EXPECT_EQ(run.rows().size(), 2u) << table.str();
  for (const char* name : {"menu", "level_start", "level", "win"}) {
    // Presence is tested before the index below, which would insert a false entry for a name that
    // is missing.
    EXPECT_TRUE(shots.contains(name)) << name << " never showed\n" << table.str();
    EXPECT_TRUE(shots[name]) << name << ": no picture written";
  }
}

}  // namespace
}  // namespace Dwimbles
