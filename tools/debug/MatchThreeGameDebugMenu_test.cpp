/*
 * Drives the match-three debug menu the way a user would: a pass draws the menu into a GUI
 * context, and the tests then read the recorded controls or press them by their text. A click
 * needs an earlier pass, because the button is looked up among the controls of the last one, and
 * Click itself runs the pass that answers it. The effects are checked on the game and board of the
 * inherited rig, which a test loads with LoadBoard before it touches them.
 */
#include "tools/debug/MatchThreeGameDebugMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/gui/GUI.h"
#include "platform/engine/input/Input.h"
#include "session/hub/GameData.h"
#include "session/ports/testing/FakeApplication.h"
#include "session/ports/testing/ScopedFake.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Engine::GuiControl;
using Engine::GuiControlType;
using Lines = std::vector<std::string>;

class DebugMenuTest : public LevelControllerTest {
 protected:
  // The menu joins the game's own object before any level is loaded, so a test can draw it without
  // a board.
  DebugMenuTest() {
    gui.SetScreen({1080.0f, 1920.0f});
    Engine::Input::EnsureInstalled();
    menu = rig.game->gameObject()->AddComponent<MatchThreeGameDebugMenu>();
  }
  // Both are process-wide state. The destructor also runs after a fatal assertion has ended a test
  // early, so the next test starts with debug mode off and the input reset.
  ~DebugMenuTest() override {
    GameData::IsDebugMode = false;
    Engine::Input::ResetInputAxes();
  }

  void Pass() { gui.Run([this] { menu->OnGUI(); }); }
  // Clicks the button with the text and runs the pass that answers it.
  void Click(const std::string& text) {
    // The last button of the text: a dropdown's comes after the toolbar's of the same name.
    const GuiControl* button = nullptr;
    for (const GuiControl& c : gui.controls())
      if (c.type == GuiControlType::Button && c.text == text) button = &c;
    // A failed assertion returns from this helper only; the test body goes on with its next
    // statement.
    ASSERT_NE(button, nullptr) << text;
    // Both events are given before the pass, and the rectangle is read before it too, because
    // `button` points into the control list that a pass draws anew.
    gui.PointerDown(button->rect.center());
    gui.PointerUp(button->rect.center());
    Pass();
  }
  // The row labels (the fixed-width first labels), in the order drawn.
  Lines RowLabels() const {
    Lines rows;
    // The fixed width is what tells a row label from the others: "Debug Panel" is a label too, yet
    // the first test expects no rows beside it.
    for (const GuiControl& c : gui.controls())
      if (c.type == GuiControlType::Label && c.fixedWidth == MatchThreeGameDebugMenu::elementWidth) rows.push_back(c.text);
    return rows;
  }
  // The text of the control drawn after the row label.
  std::string ValueOf(const std::string& row) const {
    const auto& controls = gui.controls();
    // Comparing i + 1 with the size keeps the next control in range, and holds for an empty list,
    // where size() - 1 would wrap round.
    for (size_t i = 0; i + 1 < controls.size(); ++i)
      if (controls[i].type == GuiControlType::Label && controls[i].text == row) return controls[i + 1].text;
    // A marker naming the row, so a failed comparison shows which one was absent.
    return "(no row " + row + ")";
  }
  // The tutorial's placement of a block, settled.
  void Place(EBlockType type, int32_t x, int32_t y) {
    ASSERT_TRUE(rig.board->SpawnBlock(TileCoordinate(x, y), type, EColorType::None, 0.0f));
    ASSERT_TRUE(rig.Settle(Budget));
  }
  int32_t LivePowerTiles(EBlockType type) const {
    int32_t count = 0;
    // Each cell adds 0 or 1. The null test comes first because the grid may hold empty cells, and
    // a block already cleared but still in the grid is left out.
    for (MatchThreeBlock* block : rig.board->BlockGridAll()) count += block != nullptr && !block->cleared() && block->blockType() == type;
    return count;
  }

  Engine::GuiContext gui;
  MatchThreeGameDebugMenu* menu = nullptr;
};

// The level-editor flag is enough for the panel and its title once a board is loaded; the rows and
// buttons also need debug mode, which stays off throughout this test.
TEST_F(DebugMenuTest, DrawsNothingBeforeTheLevelLoadsAndOnlyEmptyRowsWithoutTheDebugSwitch) {
  Ports::Testing::ScopedFake<Ports::Testing::FakeApplication, Ports::IApplication> application;
  application->levelEditor = true;
  Pass();
  EXPECT_TRUE(gui.controls().empty());
  ASSERT_TRUE(LoadBoard());
  Pass();
  EXPECT_NE(gui.Find(GuiControlType::Label, "Debug Panel"), nullptr);
  EXPECT_TRUE(RowLabels().empty());
  EXPECT_EQ(gui.Find(GuiControlType::Button, "Rewards"), nullptr);
  EXPECT_EQ(gui.Find(GuiControlType::Button, "Stalemate"), nullptr);

  // Outside level-design mode and debug mode nothing at all.
  application->levelEditor = false;
  Pass();
  EXPECT_TRUE(gui.controls().empty());
}

TEST_F(DebugMenuTest, TheReadOutRowsComeInOrderWithTheirValues) {
  GameData::IsDebugMode = true;
  ASSERT_TRUE(LoadBoard());
  Pass();
  // The vectors are compared element by element, so a missing, added or swapped row fails.
  EXPECT_EQ(RowLabels(), (Lines{"LevelType", "Progress", "Booster", "Match", "Finale", "State", "Game-Res", "Limit",
                                "Fly-Object", "Charge Pts", "Special", "Chain", "Action", "Debug"}));
  EXPECT_EQ(ValueOf("Match"), "Idle");
  // The expected tail " : 20" is five characters long, hence the 5. What stands before it is not
  // checked, and a value shorter than that would make substr throw.
  EXPECT_EQ(ValueOf("Limit").substr(ValueOf("Limit").size() - 5), " : 20");
  EXPECT_EQ(ValueOf("Chain"), std::to_string(rig.game->chainNumber));
  const std::string title = "'" + rig.game->LevelName + "' : Debug Mode On";
  EXPECT_NE(gui.Find(GuiControlType::Label, title), nullptr);
}

TEST_F(DebugMenuTest, StalemateIsForcedOnlyWhenTheBoardIsNotInItAndDetonateClearsEachPowerTileOnce) {
  GameData::IsDebugMode = true;
  ASSERT_TRUE(LoadBoard());
  Place(EBlockType::PowerTileSmallBomb, 1, 1);
  Place(EBlockType::PowerTileVertical, 3, 2);
  ASSERT_EQ(LivePowerTiles(EBlockType::PowerTileSmallBomb), 1);
  Pass();
  Click("Detonate Bombs");
  ASSERT_TRUE(rig.Settle(Budget));
  EXPECT_EQ(LivePowerTiles(EBlockType::PowerTileSmallBomb), 0);
  EXPECT_EQ(LivePowerTiles(EBlockType::PowerTileVertical), 0);
  int32_t bombsCleared = 0;
  // The statistics are kept by type and colour, so the sum runs over every colour below Count. The
  // live count above is zero whether a bomb was cleared once or twice; this sum tells the two
  // apart.
  for (int32_t c = 0; c < static_cast<int32_t>(EColorType::Count); ++c)
    bombsCleared += rig.board->statistics.GetClearedBlockCount(EBlockType::PowerTileSmallBomb, static_cast<EColorType>(c));
  EXPECT_EQ(bombsCleared, 1);

  Pass();
  Click("Stalemate");
  // Current reads Stalemate after either press, so it cannot show a second entry. Previous can: it
  // is expected to stay Idle when the second press changes nothing.
  EXPECT_EQ(rig.board->Current(), MatchThreeState::Stalemate);
  EXPECT_EQ(rig.board->Previous(), MatchThreeState::Idle);
  Click("Stalemate");
  EXPECT_EQ(rig.board->Previous(), MatchThreeState::Idle);  // not entered a second time
}

TEST_F(DebugMenuTest, ADropChoiceCountsOnceAndTheBoardIsAnsweredFromTheController) {
  GameData::IsDebugMode = true;
  ASSERT_TRUE(LoadBoard());
  Pass();
  Click("Drops");
  EXPECT_EQ(menu->devMode, MatchThreeGameDebugMenu::DebugMenu::Drops);
  Click("None");  // opens the list
  Click("PowerTileSmallBomb");
  EXPECT_EQ(rig.game->DebugDropBlock, EBlockType::PowerTileSmallBomb);
  // The game's DebugDropBlock field hides the interface's method of the same name, so the method
  // is called through a reference to the interface.
  const IMatchThreeGame& asked = *rig.game;
  EXPECT_EQ(asked.DebugDropBlock(), EBlockType::PowerTileSmallBomb);
  EXPECT_TRUE(asked.IsDebugMode());
  // Two passes without a click: a menu that wrote its dropdown's selection on every pass would put
  // the bomb back here.
  rig.game->DebugDropBlock = EBlockType::None;
  Pass();
  Pass();
  EXPECT_EQ(rig.game->DebugDropBlock, EBlockType::None);
}

TEST_F(DebugMenuTest, AShiftTapAfterChoosingASmallBombPutsOneOnTheTappedTile) {
  GameData::IsDebugMode = true;
  ASSERT_TRUE(LoadBoard());
  Pass();
  Click("Drops");
  Click("None");
  Click("PowerTileSmallBomb");
  MatchThreeBlock* target = nullptr;
  for (MatchThreeBlock* block : rig.board->BlockGridAll())
    if (block != nullptr && block->blockType() == EBlockType::RegularTile && block->tilePos() != nullptr) target = block;
  ASSERT_NE(target, nullptr);
  // The coordinate is copied out before the tap, since the tap is to put another block on this
  // cell.
  const TileCoordinate cell(target->tilePos());
  // Starting from zero, the single bomb counted at the end must have come after the tap.
  ASSERT_EQ(LivePowerTiles(EBlockType::PowerTileSmallBomb), 0);
  Engine::Input::SimulateKey(Engine::KeyCode::LeftShift, true);
  rig.runtime.RunFrames(1);
  rig.board->OnTouchEvent(Engine::TouchPhase::Began, cell.x(), cell.y());
  rig.board->OnTouchEvent(Engine::TouchPhase::Ended, cell.x(), cell.y());
  Engine::Input::SimulateKey(Engine::KeyCode::LeftShift, false);
  // The gift flies the bomb in before the board settles again.
  rig.runtime.AdvanceTime(3.0);
  ASSERT_TRUE(rig.Settle(Budget));
  MatchThreeBlock* tile = rig.board->GetBlock(cell);
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->blockType(), EBlockType::PowerTileSmallBomb) << cell.x() << "," << cell.y();
  EXPECT_EQ(LivePowerTiles(EBlockType::PowerTileSmallBomb), 1);
  EXPECT_TRUE(rig.board->turn.ReservedDebug().empty());
}

TEST_F(DebugMenuTest, ARightClickOverTheReservePanelEmptiesTheReservations) {
  GameData::IsDebugMode = true;
  ASSERT_TRUE(LoadBoard());
  Pass();
  Click("Reserve");
  ASSERT_EQ(menu->devMode, MatchThreeGameDebugMenu::DebugMenu::Reserve);
  Engine::Input::SimulateMouseButton(1, true, {100, 100});
  rig.runtime.RunFrames(1);
  // The reservations are made after the frame has run, so the menu's pass below is what has to
  // empty them.
  rig.board->turn.ReserveDebug(1, 1);
  rig.board->turn.ReserveDebug(2, 2);
  // Confirms that the press still reads as new; no frame runs between here and the pass.
  ASSERT_TRUE(Engine::Input::GetMouseButtonDown(1));
  Engine::Debug::unityLogger.logEnabled = true;  // the hub turned the log off
  Engine::Debug::unityLogger.filterLogType = Engine::LogType::Log;
  Utilities::Testing::TestLogCapture lines;
  Pass();
  EXPECT_TRUE(rig.board->turn.ReservedDebug().empty());
  EXPECT_TRUE(lines.Has("Clear Reserved pos", Engine::LogType::Log));
}

TEST_F(DebugMenuTest, ObjectivesWithoutATargetHaveNoRowAndTheToolbarsSetTheAssistance) {
  GameData::IsDebugMode = true;
  ASSERT_TRUE(LoadBoard());
  VictoryCondition none;
  none.piece.blockType = EBlockType::LifeStone;
  none.numValue = 0;
  // Added to the loaded level beside its own objective, which shows as "10/10"; with a target of 0
  // this one must leave no label.
  rig.game->activeLevel->victoryConditions.push_back(none);
  Pass();
  Click("Objectives");
  EXPECT_NE(gui.Find(GuiControlType::Label, "10/10"), nullptr);
  EXPECT_EQ(gui.Find(GuiControlType::Label, "LifeStone"), nullptr);

  Click("DA");
  Click("Harder");
  EXPECT_EQ(rig.board->difficultyHandler.Method, DynamicDifficulty::Method::Harder);
  EXPECT_FLOAT_EQ(menu->winDebugPanel.height, 30.0f);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
