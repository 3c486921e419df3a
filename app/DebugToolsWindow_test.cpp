// The tester's tools in the offscreen window: a fresh start with the popup test switched on, its
// six popups closed by mouse until the menu is up; and a level in debug mode with both debug
// windows (the drops panel open) and the frame-rate window checked by pixel, a small bomb chosen
// from the drops list and put on a tile by a Shift-held click, by mouse and in a second run by
// touch.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/ConsentGiven.h"
#include "app/testing/GameOnMenu.h"
#include "app/testing/SettledLevelBoard.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "backend/loader/SystemLoader.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/MatchThreeState.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/gui/GuiOverlay.h"
#include "platform/engine/input/Input.h"
#include "session/hub/GameData.h"
#include "tools/debug/HUDFPS.h"
#include "tools/debug/MatchThreeGameDebugMenu.h"
#include "tools/test/UnitTestComp.h"
#include "tutorial/data/TutorialManager.h"
#include "ui/framework/popups/LostConnectionPopup.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/start/LevelStartPopup.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "ui/mainmenu/popups/GenericConfirmPopup.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;
using Tap = std::function<void(Engine::Vector2)>;

// Shared ground for the two kinds of run. The popup test boots the game itself and walks through
// the popups, while the bomb runs share one body that receives its taps as a function, so mouse
// and touch follow the same steps.
class DebugToolsWindow : public Testing::GameOnMenu {
 protected:
  // The debug flag and the input state are static and outlive a test. A failed assertion may leave
  // the bomb run while Shift is still held, so both are put back here and not at the end of the
  // run.
  ~DebugToolsWindow() override {
    GameData::IsDebugMode = false;
    Engine::Input::ResetInputAxes();
  }

  // This is polled from the first frames of the boot on, when neither the hub nor the menu exists.
  // The null tests therefore stand before the calls that need the objects, and only a menu that
  // accepts input counts as up.
  static bool MenuUp() {
    const GameData* hub = GameData::Instance();
    const auto* menu = Harrowind::TQV::MainMenuPopup::Instance();
    return SystemLoader::IsCompleted() && hub != nullptr && hub->load() != nullptr && !hub->load()->LoadingNewScene() &&
           menu != nullptr && menu->IsInitialized && menu->IsPlayButtonInputEnabled() && menu->IsMainMenuInputEnabled();
  }
  // Boxes that exist but are hidden are passed over; null means that none is open at present.
  static MessageBox* OpenBox() {
    for (MessageBox* box : Engine::Object::FindObjectsOfType<MessageBox>())
      if (box->gameObject()->activeInHierarchy()) return box;
    return nullptr;
  }
  static const Engine::GuiContext& Window() { return Engine::GuiOverlay::current()->context(); }
  // With several controls of the same type and text the last one listed wins. No match gives (-1,
  // -1), a point off the canvas, so the tap chooses nothing and the caller's next assertion
  // reports it.
  Engine::Vector2 GuiPoint(Engine::GuiControlType type, const std::string& text) const {
    const Engine::GuiControl* control = nullptr;
    for (const Engine::GuiControl& c : Window().controls())
      if (c.type == type && c.text == text) control = &c;
    return control != nullptr ? Window().ToScreen(control->rect).center() : Engine::Vector2{-1.0f, -1.0f};
  }

  // From the menu's play button through the level start into the first level, settled.
  M3::MatchThreeGame* IntoTheLevel(const Tap& tap) {
    tap(CentreOf(Harrowind::TQV::MainMenuPopup::Instance()->playButton.get()));
    Harrowind::TQV::LevelStartPopup* start = nullptr;
    // The popup can be on top before its level is read, so both are awaited. The cast gives null
    // while another popup, or none, is on top.
    runtime.RunUntil([&] {
      start = dynamic_cast<Harrowind::TQV::LevelStartPopup*>(Popups()->getTopMostPopup(false));
      return start != nullptr && start->loadedLevel() != nullptr;
    }, 600);
    if (start == nullptr) return nullptr;
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(2);
    tap(CentreOf(start->playButton.get()));
    M3::MatchThreeGame* game = nullptr;
    // The tests run from left to right because the game, and then its board, come into being
    // during the wait. An idle board with timed tasks left could still move by itself, so their
    // count must be zero too.
    const bool settled = runtime.RunUntil([&] {
      game = M3::MatchThreeGame::Instance();
      return game != nullptr && game->IsLoadCompleted && game->board && game->board->Current() == MatchThreeState::Idle &&
             game->board->TimedTasksCount() == 0;
    }, 1800);
    if (!settled) return nullptr;
    // The goals toast goes.
    runtime.AdvanceTime(4.0);
    // The board may be idle while a popup still lies over it, so both conditions are needed before
    // the caller starts tapping.
    runtime.RunUntil([&] { return game->board->Current() == MatchThreeState::Idle && Popups()->getTopMostPopup(false) == nullptr; }, 600);
    return game;
  }

  // The assertions leave only this function when they fail, which is why it returns nothing. The
  // shot text is the prefix of the two kept pictures.
  void SmallBombByShiftTap(const Tap& tap, const std::string& shot) {
    ASSERT_NE(StartToMenu(), nullptr);
    // Set before the level is entered, because the debug menu is expected to be active as soon as
    // the level has settled.
    GameData::IsDebugMode = true;
    M3::MatchThreeGame* game = IntoTheLevel(tap);
    ASSERT_NE(game, nullptr);
    auto* menu = game->GetComponent<M3::MatchThreeGameDebugMenu>();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isActiveAndEnabled());
    auto* rate = Engine::GameObject::Create("FPS")->AddComponent<HUDFPS>();
    runtime.RunFrames(3);
    rate->startRect.y = 1000.0f;  // below the debug windows, over the board's foot
    runtime.AdvanceTime(1.0);     // its first figures

    // The first tap opens the drops panel. Its drop-down carries the text "None" at this point,
    // and a tap on that unfolds the list from which the bomb is picked later.
    tap(GuiPoint(Engine::GuiControlType::Button, "Drops"));
    ASSERT_EQ(menu->devMode, M3::MatchThreeGameDebugMenu::DebugMenu::Drops);
    tap(GuiPoint(Engine::GuiControlType::Button, "None"));
    ASSERT_TRUE(menu->dropDownPowerUps && menu->dropDownPowerUps->show);
    runtime.RunFrames(2);
    KeepShot(canvas, shot + "_menu.png");
    // Each window's face is drawn dark in the skin's fill, and its texts in light letters on it.
    int windows = 0;
    // Only areas flagged as windows are measured; buttons and labels in the same list are skipped.
    for (const Engine::GuiControl& c : Window().controls()) {
      if (c.type != Engine::GuiControlType::Area || !c.window) continue;
      ++windows;
      const Engine::Rect face = Window().ToScreen(c.rect);
      int dark = 0;
      int light = 0;
      int all = 0;
      // The two outer points on each side are left out. A face of 100 by 50 gives 96 columns of 23
      // samples, 2208 in all, as every second row is read.
      for (float x = face.xMin() + 2.0f; x < face.xMax() - 2.0f; x += 1.0f)
        for (float y = face.yMin() + 2.0f; y < face.yMax() - 2.0f; y += 2.0f) {
          const Engine::Color32 p = canvas.PixelAt({x, y});
          ++all;
          // Each comparison adds 0 or 1. A pixel can't count as both, since a dark one has no
          // channel of 50 or more. Taking the largest channel lets coloured letters count as
          // light, not only white ones.
          dark += p.r < 45 && p.g < 45 && p.b < 50;
          light += std::max({p.r, p.g, p.b}) > 160;
        }
      // More than half of the samples must be dark. A window with an empty face fails as well,
      // because 0 is not greater than 0.
      EXPECT_GT(dark * 2, all) << "window " << windows << " has no face";
      EXPECT_GT(light, 10) << "window " << windows << " shows no text";
    }
    EXPECT_EQ(windows, 3) << "the read-outs, the panel and the frame rate";
    // The frame rate's text is in its rate's colour.
    const Engine::Rect fps = Window().ToScreen({rate->startRect.x, rate->startRect.y, rate->startRect.width, rate->startRect.height});
    int tinted = 0;
    for (float x = fps.xMin(); x < fps.xMax(); x += 1.0f)
      for (float y = fps.yMin(); y < fps.yMax(); y += 1.0f) {
        const Engine::Color32 p = canvas.PixelAt({x, y});
        // Little blue with strong green or red takes in green, yellow and red, so the check
        // doesn't depend on how fast the run is. Pure green (0, 255, 0) counts; white (255, 255,
        // 255) doesn't, because of its blue.
        tinted += p.b < 60 && (p.g > 150 || p.r > 150);
      }
    EXPECT_GT(tinted, 5) << "the frame rate's figure";

    tap(GuiPoint(Engine::GuiControlType::Button, "PowerTileSmallBomb"));
    ASSERT_EQ(game->DebugDropBlock, EBlockType::PowerTileSmallBomb);
    M3::MatchThreeBoard& board = *game->board;
    M3::MatchThreeBlock* target = nullptr;
    // Both loops stop at the first regular tile among these 15 cells. Starting from a regular tile
    // makes the final type check prove a change.
    for (int32_t y = 0; y < 3 && target == nullptr; ++y)
      for (int32_t x = 2; x < 7 && target == nullptr; ++x) {
        M3::MatchThreeBlock* block = board.GetBlock(x, y);
        if (block != nullptr && block->blockType() == EBlockType::RegularTile) target = block;
      }
    ASSERT_NE(target, nullptr);
    // The cell is noted before the tap because the block there may be replaced; the result is
    // looked up by cell and not through the old pointer.
    const int32_t tx = target->tilePos()->x();
    const int32_t ty = target->tilePos()->y();
    // The world position of cell (0, 0), with one unit to a cell: cell (2, 1) lies at start.x + 2,
    // start.y + 1.
    const auto start = board.gridStartPoint();
    // Shift goes down a frame ahead of the tap and up after it, so the whole tap happens with the
    // key held.
    Engine::Input::SimulateKey(Engine::KeyCode::LeftShift, true);
    runtime.RunFrames(1);
    tap(OnCanvas({start.x + static_cast<float>(tx), start.y + static_cast<float>(ty), start.z}));
    Engine::Input::SimulateKey(Engine::KeyCode::LeftShift, false);
    // The gift flies the bomb in before the board settles again.
    runtime.AdvanceTime(3.0);
    ASSERT_TRUE(runtime.RunUntil([&] { return board.Current() == MatchThreeState::Idle && board.TimedTasksCount() == 0; }, 900));
    runtime.RunFrames(5);
    KeepShot(canvas, shot + "_bomb.png");
    ASSERT_NE(board.GetBlock(tx, ty), nullptr);
    EXPECT_EQ(board.GetBlock(tx, ty)->blockType(), EBlockType::PowerTileSmallBomb) << tx << "," << ty;
  }
};

TEST_F(DebugToolsWindow, APopupTestRunIsClosedByMouseAndTheMenuFollows) {
  AppOptions options;
  options.dataDir = dataDir;
  options.seed = 7;
  Testing::GiveConsent(options.dataDir);
  // The switch, the saved preferences and the tutorial setting must all be in place before
  // BootGame, which is why this test doesn't use StartToMenu.
  Harrowind::TQV::Test::UnitTestComp::SetIsEnabled(true);
  Engine::PlayerPrefs::Save();
  Harrowind::TQV::TutorialManager::isEnabled = false;
  BootGame(options);
  int closed = 0;
  std::vector<std::string> seen;
  // Looks every five frames, at most 1200 times. The frames spent on closing a popup are not
  // counted against the limit.
  for (int frame = 0; frame < 6000 && !MenuUp(); frame += 5) {
    runtime.RunFrames(5);
    Engine::Button* button = nullptr;
    std::string what;
    // A message box is looked for among the scene's objects, not through the popup manager, and is
    // answered before any popup that is open with it.
    if (MessageBox* box = OpenBox(); box != nullptr && box->YesButton && box->YesButton->gameObject()->activeInHierarchy()) {
      button = box->YesButton.get();
      what = "MessageBox";
    } else if (UISystem::UIBasePopup* top = Popups() != nullptr ? Popups()->getTopMostPopup(false) : nullptr) {
      if (auto* lost = dynamic_cast<LostConnectionPopup*>(top)) {
        // Without a retry the notice offers "Continue", which also answers the try-again listener.
        button = lost->tryAgainButton && lost->tryAgainButton->gameObject()->activeInHierarchy() ? lost->tryAgainButton.get()
                                                                                                 : lost->continueButton.get();
        what = "LostConnectionPopup";
      } else if (auto* confirm = dynamic_cast<Harrowind::TQV::GenericConfirmPopup*>(top)) {
        // A notice without a yes button is closed by its cross.
        const bool yes = confirm->YesButton && confirm->YesButton->gameObject()->activeInHierarchy();
        button = yes ? confirm->YesButton.get() : confirm->closeButton.get();
        what = "GenericConfirmPopup";
      }
    }
    // A popup of another kind leaves the button null, and one that is still opening may have a
    // button that can't be pressed yet. Both cases simply wait for the next look.
    if (button == nullptr || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) continue;
    runtime.AdvanceTime(1.0);  // its open animation
    runtime.RunFrames(2);
    seen.push_back(what);
    ClickAt(canvas, runtime, CentreOf(button));
    // Time for the popup to go, so that the next look doesn't record it a second time.
    runtime.AdvanceTime(1.0);
    ++closed;
    // Six closings are expected; a popup that keeps coming back ends the loop at the thirteenth
    // instead of using up the frames.
    if (closed > 12) break;
  }
  KeepShot(canvas, "popup_test_end.png");
  EXPECT_TRUE(MenuUp());
  // The order is compared as well as the number, so a missing, repeated or swapped popup fails.
  EXPECT_EQ(seen, (std::vector<std::string>{"MessageBox", "LostConnectionPopup", "GenericConfirmPopup",
                                            "GenericConfirmPopup", "GenericConfirmPopup", "MessageBox"}));
  KeepShot(canvas, "popup_test_menu.png");
}

// The differing prefixes keep the runs' pictures apart: this one writes debug_mouse_menu.png and
// debug_mouse_bomb.png.
TEST_F(DebugToolsWindow, TheDebugWindowsAreDrawnAndAShiftClickPutsTheChosenSmallBomb) {
  SmallBombByShiftTap(MouseTaps(canvas, runtime), "debug_mouse");
}

TEST_F(DebugToolsWindow, TheSmallBombIsChosenAndPutByTouchToo) {
  SmallBombByShiftTap(FingerTaps(canvas, runtime), "debug_touch");
}

}  // namespace
}  // namespace Dwimbles
