/*
 * Drives trigger and watch-event routing end to end, from the two Trigger entry points down to
 * sheet commands and listeners. Two logs on the fixture carry the evidence: ran takes the first
 * argument of a "record" command run by a sheet row, heard takes listener names in the order of
 * the calls. Sheet cases install rows, pick a level, fire a trigger and read ran; listener cases
 * put delegates on a key and read heard. The last two cases let the start-up and skip components
 * answer and check the scene, level and display state they leave.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "tutorial/data/TutorialService.h"
#include "tutorial/data/TutorialTriggerDispatcher.h"
#include "tutorial/data/WatchEventDispatchers.h"
#include "tutorial/data/testing/TutorialTestSupport.h"
#include "tutorial/data/TutorialEventDispatcher.h"

namespace Harrowind::TQV::Testing {
namespace {

using Trigger = TutorialTriggerType;

class TutorialTriggersTest : public TutorialTest {
 protected:
  // The command captures this and is added through a static call, so the destructor has to remove
  // it; left behind, a later "record" would write into a destroyed fixture.
  TutorialTriggersTest() {
    manager = PlaceManager();
    TutorialEventDispatcher::AddCommand("record", [this](const std::vector<std::string>& args) {
      // front() on an empty vector is undefined, so a command without arguments is logged as an
      // empty string.
      ran.push_back(args.empty() ? "" : args.front());
      return true;
    });
  }
  ~TutorialTriggersTest() override { TutorialEventDispatcher::RemoveCommand("record"); }

  // Owner and name are the delegate's identity, as the duplicate case below shows. The callback
  // logs before it answers, so heard shows a call that returned false too.
  WatchEventDelegate Listener(const std::string& name, bool answer) {
    return {this, name, [this, name, answer](const std::string&, const std::any&) {
              heard.push_back(name);
              return answer;
            }};
  }

  TutorialManager* manager = nullptr;
  std::vector<std::string> ran;
  std::vector<std::string> heard;
};

TEST_F(TutorialTriggersTest, OnlyHandledTriggersAreDispatchedAndKeepTheirKey) {
  // Read by the sheet's header, r1 is event first-sticker with event_target 3 and action
  // record|Sticker1; r2 is event hab_7_Unlock with no target and action record|hab.
  TutorialSheet("r1,first-sticker,3,,,record|Sticker1,,0,\nr2,hab_7_Unlock,,,,record|hab,,0,\n");
  // A trigger type without a handler is refused and leaves no saved parameter either.
  EXPECT_FALSE(TutorialTriggerDispatcher::DispatchTrigger(Trigger::startLevel, std::string("k")));
  EXPECT_FALSE(TutorialTriggerDispatcher::GetSavedParam(Trigger::startLevel).has_value());
  // The key plus "_Unlock" names the row's event: hab_7 finds r2, hab_8 finds nothing.
  EXPECT_TRUE(manager->Trigger(Trigger::unlockHabitat, "hab_7"));
  EXPECT_FALSE(manager->Trigger(Trigger::unlockHabitat, "hab_8"));
  EXPECT_EQ(ran, std::vector<std::string>{"hab"});
  // The sticker row runs on its level only, and not once its tutorial is done.
  hub->levelInfo->SetSelectedLevelIndex(1);
  EXPECT_FALSE(manager->Trigger(Trigger::stickerReward, "collection_a"));
  // The trigger was refused, since index 1 is level 2 and the row wants 3, yet its parameter is
  // kept.
  EXPECT_EQ(std::any_cast<std::string>(TutorialTriggerDispatcher::GetSavedParam(Trigger::stickerReward)), "collection_a");
  // Level indexes count from 0 and sheet targets from 1, so index 2 meets the target 3.
  hub->levelInfo->SetSelectedLevelIndex(2);
  EXPECT_TRUE(manager->Trigger(Trigger::stickerReward, "collection_b"));
  Player().SetTutorialVariable("TUT_sticker1", "1");
  EXPECT_FALSE(manager->Trigger(Trigger::stickerReward, "collection_b"));
}

TEST_F(TutorialTriggersTest, EnteringALevelStartLooksUpItsRow) {
  TutorialSheet("r1,EnterLevelStart Level5,,,,record|five,,0,\n");
  // The key is empty, so the level comes from the hub: index 4 looks up Level5, while index 5
  // below would need a Level6 row.
  hub->levelInfo->SetSelectedLevelIndex(4);
  EXPECT_TRUE(manager->Trigger(Trigger::enterLevelStart, ""));
  EXPECT_EQ(ran, std::vector<std::string>{"five"});
  hub->levelInfo->SetSelectedLevelIndex(5);
  EXPECT_FALSE(manager->Trigger(Trigger::enterLevelStart, ""));
}

TEST_F(TutorialTriggersTest, EveryListenerHearsAWatchEvent) {
  EXPECT_FALSE(TutorialManager::Trigger("evt", std::any()));
  manager->addKeyListener("evt", Listener("no", false), false);
  manager->addKeyListener("evt", Listener("yes", true), false);
  // A second delegate with the same owner and name is dropped; had it been added, heard would hold
  // three names.
  manager->addKeyListener("evt", Listener("no", true), false);  // already there, not overridden
  // One true answer makes the result true, and the false from the first listener does not end the
  // round.
  EXPECT_TRUE(TutorialManager::Trigger("evt", std::any()));
  EXPECT_EQ(heard, (std::vector<std::string>{"no", "yes"}));
  // The switch is static; the base fixture's destructor turns it on again for the next case.
  TutorialManager::isEnabled = false;
  EXPECT_FALSE(TutorialManager::Trigger("evt", std::any()));
}

TEST_F(TutorialTriggersTest, AListenerMayLeaveWhileItIsCalled) {
  manager->addKeyListener("evt", {this, "leaves", [this](const std::string& key, const std::any&) {
                                    heard.push_back("leaves");
                                    // Removal goes by owner and name, so the delegate passed in
                                    // needs no callback.
                                    manager->removeKeyListener(key, {this, "leaves", nullptr});
                                    manager->removeKeyListener(key, {this, "removed", nullptr});
                                    return false;
                                  }},
                          false);
  manager->addKeyListener("evt", Listener("removed", true), false);
  manager->addKeyListener("evt", Listener("stays", false), false);
  // "removed" would have answered true, so the false result also shows that it was not called
  // after its removal.
  EXPECT_FALSE(TutorialManager::Trigger("evt", std::any()));
  EXPECT_EQ(heard, (std::vector<std::string>{"leaves", "stays"}));
  heard.clear();
  EXPECT_FALSE(TutorialManager::Trigger("evt", std::any()));
  EXPECT_EQ(heard, std::vector<std::string>{"stays"});
}

TEST_F(TutorialTriggersTest, TheEndOfStartUpSendsANewPlayerIntoTheFirstLevel) {
  Engine::GameObject::Create("SystemLoaderListener")->AddComponent<TutorialEventSystemLoader>();
  // The loader registers in Start, so a frame has to run before the event is sent.
  runtime.RunFrames(1);
  TutorialService tutorials;
  Player().SetTutorialVariable("intro_story", "1");
  EXPECT_FALSE(tutorials.Trigger("system.loaded.success"));
  Player().SetTutorialVariable("intro_story", "0");
  // Starting from -1 means the 0 expected below has to come from handling the event.
  hub->levelInfo->SetSelectedLevelIndex(-1);
  EXPECT_TRUE(tutorials.Trigger("system.loaded.success"));
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 0);
  EXPECT_TRUE(runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == "MatchThree"; }, 600));
}

TEST_F(TutorialTriggersTest, TheSkipEventEndsTheStepDisplay) {
  // The state of a step on show is set by hand; the skip listener works from the flag and the
  // canvas, so no table is loaded.
  manager->isTutorialShowing = true;
  manager->tutorialCanvas = Engine::GameObject::Create("TutorialCanvas");
  EXPECT_TRUE(TutorialManager::Trigger("tut.skip", std::any()));
  EXPECT_FALSE(manager->isTutorialShowing);
  EXPECT_FALSE(manager->tutorialCanvas->activeSelf());
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
