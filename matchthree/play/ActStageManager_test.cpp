/*
 * Drives the stage manager and its holder with small stages built in code, then with the stages
 * the game registers. Templates are registered and containers filled first, a start puts a stage
 * in place, and the checks read the animators, labels, chest boxes and transforms it leaves
 * behind. The spawn reports within the start call, so most tests need no frames; those that follow
 * the HUD or replace a stage run some. The manager and the HUD are singletons, so tests that share
 * a process have to remove them when done.
 */
#include "matchthree/play/ActStageManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "matchthree/play/ActStageTemplates.h"
#include "matchthree/play/MatchThreeHUD.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"
#include "platform/engine/anim/Animator.h"
#include "platform/engine/anim/AnimatorController.h"
#include "platform/engine/ui/Text.h"
#include "testing/board/BoardLogCapture.h"
#include "testing/board/LevelPlayRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The holder skips parameters that a controller does not declare, so a trigger left out of this
// list could not fire in the tests. The names have to match those in BuildStage and the holder's
// default parameter names.
std::shared_ptr<const Engine::AnimatorController> StageController() {
  nlohmann::json parameters = nlohmann::json::array();
  for (const char* name : {"Blue", "Red", "Settled", "stage_start", "stage_intro"})
    parameters.push_back({{"name", name}, {"type", "Trigger"}});
  parameters.push_back({{"name", "progress"}, {"type", "Float"}});
  parameters.push_back({{"name", "stage_number"}, {"type", "Int"}});
  const nlohmann::json json{{"parameters", parameters},
                            {"layers", {{{"name", "Base"}, {"default", "Idle"}, {"states", {{{"name", "Idle"}}}}}}}};
  return Engine::AnimatorController::FromJson(json, "Stage");
}

// A stage with one animator, two attack entries, a settle trigger and optional hit markers.
Engine::GameObject* BuildStage(const std::string& name, int markers) {
  Engine::GameObject* root = Engine::GameObject::Create(name);
  auto* holder = root->AddComponent<ActStageHolder>();
  auto* animator = root->AddComponent<Engine::Animator>();
  animator->SetRuntimeAnimatorController(StageController());
  holder->animator.emplace_back(animator);
  holder->triggerFilter = {{"Blue", EBlockType::RegularTile, EColorType::Blue}, {"Red", EBlockType::RegularTile, EColorType::Red}};
  holder->NameFilter = {{"Settled", TriggerAction::BoardSettle}};
  // The markers share one parent below the root because SetAct moves a marker's parent, and with
  // it the whole group.
  Engine::GameObject* points = Engine::GameObject::Create("Points", root->transform());
  for (int i = 0; i < markers; ++i) {
    Engine::GameObject* marker = Engine::GameObject::Create("Marker" + std::to_string(i), points->transform());
    // Each marker gets its own x, 1 for the first and 2 for the second, so a test can tell which
    // one an anchor followed.
    marker->transform()->SetLocalPosition({static_cast<float>(i + 1), 2.0f, 0.0f});
    marker->AddComponent<TransformInfo>()->id = TransformInfo::TransformId::hitTargetPoint;
  }
  return root;
}

// Gives each test a manager with 20 working episode stages and an event container whose one record
// names a template that is not registered. That covers a good load and a failed one without more
// setup.
class ActStageTest : public ::testing::Test {
 protected:
  ActStageTest() {
    std::vector<ActStageContainer::Chucnk> chunks;
    for (int i = 0; i < 20; ++i) {
      const std::string label = "Stage" + std::to_string(i);
      // The label is captured by copy because the template is built later, when the loop's string
      // no longer exists.
      Engine::Templates::Register("Test/" + label, [label] { return BuildStage(label, 2); });
      chunks.push_back({label, "Test/" + label, {}});
    }
    manager = Engine::GameObject::Create("Stages")->AddComponent<ActStageManager>();
    manager->stageRoot = Engine::GameObject::Create("StageRoot");
    manager->stageContainer = std::make_shared<ActStageContainer>(chunks);
    // The label can be found here but its template cannot, so a start gets as far as the spawn and
    // fails there.
    manager->eventContainer = std::make_shared<ActStageContainer>(
        std::vector<ActStageContainer::Chucnk>{{"Missing", "Test/NoSuchStage", {}}});
  }
  // Removes the singleton so that the next test's manager does not find this one still in place.
  ~ActStageTest() override { ActStageManager::SelfDestroy(); }

  // A trigger that has been set and not yet consumed reads as true. The tests check it without
  // running frames in between.
  static bool Fired(const ActStageHolder& holder, const std::string& trigger) {
    return holder.animator.front()->GetBool(trigger);
  }

  // Members are built before the constructor body and destroyed after the destructor body, so the
  // runtime is there whenever the fixture creates or removes engine objects.
  Engine::HeadlessRuntime runtime{1.0 / 60.0};
  BoardLogCapture log;
  ActStageManager* manager = nullptr;
};

// The fixture has 20 stages, so index 99 is clamped to 19. The flag is checked straight after the
// call, which also shows that the report does not wait for a frame.
TEST_F(ActStageTest, AnIndexPastTheEndLoadsTheLastStageAndReportsIt) {
  bool reported = false;
  manager->StartAct(99, ActStageType::Episode, [&](bool success, ActStageHolder* holder) {
    reported = success && holder != nullptr;
  });
  EXPECT_TRUE(reported);
  ASSERT_NE(manager->Current(), nullptr);
  // Position 0 means the name starts with the label; whatever might follow it is not compared.
  EXPECT_EQ(manager->Current()->gameObject()->name.rfind("Stage19", 0), 0u);
}

// No entry exists for green, so the unforced attack must fire nothing and the forced one must use
// the first entry, blue. The unforced attack goes first because a blue trigger already set would
// hide a wrong fallback.
TEST_F(ActStageTest, AttacksFireTheirColoursEntryAndOnlyAForcedOneFallsBackToTheFirst) {
  manager->StartAct(0, ActStageType::Episode, nullptr);
  ActStageHolder* holder = manager->Current();
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(manager->FireAttack(EBlockType::RegularTile, EColorType::Green, false));
  EXPECT_FALSE(Fired(*holder, "Blue"));
  EXPECT_TRUE(manager->FireAttack(EBlockType::RegularTile, EColorType::Green, true));
  EXPECT_TRUE(Fired(*holder, "Blue"));
  EXPECT_TRUE(manager->FireAttack(EBlockType::RegularTile, EColorType::Red, false));
  EXPECT_TRUE(Fired(*holder, "Red"));
}

// BoardSettle has no case of its own in the switch, so only the NameFilter entry can fire. Start
// is the opposite case: it has no NameFilter entry here and fires through the holder's stage_start
// parameter.
TEST_F(ActStageTest, BoardSettleFiresOnlyItsNameFilterTrigger) {
  manager->StartAct(0, ActStageType::Episode, nullptr);
  ActStageHolder* holder = manager->Current();
  ASSERT_NE(holder, nullptr);
  manager->TriggerActive(TriggerAction::BoardSettle);
  EXPECT_TRUE(Fired(*holder, "Settled"));
  for (const char* other : {"Blue", "Red", "stage_start", "stage_intro"}) EXPECT_FALSE(Fired(*holder, other)) << other;
  manager->TriggerActive(TriggerAction::Start);
  EXPECT_TRUE(Fired(*holder, "stage_start"));
}

// Counts one failure for each way a start can end without a stage: a template that cannot be
// found, an empty container and no container at all.
TEST_F(ActStageTest, AStageThatFailsOrHasNoContainerReportsFailureAndLaterMomentsDoNothing) {
  int failures = 0;
  manager->StartAct(0, ActStageType::Event, [&](bool success, ActStageHolder*) { failures += success ? 0 : 1; });
  // This line is logged by the spawn's callback, so it shows that the first start got past the
  // container checks, which the next two do not.
  EXPECT_TRUE(log.Contains("Async load Stage fail"));
  // Without a container, or with an empty one, nothing loads: the level still hears of it.
  manager->eventContainer = std::make_shared<ActStageContainer>();
  manager->StartAct(0, ActStageType::Event, [&](bool success, ActStageHolder*) { failures += success ? 0 : 1; });
  manager->eventContainer = nullptr;
  manager->StartAct(0, ActStageType::Event, [&](bool success, ActStageHolder*) { failures += success ? 0 : 1; });
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(manager->Current(), nullptr);
  EXPECT_FALSE(manager->FireAttack(EBlockType::RegularTile, EColorType::Blue, true));
  // These two calls have no result to check: the test passes if they return quietly with no
  // current stage.
  manager->TriggerActive(TriggerAction::Intro);
  manager->SetStage(3, 10, {5});
}

// With 12 markers and a maximum of 10, BaseNumber is 2: markers 0 and 1 stay blank, marker 2 reads
// 1 and marker 11 reads 10. Stage 3 is sent to the animator as 5. The chests of steps 5 and 10 sit
// at markers 6 and 11, both at or past 5, so both are shown.
TEST_F(ActStageTest, AHolderWithTwelveMarkersNumbersItsLastStepsAndShowsTheChestsNotYetReached) {
  Engine::GameObject* root = BuildStage("Track", 0);
  std::vector<Engine::Text*> labels;
  std::vector<Engine::GameObject*> chests;
  for (int i = 0; i < 12; ++i) {
    Engine::GameObject* marker = Engine::GameObject::Create("Step" + std::to_string(i), root->transform());
    auto* step = marker->AddComponent<ActStageStep>();
    step->textLabel = marker->AddComponent<Engine::Text>();
    step->ChestBox = Engine::GameObject::Create("Chest", marker->transform());
    labels.push_back(step->textLabel.get());
    chests.push_back(step->ChestBox.get());
  }
  auto* holder = root->GetComponent<ActStageHolder>();
  // BuildStage adds the holder before these markers exist, so its list is filled again here from
  // the finished track.
  holder->eventStepItems.clear();
  for (ActStageStep* step : root->GetComponentsInChildren<ActStageStep>(true)) holder->eventStepItems.emplace_back(step);
  const std::vector<int32_t> steps{5, 10};
  holder->SetStage(3, 10, &steps);
  EXPECT_EQ(labels[0]->text, "");
  EXPECT_EQ(labels[1]->text, "");
  EXPECT_EQ(labels[2]->text, "1");
  EXPECT_EQ(labels[11]->text, "10");
  EXPECT_EQ(holder->animator.front()->GetInteger("stage_number"), 5);
  EXPECT_TRUE(chests[6]->activeSelf());
  EXPECT_TRUE(chests[11]->activeSelf());
}

TEST(MatchThreeHUD, TheAnchorsRideTheLastMarkerOfTheirIdAndStayPutWithoutOne) {
  LevelPlayRig rig(5);
  BoardLogCapture log;
  Engine::Templates::Register("Test/Boss", [] { return BuildStage("Boss", 2); });
  Engine::Templates::Register("Test/Plain", [] { return BuildStage("Plain", 0); });
  auto* manager = Engine::GameObject::Create("Stages")->AddComponent<ActStageManager>();
  manager->stageRoot = Engine::GameObject::Create("StageRoot");
  manager->stageContainer = std::make_shared<ActStageContainer>(
      std::vector<ActStageContainer::Chucnk>{{"Boss", "Test/Boss", {}}, {"Plain", "Test/Plain", {}}});
  // Both anchors start at (7, 8), so a check for those values shows that an anchor was left where
  // it was.
  const auto makeHud = [] {
    auto* hud = Engine::GameObject::Create("HUD")->AddComponent<MatchThreeHUD>();
    hud->TargetBossPos = Engine::GameObject::Create("Target");
    hud->DamageBossPos = Engine::GameObject::Create("Damage");
    hud->TargetBossPos->transform()->SetPosition({7.0f, 8.0f, 0.0f});
    hud->DamageBossPos->transform()->SetPosition({7.0f, 8.0f, 0.0f});
    return hud;
  };

  // Index 1 is the stage without markers, so neither anchor has anything to follow.
  manager->StartAct(1, ActStageType::Episode, nullptr);
  MatchThreeHUD* plain = makeHud();
  rig.runtime.RunFrames(3);
  EXPECT_FLOAT_EQ(plain->TargetBossPosition().x, 7.0f);
  EXPECT_FLOAT_EQ(plain->DamagaBossPosition().y, 8.0f);
  // The first HUD is removed and a frame run before the next one is made, so the two do not
  // overlap as the singleton.
  MatchThreeHUD::SelfDestroy();
  rig.runtime.RunFrames(1);

  manager->StartAct(0, ActStageType::Episode, nullptr);
  ASSERT_NE(manager->Current(), nullptr);
  MatchThreeHUD* boss = makeHud();
  rig.runtime.RunFrames(3);
  // The boss stage has two markers with the target id, and the target anchor must sit on the
  // second, Marker1, not on the first.
  Engine::GameObject* last = Engine::GameObject::Find("Marker1");
  ASSERT_NE(last, nullptr);
  EXPECT_FLOAT_EQ(boss->TargetBossPosition().x, last->transform()->position().x);
  EXPECT_FLOAT_EQ(boss->TargetBossPosition().y, last->transform()->position().y);
  // No damage marker: the damage point stays.
  EXPECT_FLOAT_EQ(boss->DamagaBossPosition().x, 7.0f);
  ActStageManager::SelfDestroy();
  MatchThreeHUD::SelfDestroy();
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree

namespace Harrowind::TQV::MatchThree {
namespace {

// The stages the game ships: task scene 0 (every shipped level's) is the garden, and the boss
// indices (9, 23, 45) fall on the last, the boss stage, whose markers the HUD anchors ride.
TEST(ShippedStages, TheGardenIsTaskSceneZeroAndTheBossIndicesReachTheBossStageWithItsMarkers) {
  // Each case starts a stage over the one before, so the counts below also show that the old plane
  // and markers are gone.
  Engine::HeadlessRuntime runtime;
  BoardLogCapture log;
  // Registration has to come before the first start, since a spawn fails for a template that is
  // not registered.
  ActStageTemplates::Register();
  auto* manager = Engine::GameObject::Create("Stages")->AddComponent<ActStageManager>();
  manager->stageRoot = Engine::GameObject::Create("StageRoot");
  manager->stagePlane = Engine::GameObject::Create("StagePlane");
  manager->stageContainer = ActStageTemplates::EpisodeStages();
  manager->eventContainer = ActStageTemplates::EventStages();
  struct Case {
    int32_t index;
    const char* name;
    size_t markers;
  };
  for (const Case c : {Case{0, "Task_Garden", 0}, Case{9, "Boss_Tracker", 2}, Case{45, "Boss_Tracker", 2}}) {
    bool loaded = false;
    manager->StartAct(c.index, ActStageType::Episode, [&](bool success, ActStageHolder*) { loaded = success; });
    runtime.RunFrames(1);  // the stage before goes at the frame's end
    ASSERT_TRUE(loaded) << c.index;
    ActStageHolder* holder = manager->Current();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->name, c.name);
    EXPECT_EQ(manager->stagePlane->transform()->children().size(), 1u) << "the plane moved under the manager's";
    // The markers are counted under the stage root, where SetAct puts their parent, and not under
    // the holder.
    EXPECT_EQ(manager->stageRoot->GetComponentsInChildren<TransformInfo>(true).size(), c.markers);
  }
  // No event stage ships: an event level reports failure and plays without one.
  bool reported = false;
  // Both flags start at the opposite of what is expected, so the checks cannot pass unless the
  // callback really ran.
  bool loaded = true;
  manager->StartAct(0, ActStageType::Event, [&](bool success, ActStageHolder*) {
    reported = true;
    loaded = success;
  });
  EXPECT_TRUE(reported);
  EXPECT_FALSE(loaded);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
