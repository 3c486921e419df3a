/*
 * Plays the Level1 tutorial through the real level flow and checks when the level start is held,
 * let through or skipped. The fixture loads tables in which the tutorial is listed and builds a
 * manager with its dialog; each test then adjusts the player or the tables, loads the board and
 * drives the steps by hand. The "GoalsToasty" popup is the sign that the level start has gone on.
 */
#include <gtest/gtest.h>

#include <string>

#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tutorial/data/TutorialBlocks.h"
#include "tutorial/data/TutorialData.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/TutorialManager.h"
#include "matchthree/play/LevelPlayService.h"
#include "session/ports/testing/ScopedPort.h"
#include "tutorial/data/TutorialService.h"
#include "tutorial/presentation/TutorialDialog.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The shipped "Level1" tutorial (the guided swap from the load to the first match, then the goal
// on the settled board, and three forced red tiles) on a small board played as level 1.
class TutorialLevelPlay : public LevelControllerTest {
 protected:
  // Both ports are needed: the level reaches the tutorial through one, and the tutorial's block
  // command finds the board through the other.
  Ports::Testing::ScopedPort<ITutorial> tutorialPort{std::make_shared<TutorialService>()};
  Ports::Testing::ScopedPort<Ports::ILevelPlay> levelPlayPort{std::make_shared<MatchThree::LevelPlayService>()};

  TutorialLevelPlay() {
    MatchThreeGameSetting::Publish(std::make_shared<const MatchThreeGameSetting>());
    RegisterContentLists(TuningData::Instance());
    TuningData::Instance().LoadLocalFile(true);
    // Index 0 is level 1, the level whose tutorial is listed.
    data->levelInfo->SetSelectedLevelIndex(0);
    // Comes after the local file is loaded, so that the test's own list and an empty skip list are
    // the ones in force.
    Tables("[]");
    Engine::GameObject* object = Engine::GameObject::Create("TutorialManager");
    auto* dialog = object->AddComponent<TutorialDialog>();
    manager = object->AddComponent<TutorialManager>();
    // The dialog is wired by hand, since the manager is built here from bare components.
    manager->dialog = dialog;
  }
  ~TutorialLevelPlay() override {
    MatchThreeGameSetting::Publish(nullptr);
    // The step and block tables are static and would outlive the fixture.
    TutorialData::unload();
    TutorialBlocks::unload();
  }
  // The argument is JSON array text placed into the table as it is: "[1]" makes level 1 a skip
  // level and "[]" makes none.
  static void Tables(const std::string& skipLevels) {
    TuningData::Instance().Load(
        TitleDataMap{{"TutorialList", R"([{"ver": 1, "fileName": "TutorialData_Level1_EN", "force": false},
                                          {"ver": 1, "fileName": "TutorialBlocks_Level1", "force": false}])"},
                     {"AppDetails", R"({"TutorialSkip": )" + skipLevels + "}"}},
        false);
  }
  bool Opened(const std::string& popup) const { return LevelControllerTest::Opened(popup) > 0; }
  // -1 tells a board without a generator from one that has a generator and no forced tiles, which
  // gives 0.
  int ForcedTiles() const { return rig.board->blockGenerator ? rig.board->blockGenerator->ForcedBlockCount() : -1; }

  TutorialManager* manager = nullptr;
};

TEST_F(TutorialLevelPlay, ANewLevelLoadsItsTutorialAndHoldsItsStartUntilTheStepEnds) {
  ASSERT_TRUE(LoadBoard());
  // The forced tiles come from a load that ends some frames later, so the count is awaited before
  // the steps are driven.
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return ForcedTiles() == 3; }, 30));
  EXPECT_TRUE(manager->IsRunning());
  EXPECT_EQ(TutorialData::fileLoaded(), "Level1");
  // The first step follows the level's story (here none), as the level tells it.
  manager->Trigger(TutorialTriggerType::endStoryDialog, "Inside_Level1");
  rig.game->OnLevelStarted();
  rig.runtime.RunFrames(10);
  EXPECT_FALSE(Opened("GoalsToasty")) << "the start went on under a running step";
  // A match ends the first step. The second waits for the board to settle and is ended by a
  // button, and only then may the held start go on, so the popup is checked after each stage.
  manager->Dismiss(TutorialDismissType::match);
  rig.runtime.RunFrames(3);
  EXPECT_FALSE(Opened("GoalsToasty")) << "the goal step is still to come";
  manager->Trigger(TutorialTriggerType::boardSettle, "");
  manager->Dismiss(TutorialDismissType::button);
  rig.runtime.RunFrames(3);
  EXPECT_TRUE(Opened("GoalsToasty"));
  EXPECT_TRUE(TutorialHelper::IsCompleted("Level1"));
}

TEST_F(TutorialLevelPlay, ACompletedLevelLoadsNoTutorial) {
  // Set before LoadBoard, where the choice to load a tutorial is made.
  data->levelInfo->GetUserLevelDataByIndex(0)->NumTimesComplete = 1;
  ASSERT_TRUE(LoadBoard());
  rig.runtime.RunFrames(10);
  EXPECT_FALSE(manager->IsRunning());
  EXPECT_EQ(ForcedTiles(), 0);
  rig.game->OnLevelStarted();
  rig.runtime.RunFrames(3);
  // With no tutorial running the start is not held, and the popup opens within a few frames.
  EXPECT_TRUE(Opened("GoalsToasty"));
}

TEST_F(TutorialLevelPlay, AWinMarksTheOpeningLevelBehindThePlayer) {
  ASSERT_TRUE(LoadBoard());
  rig.game->OnLevelStarted();
  rig.board->ChangeState(MatchThreeState::Victory, true);
  rig.runtime.RunFrames(3);
  // The win alone writes this variable; the test ends no tutorial step.
  EXPECT_EQ(data->playerData->GetTutorialVariable("intro_story"), "1");
}

TEST_F(TutorialLevelPlay, ASkipLevelEndsTheTutorialAsDone) {
  // Replaces the fixture's empty skip list before the board is loaded.
  Tables("[1]");
  ASSERT_TRUE(LoadBoard());
  EXPECT_FALSE(manager->IsRunning()) << "a skip level loads no tutorial";
  // Loading by hand goes past the skip that LoadBoard applied, so a tutorial is running when the
  // level starts. The start must then end it, mark it complete and still open the goals.
  ASSERT_TRUE(manager->LoadAsync("Level1", nullptr, false));
  ASSERT_TRUE(rig.runtime.RunUntil([&] { return manager->IsRunning(); }, 10));
  rig.game->OnLevelStarted();
  rig.runtime.RunFrames(3);
  EXPECT_FALSE(manager->IsRunning());
  EXPECT_TRUE(TutorialHelper::IsCompleted("Level1"));
  EXPECT_EQ(data->playerData->GetTutorialVariable("intro_story"), "1");
  EXPECT_TRUE(Opened("GoalsToasty"));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
