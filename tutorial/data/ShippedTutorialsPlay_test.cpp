// Each shipped tutorial followed to its end on its own shipped level by a scripted player: it taps
// a shown dialog once taps count, presses a framed area, and makes the step's guided move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/play/boosters/MatchBoosterHandler.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "platform/engine/input/Input.h"
#include "platform/system/AtomicFile.h"
#include "platform/rx/MessageBroker.h"
#include "session/player/LevelInfo.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialCommandArgs.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialManager.h"
#include "matchthree/play/LevelPlayService.h"
#include "session/ports/testing/ScopedPort.h"
#include "tutorial/data/TutorialService.h"
#include "tutorial/data/tool/TutorialTableFiles.h"
#include "tutorial/presentation/FloatingSprite.h"
#include "tutorial/presentation/TutorialDialog.h"
#include "tutorial/presentation/TutorialTemplates.h"
#include "ui/level/start/LevelStartPopup.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Dismiss = TutorialDismissType;
namespace A = TutorialCommandArgs;

class ShippedTutorialPlay : public LevelControllerTest {
 protected:
  Ports::Testing::ScopedPort<ITutorial> tutorialPort{std::make_shared<TutorialService>()};
  Ports::Testing::ScopedPort<Ports::ILevelPlay> levelPlayPort{std::make_shared<MatchThree::LevelPlayService>()};

  ShippedTutorialPlay() {
    TutorialTemplates::Register();
    MatchThreeGameSetting::Publish(std::make_shared<const MatchThreeGameSetting>());
    RegisterContentLists(TuningData::Instance());
    TuningData::Instance().LoadLocalFile(true);
    Utilities::SingletonBase<DataTable>::Destroy();
    DataTable::SetSheetReader(nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("TutorialManager");
    dialog = object->AddComponent<TutorialDialog>();
    manager = object->AddComponent<TutorialManager>();
    manager->dialog = dialog;
  }
  ~ShippedTutorialPlay() override {
    MatchThreeGameSetting::Publish(nullptr);
    TutorialData::unload();
    TutorialBlocks::unload();
    Utilities::SingletonBase<DataTable>::Destroy();
  }

  // Level N (1-based) chosen and its shipped board dealt; the tutorial's load has its frames.
  bool Enter(int32_t level) {
    data->levelInfo->SetSelectedLevelIndex(level - 1);
    char name[32];
    std::snprintf(name, sizeof name, "Episodes/Level%04d", level);
    if (!rig.LoadShipped(name)) {
      ADD_FAILURE() << name << " does not load";
      return false;
    }
    if (!rig.Settle(Budget)) {
      ADD_FAILURE() << name << " never settles: " << static_cast<int>(rig.board->Current()) << " tasks " << rig.board->TimedTasksCount() << " objects " << rig.board->DynamicObjects() << "\n" << rig.Picture() << Lines();
      return false;
    }
    rig.runtime.RunFrames(5);
    return true;
  }

  std::string Lines() const {
    std::string all;
    for (size_t i = 0; i < log.lines.size(); ++i) all += log.lines[i] + "\n";
    return all;
  }
  void Tap() {
    Engine::Input::SimulateTouch(0, Engine::TouchPhase::Began, {5, 5});
    rig.runtime.RunFrames(1);
    Engine::Input::SimulateTouch(0, Engine::TouchPhase::Ended, {5, 5});
    rig.runtime.RunFrames(1);
  }

  static TileCoordinate Cell(const std::string& text) {
    A::Cell cell;
    EXPECT_TRUE(A::ReadCell(text, cell)) << text;
    return TileCoordinate(cell.x, cell.y);
  }

  // The player's part in the shown step; false when the step asks for nothing it can do.
  bool Act(const TutorialData::Data& step) {
    switch (static_cast<Dismiss>(step.dismiss)) {
      case Dismiss::button:
        if (dialog->buttonBlockTime >= 0.0f) return true;
        Tap();
        return true;
      case Dismiss::clickAreaBox:
        dialog->OnClickedAreaBox();
        // No HUD in the rig: the framed button's own press, as its click action would make it.
        for (const std::string& action : step.clickActions)
          if (action == "cmd_click_boosterbutton|Tinkerby" && rig.game->boosterHandler) {
            rig.game->boosterHandler->ToggleFreeBooster(BoosterType::Tinkerby, true);
            rig.game->boosterHandler->OnUpdate(BoosterType::Tinkerby, true);
          }
        return true;
      case Dismiss::match:
        if (manager->IsBlockInput()) return true;
        // A selected booster waits for its target in SelectBlock.
        if (rig.board->Current() != MatchThreeState::Idle && rig.board->Current() != MatchThreeState::SelectBlock) return true;
        if (step.movableTiles.size() == 2 && rig.board->Current() == MatchThreeState::Idle) {
          moves.emplace_back(Cell(step.movableTiles[1]), Cell(step.movableTiles[0]));
          rig.Drag(moves.back().first, moves.back().second);
          return true;
        }
        // One cell: the armed booster's target, touched once.
        if (step.movableTiles.size() == 1 && moves.empty() && rig.game->boosterHandler &&
            rig.game->boosterHandler->IsBoosterClicked()) {
          const TileCoordinate at = Cell(step.movableTiles[0]);
          moves.emplace_back(at, at);
          rig.board->OnTouchEvent(Engine::TouchPhase::Began, at.x(), at.y());
          rig.board->OnTouchEvent(Engine::TouchPhase::Ended, at.x(), at.y());
          return true;
        }
        return step.movableTiles.size() == 1 && !moves.empty();
      default:
        return true;
    }
  }

  // Plays until the tutorial's completion mark is written; false when it stalls.
  bool Follow(const std::string& name, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (TutorialHelper::IsCompleted(name) && !manager->IsRunning()) return true;
      const TutorialData::Data* step = dialog->CurrentStepData();
      if (step != nullptr && dialog->hasBeenTriggered() && manager->isTutorialShowing) {
        shown.push_back(step->uid);
        if (!Act(*step)) return false;
      }
      rig.runtime.RunFrames(1);
    }
    return false;
  }
  // The uids shown, each once, in order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> once;
    for (const std::string& uid : shown)
      if (once.empty() || once.back() != uid) once.push_back(uid);
    return once;
  }

  TutorialManager* manager = nullptr;
  TutorialDialog* dialog = nullptr;
  std::vector<std::string> shown;
  std::vector<std::pair<TileCoordinate, TileCoordinate>> moves;
};

TEST_F(ShippedTutorialPlay, LevelOneGuidesTheBlueSwapThenShowsTheGoal) {
  ASSERT_TRUE(Enter(1));
  ASSERT_TRUE(manager->IsRunning());
  EXPECT_EQ(TutorialData::fileLoaded(), "Level1");
  // The guided cells are dealt as the swap needs them.
  for (const auto& [x, y, colour] : {std::tuple{2, 3, EColorType::Blue}, {4, 3, EColorType::Blue}, {3, 4, EColorType::Blue},
                                     {3, 3, EColorType::Yellow}})
    EXPECT_EQ(rig.board->GetBlock(x, y)->ColorType(), colour) << x << "." << y;
  rig.game->OnLevelStarted();
  // The swap waits while the story's first two lines wait for their taps: its veil would take
  // them. The story's pause (or its end, or no story at all) brings it.
  rig.runtime.AdvanceTime(3.0);
  rig.runtime.RunFrames(5);
  EXPECT_FALSE(dialog->hasBeenTriggered());
  EXPECT_FALSE(manager->isTutorialShowing);
  manager->Trigger(TutorialTriggerType::endStoryDialog, "Inside_Level1_Pause");
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return manager->isTutorialShowing; }, 300));
  // The finger starts on the upper cell and slides onto the lower one.
  FloatingSprite* finger = dialog->floatingSprite.get();
  ASSERT_NE(finger, nullptr);
  ASSERT_EQ(finger->positions.size(), 2u);
  EXPECT_EQ(finger->positions[0], rig.board->GetBlock(3, 4)->transform()->position());
  EXPECT_EQ(finger->positions[1], rig.board->GetBlock(3, 3)->transform()->position());
  EXPECT_FALSE(dialog->CanUseTile(2, 3)) << "only the guided pair may move";

  ASSERT_TRUE(Follow("Level1"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"level1_swap", "level1_goal"}));
  EXPECT_EQ(moves.size(), 1u);
  EXPECT_GE(rig.board->statistics.GetClearedBlockCount(EBlockType::RegularTile, EColorType::Blue), 3);
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return Opened("GoalsToasty") > 0; }, 60)) << "the level never started";
}

TEST_F(ShippedTutorialPlay, LevelThreeMakesARocketAndFramesIt) {
  ASSERT_TRUE(Enter(3));
  rig.game->OnLevelStarted();
  std::vector<std::string> rocketCells;
  bool sawRocketStep = false;
  for (int i = 0; i < 3000 && !TutorialHelper::IsCompleted("Level3"); ++i) {
    const TutorialData::Data* step = dialog->CurrentStepData();
    if (step != nullptr && step->uid == "rocket_use" && dialog->hasBeenTriggered() && !sawRocketStep) {
      sawRocketStep = true;
      rocketCells = step->highlightTiles;
    }
    if (step != nullptr && dialog->hasBeenTriggered() && manager->isTutorialShowing) {
      shown.push_back(step->uid);
      ASSERT_TRUE(Act(*step));
    }
    rig.runtime.RunFrames(1);
  }
  ASSERT_TRUE(TutorialHelper::IsCompleted("Level3")) << ::testing::PrintToString(Shown()) << "\n" << rig.Picture();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"rocket_make", "rocket_use"}));
  // The board-reading command found the rocket the four made.
  ASSERT_EQ(rocketCells.size(), 1u);
  const TileCoordinate at = Cell(rocketCells[0]);
  const EBlockType type = rig.board->GetBlock(at.x(), at.y())->blockType();
  EXPECT_TRUE(type == EBlockType::PowerTileHorizontal || type == EBlockType::PowerTileVertical) << rocketCells[0];
}

TEST_F(ShippedTutorialPlay, LevelSixArmsTheFreeHammerAndStrikesTheFramedTile) {
  // Level 6 unlocks the hammer; the tutorial's own one is free.
  data->playerData->UserInventory.UnlockItem("HammerBooster");
  ASSERT_TRUE(Enter(6));
  rig.game->OnLevelStarted();
  ASSERT_TRUE(Follow("Level6")) << ::testing::PrintToString(Shown());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"hammer_button", "hammer_target"}));
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].first, TileCoordinate(4, 4));
  // The hand points at the framed tile.
  const FloatingSprite* finger = dialog->floatingSprite.get();
  ASSERT_NE(finger, nullptr);
  EXPECT_EQ(finger->positions.front(), rig.board->GetBlock(4, 4)->transform()->position());
}

TEST_F(ShippedTutorialPlay, LevelFourteenTeachesTheAreaBombBeforeTheLevel) {
  data->levelInfo->SetSelectedLevelIndex(13);
  rig.runtime.RunFrames(1);  // the manager starts and takes its triggers
  int highlighted = 0;
  Engine::GameObject* listener = Engine::GameObject::Create("Listener");
  Rx::MessageBroker::Default()
      .Receive<LevelStartPopup::HighlightBoosters>()
      .Subscribe([&](const LevelStartPopup::HighlightBoosters&) { ++highlighted; })
      .AddTo(listener);
  // The level-start popup raises its trigger; the sheet's row loads the table.
  manager->Trigger(TutorialTriggerType::enterLevelStart, "");
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return manager->IsRunning(); }, 60));
  ASSERT_TRUE(Follow("Level14"));
  EXPECT_EQ(Shown(), std::vector<std::string>{"areabomb_pick"});
  EXPECT_EQ(highlighted, 1);
  Engine::Object::Destroy(listener);
  // Done before the level: the level itself loads it no more.
  EXPECT_FALSE(manager->LoadAsync("Level14", nullptr, false));
}

TEST_F(ShippedTutorialPlay, LevelTwentyThreeFramesTheRubbleTheFencesAndTheStone) {
  ASSERT_TRUE(Enter(23));
  rig.game->OnLevelStarted();
  std::vector<std::string> rubble;
  std::vector<std::string> stone;
  for (int i = 0; i < 3000 && !TutorialHelper::IsCompleted("Level23"); ++i) {
    const TutorialData::Data* step = dialog->CurrentStepData();
    if (step != nullptr && dialog->hasBeenTriggered() && manager->isTutorialShowing) {
      if (step->uid == "rubble") rubble = step->highlightCoverTiles;
      if (step->uid == "stone") stone = step->highlightBackTiles;
      shown.push_back(step->uid);
      ASSERT_TRUE(Act(*step));
    }
    rig.runtime.RunFrames(1);
  }
  ASSERT_TRUE(TutorialHelper::IsCompleted("Level23"));
  EXPECT_EQ(Shown(), (std::vector<std::string>{"rubble", "fences", "stone"}));
  // The board-reading commands found the level's rubble and stone, row by row.
  EXPECT_EQ(rubble, (std::vector<std::string>{"0.0", "6.0", "0.6", "6.6"}));
  EXPECT_EQ(stone, (std::vector<std::string>{"2.1", "3.1", "4.1", "2.5", "3.5", "4.5"}));
}

// The executor's board-reading commands on the shipped level 23 (rubble over the four corners,
// stone under six cells, a fence cross), each on a fresh step.
TEST_F(ShippedTutorialPlay, TheBoardReadingCommandsReadTheLiveBoard) {
  ASSERT_TRUE(Enter(23));
  const std::vector<std::string> stone{"2.1", "3.1", "4.1", "2.5", "3.5", "4.5"};
  std::vector<std::string> everyCell;
  for (int32_t y = 0; y < 7; ++y)
    for (int32_t x = 0; x < 7; ++x) everyCell.push_back(std::to_string(x) + "." + std::to_string(y));
  std::vector<std::string> others;
  for (const std::string& cell : everyCell)
    if (std::find(stone.begin(), stone.end(), cell) == stone.end()) others.push_back(cell);
  using List = std::vector<std::string> TutorialData::Data::*;
  const struct {
    const char* command;
    List list;
    std::vector<std::string> cells;
  } cases[] = {
      {"cmd_set_highlightLayer|Cover", &TutorialData::Data::highlightCoverTiles, {"0.0", "6.0", "0.6", "6.6"}},
      {"cmd_set_highlightTiles|Rubble", &TutorialData::Data::highlightCoverTiles, {"0.0", "6.0", "0.6", "6.6"}},
      {"cmd_set_highlightTiles|StoneTile", &TutorialData::Data::highlightBackTiles, stone},
      {"cmd_set_highlightTiles|StoneTile|cover", &TutorialData::Data::highlightCoverTiles, stone},
      {"cmd_set_highlightTiles|StoneTile", &TutorialData::Data::highlightTiles, stone},
      {"cmd_set_highlightAllBlocks", &TutorialData::Data::highlightBackTiles, stone},
      {"cmd_set_highlightAllBlocks", &TutorialData::Data::highlightTiles, others},
      {"cmd_set_movableTilesAllBlocks", &TutorialData::Data::movableTiles, everyCell},
      {"cmd_set_highlightAllBombs", &TutorialData::Data::highlightTiles, {}},
      {"cmd_set_highlightTiles|NoSuchType", &TutorialData::Data::highlightTiles, {}},
  };
  for (const auto& c : cases) {
    dialog->ForceDismissAll(false);
    TutorialData::Data step;
    step.trigger = static_cast<int32_t>(TutorialTriggerType::immediate);
    step.dismiss = static_cast<int32_t>(Dismiss::button);
    step.args = {""};
    ByteTableReader reader(TutorialTableFiles::StepsToBytes({step}));
    ASSERT_TRUE(TutorialData::load(reader, "Probe"));
    ASSERT_TRUE(dialog->OnLoaded());
    EXPECT_TRUE(dialog->ActionDispatcher({c.command})) << c.command;
    EXPECT_EQ(TutorialData::getData(0)->*c.list, c.cells) << c.command;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
