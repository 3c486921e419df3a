// The level scene opened for a level-list row, drawn through the offscreen renderer: the session's
// current level is the one whose board stands settled on the screen, every tile drawn from a view
// that the level's tile pools handed out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <tuple>

#include "app/LevelScene.h"
#include "app/testing/SettledLevelBoard.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "matchthree/board/views/TilePoolManager.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/hub/GameData.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

TEST(LevelRowPictures, TheSceneOpenedForARowShowsThatLevelsBoardFromPooledViews) {
  Engine::Debug::SetConsoleOutput(false);
  Engine::Random::InitState(5);
  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  ASSERT_TRUE(canvas.ok());
  Engine::SetGraphicsDevice(canvas.device());
  Engine::HeadlessRuntime runtime;
  RegisterLevelScene();

  // The session chose the fifth episode, a board of 9 by 9 (the first is 7 by 7).
  M3::MatchThreeBoard* settled = SettledBoardOf(runtime, "Level0005");
  ASSERT_NE(settled, nullptr);
  M3::MatchThreeBoard& board = *settled;
  ASSERT_NE(M3::MatchThreeGame::Instance(), nullptr);
  EXPECT_EQ(M3::MatchThreeGame::Instance()->LevelName, "Level0005");
  EXPECT_EQ(board.gridX, 9);
  EXPECT_EQ(board.gridY, 9);
  runtime.RunFrames(2);

  // Every tile shows a view its type's pool has handed out.
  M3::TilePoolManager* pools = M3::TilePoolManager::Instance();
  ASSERT_NE(pools, nullptr);
  int pooled = 0;
  for (M3::MatchThreeBlock* block : board.BlockGridAll()) {
    if (block->wall || block->gap || block->blockController.get() == nullptr) continue;
    M3::TileController* view = block->blockController->Owner();
    if (view == nullptr) continue;
    M3::TileViewPool* pool = pools->GetObjectPool(block->blockType());
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->Exist(Engine::Ref<M3::TileController>(view)));
    ++pooled;
  }
  EXPECT_GE(pooled, 9 * 9 - 9) << "nearly every cell of the level holds a pooled view";

  // On the screen: the tiles of several colours at the cell centres.
  Engine::Camera* camera = Engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  std::set<std::tuple<int, int, int>> colours;
  for (M3::MatchThreeBlock* block : board.BlockGridAll()) {
    const Engine::Vector3 s = camera->WorldToScreenPoint(block->transform()->position());
    ASSERT_GT(s.x, 0.0f);
    ASSERT_LT(s.x, static_cast<float>(Engine::Screen::width()));
    const Engine::Color32 c = canvas.PixelAt(OnCanvas(block->transform()->position()));
    colours.insert({c.r / 32, c.g / 32, c.b / 32});
  }
  EXPECT_GE(colours.size(), 4u);

  const std::string shot = (std::filesystem::temp_directory_path() / "dwimbles_level_row.png").string();
  ASSERT_TRUE(canvas.device()->SaveScreenshot(shot));
  if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0')
    std::filesystem::copy_file(shot, std::filesystem::path(keep) / "level-row.png",
                               std::filesystem::copy_options::overwrite_existing);
  std::filesystem::remove(shot);
  Engine::SetGraphicsDevice(nullptr);
}

}  // namespace
}  // namespace Dwimbles
