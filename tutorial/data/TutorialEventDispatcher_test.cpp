/*
 * Runs tutorial commands as text against a level 1 board with its HUD and checks the board, the
 * buttons and the log. The fixture publishes settings, registers the commands and fixes the full
 * charge before the level is applied, and each test then splits its command the way the step
 * executor does. Commands with a delayed effect are followed by a run of frames before the result
 * is read.
 */
#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/system/String.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialEventDispatcher.h"
#include "session/ports/testing/ScopedPort.h"
#include "tutorial/data/TutorialService.h"
#include "ui/level/hud/testing/HudTestSupport.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "session/ports/testing/ScopedPort.h"
#include "ui/mainmenu/MainMenuService.h"

namespace Harrowind::TQV {
namespace {

using Cells = std::vector<std::pair<int32_t, int32_t>>;

// The commands over level 1 in play, with its HUD.
class TutorialCommands : public Testing::HudTest {
 protected:
  // The main menu answers its port as in the game.
  Ports::Testing::ScopedPort<Ports::IMainMenu> mainMenuPort{std::make_shared<Harrowind::TQV::MainMenuService>()};
  // The tutorial port is answered for the life of the fixture, as the menu port above is.
  Ports::Testing::ScopedPort<ITutorial> tutorialPort{std::make_shared<TutorialService>()};
  TutorialCommands() {
    MatchThree::MatchThreeGameSetting::Publish(std::make_shared<const MatchThree::MatchThreeGameSetting>());
    RegisterContentLists(TuningData::Instance());
    // The table is static, so this fills it for the first test and does nothing for later ones in
    // the same process.
    TutorialEventDispatcher::RegisterEventTriggers();
    // With the list of full values emptied, the default of 100 applies; the charge figures in the
    // tests below are counted from it.
    board->Setting->fullChargePoints.clear();
    board->Setting->defaultFullChargePoints = 100;
    ApplyLevel();
  }
  // The published setting and the loaded block table are static and would otherwise reach the next
  // test. The command table is left registered.
  ~TutorialCommands() override {
    MatchThree::MatchThreeGameSetting::Publish(nullptr);
    TutorialBlocks::unload();
  }
  // "name|arg|arg" as the executor splits it.
  static bool Run(const std::string& command) {
    return TutorialEventDispatcher::DispatchActionCommand(System::String::Split(command, "|"));
  }
  // The logged text repeats the command with its bars, so the string given to Run can be looked up
  // unchanged.
  bool Bad(const std::string& command) const { return log.Has("[ Tutorial ] bad command " + command, Engine::LogType::Error); }

  Utilities::Testing::TestLogCapture log;
};

TEST_F(TutorialCommands, UnknownNamesAnswerFalseAndKnownOnesTrue) {
  EXPECT_FALSE(TutorialEventDispatcher::DispatchActionCommand({}));
  EXPECT_FALSE(Run("cmd_blink|1"));
  // The cell is missing, so no tile is spawned, yet the answer is true because the name is in the
  // table.
  EXPECT_TRUE(Run("cmd_spawn_tile|RegularTile|Red"));
}

TEST_F(TutorialCommands, CellsAndCharge) {
  const int32_t blocks = board->GetCountAlive(EBlockType::RegularTile, EColorType::Red);
  Run("cmd_spawn_tile|RegularTile|Red");
  runtime.RunFrames(2);
  // Two arguments are one too few for the spawn, so the number of red tiles must not move.
  EXPECT_EQ(board->GetCountAlive(EBlockType::RegularTile, EColorType::Red), blocks);

  Run("cmd_add_reserve_pos");
  EXPECT_TRUE(board->ReservedTargets.empty());
  Run("cmd_add_reserve_pos|3.4|1.2");
  // The targets keep the order of the arguments, and "3.4" is x 3, y 4.
  EXPECT_EQ(board->ReservedTargets, (Cells{{3, 4}, {1, 2}}));

  ASSERT_EQ(board->PowerTileChargePoints, 0);
  Run("cmd_full_rainbow_chargepoints");
  // 100 - 0 + 1: the full-charge command goes one point past full.
  EXPECT_EQ(board->PowerTileChargePoints, 101);
  // Set back to exactly full, so the hold finds 0 points missing and adds none; the 7 points after
  // it then give 107.
  board->turn.SetChargePoints(100);
  Run("cmd_hold_userainbowcharge|1");
  EXPECT_EQ(board->PowerTileChargePoints, 100);
  EXPECT_TRUE(board->IsHoldUseSpellbookCharge);
  Run("cmd_add_rainbow_chargepoints|7");
  EXPECT_EQ(board->PowerTileChargePoints, 107);
}

TEST_F(TutorialCommands, SwapTakesAControllerAndGivesItBack) {
  MatchThree::MatchThreeBlock* a = board->GetBlock(3, 4);
  MatchThree::MatchThreeBlock* b = board->GetBlock(4, 4);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  Run("cmd_swap_blocks|3.4|4.4");
  // Items lists the controllers in use: one right after the command, none once the swap has ended
  // and given it back.
  EXPECT_EQ(board->swapPool.Items().size(), 1u);
  // The swap runs over several frames, so the test waits for the pool, at most 120 frames, before
  // it compares the two cells.
  runtime.RunUntil([&] { return board->swapPool.Items().empty(); }, 120);
  EXPECT_TRUE(board->swapPool.Items().empty()) << "the controller never went back to the pool";
  EXPECT_EQ(board->GetBlock(3, 4), b);
  EXPECT_EQ(board->GetBlock(4, 4), a);
}

TEST_F(TutorialCommands, FreeBoosterWithOffStaysFreeWithoutTheMark) {
  Run("cmd_set_free_booster|Tinkerby");
  EXPECT_TRUE(Booster(0)->IsFree());
  EXPECT_TRUE(game->boosterHandler->IsFreeBooster(BoosterInfo::BoosterType::Tinkerby));
  Run("cmd_set_free_booster|Tinkerby|off");
  // With "off" the button loses its free mark while the booster handler still counts the booster
  // as free, so the two are checked apart.
  EXPECT_FALSE(Booster(0)->IsFree());
  EXPECT_TRUE(game->boosterHandler->IsFreeBooster(BoosterInfo::BoosterType::Tinkerby));
}

TEST_F(TutorialCommands, MenuTabsAndTriggerReferencesMatchExactly) {
  // The menu has to exist before the tab commands run, as its isHomeClicked flag is what they are
  // checked by.
  auto* menu = Engine::GameObject::Create("MainMenu")->AddComponent<MainMenuPopup>();
  Run("cmd_click_mainmenu_tab|Home");
  // Tab names are case-sensitive: "Home" clicks nothing and "home" does.
  EXPECT_FALSE(menu->isHomeClicked);
  Run("cmd_click_mainmenu_tab|home");
  EXPECT_TRUE(menu->isHomeClicked);
  Run("cmd_scroll_center|triggertype.stickerreward");
  EXPECT_FALSE(Bad("cmd_scroll_center|triggertype.stickerreward"));
}

TEST_F(TutorialCommands, LoadedBlocksAreDealtAsForcedBlocks) {
  // The command's "Level1" is looked up in this list as "TutorialBlocks_Level1"; the load depends
  // on that row.
  TuningData::Instance().Load(TitleDataMap{{"TutorialList", R"([{"ver": 1, "fileName": "TutorialBlocks_Level1", "force": false}])"}},
                              false);
  Run("cmd_LoadTutorialBlocks|Level1");
  // The blocks arrive through a callback, so their count is awaited rather than read at once.
  // Three is the number of records in the Level1 table.
  EXPECT_TRUE(runtime.RunUntil([&] { return board->blockGenerator && board->blockGenerator->ForcedBlockCount() == 3; }, 30));
}

TEST_F(TutorialCommands, BadCommandsLogAndDoNothing) {
  // The two reserve commands begin with a good cell and fail on the second, so the empty target
  // list at the end proves that nothing is reserved halfway. "70.70" reads as a cell but has no
  // block, which is why the swap is logged.
  const std::vector<std::string> bad = {"cmd_spawn_tile|RegularTile|Mauve|1.1", "cmd_spawn_tile|RegularTile|Red|40.1",
                                        "cmd_add_reserve_pos|1.1|x.2",      "cmd_add_reserve_pos|1.1|99.99",
                                        "cmd_set_free_booster|HammerBooster", "cmd_click_boosterbutton",
                                        "cmd_hold_userainbowcharge",        "cmd_togggle_touch_trigger_mode",
                                        "cmd_set_prelevelbooster|4",        "cmd_swap_blocks|1.1|70.70",
                                        "cmd_toggle_highlightboard"};
  for (const std::string& command : bad) {
    // A rejected command still answers true; only the log and the untouched board show the
    // failure.
    EXPECT_TRUE(Run(command)) << command;
    EXPECT_TRUE(Bad(command)) << command;
  }
  EXPECT_TRUE(board->ReservedTargets.empty());
  EXPECT_FALSE(board->IsHoldUseSpellbookCharge);
  EXPECT_TRUE(board->swapPool.Items().empty());
}

}  // namespace
}  // namespace Harrowind::TQV
