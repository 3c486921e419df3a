// The flyers drawn over the board through the offscreen renderer: a homing bomb in mid-flight is
// on screen as its own picture, between the cell it left and the cell it aims at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/testing/LevelSceneStart.h"
#include "app/PlaceholderScenes.h"
#include "app/testing/SettledLevelBoard.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/homing/HomingBomb.h"
#include "matchthree/play/MatchFXController.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/scene2d/SpriteRenderer.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

class FlyerPicturesTest : public ::testing::Test {
 protected:
  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;
  LevelSceneStart start{canvas.device()};
};

TEST_F(FlyerPicturesTest, AHomingBombInMidFlightShowsAsItsShapeBetweenItsLaunchCellAndItsTarget) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* board = SettledBoard(runtime);
  ASSERT_NE(board, nullptr);
  M3::MatchFXController* fx = M3::MatchFXController::Instance();
  ASSERT_NE(fx, nullptr);
  const M3::TileCoordinate launch(0, 0);
  M3::HomingBomb* bomb = fx->SpawnHomingBomb(*board->GetBlock(launch), 0.0f, EBlockType::None);
  ASSERT_NE(bomb, nullptr);
  const auto* look = bomb->GetComponent<Engine::SpriteRenderer>();
  ASSERT_NE(look, nullptr);
  EXPECT_FALSE(look->sprite->texturePath.empty()) << "drawn from its picture, not as a named stand-in";

  ASSERT_TRUE(runtime.RunUntil([&] { return bomb->destination() && bomb->timeElapsed >= 0.45f; }, 240));
  ASSERT_FALSE(bomb->released());
  ASSERT_LT(bomb->timeElapsed, 0.75f);
  runtime.RunFrames(1);
  const M3::TileCoordinate target = *bomb->destination();
  const Engine::Vector2 from = OnScreen(board->GetBlock(launch)->transform()->position());
  const Engine::Vector2 to = OnScreen(board->GetBlock(target)->transform()->position());
  const Engine::Vector2 at = OnScreen(bomb->transform()->position());
  if (const char* keep = std::getenv("DW_SHOT_DIR"); keep != nullptr && *keep != '\0')
    canvas.device()->SaveScreenshot((std::filesystem::path(keep) / "homing_bomb.png").string());

  // Along the way from the launch cell to the target, away from both ends.
  const Engine::Vector2 way{to.x - from.x, to.y - from.y};
  const float along = ((at.x - from.x) * way.x + (at.y - from.y) * way.y) / (way.x * way.x + way.y * way.y);
  EXPECT_GT(along, 0.1f);
  EXPECT_LT(along, 0.9f);
  // Pixels are read from the bottom up, unlike the top-left points above.
  const Engine::Vector2 pixel = OnCanvas(bomb->transform()->position());
  const Engine::Color32 withBomb = canvas.PixelAt(pixel);

  // The same spot once the bomb is held out of sight shows the board instead.
  bomb->gameObject()->SetActive(false);
  runtime.RunFrames(1);
  const Engine::Color32 without = canvas.PixelAt(pixel);
  EXPECT_GT(std::abs(withBomb.r - without.r) + std::abs(withBomb.g - without.g) + std::abs(withBomb.b - without.b), 24)
      << "the bomb's picture covers the spot";
}

}  // namespace
}  // namespace Dwimbles
