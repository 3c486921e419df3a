// Each shipped tutorial followed to its end on its own shipped level by a scripted player: it taps
// a shown dialog once taps count, presses a framed area, and makes the step's guided move.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "platform/engine/input/Input.h"
#include "platform/system/AtomicFile.h"
#include "platform/rx/MessageBroker.h"
#include "session/player/LevelInfo.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialCommandArgs.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialManager.h"
#include "tutorial/data/TutorialServices.h"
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
  ShippedTutorialPlay() {
    TutorialServices::Install(SessionServices::Current());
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
        return true;
      case Dismiss::match:
        if (manager->IsBlockInput() || rig.board->Current() != MatchThreeState::Idle) return true;
        if (step.movableTiles.size() == 2) {
          moves.emplace_back(Cell(step.movableTiles[1]), Cell(step.movableTiles[0]));
          rig.Drag(moves.back().first, moves.back().second);
          return true;
        }
        return false;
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

TEST_F(ShippedTutorialPlay, LevelFourteenTeachesTheAreaBombBeforeTheLevel) {
  data->levelInfo->SetSelectedLevelIndex(13);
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

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
