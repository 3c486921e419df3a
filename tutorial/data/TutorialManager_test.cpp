/*
 * Drives a placed manager through loads, triggers, dismissals and the stored switches, and checks
 * its answers along with the player's variables and the log. The tests move frames and time
 * themselves through `runtime`, so results that arrive later are checked only after it has run.
 * PlaceManager(false) gives a manager without an executor, for the answers that must hold without
 * one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/testing/TutorialTestSupport.h"
#include "tutorial/presentation/TutorialSF.h"
#include "ui/framework/popups/UILockHandler.h"

namespace Harrowind::TQV::Testing {
namespace {

using Trigger = TutorialTriggerType;
using Dismiss = TutorialDismissType;

class TutorialManagerTest : public TutorialTest {};

TEST_F(TutorialManagerTest, CompletionMarksIgnoreCaseAndNeedANumberAboveZero) {
  struct Case {
    const char* stored;
    bool complete;
  };
  // Text counts as a completion only when it reads as a number above zero: "1.9" does, "yes" and
  // the empty text do not. Both spellings of the name reach the one variable with the lower-case
  // name.
  for (const Case c : {Case{"0", false}, Case{"", false}, Case{"2", true}, Case{"1.9", true}, Case{"yes", false}}) {
    Player().SetTutorialVariable("TUT_level3", c.stored);
    EXPECT_EQ(TutorialHelper::IsCompleted("Level3"), c.complete) << c.stored;
    EXPECT_EQ(TutorialHelper::IsCompleted("LEVEL3"), c.complete) << c.stored;
  }
  EXPECT_FALSE(TutorialHelper::IsCompleted(""));
  EXPECT_EQ(TutorialHelper::LoadValueInt("autoskip", 0), 0);
  Player().SetTutorialVariable("autoskip", "x");
  log.lines.clear();
  // The fallback is 7, not 0, so the result shows that the default came back and not a failed
  // conversion that yields zero.
  EXPECT_EQ(TutorialHelper::LoadValueInt("autoskip", 7), 7);
  EXPECT_TRUE(log.Has("Wrong format of value for int : x", Engine::LogType::Error));
  TutorialHelper::SaveComplete("Level5", 1);
  EXPECT_EQ(Player().GetTutorialVariable("TUT_level5"), "1");
}

TEST_F(TutorialManagerTest, ACompletedListedTutorialLoadsAgainOnlyWhenForced) {
  struct Case {
    bool listForce;
    bool callerForce;
    bool loads;
  };
  TutorialManager* manager = PlaceManager();
  Player().SetTutorialVariable("TUT_level1", "1");
  // Either force flag alone is enough; only with both off does the completion mark refuse the
  // load.
  for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    List({"TutorialData_Level1_EN"}, c.listForce);
    bool loaded = false;
    EXPECT_EQ(manager->LoadAsync("Level1", [&](bool ok) { loaded = ok; }, c.callerForce), c.loads);
    runtime.RunFrames(5);
    EXPECT_EQ(loaded, c.loads);
    EXPECT_EQ(manager->IsRunning(), c.loads);
    // Ends the run, so that IsRunning() in the next case speaks for that case's own load.
    manager->DismissAll();
  }
}

TEST_F(TutorialManagerTest, TutorialsSwitchedOffRefuseEveryLoad) {
  TutorialManager* manager = PlaceManager();
  Player().SetTutorialVariable("TUT_SKIP", "1");
  Player().SetTutorialVariable("autoskip", "1");
  // Initial is what carries the stored variables into the switches; setting them alone changes
  // nothing in the manager.
  manager->Initial();
  EXPECT_FALSE(TutorialManager::IsEnabled());
  EXPECT_TRUE(ITutorialManager::IsAutoSkip);
  EXPECT_FALSE(manager->LoadAsync("Level1", nullptr, false));
  // Force overrides a completion mark, but not the switch.
  EXPECT_FALSE(manager->LoadAsync("Level1", nullptr, true));
  EXPECT_FALSE(manager->Load("Level1"));
  EXPECT_FALSE(manager->IsRunning());
  manager->TurnOn();
  EXPECT_EQ(Player().GetTutorialVariable("TUT_SKIP"), "0");
  EXPECT_TRUE(manager->LoadAsync("Level1", nullptr, false));
}

TEST_F(TutorialManagerTest, QueriesWithoutAnExecutorOrAStep) {
  TutorialManager* bare = PlaceManager(false);
  // Two different answers are checked here: 19 is None, given when there is no executor, and 21
  // further down is _Count, given by an executor that has no step.
  EXPECT_EQ(static_cast<int>(bare->getTriggerType()), 19);
  EXPECT_FALSE(bare->IsRunning());
  EXPECT_FALSE(bare->IsBlockInput());
  EXPECT_TRUE(bare->CanUseTile(0, 0));
  EXPECT_FALSE(bare->LoadAsync("Level1", nullptr, false));
  // The first manager has to go before the next is placed, or the second would be a duplicate of
  // the singleton.
  Engine::Object::DestroyImmediate(bare->gameObject());
  TutorialManager* manager = PlaceManager();
  EXPECT_EQ(static_cast<int>(manager->getTriggerType()), 21);
}

TEST_F(TutorialManagerTest, AStepHoldsTheCellsOnlyOnceItHasStarted) {
  TutorialData::Data step = Step(Trigger::startLevel, Dismiss::match);
  // An entry is "x.y" in numbers, so "1.2" frees the cell x = 1, y = 2. The last entry names no
  // cell and must not disturb the others.
  step.movableTiles = {"1.2", "2.2", "x.y"};
  step.blockInput = 1.0f;
  WriteSteps("Steps", {step, Step(Trigger::boardSettle, Dismiss::boardSettle)});
  TutorialManager* manager = PlaceManager();
  ASSERT_TRUE(manager->Load("Steps"));
  EXPECT_TRUE(manager->IsRunning());
  EXPECT_FALSE(manager->isTutorialComplete);
  // The step is loaded but its trigger has not come, so its list does not restrict the board yet.
  for (int x = 0; x < 5; ++x)
    for (int y = 0; y < 5; ++y) EXPECT_TRUE(manager->CanUseTile(x, y));
  manager->Dismiss(Dismiss::match);  // not started: stays
  manager->Trigger(Trigger::startLevel, "");
  // An undimmed step holds the screen's controls behind the lock panel for its blockInput.
  ASSERT_TRUE(manager->uiLockHandler);
  EXPECT_TRUE(manager->uiLockHandler->gameObject()->activeSelf());
  EXPECT_TRUE(manager->CanUseTile(1, 2));
  EXPECT_FALSE(manager->CanUseTile(0, 0));
  // Just past the step's blockInput of 1.0, after which the panel must be hidden again.
  runtime.AdvanceTime(1.1f);
  EXPECT_FALSE(manager->uiLockHandler->gameObject()->activeSelf());
  // The same dismissal that was ignored before the start now ends the step and brings up the
  // second one.
  manager->Dismiss(Dismiss::match);
  EXPECT_EQ(manager->getTriggerType(), Trigger::boardSettle);
  int finished = 0;
  manager->AddListenerFinish({this, "finished", [&] { ++finished; }});
  manager->Trigger(Trigger::boardSettle, "");
  manager->Dismiss(Dismiss::boardSettle);
  EXPECT_FALSE(manager->IsRunning());
  EXPECT_TRUE(manager->IsFinished());
  // IsFinished() holds at once, but the completion flag and the finish listener are checked only
  // after another frame has run.
  runtime.RunFrames(1);
  EXPECT_TRUE(manager->isTutorialComplete);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(TutorialHelper::IsCompleted("Steps"));
}

TEST_F(TutorialManagerTest, SkippingSavesAndDismissingDoesNot) {
  WriteSteps("Steps", {Step(Trigger::startLevel, Dismiss::match)});
  TutorialManager* manager = PlaceManager();
  ASSERT_TRUE(manager->Load("Steps"));
  manager->DismissAll();
  EXPECT_FALSE(manager->IsRunning());
  EXPECT_FALSE(TutorialHelper::IsCompleted("Steps"));
  EXPECT_EQ(Player().GetTutorialVariable("intro_story"), "");
  // Loading again works because dismissing left no completion mark; Load would refuse a completed
  // tutorial.
  ASSERT_TRUE(manager->Load("Steps"));
  manager->Skip();
  EXPECT_TRUE(TutorialHelper::IsCompleted("Steps"));
  EXPECT_EQ(Player().GetTutorialVariable("intro_story"), "1");
}

// Notes the frame number of each call instead of measuring, so that both the count and the timing
// can be checked.
class CountingOverlay : public TutorialSF {
 public:
  std::vector<int> frames;
  void UpdateMaskArea() override { frames.push_back(Engine::Time::frameCount()); }
};

TEST_F(TutorialManagerTest, TheMaskAreaIsMeasuredElevenTimesFromThisFrameOn) {
  TutorialManager* manager = PlaceManager();
  auto* overlay = Engine::GameObject::Create("Overlay")->AddComponent<CountingOverlay>();
  manager->overlay = overlay;
  const int now = Engine::Time::frameCount();
  manager->RefreshUpdateMaskArea();
  ASSERT_EQ(overlay->frames.size(), 1u);
  EXPECT_EQ(overlay->frames[0], now);
  // Twice as many frames as the routine needs, so a measurement too many would show in the count.
  runtime.RunFrames(20);
  ASSERT_EQ(overlay->frames.size(), 11u);
  EXPECT_EQ(overlay->frames.back(), now + 10);
}

TEST_F(TutorialManagerTest, TheLockPanelIsMadeOnceAboveEverything) {
  TutorialManager* manager = PlaceManager();
  UILockHandler* panel = manager->ToggleUILockPanel(true);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetComponent<Engine::Canvas>()->sortingOrder, 9999);
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_EQ(manager->ToggleUILockPanel(false), panel);
  EXPECT_FALSE(panel->gameObject()->activeSelf());
  // The panel is inactive at this point, so the search has to include inactive objects to count
  // it.
  EXPECT_EQ(Engine::Object::FindObjectsOfType<UILockHandler>(true).size(), 1u);
  EXPECT_TRUE(log.Has("ToggleUILockPanel True", Engine::LogType::Log));
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
