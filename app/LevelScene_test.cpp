// The level scene built headless as the menu's Play button reaches it: the first level's board comes
// to rest full, every cell in view of the board camera, and a finger dragged across two tiles on
// the screen starts their swap.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/testing/LevelSceneStart.h"
#include "app/LevelScene.h"
#include "app/PlaceholderScenes.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/board/SwapLine.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/board/input/MatchThreeInput.h"
#include "matchthree/play/ActStageManager.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/MatchThreeHUD.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/audio/AudioDevice.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/system/EnumNames.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

class LevelSceneTest : public ::testing::Test {
 protected:
  M3::MatchThreeBoard* Board() const {
    const auto boards = Engine::Object::FindObjectsOfType<M3::MatchThreeBoard>();
    return boards.size() == 1 ? boards.front() : nullptr;
  }

  // Runs until the board has stayed idle for a few frames in a row.
  bool Settle(M3::MatchThreeBoard& board) {
    int idle = 0;
    return runtime.RunUntil(
        [&] {
          idle = board.Current() == MatchThreeState::Idle && board.TimedTasksCount() == 0 ? idle + 1 : 0;
          return idle >= 3;
        },
        600);
  }

  // A playable cell without a resting tile, described; empty when every one is filled.
  static std::string EmptyPlayableCell(const M3::MatchThreeBoard& board) {
    for (int32_t x = 0; x < board.gridX; ++x) {
      for (int32_t y = 0; y < board.gridY; ++y) {
        const M3::MatchThreeBlock* block = board.GetBlock(x, y);
        const std::string at = " (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        if (block == nullptr) return "no tile object at" + at;
        if (block->wall || block->gap) continue;
        if (block->cleared() || block->blockType() == EBlockType::None || block->falling)
          return "unfilled cell at" + at;
      }
    }
    return {};
  }

  void Touch(Engine::TouchPhase phase, Engine::Vector3 screen) {
    Engine::Input::SimulateTouch(0, phase, {screen.x, screen.y});
    runtime.RunFrames(1);
  }

  Engine::HeadlessRuntime runtime;
  LevelSceneStart start{nullptr, 3};
};

// The menu's way into the level is the world map's road test; here the scene opens by itself.
TEST_F(LevelSceneTest, TheFirstLevelOpensSettledFullAndPlayableByFinger) {
  Engine::SceneManager::LoadScene(LevelSceneName);
  ASSERT_TRUE(runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == LevelSceneName; }, 10));

  M3::MatchThreeBoard* board = Board();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(Settle(*board)) << "the first board never settled; it stayed in " << System::Enum::ToString(board->Current()) << " with " << board->TimedTasksCount() << " tasks";
  ASSERT_EQ(board->gridX, 7);
  ASSERT_EQ(board->gridY, 7);
  EXPECT_EQ(EmptyPlayableCell(*board), "");
  EXPECT_TRUE(board->worstHint.has_value()) << "the first board offers no move";

  // Every cell's centre is on the screen, and the input reads it back as that cell.
  Engine::Camera* camera = Engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const auto inputs = Engine::Object::FindObjectsOfType<M3::MatchThreeInput>();
  ASSERT_EQ(inputs.size(), 1u);
  M3::MatchThreeInput& input = *inputs.front();
  const M3::Vector3 start = board->gridStartPoint();
  const auto screenOf = [&](int32_t x, int32_t y) {
    return camera->WorldToScreenPoint({start.x + static_cast<float>(x), start.y + static_cast<float>(y), start.z});
  };
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{6, 6}, std::pair{0, 6}, std::pair{6, 0}, std::pair{3, 3}}) {
    const Engine::Vector3 screen = screenOf(x, y);
    // Half a cell of margin keeps the outer tiles wholly inside.
    EXPECT_GT(screen.x, 0.0f);
    EXPECT_LT(screen.x, static_cast<float>(Engine::Screen::width()));
    EXPECT_GT(screen.y, 0.0f);
    EXPECT_LT(screen.y, static_cast<float>(Engine::Screen::height()));
    EXPECT_EQ(input.CellOf(screen), M3::TileCoordinate(x, y));
  }

  // A drag from one tile onto its neighbour starts the swap, and the board rests full again.
  Touch(Engine::TouchPhase::Began, screenOf(2, 3));
  Touch(Engine::TouchPhase::Moved, screenOf(3, 3));
  EXPECT_NE(board->Current(), MatchThreeState::Idle) << "the drag started no swap";
  Touch(Engine::TouchPhase::Ended, screenOf(3, 3));
  ASSERT_TRUE(Settle(*board)) << "the board never settled after the drag";
  EXPECT_EQ(EmptyPlayableCell(*board), "");
}

// The first level's hinted move made on the screen, by mouse and then by finger, sounds the level's
// match clip through the audio device.
TEST_F(LevelSceneTest, AMatchMadeByMouseOrByTouchSoundsTheMatchClip) {
  for (const bool mouse : {true, false}) {
    SCOPED_TRACE(mouse ? "mouse" : "touch");
    Engine::SceneManager::LoadScene(LevelSceneName);
    ASSERT_TRUE(runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == LevelSceneName; }, 10));
    runtime.RunFrames(2);
    M3::MatchThreeBoard* board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Settle(*board));
    const std::optional<M3::HintMove> move = M3::HintedMove(*board);
    ASSERT_TRUE(move && move->swapWith) << "the first board offers no swap";
    Engine::Camera* camera = Engine::Camera::main();
    const M3::Vector3 start = board->gridStartPoint();
    const auto screenOf = [&](const M3::TileCoordinate& cell) {
      const Engine::Vector3 at = camera->WorldToScreenPoint(
          {start.x + static_cast<float>(cell.x()), start.y + static_cast<float>(cell.y()), start.z});
      return Engine::Vector2{at.x, at.y};
    };
    auto& device = dynamic_cast<Engine::NullAudioDevice&>(Engine::CurrentAudioDevice());
    const auto matchClips = [&] {
      int n = 0;
      for (const auto& voice : device.Voices())
        n += voice.request.file.find("/Level/blockBreakSound") != std::string::npos ||
             voice.request.file.find("/Level/match") != std::string::npos;
      return n;
    };
    const int before = matchClips();
    const Engine::Vector2 from = screenOf(move->cell);
    const Engine::Vector2 to = screenOf(*move->swapWith);
    if (mouse) {
      Engine::Input::SimulateMouseButton(0, true, from);
      runtime.RunFrames(1);
      Engine::Input::SimulateMouseMove(to);
      runtime.RunFrames(1);
      Engine::Input::SimulateMouseButton(0, false, to);
    } else {
      Engine::Input::SimulateTouch(0, Engine::TouchPhase::Began, from);
      runtime.RunFrames(1);
      Engine::Input::SimulateTouch(0, Engine::TouchPhase::Moved, to);
      runtime.RunFrames(1);
      Engine::Input::SimulateTouch(0, Engine::TouchPhase::Ended, to);
    }
    ASSERT_TRUE(runtime.RunUntil([&] { return matchClips() > before; }, 180)) << "no match clip sounded";
  }
}

// The scene holds the boss's hit and damage points beside the stage. The first level's garden has
// no hit markers, so both stay where the scene put them, at the stage, and the boss's head is
// read from them.
TEST_F(LevelSceneTest, TheStageAnchorsStayAtTheStageWithoutHitMarkers) {
  Engine::SceneManager::LoadScene(LevelSceneName);
  ASSERT_TRUE(runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == LevelSceneName; }, 10));
  M3::MatchThreeBoard* board = Board();
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(Settle(*board));
  M3::ActStageManager* stages = M3::ActStageManager::Instance();
  ASSERT_NE(stages, nullptr);
  M3::MatchThreeHUD* hud = M3::MatchThreeHUD::Instance();
  ASSERT_NE(hud, nullptr);
  ASSERT_NE(hud->TargetBossPos.get(), nullptr);
  ASSERT_NE(hud->DamageBossPos.get(), nullptr);
  EXPECT_EQ(hud->TargetBossPos->transform()->parent()->gameObject()->name, "StageAnchors");
  // The framer moved them over the board's top edge with the stage.
  const Engine::Vector3 stage = stages->stageRoot->transform()->position();
  EXPECT_NE(stage.y, 0.0f);
  for (const Engine::Vector2 at : {hud->TargetBossPosition(), hud->DamagaBossPosition()}) {
    EXPECT_FLOAT_EQ(at.x, stage.x);
    EXPECT_FLOAT_EQ(at.y, stage.y);
  }
  const M3::Vector3 head = M3::MatchThreeGame::Instance()->BossHeadPosition();
  EXPECT_FLOAT_EQ(head.x, stage.x);
  EXPECT_FLOAT_EQ(head.y, stage.y);
}

// The level's board comes from the data folder beside the program, whatever the current folder.
TEST_F(LevelSceneTest, TheLevelOpensFromAnyCurrentFolder) {
  const std::filesystem::path before = std::filesystem::current_path();
  const char* root = std::getenv("DW_DATA_ROOT");
  const std::string savedRoot = root != nullptr ? root : "";
  std::string elsewhere = (std::filesystem::temp_directory_path() / "dw-elsewhere-XXXXXX").string();
  ASSERT_NE(mkdtemp(elsewhere.data()), nullptr);
  std::filesystem::current_path(elsewhere);
  unsetenv("DW_DATA_ROOT");

  Engine::SceneManager::LoadScene(LevelSceneName);
  // The level controller reads the level file over a few frames.
  runtime.RunUntil([&] { return Board() != nullptr && Board()->gridX > 0; }, 120);
  M3::MatchThreeBoard* board = Board();
  const int32_t width = board != nullptr ? board->gridX : -1;
  const int32_t height = board != nullptr ? board->gridY : -1;

  std::filesystem::current_path(before);
  if (!savedRoot.empty()) setenv("DW_DATA_ROOT", savedRoot.c_str(), 1);
  std::filesystem::remove_all(elsewhere);
  EXPECT_EQ(width, 7);
  EXPECT_EQ(height, 7);
}

}  // namespace
}  // namespace Dwimbles
