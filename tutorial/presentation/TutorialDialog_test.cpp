/*
 * Plays whole tutorial tables through a real dialog, with fakes behind the analytics and popup
 * ports, and checks which step is current, what the box says and what gets saved or reported. A
 * test builds its rows, has them written, loaded and started under one table name, and then moves
 * time, taps or sends trigger events by hand. The manager and dialog stay the same when a test
 * starts a second table, so that run begins on whatever the first left behind. Callbacks set up by
 * the fixture record events, popups and clicks, and the assertions read those records.
 */
#include "tutorial/presentation/TutorialDialog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "platform/engine/input/Input.h"
#include "session/hub/ArgBundle.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "tutorial/data/TutorialEventDispatcher.h"
#include "tutorial/data/TutorialHelper.h"
#include "tutorial/data/testing/TutorialTestSupport.h"
#include "tutorial/presentation/TutorialHighligher.h"
#include "tutorial/presentation/TutorialSF.h"
#include "tutorial/presentation/TutorialTemplates.h"
#include "ui/framework/popups/UILockHandler.h"
#include "session/ports/testing/FakePopups.h"

namespace Harrowind::TQV::Testing {
namespace {

using Trigger = TutorialTriggerType;
using Dismiss = TutorialDismissType;
using Data = TutorialData::Data;

class Executor : public TutorialTest {
 protected:
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  Ports::Testing::ScopedFakePopups popupsPort;
  Executor() {
    TutorialTemplates::Register();
    analyticsPort->onEvent = [this](const std::string& name, const std::map<std::string, std::string>& p) {
      events.push_back(name);
      properties[name] = p;
    };
    popupsPort->onShow = [this](const std::string& popup, const ArgBundle&) { opened.push_back(popup); };
    // The command only counts, so a test can tell whether a step's click actions ran apart from
    // whether the step moved on.
    TutorialEventDispatcher::AddCommand("test_count", [this](const std::vector<std::string>&) { ++clicks; });
  }
  ~Executor() override {
    // The command is registered outside the fixture and captures this, so leaving it in place
    // would let a later test call into a destroyed object.
    TutorialEventDispatcher::RemoveCommand("test_count");
  }

  static Data Shown(Trigger trigger, Dismiss dismiss, const std::string& text) {
    Data step = Step(trigger, dismiss);
    step.text = text;
    step.dialogType = static_cast<int32_t>(TutorialData::DialogType::instructionBottom);
    return step;
  }
  // Loads the table as "Steps" and starts it.
  TutorialDialog* Start(const std::vector<Data>& steps) {
    WriteSteps("Steps", steps);
    EXPECT_TRUE(TutorialData::load("Steps", "EN"));
    // A manager that the test placed itself is kept, together with the listeners it already has;
    // this is how a listener can be added before the first table starts.
    if (manager == nullptr) manager = PlaceManager();
    dialog = manager->dialog.get();
    EXPECT_TRUE(dialog->OnLoaded());
    return dialog;
  }
  // The press and the release lie in separate frames, so a tap takes two frames, about 0.03 s at
  // the 60 frames a second that Blinks counts with. The waits in the tests leave room for that.
  void Tap() {
    Engine::Input::SimulateTouch(0, Engine::TouchPhase::Began, {5, 5});
    runtime.RunFrames(1);
    Engine::Input::SimulateTouch(0, Engine::TouchPhase::Ended, {5, 5});
    runtime.RunFrames(1);
  }
  // The result is empty both when there is no overlay and when its text is empty, so it does not
  // prove on its own that the box is hidden.
  std::string Page() const { return TutorialSF::Instance() ? TutorialSF::Instance()->description->text : std::string(); }
  // Reads through manager without a check, so a table must have been started or a manager placed
  // first.
  bool Showing() const { return manager->isTutorialShowing; }

  bool Logged(const std::string& part) const {
    for (const auto& line : log.lines)
      if (line.message.find(part) != std::string::npos) return true;
    return false;
  }
  TutorialManager* manager = nullptr;
  TutorialDialog* dialog = nullptr;
  std::vector<std::string> events;
  // Keyed by event name: a repeated event overwrites its earlier properties here, while events
  // keeps each occurrence in order.
  std::map<std::string, std::map<std::string, std::string>> properties;
  std::vector<std::string> opened;
  int clicks = 0;
};

TEST_F(Executor, ATapCountsOnlyASecondAfterTheDialogShowsAndHalfASecondAfterTheLast) {
  Data first = Shown(Trigger::immediate, Dismiss::button, "One");
  first.clickActions = {"test_count"};
  Start({first, Shown(Trigger::immediate, Dismiss::button, "Two"), Shown(Trigger::immediate, Dismiss::button, "Three")});
  runtime.RunFrames(1);
  ASSERT_TRUE(Showing());
  EXPECT_EQ(Page(), "One");
  runtime.AdvanceTime(0.5);
  Tap();
  EXPECT_EQ(dialog->tutorialStep, 0);
  EXPECT_EQ(clicks, 0);
  // About 1.1 s have now passed since the box appeared, so this tap counts where the one at 0.5 s
  // did not.
  runtime.AdvanceTime(0.6);
  Tap();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(dialog->tutorialStep, 1);
  EXPECT_EQ(Page(), "Two");
  runtime.AdvanceTime(0.2);
  Tap();
  EXPECT_EQ(dialog->tutorialStep, 1) << "a tap within 0.5 s of the last is ignored";
  // Roughly 0.6 s after the last counted tap but only about 0.4 s after the ignored one, so an
  // ignored tap must not restart the half second. The second box is also less than a second old,
  // so the longer wait is not repeated for it.
  runtime.AdvanceTime(0.4);
  Tap();
  EXPECT_EQ(dialog->tutorialStep, 2);
}

TEST_F(Executor, TwentyTapsAfterTenSecondsForceSkipAStuckStep) {
  Start({Shown(Trigger::immediate, Dismiss::match, "Stuck"), Shown(Trigger::immediate, Dismiss::button, "Next")});
  runtime.RunFrames(1);
  // These taps come before the ten seconds are up and must not count. If they did, the skip would
  // come at the 15th tap of the next round and the check after 19 would fail.
  for (int i = 0; i < 5; ++i) Tap();
  runtime.AdvanceTime(10.0);
  // The taps follow each other within a few frames, so the half-second gap that dismissing taps
  // need does not apply to this count.
  for (int i = 0; i < 19; ++i) Tap();
  EXPECT_EQ(dialog->tutorialStep, 0) << "the 19th counted tap does not skip";
  Tap();
  EXPECT_EQ(dialog->tutorialStep, 1);
  EXPECT_EQ(Page(), "Next");
  EXPECT_EQ(dialog->buttonClickCount, 0);
}

TEST_F(Executor, AFirstDelayStepFiresOneSecondAfterItsLoadAlsoAfterAnEarlierTutorial) {
  Data passing = Step(Trigger::immediate, Dismiss::immediate);
  // With no box and an immediate dismissal the step passes without a tap, which finishes the first
  // tutorial within two frames.
  passing.dialogType = static_cast<int32_t>(TutorialData::DialogType::nothing);
  Start({passing});
  runtime.RunFrames(2);
  EXPECT_TRUE(dialog->IsFinished);
  // If the delay ran on the earlier tutorial's clock, these five seconds would use it up and the
  // new step would fire at once.
  runtime.AdvanceTime(5.0);
  Start({Shown(Trigger::tinyDelay, Dismiss::button, "Later")});
  runtime.AdvanceTime(0.9);
  EXPECT_FALSE(dialog->triggered());
  runtime.AdvanceTime(0.2);
  EXPECT_TRUE(dialog->triggered());
  EXPECT_EQ(Page(), "Later");
}

TEST_F(Executor, AStepFiresOnlyOnItsTypeAndTheKeysItLists) {
  struct Case {
    std::vector<std::string> args;
    Trigger type;
    std::string key;
    bool fires;
  };
  // The last case carries a listed key with another trigger type, so a matching key alone must not
  // fire the step.
  const Case cases[] = {
      {{"", "K"}, Trigger::levelLoaded, "", true},  {{"", "K"}, Trigger::levelLoaded, "K", true},
      {{"K"}, Trigger::levelLoaded, "", false},     {{"K"}, Trigger::levelLoaded, "K", true},
      {{"", "K"}, Trigger::boardSettle, "K", false},
  };
  for (const Case& c : cases) {
    Data step = Shown(Trigger::levelLoaded, Dismiss::button, "x");
    step.args = c.args;
    Start({step});
    dialog->TriggerEvent(c.type, c.key);
    EXPECT_EQ(dialog->triggered(), c.fires) << c.key << " of " << c.args.size();
    // Ends the step still running, so the next case does not load its table over a live tutorial.
    dialog->ForceDismissAll(false);
  }
}

TEST_F(Executor, UnderAutoSkipNormalStepsPassUnseenAndAnAlternativeStepShows) {
  // Set before Start because the skipping already happens while the table is being started.
  ITutorialManager::IsAutoSkip = true;
  Data alternative = Shown(Trigger::immediate, Dismiss::button, "Alternative");
  alternative.filter = "alternative";
  Start({Shown(Trigger::immediate, Dismiss::button, "Normal"), alternative});
  // No frame has run since Start, so passing the normal step and showing the alternative one both
  // happen inside OnLoaded.
  EXPECT_EQ(dialog->tutorialStep, 1);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(Page(), "Alternative");
  runtime.AdvanceTime(5.0);
  EXPECT_EQ(dialog->tutTime, 0.0f) << "the clock stands still";
}

TEST_F(Executor, ADimmedMatchStepBlocksInputFromBecomingCurrentToItsLockAndDelayAfterFiring) {
  Data step = Shown(Trigger::levelLoaded, Dismiss::match, "Swap");
  step.dimm = 1;
  step.blockInput = 2;
  step.delay = 1;
  Start({step});
  EXPECT_TRUE(dialog->IsBlockInput()) << "current, not yet fired";
  runtime.AdvanceTime(4.0);
  EXPECT_TRUE(dialog->IsBlockInput());
  dialog->TriggerEvent(Trigger::levelLoaded, "");
  // The lock of 2 s and the delay of 1 s add up to 3 s, counted from the firing: blocked at 2.9 s,
  // free at 3.1 s. A count from Start would already have run out during the 4 s before the event.
  runtime.AdvanceTime(2.9);
  EXPECT_TRUE(dialog->IsBlockInput());
  runtime.AdvanceTime(0.2);
  EXPECT_FALSE(dialog->IsBlockInput());
}

TEST_F(Executor, MovableTilesAllowOnlyTheCellsThatRead) {
  Data step = Shown(Trigger::levelLoaded, Dismiss::match, "Swap");
  // "3.4" reads as x 3, y 4; "x" is no cell and allows nothing. The check of (4, 3) below catches
  // swapped coordinates.
  step.movableTiles = {"3.4", "x"};
  Start({step});
  EXPECT_TRUE(dialog->CanUseTile(0, 0)) << "not fired yet";
  dialog->TriggerEvent(Trigger::levelLoaded, "");
  EXPECT_TRUE(dialog->CanUseTile(3, 4));
  EXPECT_FALSE(dialog->CanUseTile(4, 3));
  // Changes the loaded row in place, and the dialog must see it without a reload. Once the step
  // has fired an empty list allows no cell, whereas before the firing cells are free.
  TutorialData::editData(0)->movableTiles.clear();
  EXPECT_FALSE(dialog->CanUseTile(3, 4));
}

TEST_F(Executor, ATwoPageStepAdvancesItsBoxAndKeepsItsCopies) {
  // The bar splits the text into two pages and each page counts as a step, so the tap on "First"
  // moves tutorialStep to 1 while the box shows "Second".
  Start({Shown(Trigger::immediate, Dismiss::button, "First|Second"), Shown(Trigger::levelLoaded, Dismiss::button, "Later")});
  runtime.RunFrames(1);
  Engine::GameObject* lamp = Engine::GameObject::Create("Lamp");
  // The pair is added by hand because highlightGameObject would need a registered camera that
  // renders the lamp. It must survive the page change and go only with the tap that leaves the
  // second page.
  dialog->highlighter->clonedGameObjects.push_back({lamp, GameObjectClone{Engine::GameObject::Create("LampCopy")}});
  runtime.AdvanceTime(1.1);
  Tap();
  EXPECT_EQ(dialog->tutorialStep, 1);
  EXPECT_EQ(Page(), "Second");
  EXPECT_EQ(dialog->highlighter->clonedGameObjects.size(), 1u);
  dialog->TriggerEvent(Trigger::levelLoaded, "");
  runtime.AdvanceTime(1.1);
  Tap();
  EXPECT_TRUE(dialog->highlighter->clonedGameObjects.empty());
}

TEST_F(Executor, TheEndSavesReportsAndCallsTheListenersOnceAndForceDismissalDoesNot) {
  TutorialManager* placed = PlaceManager();
  manager = placed;
  dialog = placed->dialog.get();
  // No table is loaded yet, and the three getters must still answer.
  EXPECT_EQ(static_cast<int>(dialog->getTriggerType()), 21);
  EXPECT_EQ(static_cast<int>(dialog->getDialogType()), 10);
  EXPECT_EQ(static_cast<int>(dialog->getDismissType()), 13);

  int finished = 0;
  dialog->AddListenerFinish(UISystem::BoundCallback(this, "done", [&] { ++finished; }));
  Start({Shown(Trigger::levelLoaded, Dismiss::clickAreaBox, "Tap the box")});
  ASSERT_GE(events.size(), 2u);
  // The report of the step comes before the report of the start.
  EXPECT_EQ(events[0], "FTUE_TUT_Steps");
  EXPECT_EQ(properties["FTUE_TUT_Steps"]["Step"], "0");
  EXPECT_EQ(events[1], "FTUE_TUT_Steps_Start");
  dialog->TriggerEvent(Trigger::levelLoaded, "");
  dialog->OnClickedAreaBox();
  EXPECT_TRUE(dialog->IsFinished);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(events.back(), "FTUE_TUT_Steps_End");
  EXPECT_EQ(properties["FTUE_TUT_Steps_End"]["FTUE_Name"], "Steps");
  // The variable name uses the table name in lower case, "Steps" giving "TUT_steps", while the
  // event names keep its capitals.
  EXPECT_EQ(Player().GetTutorialVariable("TUT_steps"), "1");
  // A click after the end must not run the finish a second time.
  dialog->OnClickedAreaBox();
  EXPECT_EQ(finished, 1);

  // Reset so that the "1" expected below can only come from the forced dismissal.
  Player().SetTutorialVariable("TUT_steps", "0");
  dialog->AddListenerFinish(UISystem::BoundCallback(this, "again", [&] { ++finished; }));
  Start({Shown(Trigger::levelLoaded, Dismiss::button, "x")});
  dialog->ForceDismissAll(true);
  EXPECT_EQ(Player().GetTutorialVariable("TUT_steps"), "1");
  EXPECT_EQ(Player().GetTutorialVariable("intro_story"), "1");
  // Still 1, so a forced dismissal calls neither the old listener nor the new one, even though it
  // saves.
  EXPECT_EQ(finished, 1);

  Player().SetTutorialVariable("TUT_steps", "0");
  Player().SetTutorialVariable("intro_story", "0");
  // With no tutorial running there is no table to mark as done, yet the intro variable is still
  // set.
  dialog->ForceDismissAll(true);
  EXPECT_EQ(Player().GetTutorialVariable("TUT_steps"), "0") << "nothing was running";
  EXPECT_EQ(Player().GetTutorialVariable("intro_story"), "1");
}

TEST_F(Executor, AForceSkipOverAStepThatCanNeverPassEndsWithoutSaving) {
  Data locked = Shown(Trigger::levelLoaded, Dismiss::match, "Never");
  locked.args = {"K"};
  Start({Shown(Trigger::immediate, Dismiss::match, "Shown"), locked});
  // The skip leaves the first step and meets one that waits for an event with key "K", so the
  // tutorial has to end there instead of hanging.
  EXPECT_TRUE(dialog->SkipCurrentStep());
  EXPECT_TRUE(dialog->IsFinished);
  // Compared with "1" rather than with a fixed other value, so the test does not depend on what an
  // unset variable returns.
  EXPECT_NE(Player().GetTutorialVariable("TUT_steps"), "1");
  EXPECT_TRUE(Logged("cannot be passed"));
}

TEST_F(Executor, AStepWithoutScreenKeysWaitsForItsTaskAndAWaitingShowDiesWithItsStep) {
  Data task = Shown(Trigger::immediate, Dismiss::button, "Build it");
  // The step's trigger is immediate, yet this command holds the box back until the wait event
  // arrives with the bare name "deco_1", without the prefix.
  task.preCommands = {"task:deco_1"};
  Start({task});
  EXPECT_EQ(Page(), "") << "the box waits for the task's rects";
  dialog->TriggerWaitEvent("deco_1");
  EXPECT_EQ(Page(), "Build it");
  dialog->ForceDismissAll(false);

  Data delayed = Shown(Trigger::immediate, Dismiss::match, "Zero");
  delayed.delay = 2;
  delayed.blockInput = 1;
  Start({delayed, Shown(Trigger::levelLoaded, Dismiss::button, "One")});
  ASSERT_TRUE(manager->uiLockHandler);
  EXPECT_TRUE(manager->uiLockHandler->gameObject()->activeSelf());
  // Leaves the step before its 2 s delay is over, so its show is still pending while step 1 is
  // current. That show has to be dropped, but the release of the input lock must not be dropped
  // with it, or input would stay locked.
  manager->Dismiss(Dismiss::match);
  EXPECT_EQ(dialog->tutorialStep, 1);
  runtime.AdvanceTime(2.5);
  EXPECT_FALSE(Showing()) << "the left step's show does not run on the next one";
  ASSERT_TRUE(manager->uiLockHandler);
  EXPECT_FALSE(manager->uiLockHandler->gameObject()->activeSelf()) << "the lock's release still ran";
}

TEST_F(Executor, ANameInBothTablesRunsInBothGameActionFirst) {
  Start({Shown(Trigger::levelLoaded, Dismiss::button, "x")});
  std::vector<std::string> order;
  TutorialEventDispatcher::AddCommand("cmd_block_input", [&](const std::vector<std::string>&) { order.push_back("game"); });
  const float before = Engine::Time::time();
  EXPECT_TRUE(dialog->ActionDispatcher({"", "cmd_block_input|2.5"}));
  // The command holds a reference to the local order, so it must go before this test returns. From
  // here on only the dialog's own command answers to the name.
  TutorialEventDispatcher::RemoveCommand("cmd_block_input");
  EXPECT_EQ(order, std::vector<std::string>{"game"});
  // The state is a point in engine time, not a length: a call at 10 s with 2.5 would store 12.5.
  EXPECT_FLOAT_EQ(dialog->timeBlockState, before + 2.5f);
  EXPECT_TRUE(dialog->IsBlockInput());
  // Without an argument the same command ends the block at once.
  EXPECT_TRUE(dialog->ActionDispatcher({"cmd_block_input"}));
  EXPECT_FALSE(dialog->IsBlockInput());
  EXPECT_FALSE(dialog->ActionDispatcher({"cmd_nobody_knows|1"}));
  EXPECT_TRUE(Logged("unknown command cmd_nobody_knows"));
}

class DialogCommands : public Executor {
 protected:
  // The step is current and fired, so that commands change its record.
  TutorialData::Data& Current() {
    // The step waits for levelLoaded and a button, so it stays current while a test sends commands
    // and runs frames.
    Start({Shown(Trigger::levelLoaded, Dismiss::button, "x")});
    // Refers to the row inside the loaded table, so what a command writes can be read straight
    // from it.
    return *TutorialData::editData(0);
  }
  // Frames in which the object went from shown to hidden over the time.
  int Blinks(Engine::GameObject* object, double seconds) {
    int hides = 0;
    bool was = object->activeSelf();
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      runtime.RunFrames(1);
      // Only a change from shown to hidden counts, so an object that is already hidden on entry
      // does not have that blink counted.
      if (was && !object->activeSelf()) ++hides;
      was = object->activeSelf();
    }
    return hides;
  }
};

TEST_F(DialogCommands, BlinkHitsTheHighlightCopiesOrOnlyTheGridCopies) {
  Current();
  Engine::GameObject* tile = Engine::GameObject::Create("TileCopy");
  Engine::GameObject* grid = Engine::GameObject::Create("GridCopy");
  dialog->highlighter->clonedGameObjects.push_back({Engine::GameObject::Create("Tile"), GameObjectClone{tile}});
  // Copies live in two places, the highlighter's list and the step's own map. Each gets a
  // different object here, so a blink aimed at one can be told from a blink aimed at the other.
  dialog->currentStep.clonedGameObjects[Engine::GameObject::Create("Grid")] = grid;
  dialog->ActionDispatcher({"cmd_blink"});
  runtime.AdvanceTime(0.2);
  EXPECT_TRUE(tile->activeSelf());
  runtime.AdvanceTime(0.1);
  EXPECT_FALSE(tile->activeSelf()) << "hidden after the first 0.25 s";
  // The first hide happened before Blinks started watching, hence the 1 added to reach five.
  EXPECT_EQ(Blinks(tile, 3.0) + 1, 5);
  EXPECT_TRUE(tile->activeSelf());
  EXPECT_TRUE(grid->activeSelf());

  // The last argument is the number of blinks, and the first limits them to the step's map.
  dialog->ActionDispatcher({"cmd_blink|highlightGrids|0|2"});
  const int gridBlinks = Blinks(grid, 2.0);
  EXPECT_EQ(gridBlinks, 2);
  EXPECT_TRUE(tile->activeSelf());
}

TEST_F(DialogCommands, MergesGoToTheirLayerAndBackOrTopTakeOverTheMainList) {
  TutorialData::Data& step = Current();
  step.highlightTiles = {"0.0"};
  dialog->MergeHighlightTiles(EBlockLayer::Mid, {"1.1"});
  EXPECT_EQ(step.highlightTiles, (std::vector<std::string>{"0.0", "1.1"}));
  step.highlightBackTiles = {"5.5"};
  // The back cells are appended, duplicates included, and then replace the main list: {"0.0",
  // "1.1"} becomes {"5.5", "2.2", "2.2"}.
  dialog->MergeHighlightTiles(EBlockLayer::Back, {"2.2", "2.2"});
  EXPECT_EQ(step.highlightBackTiles, (std::vector<std::string>{"5.5", "2.2", "2.2"}));
  EXPECT_EQ(step.highlightTiles, step.highlightBackTiles) << "the main list now holds the back cells";
  dialog->MergeHighlightTiles(EBlockLayer::Cover, {"3.3"});
  EXPECT_EQ(step.highlightCoverTiles, std::vector<std::string>{"3.3"});
  dialog->MergeHighlightTiles(EBlockLayer::Hidden, {"4.4"});
  // Hidden cells go to the dialog's current step and not to the table row, which is also where
  // CreateHighlightTiles reads them.
  EXPECT_EQ(dialog->currentStep.highLightsHidden, std::vector<std::string>{"4.4"});
  dialog->MergeHighlightTiles(EBlockLayer::None, {"9.9"});
  EXPECT_EQ(step.highlightChildTiles, std::vector<std::string>{});
}

TEST_F(DialogCommands, DialogTypeNeedsItsPrefixAndScreenKeysReplaceTheList) {
  TutorialData::Data& step = Current();
  dialog->ActionDispatcher({"cmd_set_dialog_type|INSTRUCTIONTOP"});
  EXPECT_EQ(step.dialogType, static_cast<int32_t>(TutorialData::DialogType::instructionBottom));
  // The name after the prefix is matched without regard to case, and without the prefix the row
  // keeps its type.
  dialog->ActionDispatcher({"cmd_set_dialog_type|DialogType.INSTRUCTIONTOP"});
  EXPECT_EQ(step.dialogType, static_cast<int32_t>(TutorialData::DialogType::instructionTop));
  dialog->ActionDispatcher({"cmd_set_highlightUI|A|B"});
  EXPECT_EQ(step.highlightUI, (std::vector<std::string>{"A", "B"}));
}

TEST_F(DialogCommands, AutoSkipOffersOpenThePopupOncePerCommandAndModeTwoHidesTheButton) {
  Current();
  TutorialSF* overlay = TutorialSF::SafeInstance();
  // The command switches the button's parent, so the parent's state is the one to check.
  Engine::GameObject* holder = overlay->skipAllButton->transform()->parent()->gameObject();
  dialog->ActionDispatcher({"cmd_show_autoskip|1", "cmd_show_autoskip|1"});
  EXPECT_TRUE(holder->activeSelf());
  overlay->skipAllButton->onClick.Invoke();
  // Each of the two commands adds its own click handler, so a single click opens the popup twice.
  EXPECT_EQ(opened, (std::vector<std::string>{"TutorialSkipPopup", "TutorialSkipPopup"}));
  dialog->ActionDispatcher({"cmd_show_autoskip|2"});
  EXPECT_FALSE(holder->activeSelf());
  // An argument that is not a number leaves the button as it was, here hidden.
  dialog->ActionDispatcher({"cmd_show_autoskip|x"});
  EXPECT_FALSE(holder->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
