// The level's effects drawn over the board through the offscreen renderer: a small bomb's blast
// shows its effect objects above the tiles around it, and the hammer booster's icon is on screen
// over its target cell while it swings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/LevelScene.h"
#include "app/PlaceholderScenes.h"
#include "app/testing/SettledLevelBoard.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"
#include "matchthree/play/MatchFXController.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/effects/FxObject.h"
#include "matchthree/play/testing/FakeBoosterLevel.h"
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
using Harrowind::TQV::BoosterType;

class EffectPicturesTest : public ::testing::Test {
 protected:
  EffectPicturesTest() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Random::InitState(5);
    RegisterPlaceholderScenes();
    RegisterLevelScene();
    Engine::SetGraphicsDevice(canvas.device());
  }
  ~EffectPicturesTest() override { Engine::SetGraphicsDevice(nullptr); }

  // The first level, chosen by the session, settled on the screen; null when it never settles.
  M3::MatchThreeBoard* Settled() { return SettledBoardOf(runtime, "Level0001"); }
  void Keep(const std::string& name) {
    if (const char* dir = std::getenv("DW_SHOT_DIR"); dir != nullptr && *dir != '\0')
      canvas.device()->SaveScreenshot((std::filesystem::path(dir) / name).string());
  }
  static bool Same(Engine::Color32 a, Engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
  }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;
};

TEST_F(EffectPicturesTest, ABombsBlastShowsEffectObjectsOverTheBoard) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* board = Settled();
  ASSERT_NE(board, nullptr);
  M3::MatchFXController* fx = M3::MatchFXController::Instance();
  ASSERT_NE(fx, nullptr);
  ASSERT_TRUE(fx->Preloaded());
  const M3::TileCoordinate cell(board->gridX / 2, board->gridY / 2);
  M3::MatchThreeBlock* bomb = board->GetBlock(cell);
  ASSERT_NE(bomb, nullptr);
  bomb->SetBlockType(EBlockType::PowerTileSmallBomb, EColorType::None);
  runtime.RunFrames(2);
  const Engine::Vector2 at = OnCanvas(bomb->transform()->position());
  const Engine::Color32 before = canvas.PixelAt(at);
  // The cell's warm pixels (orange, red, gold) before and during the blast.
  M3::MatchThreeBlock* right = board->GetBlock(M3::TileCoordinate(cell.x() + 1, cell.y()));
  ASSERT_NE(right, nullptr);
  const float half = (OnCanvas(right->transform()->position()).x - at.x) * 0.45f;
  const auto warm = [&] {
    int count = 0;
    for (float dx = -half; dx <= half; dx += 2.0f)
      for (float dy = -half; dy <= half; dy += 2.0f) {
        const Engine::Color32 c = canvas.PixelAt({at.x + dx, at.y + dy});
        count += c.r > c.b + 60 ? 1 : 0;
      }
    return count;
  };
  const int warmBefore = warm();

  board->clearHandler->PendingClearBlock(cell, M3::KeyId::NewKey(cell), 0.0f, EBlockType::RegularTile, EColorType::None,
                                         ParticleEffectType::ParticleEffect_Destroyed, false);
  board->ExecuteClearBlocks();
  board->ChangeState(MatchThreeState::FadeBlocks);
  const auto shown = [&] {
    int visible = 0;
    for (M3::FxObject* live : fx->LiveObjects(ParticleEffectType::ParticleEffect_SmallBomb))
      visible += live->_context.get() != nullptr && live->_context->activeInHierarchy() ? 1 : 0;
    return visible;
  };
  ASSERT_TRUE(runtime.RunUntil([&] { return shown() > 0; }, 60));
  runtime.RunFrames(6);
  Keep("bomb_blast.png");
  EXPECT_GT(shown(), 0);
  const Engine::Color32 during = canvas.PixelAt(at);
  EXPECT_FALSE(Same(before, during)) << "the blast is drawn over the bomb's cell";
  // The blast's orange glow spreads over the cell round the bomb's own picture.
  EXPECT_GT(warm(), warmBefore + warmBefore / 2) << warmBefore;
}

TEST_F(EffectPicturesTest, TheHammerIconIsOnScreenOverItsCellMidSwing) {
  ASSERT_TRUE(canvas.ok());
  M3::MatchThreeBoard* board = Settled();
  ASSERT_NE(board, nullptr);
  M3::FakeBoosterLevel level;
  M3::FakeBoosterStock stock;
  stock.uses[BoosterType::Tinkerby] = 1;
  M3::MatchBoosterHandler handler(*board, level, stock);
  const M3::TileCoordinate cell(3, 3);
  handler.OnUpdate(BoosterType::Tinkerby, true);
  ASSERT_EQ(board->Current(), MatchThreeState::SelectBlock);
  handler.OnTouch(cell);
  Engine::GameObject* icon = Engine::GameObject::Find("Icon_Hammer");
  ASSERT_NE(icon, nullptr);
  // Down by 0.5 s, then a pause and the swing.
  runtime.AdvanceTime(0.8f);
  ASSERT_TRUE(handler.booster_running);
  const Engine::Vector3 iconAt = icon->transform()->position();
  EXPECT_NEAR(iconAt.y, static_cast<float>(cell.y()) - 1.0f, 0.05f);
  EXPECT_GT(icon->transform()->rotation(), 1.0f) << "tilted mid-swing";
  runtime.RunFrames(1);
  Keep("hammer_swing.png");
  const Engine::Vector2 at = OnCanvas(iconAt);
  const Engine::Color32 withIcon = canvas.PixelAt(at);
  icon->SetActive(false);
  runtime.RunFrames(1);
  EXPECT_FALSE(Same(withIcon, canvas.PixelAt(at))) << "the icon is drawn over the board";
  icon->SetActive(true);
}

}  // namespace
}  // namespace Dwimbles
