// The level editor run in the offscreen window: a fresh editor, Level0023 (fences, rubble covers,
// stone backs) and Level0024 (a beehive and a bed frame over several cells) drawn and checked by
// pixel; and a mouse run that loads Level0003 from the host panel, switches the middle layer off
// and on, test-plays the level, swaps two tiles by dragging and comes back through "Return"; and a
// mouse run that puts a 2x2 beehive, drags a hydrant's pipes round a corner, marks two pattern
// columns, saves, reloads and test-runs the level, the pipes and bars checked by pixel.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/SettledLevelBoard.h"
#include "app/testing/OffscreenGame.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/engine/Application.h"
#include "tools/leveleditor/BlockLibraryWindow.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "tools/leveleditor/ToolWindow.h"

namespace Dwimbles {
namespace {

using Harrowind::TQV::LevelDesigner;
using Harrowind::TQV::LevelEditor::EditablePuzzleBlock;
namespace M3 = Harrowind::TQV::MatchThree;

class EditorWindow : public Testing::OffscreenGame {
 protected:
  EditorWindow() : OffscreenGame("dwimbles-editor") {}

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

  // The designer's level started in its tester scene, its board idle.
  static bool TesterPlays() {
    const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
    return Engine::SceneManager::GetActiveScene().name() == LevelDesigner::TesterSceneName && game != nullptr &&
           game->IsStartGame && game->board && game->board->Current() == MatchThreeState::Idle;
  }
  Engine::Vector2 Centre(const EditablePuzzleBlock& cell) const { return OnCanvas(cell.transform()->position()); }
  Engine::Color32 Pixel(Engine::Vector2 at) const { return canvas.PixelAt(at); }
  // Whether hiding the object for a drawn frame changes any pixel near the point (within the
  // reach, in logical points).
  bool Shows(Engine::GameObject& object, Engine::Vector2 at, float reach = 8.0f) {
    std::vector<Engine::Vector2> points;
    for (int i = -4; i <= 4; ++i)
      for (int j = -4; j <= 4; ++j) points.push_back(at + Engine::Vector2{reach / 4 * i, reach / 4 * j});
    return HidingChanges(canvas, runtime, object, points);
  }

  static const Engine::GuiContext& Window() { return Engine::GuiOverlay::current()->context(); }
  void PressGui(Engine::GuiControlType type, const std::string& text) {
    const Engine::GuiControl* control = Window().Find(type, text);
    ASSERT_NE(control, nullptr) << text;
    ClickAt(canvas, runtime, Window().ToScreen(control->rect).center());
  }

  // A press on the first point, the pointer moved through the others (in small steps), a release
  // on the last.
  void DragThrough(const std::vector<Engine::Vector2>& points) { DragByMouseThrough(canvas, runtime, points, 3); }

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
  ASSERT_TRUE(runtime.RunUntil(TesterPlays, 1200));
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
      DragByMouse(canvas, runtime, at(x, y), at(x + 1, y));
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

TEST_F(EditorWindow, AMouseRunPutsABlockDrawsAHydrantRoundACornerMarksPatternsSavesReloadsAndRuns) {
  using Harrowind::TQV::LevelEditor::BlockLibraryWindow;
  using Harrowind::TQV::LevelEditor::EToolType;
  using Harrowind::TQV::LevelEditor::ToolWindow;
  ASSERT_TRUE(canvas.ok());
  LevelDesigner* editor = Open();
  ASSERT_NE(editor, nullptr);
  const auto slotOf = [](EBlockType type) -> Engine::Toggle* {
    for (const auto& slot : BlockLibraryWindow::Instance()->blockSlots)
      if (slot && slot->eType() == type && slot->toggle) return slot->toggle.get();
    return nullptr;
  };
  const auto centre = [&](int32_t x, int32_t y) { return Centre(*editor->GetEditableBlock({x, y})); };
  const float pitch = centre(5, 4).x - centre(4, 4).x;

  Engine::Toggle* beehive = slotOf(EBlockType::Beehive);
  ASSERT_NE(beehive, nullptr);
  ClickAt(canvas, runtime, CentreOf(beehive));
  ASSERT_TRUE(beehive->isOn());
  ClickAt(canvas, runtime, centre(1, 8));
  const auto ownerAt = [&](int32_t x, int32_t y) {
    const auto& group = editor->GetEditableBlock({x, y})->MiddleBlock();
    return group ? group->Owner() : nullptr;
  };
  ASSERT_NE(ownerAt(1, 8), nullptr);
  EXPECT_EQ(editor->GetEditableBlock({1, 8})->MiddlePiece().blockType, EBlockType::Beehive);
  for (const auto& [x, y] : {std::pair{2, 8}, std::pair{1, 7}, std::pair{2, 7}})
    EXPECT_EQ(ownerAt(x, y), ownerAt(1, 8)) << x << "," << y;

  Engine::Toggle* hydrant = slotOf(EBlockType::FireHydrant);
  ASSERT_NE(hydrant, nullptr);
  ClickAt(canvas, runtime, CentreOf(hydrant));
  ASSERT_TRUE(hydrant->isOn());
  // Right along row 4, then down: the corner at (4, 4).
  DragThrough({centre(1, 4), centre(2, 4), centre(3, 4), centre(4, 4), centre(4, 3)});
  runtime.RunFrames(2);
  KeepShot(canvas, "editor_hydrant_drawn.png");
  EXPECT_EQ(editor->GetEditableBlock({1, 4})->MiddlePiece().blockType, EBlockType::FireHydrant);
  // Which sides of a cell its pipe piece reaches, seen by hiding the piece.
  const auto arms = [&](int32_t x, int32_t y) {
    Engine::GameObject& pipe = *editor->GetEditableBlock({x, y})->hiddenLayer->gameObject();
    const Engine::Vector2 at = centre(x, y);
    const float out = pitch * 0.45f;
    std::string sides;
    if (Shows(pipe, at + Engine::Vector2{-out, 0.0f}, 2.0f)) sides += "L";
    if (Shows(pipe, at + Engine::Vector2{out, 0.0f}, 2.0f)) sides += "R";
    if (Shows(pipe, at + Engine::Vector2{0.0f, out}, 2.0f)) sides += "T";
    if (Shows(pipe, at + Engine::Vector2{0.0f, -out}, 2.0f)) sides += "B";
    return sides;
  };
  const auto checkPipes = [&] {
    EXPECT_EQ(arms(2, 4), "LR");
    EXPECT_EQ(arms(3, 4), "LR");
    EXPECT_EQ(arms(4, 4), "LB");  // came in from the left, goes on down
    EXPECT_EQ(editor->GetEditableBlock({4, 3})->HiddenPiece().GetExtra(3), 4);
  };
  checkPipes();

  ToolWindow* tools = ToolWindow::Instance();
  ASSERT_NE(tools, nullptr);
  Engine::Toggle* pattern = nullptr;
  for (const auto& slot : tools->toolSlots)
    if (slot && slot->Type() == EToolType::Pattern) pattern = slot->Toggle();
  ASSERT_NE(pattern, nullptr);
  ClickAt(canvas, runtime, CentreOf(pattern));
  ASSERT_EQ(tools->SelectedType(), EToolType::Pattern);
  ClickAt(canvas, runtime, centre(6, 5));
  ClickAt(canvas, runtime, centre(7, 3));
  runtime.RunFrames(2);
  KeepShot(canvas, "editor_pattern_bars.png");
  EXPECT_EQ(editor->dropPatternsRange[6], 4);
  EXPECT_EQ(editor->dropPatternsRange[7], 6);
  // A bar reaches from the board's top down to its cell, and no further.
  EXPECT_TRUE(Shows(*editor->overlay[6], centre(6, 7)));
  EXPECT_TRUE(Shows(*editor->overlay[7], centre(7, 4)));
  EXPECT_FALSE(Shows(*editor->overlay[6], centre(6, 3)));

  const std::string name = "Level0951";
  // The save goes to the data folder's levels: whatever it wrote there goes again.
  const std::filesystem::path levels = std::filesystem::path(Engine::Application::dataPath()) / "Levels";
  const auto written = [&] {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : std::filesystem::directory_iterator(levels))
      for (const char* extension : {".json", ".bytes"})
        if (std::filesystem::exists(folder.path() / (name + extension))) files.push_back(folder.path() / (name + extension));
    return files;
  };
  ASSERT_TRUE(written().empty());
  struct Remove {
    std::function<std::vector<std::filesystem::path>()> files;
    ~Remove() {
      for (const auto& file : files()) std::filesystem::remove(file);
    }
  } cleanup{written};
  editor->SetLevelName(name);
  ClickAt(canvas, runtime, CentreOf(editor->BtnSave.get()));
  ASSERT_FALSE(written().empty());
  editor->ResetLevel();
  runtime.RunFrames(2);
  EXPECT_NE(editor->GetEditableBlock({1, 4})->MiddlePiece().blockType, EBlockType::FireHydrant);
  editor->SetLevelName(name);
  PressGui(Engine::GuiControlType::Button, "Load");
  runtime.RunFrames(2);
  EXPECT_EQ(editor->GetEditableBlock({1, 4})->MiddlePiece().blockType, EBlockType::FireHydrant);
  ASSERT_NE(ownerAt(1, 8), nullptr);
  EXPECT_EQ(ownerAt(2, 7), ownerAt(1, 8));
  checkPipes();

  ClickAt(canvas, runtime, CentreOf(editor->BtnRun.get()));
  ASSERT_TRUE(runtime.RunUntil(TesterPlays, 1200));
  M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
  EXPECT_EQ(game->LevelName, name);
  EXPECT_EQ(game->board->GetBlock(1, 4)->blockType(), EBlockType::FireHydrant);
  KeepShot(canvas, "editor_hydrant_test_run.png");
}

}  // namespace
}  // namespace Dwimbles
