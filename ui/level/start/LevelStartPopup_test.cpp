/*
 * Opens the level-start popup in a simulated runtime, taps its controls or publishes its messages,
 * and checks the results. The hub's list of selected pregame boosters is the state that ties the
 * tests together: showing the popup empties it, slots and messages add, change and remove its
 * entries, and it outlives the popup. What the popup reads on opening, such as owned boosters,
 * running timed boosters and the chosen level, is set up before OpenPopup. Other tests look at the
 * banner, the button and the level file named in the log.
 */
#include "ui/level/start/LevelStartPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/data/TimestampHelper.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/MessageBroker.h"
#include "ui/framework/popups/MessageBox.h"
#include "ui/level/start/testing/LevelStartTestSupport.h"

namespace Harrowind::TQV::Testing {
namespace {

using Booster = BoosterInfo::BoosterType;

class LevelStartPopupTest : public LevelStartTest {
 protected:
  LevelStartPopup* OpenPopup() { return OpenSettled<LevelStartPopup>(); }
  // Returns the hub's live list by reference, so a call after a tap or a time step sees the
  // current picks.
  const std::vector<GameData::PreLevelBooster>& Selection() const { return hub->SelectedPregameBoosters; }
};

TEST_F(LevelStartPopupTest, ShowingEmptiesTheSelection) {
  // An entry left from before, written straight into the list, so that its absence afterwards must
  // come from opening the popup.
  hub->SelectedPregameBoosters = {{Booster::Delvick, false}};
  ASSERT_NE(OpenPopup(), nullptr);
  EXPECT_TRUE(Selection().empty());
}

TEST_F(LevelStartPopupTest, RunningTimedBoosterIsFreeUntilItEnds) {
  GiveTimedBooster(Booster::Fizzlit, TimestampHelper::CurrentUTCTimestamp() + 90);
  LevelStartPopup* popup = OpenPopup();
  BoosterButton* slot = popup->booster1.get();
  // The slot has not been tapped yet: opening alone picks a booster whose timer is running.
  ASSERT_EQ(Selection().size(), 1u);
  EXPECT_EQ(Selection()[0].boosterType, Booster::Fizzlit);
  EXPECT_TRUE(Selection()[0].NoCost);
  EXPECT_FALSE(slot->button->enabled());
  TapOn(slot);  // no toggle while it runs
  EXPECT_EQ(Selection().size(), 1u);
  EXPECT_TRUE(slot->timerContainer->activeSelf());
  const std::string before = slot->timerText->text;
  runtime.AdvanceTime(5.0);
  EXPECT_NE(slot->timerText->text, before);  // it counts down

  // 5 + 90 = 95 lies past the end set at 90, so the free entry leaves the list and the slot turns
  // back into an ordinary, unselected button.
  runtime.AdvanceTime(90.0);
  EXPECT_TRUE(Selection().empty());
  EXPECT_TRUE(slot->button->enabled());
  EXPECT_FALSE(slot->Selected());
}

TEST_F(LevelStartPopupTest, ClickTogglesAPaidEntryAndTutorialMakesItFree) {
  GiveBooster(Booster::Eldermoss, 2);
  LevelStartPopup* popup = OpenPopup();
  TapOn(popup->booster2.get());
  ASSERT_EQ(Selection().size(), 1u);
  EXPECT_FALSE(Selection()[0].NoCost);
  EXPECT_TRUE(popup->booster2->Selected());
  TapOn(popup->booster2.get());
  EXPECT_TRUE(Selection().empty());
  EXPECT_FALSE(popup->booster2->Selected());
  TapOn(popup->booster2.get());
  ASSERT_EQ(Selection().size(), 1u);

  // Eldermoss already has a paid entry here. The message turns that entry free instead of adding a
  // second one, so the size stays 1.
  Rx::MessageBroker::Default().Publish(LevelStartPopup::SelectBooster{Booster::Eldermoss});
  ASSERT_EQ(Selection().size(), 1u);
  EXPECT_TRUE(Selection()[0].NoCost);
  // A type that no slot shows changes only the list.
  Rx::MessageBroker::Default().Publish(LevelStartPopup::SelectBooster{Booster::Tinkerby});
  EXPECT_EQ(Selection().size(), 2u);
}

TEST_F(LevelStartPopupTest, PlayStartsTheLevelOnce) {
  int loads = 0;
  // Stub scenes: the first counts how often the level scene is entered, the second does nothing.
  Engine::SceneManager::Register("MatchThree", [&](Engine::Scene&) { ++loads; });
  Engine::SceneManager::Register("Loading", [](Engine::Scene&) {});
  GiveBooster(Booster::Eldermoss, 2);
  LevelStartPopup* popup = OpenPopup();
  TapOn(popup->booster2.get());
  // The popup is gone by the end of the test, when the raw pointer would dangle; the Ref can still
  // be asked and then tests false.
  Engine::Ref<LevelStartPopup> ref(popup);
  // Two taps and one message all ask for the same start; the first must win and the others must do
  // nothing.
  TapOn(popup->playButton.get());
  TapOn(popup->playButton.get());
  Rx::MessageBroker::Default().Publish(LevelStartPopup::PressStartLevelButton{});
  runtime.RunUntil([&] { return loads > 0; }, 600);
  // The wait above ends at the first load. These extra frames give a second load time to show up
  // in the count.
  runtime.RunFrames(30);
  EXPECT_EQ(loads, 1);
  ASSERT_EQ(Selection().size(), 1u);  // the picks stay for the level controller
  EXPECT_FALSE(ref);
}

TEST_F(LevelStartPopupTest, EasyLevelLooksMedium) {
  SelectLevel(3);
  LevelStartPopup* popup = OpenPopup();
  EXPECT_TRUE(popup->regularLevelBanner->activeSelf());
  EXPECT_FALSE(popup->hardLevelBanner->activeSelf());
  EXPECT_FALSE(popup->superHardLevelBanner->activeSelf());
  EXPECT_EQ(popup->CurrlevelBanner(), popup->regularLevelBanner.get());
  // playText follows the order in which the template adds the captions: 0 is Play, 1 is Play Hard,
  // 2 is Play Super Hard.
  EXPECT_TRUE(popup->playText[0]->gameObject()->activeSelf());
  EXPECT_FALSE(popup->playText[1]->gameObject()->activeSelf());
  EXPECT_EQ(popup->playButton->GetComponent<Engine::Image>()->sprite,
            app->objectiveSprites->GetSpriteByLabel("Medium_Button"));
}

TEST_F(LevelStartPopupTest, HardLevelLooksHard) {
  SelectLevel(4);
  LevelStartPopup* popup = OpenPopup();
  EXPECT_TRUE(popup->hardLevelBanner->activeSelf());
  EXPECT_TRUE(popup->playText[1]->gameObject()->activeSelf());
  EXPECT_EQ(popup->playButton->GetComponent<Engine::Image>()->sprite,
            app->objectiveSprites->GetSpriteByLabel("Hard_Button"));
}

TEST_F(LevelStartPopupTest, LateLevelsLoadByFileName) {
  struct Case {
    int32_t index;
    const char* file;
  };
  // The two cases sit on either side of the change of prefix: 2449 still gives L2449, 2450 gives
  // F2450.
  for (const Case c : {Case{2449, "Levels/Episodes/L2449"}, Case{2450, "Levels/Episodes/F2450"}}) {
    SCOPED_TRACE(c.index);
    // A new log for each case starts its count at zero. It has to exist before the popup opens, as
    // the load happens during opening.
    LogLines log;
    SelectLevel(c.index);
    Engine::Ref<LevelStartPopup> popup(OpenPopup());
    EXPECT_EQ(log.Count(c.file), 1);
    popup->ClosePopupClicked();
    runtime.AdvanceTime(1.0);
    // A message box left open would carry over into the next case, so each one is destroyed and
    // two frames pass before the loop goes on.
    for (auto* box : Engine::Object::FindObjectsOfType<MessageBox>()) Engine::Object::Destroy(box->gameObject());
    runtime.RunFrames(2);
  }
}

// A file that stays unreadable must not hold the player: the box can also be closed, to the map.
TEST_F(LevelStartPopupTest, FailedLoadShowsABoxThatLoadsAgainOrLeadsBackToTheMap) {
  LogLines log;
  SelectLevel(30);
  LevelStartPopup* popup = OpenPopup();
  ASSERT_NE(popup, nullptr);
  runtime.RunFrames(2);
  EXPECT_EQ(log.Count("Levels/Episodes/L30"), 1);
  auto* box = Engine::Object::FindObjectOfType<MessageBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->closeButton && box->closeButton->gameObject()->activeInHierarchy());
  ASSERT_TRUE(box->YesButton);
  // Without level data there are no goals to show, so the cards stay hidden behind the box.
  for (const auto& card : popup->targets) EXPECT_FALSE(card->gameObject()->activeSelf());
  // Yes tries the same file again, which takes the count in the log from 1 to 2.
  TapOn(box->YesButton.get());
  runtime.AdvanceTime(1.0);
  EXPECT_EQ(log.Count("Levels/Episodes/L30"), 2);
}

TEST_F(LevelStartPopupTest, SelectionListKeepsOneEntryPerType) {
  // These static calls work on the hub's list with no popup open. The second Fizzlit call finds
  // its type present and adds nothing, so with Delvick the list holds 2 entries.
  LevelStartPopup::SelectBoosterForLevel(Booster::Fizzlit, false);
  LevelStartPopup::SelectBoosterForLevel(Booster::Fizzlit, false);
  LevelStartPopup::SelectBoosterForLevel(Booster::Delvick, true);
  ASSERT_EQ(Selection().size(), 2u);
  // Picking a listed type as free changes its entry in place, so Fizzlit stays at index 0.
  LevelStartPopup::SelectBoosterForLevel(Booster::Fizzlit, true);
  EXPECT_TRUE(Selection()[0].NoCost);
  LevelStartPopup::RemoveBoosterForLevel(Booster::Fizzlit);  // free entries stay
  EXPECT_EQ(Selection().size(), 2u);
  // Unlike RemoveBoosterForLevel, this also drops a free entry.
  LevelStartPopup::RemoveBooster(Booster::Fizzlit);
  ASSERT_EQ(Selection().size(), 1u);
  EXPECT_EQ(Selection()[0].boosterType, Booster::Delvick);
}

}  // namespace
}  // namespace Harrowind::TQV::Testing
