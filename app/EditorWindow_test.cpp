// The level editor run in the offscreen window: a fresh editor, Level0023 (fences, rubble covers,
// stone backs) and Level0024 (a beehive and a bed frame over several cells) drawn and checked by
// pixel; and a mouse run that loads Level0003 from the host panel, switches the middle layer off
// and on, test-plays the level, swaps two tiles by dragging and comes back through "Return".
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/SettledLevelBoard.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "tools/leveleditor/LevelDesigner.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::LevelDesigner;
using Harrowind::TQV::LevelEditor::EditablePuzzleBlock;
namespace M3 = Harrowind::TQV::MatchThree;

class EditorWindow : public ::testing::Test {
 protected:
  EditorWindow() {
    Engine::Debug::SetConsoleOutput(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "dwimbles-editor-XXXXXX").string();
    dataDir = mkdtemp(pattern.data()) ? pattern : std::string();
    Engine::SetGraphicsDevice(canvas.device());
  }
  ~EditorWindow() override {
    Engine::SetGraphicsDevice(nullptr);
    Engine::Debug::SetConsoleOutput(true);
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
  }

  LevelDesigner* Open() {
    AppOptions options;
    options.dataDir = dataDir;
    options.seed = 5;
    options.editor = true;
    BootGame(options);
    const bool ready = runtime.RunUntil(
        [] {
          const LevelDesigner* editor = LevelDesigner::Instance();
          return editor != nullptr && editor->IsGridMade() && editor->totalCells && !editor->totalCells->text.empty();
        },
        600);
    runtime.RunFrames(3);
    return ready ? LevelDesigner::Instance() : nullptr;
  }

  Engine::Vector2 Centre(const EditablePuzzleBlock& cell) const { return OnCanvas(cell.transform()->position()); }
  Engine::Color32 Pixel(Engine::Vector2 at) const { return canvas.PixelAt(at); }
  static bool Same(Engine::Color32 a, Engine::Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

  // Whether hiding the object for a drawn frame changes any pixel near the point (within the
  // reach, in logical points).
  bool Shows(Engine::GameObject& object, Engine::Vector2 at, float reach = 8.0f) {
    std::vector<Engine::Vector2> points;
    for (int i = -4; i <= 4; ++i)
      for (int j = -4; j <= 4; ++j) points.push_back(at + Engine::Vector2{reach / 4 * i, reach / 4 * j});
    std::vector<Engine::Color32> shown;
    for (const auto& p : points) shown.push_back(Pixel(p));
    object.SetActive(false);
    runtime.RunFrames(1);
    bool changed = false;
    for (size_t k = 0; k < points.size(); ++k) changed |= !Same(shown[k], Pixel(points[k]));
    object.SetActive(true);
    runtime.RunFrames(1);
    return changed;
  }

  static const Engine::GuiContext& Window() { return Engine::GuiOverlay::current()->context(); }
  void PressGui(Engine::GuiControlType type, const std::string& text) {
    const Engine::GuiControl* control = Window().Find(type, text);
    ASSERT_NE(control, nullptr) << text;
    ClickAt(canvas, runtime, Window().ToScreen(control->rect).center());
  }

  void DragMouse(Engine::Vector2 from, Engine::Vector2 to) {
    Engine::Sdl::SdlInput input = WindowInput(canvas);
    const auto send = [&](Uint32 type, Engine::Vector2 logical) {
      const Engine::Vector2 pixel = canvas.device()->ToOutput(logical);
      SDL_Event event{};
      event.type = type;
      if (type == SDL_MOUSEMOTION) {
        event.motion.x = static_cast<int>(pixel.x);
        event.motion.y = static_cast<int>(pixel.y);
        event.motion.state = SDL_BUTTON_LMASK;
      } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(pixel.x);
        event.button.y = static_cast<int>(pixel.y);
      }
      input.Handle(event);
      runtime.RunFrames(1);
    };
    send(SDL_MOUSEBUTTONDOWN, from);
    for (int i = 1; i <= 4; ++i) send(SDL_MOUSEMOTION, from + (to - from) * (static_cast<float>(i) / 4.0f));
    send(SDL_MOUSEBUTTONUP, to);
  }

  std::string dataDir;
  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;
};

TEST_F(EditorWindow, AFreshEditorAndTwoShippedLevelsAreDrawn) {
  ASSERT_TRUE(canvas.ok());
  LevelDesigner* editor = Open();
  ASSERT_NE(editor, nullptr);
  KeepShot(canvas, "editor_fresh.png");
  // Every cell draws its tile, the cursor cells theirs, and the frame lies under them.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{8, 8}, std::pair{4, 4}})
    EXPECT_TRUE(Shows(*editor->GetEditableBlock({x, y})->midLayer->gameObject(), Centre(*editor->GetEditableBlock({x, y}))));
  EXPECT_TRUE(Shows(*editor->EditCursorObject->midLayer->gameObject(), Centre(*editor->EditCursorObject)));
  const float pitch = Centre(*editor->GetEditableBlock({5, 4})).x - Centre(*editor->GetEditableBlock({4, 4})).x;
  EXPECT_TRUE(Shows(*editor->puzzleWellParent, Centre(*editor->GetEditableBlock({4, 4})), pitch / 2));

  editor->currentCategory = "Episodes";
  ASSERT_TRUE(editor->LoadLevel("Level0023", true));
  runtime.RunFrames(2);
  KeepShot(canvas, "editor_level0023.png");
  int fences = 0;
  for (EditablePuzzleBlock* cell : editor->blockGridAll()) {
    if (!cell->FenceBlock) continue;
    for (int32_t i = 0; i < cell->transform()->childCount(); ++i) {
      Engine::GameObject* child = cell->transform()->GetChild(i)->gameObject();
      if (child->name.rfind("Fence-", 0) != 0) continue;
      ++fences;
      // The fence stands on an edge of its cell.
      EXPECT_TRUE(Shows(*child, Centre(*cell), pitch * 0.6f)) << child->name;
    }
  }
  EXPECT_GT(fences, 0);
  int covers = 0;
  int backs = 0;
  for (EditablePuzzleBlock* cell : editor->blockGridAll()) {
    if (cell->CoverPiece().blockType == EBlockType::Rubble && covers++ < 2) {
      EXPECT_TRUE(Shows(*cell->coverLayer->gameObject(), Centre(*cell)));
    }
    if (cell->BackPiece().blockType == EBlockType::StoneTile && backs++ < 2) {
      // The stone lies under the tile: seen at the cell's edge.
      cell->midLayer->gameObject()->SetActive(false);
      runtime.RunFrames(1);
      EXPECT_TRUE(Shows(*cell->backLayer->gameObject(), Centre(*cell)));
      cell->midLayer->gameObject()->SetActive(true);
    }
  }
  EXPECT_GT(covers, 0);
  EXPECT_GT(backs, 0);
  // Beyond the 7 by 7 level the board has no frame.
  const Engine::Color32 outside = Pixel(Centre(*editor->GetEditableBlock({8, 8})));
  EXPECT_FALSE(Shows(*editor->GetEditableBlock({8, 8})->gameObject(), Centre(*editor->GetEditableBlock({8, 8}))));
  (void)outside;

  ASSERT_TRUE(editor->LoadLevel("Level0024", true));
  runtime.RunFrames(2);
  KeepShot(canvas, "editor_level0024.png");
  int groups = 0;
  for (EditablePuzzleBlock* cell : editor->blockGridAll()) {
    const auto& group = cell->MiddleBlock();
    if (!group || !group->IsOwner() || cell->MiddlePiece().size.x < 2) continue;
    ++groups;
    // The head's picture reaches over the member cell beside it.
    const M3::PuzzlePiece& piece = cell->MiddlePiece();
    const int32_t dx = piece.tagType == ETagType::Leftward ? -1 : 1;
    const EditablePuzzleBlock* member = editor->GetEditableBlock({cell->Position.x + dx, cell->Position.y});
    EXPECT_FALSE(member->midLayer->gameObject()->activeSelf());
    const EditablePuzzleBlock* across = editor->GetEditableBlock({cell->Position.x + dx, cell->Position.y - 1});
    EXPECT_TRUE(Shows(*cell->midLayer->gameObject(), (Centre(*cell) + Centre(*across)) * 0.5f)) << static_cast<int>(piece.blockType);
  }
  EXPECT_EQ(groups, 2);
}

TEST_F(EditorWindow, AMouseRunLoadsTestPlaysAndReturns) {
  ASSERT_TRUE(canvas.ok());
  LevelDesigner* editor = Open();
  ASSERT_NE(editor, nullptr);
  editor->SetLevelName("Level0003");
  PressGui(Engine::GuiControlType::Button, "Load");
  runtime.RunFrames(2);
  EXPECT_EQ(editor->currentLevel.gridX(), 8);
  EXPECT_TRUE(editor->GetEditableBlock({7, 7})->IsPuzzleWellTile());
  EXPECT_FALSE(editor->GetEditableBlock({8, 8})->IsPuzzleWellTile());

  Engine::GameObject& middle = *editor->GetEditableBlock({3, 3})->midLayer->gameObject();
  ClickAt(canvas, runtime, CentreOf(editor->toggleLayerMid.get()));
  EXPECT_FALSE(editor->toggleLayerMid->isOn());
  EXPECT_FALSE(editor->IsLayerOn(Harrowind::TQV::EBoardLayer::BlockMiddle));
  EXPECT_FALSE(middle.activeSelf());
  ClickAt(canvas, runtime, CentreOf(editor->toggleLayerMid.get()));
  EXPECT_TRUE(middle.activeSelf());

  std::vector<M3::PuzzlePiece> before;
  for (const EditablePuzzleBlock* cell : editor->blockGridAll()) before.push_back(cell->MiddlePiece());

  ClickAt(canvas, runtime, CentreOf(editor->BtnRun.get()));
  ASSERT_TRUE(runtime.RunUntil(
      [] {
        const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
        return Engine::SceneManager::GetActiveScene().name() == LevelDesigner::TesterSceneName && game != nullptr &&
               game->IsStartGame && game->board && game->board->Current() == MatchThreeState::Idle;
      },
      1200));
  runtime.RunFrames(30);
  EXPECT_FALSE(editor->gameObject()->activeSelf());
  M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
  EXPECT_EQ(game->LevelName, "Level0003");
  M3::MatchThreeBoard& board = *game->board;
  const auto start = board.gridStartPoint();
  const auto at = [&](int x, int y) { return OnCanvas({start.x + x, start.y + y, start.z}); };
  // The goals toast goes; then drags until one swaps two tiles and spends a move.
  runtime.AdvanceTime(4.0);
  runtime.RunUntil([&] { return board.Current() == MatchThreeState::Idle; }, 600);
  const int32_t limit = game->remainingLimit();
  bool swapped = false;
  for (int y = 0; y < 8 && !swapped; ++y)
    for (int x = 0; x < 7 && !swapped; ++x) {
      DragMouse(at(x, y), at(x + 1, y));
      runtime.RunUntil([&] { return board.Current() == MatchThreeState::Idle && board.TimedTasksCount() == 0; }, 900);
      swapped = game->remainingLimit() < limit;
    }
  EXPECT_TRUE(swapped) << "no drag swapped two tiles";
  KeepShot(canvas, "editor_test_run.png");

  PressGui(Engine::GuiControlType::Button, "Return");
  ASSERT_TRUE(runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == LevelDesigner::EditorSceneName; }, 300));
  runtime.RunFrames(3);
  EXPECT_EQ(LevelDesigner::Instance(), editor);
  EXPECT_TRUE(editor->gameObject()->activeSelf());
  std::vector<M3::PuzzlePiece> after;
  for (const EditablePuzzleBlock* cell : editor->blockGridAll()) after.push_back(cell->MiddlePiece());
  EXPECT_EQ(after, before);
  EXPECT_EQ(editor->LevelName(), "Level0003");
  EXPECT_TRUE(Shows(*editor->GetEditableBlock({3, 3})->midLayer->gameObject(), Centre(*editor->GetEditableBlock({3, 3}))));
  KeepShot(canvas, "editor_returned.png");
}

}  // namespace
}  // namespace Dwimbles
