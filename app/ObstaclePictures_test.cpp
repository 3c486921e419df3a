// The obstacle levels drawn through the offscreen renderer: a fence shows on the edge between its
// two cells, an obstacle of several cells is one picture over all of its cells, and a cover is
// drawn over the tile it covers. Each is checked by pixel: the fences by what changes where they
// are hidden, the hive and the rubble by what their cells show beside plain ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/LevelScene.h"
#include "app/testing/SettledLevelBoard.h"
#include "app/testing/WindowPixels.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/views/BlockAnimationController.h"
#include "matchthree/board/views/TileController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "session/hub/GameData.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

class ObstaclePicturesTest : public ::testing::Test {
 protected:
  ObstaclePicturesTest() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Random::InitState(5);
    Engine::SetGraphicsDevice(canvas.device());
    RegisterLevelScene();
  }
  ~ObstaclePicturesTest() override { Engine::SetGraphicsDevice(nullptr); }

  // The level's board, opened as the session's current level and settled.
  M3::MatchThreeBoard* Open(const std::string& level) {
    M3::MatchThreeBoard* board = SettledBoardOf(runtime, level);
    if (board != nullptr) runtime.RunFrames(2);
    return board;
  }

  M3::MatchThreeBlock& At(M3::MatchThreeBoard& board, int32_t x, int32_t y) { return *board.GetBlock(x, y); }
  Engine::Vector3 Centre(M3::MatchThreeBoard& board, int32_t x, int32_t y) {
    return At(board, x, y).transform()->position();
  }
  Engine::Color32 Pixel(Engine::Vector3 world) const { return canvas.PixelAt(OnCanvas(world)); }
  // Hides the object for a drawn frame and answers whether any pixel near the point (within a
  // third of a cell) changed.
  bool Shows(Engine::GameObject& object, Engine::Vector3 world) {
    std::vector<Engine::Vector2> points;
    for (const Engine::Vector3& p : Around(world)) points.push_back(OnCanvas(p));
    return HidingChanges(canvas, runtime, object, points);
  }
  static std::vector<Engine::Vector3> Around(Engine::Vector3 world) {
    std::vector<Engine::Vector3> points;
    for (int i = -2; i <= 2; ++i)
      for (int j = -2; j <= 2; ++j)
        points.push_back(world + Engine::Vector3{0.15f * static_cast<float>(i), 0.15f * static_cast<float>(j), 0.0f});
    return points;
  }
  // How many pixels near the point are a stone grey, the colour of rubble; the tiles are bright.
  int GreyNear(Engine::Vector3 world) const {
    int grey = 0;
    for (const Engine::Vector3& p : Around(world)) {
      const Engine::Color32 c = Pixel(p);
      const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
      if (hi - lo < 40 && lo > 60 && hi < 210) ++grey;
    }
    return grey;
  }

  void Keep(const std::string& name) {
    const std::string shot = (std::filesystem::temp_directory_path() / ("dwimbles_" + name)).string();
    ASSERT_TRUE(canvas.device()->SaveScreenshot(shot));
    if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0')
      std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                 std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(shot);
  }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;
};

TEST_F(ObstaclePicturesTest, FencesLieBetweenCellsAndCoversOverTiles) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* opened = Open("Level0023");
  ASSERT_NE(opened, nullptr);
  M3::MatchThreeBoard& board = *opened;
  Keep("obstacles_fences.png");

  // The line between (1, 3) and (2, 3): on the edge between their centres, not on either centre.
  Engine::GameObject* fences = board.fenceParent.get();
  ASSERT_NE(fences, nullptr);
  const Engine::Vector3 left = Centre(board, 1, 3), right = Centre(board, 2, 3);
  EXPECT_TRUE(Shows(*fences, (left + right) * 0.5f)) << "the fence is drawn on the edge";
  EXPECT_FALSE(Shows(*fences, (Centre(board, 0, 3) + left) * 0.5f)) << "nor on the cell's other edge";
  // An edge without a fence looks the same with the fences hidden.
  EXPECT_FALSE(Shows(*fences, (Centre(board, 4, 5) + Centre(board, 5, 5)) * 0.5f));

  // The rubble over the tile at (0, 0): its stones show over the tile, where a bare tile has none.
  M3::MatchBaseBlock* rubble = board.GetCoverBlock(0, 0);
  ASSERT_NE(rubble, nullptr);
  EXPECT_EQ(rubble->blockType(), EBlockType::Rubble);
  EXPECT_NE(At(board, 0, 0).blockType(), EBlockType::None) << "a tile under the cover";
  EXPECT_GT(GreyNear(Centre(board, 0, 0)), GreyNear(Centre(board, 1, 0)) + 3) << "the cover is drawn over the tile";
}

TEST_F(ObstaclePicturesTest, AnObstacleOfSeveralCellsIsOnePictureOverAllOfThem) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* opened = Open("Level0024");
  ASSERT_NE(opened, nullptr);
  M3::MatchThreeBoard& board = *opened;
  Keep("obstacles_groups.png");

  // The beehive of 2 x 2 with its head at (4, 5): one view, the head's, in the middle of the four
  // cells; the other three draw nothing of their own.
  int hives = 0;
  for (M3::MatchThreeBlock* block : board.BlockGridAll())
    if (block->blockType() == EBlockType::Beehive) ++hives;
  EXPECT_EQ(hives, 1);
  Engine::Vector3 middle{};
  const std::pair<int32_t, int32_t> cells[] = {{4, 5}, {5, 5}, {4, 4}, {5, 4}};
  for (const auto& [x, y] : cells) middle = middle + Centre(board, x, y) * 0.25f;
  for (const auto& [x, y] : cells) {
    if (x == 4 && y == 5) continue;
    EXPECT_EQ(At(board, x, y).blockType(), EBlockType::Invisible) << x << "," << y;
  }
  M3::TileController* view = At(board, 4, 5).blockController->Owner();
  ASSERT_NE(view, nullptr);
  EXPECT_NEAR(view->transform()->position().x, middle.x, 0.01f);
  EXPECT_NEAR(view->transform()->position().y, middle.y, 0.01f);
  // The middle of the four cells looks otherwise than the middle of four plain tiles' cells.
  const std::vector<Engine::Vector3> hive = Around(middle);
  const Engine::Vector3 shift = Centre(board, 1, 5) - Centre(board, 4, 5);
  int differs = 0;
  for (const Engine::Vector3& p : hive) differs += SameRgb(Pixel(p), Pixel(p + shift)) ? 0 : 1;
  EXPECT_GT(differs, static_cast<int>(hive.size()) / 2) << "the hive is drawn over the middle of its cells";
}

}  // namespace
}  // namespace Dwimbles
