// The input component: screen points to cells, when input is held back, and the mouse's stand-in
// touch phases.
#include "matchthree/board/input/MatchThreeInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "matchthree/board/IMatchThreeGame.h"
#include "testing/board/BoardTestRig.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/scene2d/Camera.h"
#include "platform/engine/scene2d/Screen.h"
#include "platform/engine/Transform.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Engine::TouchPhase;

class InputGame : public Engine::Component, public IMatchThreeGame {
 public:
  bool loaded = true;
  bool blocker = false;
  bool roundEnded = false;
  int32_t remaining = 10;
  bool tutorialBlocks = false;
  int32_t activeScreens = 0;

  bool CanUseTile(const TileCoordinate&) const override { return true; }
  int32_t finaleState() const override { return 0; }
  BoosterType boosterClickType() const override { return BoosterType::_Count; }
  int32_t RemainingLimit() const override { return remaining; }
  bool IsLevelLoaded() const override { return loaded; }
  bool IsClickBlocker() const override { return blocker; }
  bool IsRoundEnded() const override { return roundEnded; }
  bool IsTutorialBlockInput() const override { return tutorialBlocks; }
  bool IsUIActive(int32_t mask) const override { return (activeScreens & mask) != 0; }
};

// A camera whose world points equal screen pixels, so cells can be aimed at exactly (a screen of
// powers of two keeps the conversion free of rounding).
struct InputRig {
  BoardTestRig rig{1, 1};
  Engine::GameObject* object = Engine::GameObject::Create("MatchThreeGame");
  InputGame* game = object->AddComponent<InputGame>();
  MatchThreeInput* input = object->AddComponent<MatchThreeInput>();
  // What the board was handed, one entry a touch event: its phase, with the cell for a drag.
  std::vector<std::string> phases;

  InputRig() {
    Engine::Screen::SetResolution(1024, 2048);
    auto* cameraObject = Engine::GameObject::Create("BoardCamera");
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->orthographicSize = Engine::Screen::height() / 2.0f;
    cameraObject->transform()->SetPosition({Engine::Screen::width() / 2.0f, Engine::Screen::height() / 2.0f, -10.0f});
    input->boardCamera = camera;
    rig.board->matchGame = game;
  }
  ~InputRig() { Engine::Screen::SetResolution(Engine::Screen::DefaultWidth, Engine::Screen::DefaultHeight); }

  // The screen point over the centre of cell (x, y) (the grid starts at (-1, -1)).
  static Engine::Vector2 Over(float x, float y) { return {x - 1.0f, y - 1.0f}; }
  // One frame. The board keeps the phase of the last event it took; Canceled, which it never
  // keeps, shows whether an event reached it in the frame.
  void Frame() {
    const TouchPhase kept = rig.board->lastPhase;
    rig.board->lastPhase = TouchPhase::Canceled;
    rig.runtime.RunFrames(1);
    const TouchPhase handed = rig.board->lastPhase;
    if (handed == TouchPhase::Canceled) {
      rig.board->lastPhase = kept;
      return;
    }
    if (handed == TouchPhase::Began) phases.push_back("Began");
    if (handed == TouchPhase::Ended) phases.push_back("Ended");
    if (handed == TouchPhase::Moved) phases.push_back("Moved " + std::to_string(aim.x()) + "," + std::to_string(aim.y()));
  }
  // The cell a test aims a drag at, for the log.
  void Aim(int32_t x, int32_t y) { aim = TileCoordinate(x, y); }
  const std::vector<std::string>& log() const { return phases; }
  TileCoordinate aim;
};

TEST(MatchThreeInput, AScreenPointGoesToTheCellUnderIt) {
  InputRig t;
  struct Case {
    float worldX;
    int32_t cellX;
  };
  // The grid starts at x = -1: cell c spans world c - 1.5 to c - 0.5.
  for (const Case c : {Case{1.5f, 3}, Case{1.49f, 2}, Case{-1.0f, 0}, Case{-1.5f, 0}, Case{-1.51f, -1},
                       Case{-4.0f, -3}}) {
    const TileCoordinate cell = t.input->CellOf({c.worldX, 2.5f, 0.0f});
    EXPECT_EQ(cell, TileCoordinate(c.cellX, 4)) << "world x " << c.worldX;
  }
  EXPECT_EQ(t.input->board(), t.rig.board) << "found through the level controller";
}

TEST(MatchThreeInput, TouchesAreReportedWithTheirCells) {
  InputRig t;
  Engine::Input::SimulateTouch(0, TouchPhase::Began, InputRig::Over(0, 0));
  t.Frame();
  Engine::Input::SimulateTouch(0, TouchPhase::Moved, InputRig::Over(3, -2));
  t.Aim(3, -2);
  t.Frame();
  t.Frame();  // stationary
  Engine::Input::SimulateTouch(0, TouchPhase::Ended, InputRig::Over(3, -2));
  t.Frame();
  EXPECT_EQ(t.log(), (std::vector<std::string>{"Began", "Moved 3,-2", "Ended"}));
}

TEST(MatchThreeInput, NothingIsReportedWhileInputIsHeldBack) {
  struct Case {
    const char* name;
    void (*hold)(InputGame&);
  };
  for (const Case c : {Case{"loading", [](InputGame& g) { g.loaded = false; }},
                       Case{"click blocker", [](InputGame& g) { g.blocker = true; }},
                       Case{"round ended", [](InputGame& g) { g.roundEnded = true; }},
                       Case{"no moves left", [](InputGame& g) { g.remaining = 0; }},
                       Case{"tutorial step", [](InputGame& g) { g.tutorialBlocks = true; }},
                       Case{"level window", [](InputGame& g) { g.activeScreens = MatchThreeInput::LevelWindows; }}}) {
    SCOPED_TRACE(c.name);
    InputRig t;
    c.hold(*t.game);
    Engine::Input::SimulateTouch(0, TouchPhase::Began, InputRig::Over(0, 0));
    t.Frame();
    Engine::Input::SimulateMouseButton(0, true, InputRig::Over(0, 0));
    t.Frame();
    EXPECT_TRUE(t.log().empty());
  }

  InputRig t;
  t.game->remaining = -1;
  Engine::Input::SimulateMouseButton(0, true, InputRig::Over(0, 0));
  t.Frame();
  EXPECT_EQ(t.log(), std::vector<std::string>{"Began"}) << "a level without a limit takes input";
}

TEST(MatchThreeInput, APopupHoldsBackEvenTheRelease) {
  InputRig t;
  Engine::Input::SimulateMouseButton(0, true, InputRig::Over(0, 0));
  t.Frame();
  t.game->activeScreens = MatchThreeInput::PopUps;
  Engine::Input::SimulateMouseButton(0, false, InputRig::Over(0, 0));
  t.Frame();
  EXPECT_EQ(t.log(), std::vector<std::string>{"Began"});
  EXPECT_EQ(t.rig.board->lastPhase, TouchPhase::Began);
}

TEST(MatchThreeInput, TheMouseStandsInForATouch) {
  InputRig t;
  Engine::Input::SimulateMouseButton(0, true, InputRig::Over(0, 0));
  t.Frame();
  t.Frame();  // held still: nothing more
  EXPECT_EQ(t.log(), std::vector<std::string>{"Began"});
  Engine::Input::SimulateMouseButton(0, false, InputRig::Over(0, 0));
  t.Frame();
  EXPECT_EQ(t.log(), (std::vector<std::string>{"Began", "Ended"})) << "a click without movement";

  // A drag reports every movement, then one release.
  Engine::Input::SimulateMouseButton(0, true, InputRig::Over(0, 0));
  t.Frame();
  Engine::Input::SimulateMouseMove(InputRig::Over(1, 0));
  t.Aim(1, 0);
  t.Frame();
  Engine::Input::SimulateMouseMove(InputRig::Over(2, 0));
  t.Aim(2, 0);
  t.Frame();
  t.Frame();
  Engine::Input::SimulateMouseButton(0, false, InputRig::Over(2, 0));
  t.Frame();
  EXPECT_EQ(t.log(), (std::vector<std::string>{"Began", "Ended", "Began", "Moved 1,0", "Moved 2,0", "Ended"}));

  // A second release without a press is not reported, even to a board that would take it.
  t.rig.board->lastPhase = TouchPhase::Began;
  Engine::Input::SimulateMouseButton(0, false, InputRig::Over(2, 0));
  t.Frame();
  EXPECT_EQ(t.log().size(), 6u);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
