// The tower's floors, jars and drawing, the completion popup, and the travel map's character.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/engine/RewardHelper.h"
#include "events/screens/MordquillTowerCompletePopup.h"
#include "events/screens/MordquillTowerStep.h"
#include "events/screens/MordquillTowerTemplates.h"
#include "events/screens/MordquillTowerView.h"
#include "events/screens/TravelEventPopup.h"
#include "events/engine/testing/EventTestSupport.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/rx/MessageBroker.h"
#include "session/hub/GameManager.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace Harrowind::TQV {
namespace {

// Each test gets a fresh runtime, a GameManager and an unbuilt tower view; tests that need floors
// call BuildTower or SetUpFloor themselves.
class TowerScreens : public ::testing::Test {
 protected:
  TowerScreens() : runtime(0.02) {
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The level-start popup's window: lower than the tower it scrolls over.
    view = MordquillTowerTemplates::BuildTowerView(Engine::CreateUiObject("Canvas", nullptr), {0, 0}, {780, 300});
  }
  // Lists the tower's children in sibling order, so a comparison checks the order of the parts as
  // well as their number.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (int i = 0; i < view->Tower->childCount(); ++i) names.push_back(view->Tower->GetChild(i)->gameObject()->name);
    return names;
  }
  // Children 0 and 1 are the ground and the door, so floor i is child i + 2: Floor(1) is child 3,
  // the floor that starts at level 5.
  MordquillTowerStep* Floor(int32_t i) const {
    Engine::Transform* child = view->Tower->GetChild(i + 2);
    return child ? child->gameObject()->GetComponent<MordquillTowerStep>() : nullptr;
  }
  // A floor of its own, set up as the tower does.
  MordquillTowerStep* SetUpFloor(int32_t base, const std::vector<int32_t>& wins, int32_t step) {
    Engine::GameObject* made = Engine::Object::Instantiate(view->towerChild->gameObject(), view->Tower.get());
    // Activated here so that the floor is live whatever state its template is kept in.
    made->SetActive(true);
    auto* floor = made->GetComponent<MordquillTowerStep>();
    // The 5 is the number of levels a floor spans; base is the first of them.
    floor->Setup(base, 5, wins, step);
    return floor;
  }

  Engine::HeadlessRuntime runtime;
  Utilities::Testing::TestLogCapture log;
  MordquillTowerView* view = nullptr;
};

TEST_F(TowerScreens, AFloorFillsItsBarAndMarksItsMilestone) {
  MordquillTowerStep* first = SetUpFloor(0, {}, 0);
  EXPECT_FLOAT_EQ(first->progressBar->fillAmount(), 0.0f) << "the design fill stays";
  EXPECT_FALSE(first->windowObject->activeSelf());
  EXPECT_FALSE(first->mileStonePoint->activeSelf());
  EXPECT_FALSE(first->rewardJar->activeSelf()) << "no small win: no jar";

  MordquillTowerStep* second = SetUpFloor(5, {}, 7);
  // 0.6 is three of the floor's five levels: with base 5 and step 7, levels 5, 6 and 7 count as
  // filled.
  EXPECT_FLOAT_EQ(second->progressBar->fillAmount(), 0.6f);
  EXPECT_TRUE(second->mileStonePoint->activeSelf());
  // The milestone carries the floor's base level, here 5. The floor with base 0 above shows no
  // milestone at all.
  EXPECT_EQ(second->mileStonePoint->transform()->GetChild(0)->gameObject()->GetComponent<Engine::Text>()->text, "5");
  EXPECT_EQ(second->mileStonePoint->GetComponent<Engine::Image>()->sprite, second->MileStoneSuccesSprite);
}

TEST_F(TowerScreens, OneJarPerFloorOpensWhenTheClimbReachesIt) {
  runtime.RunFrames(1);
  // The step starts at 4, one below the floor's base, so the jar must show but still be closed.
  MordquillTowerStep* floor = SetUpFloor(5, {5, 8}, 4);
  runtime.RunFrames(1);  // the floor starts listening
  EXPECT_TRUE(floor->rewardJar->activeSelf());
  EXPECT_EQ(floor->winLevel, 5) << "only the first small win of the floor";
  EXPECT_FALSE(floor->jarRewardContainer->gameObject()->activeSelf());
  // Step 4 lies below winLevel 5 and leaves the jar shut; the same message with 5 opens it, so the
  // win level itself is enough.
  Rx::MessageBroker::Default().Publish(MordquillTowerStep::RefreshTowerStep{4});
  EXPECT_FALSE(floor->jarRewardContainer->gameObject()->activeSelf());
  Rx::MessageBroker::Default().Publish(MordquillTowerStep::RefreshTowerStep{5});
  EXPECT_TRUE(floor->jarRewardContainer->gameObject()->activeSelf());
  EXPECT_EQ(floor->JarImage->sprite, floor->jarOpenSprite);
}

TEST_F(TowerScreens, TheTowerDrawsOneFloorPerFullFiveLevelsBelowItsTop) {
  struct Case {
    int32_t levels;
    std::vector<std::string> children;
  };
  // Floors are the levels divided by five, rounded down: 4 gives none, 5 gives one, and 12 gives
  // two with two levels left over. Floor names count from 0.
  const std::vector<Case> cases = {
      {4, {"Ground", "Door", "Top"}},
      {5, {"Ground", "Door", "Mordquill_Tower_0", "Top"}},
      {12, {"Ground", "Door", "Mordquill_Tower_0", "Mordquill_Tower_1", "Top"}},
  };
  for (const Case& c : cases) {
    // A new view for each case, so floors drawn for an earlier case cannot turn up in this one's
    // names.
    view = MordquillTowerTemplates::BuildTowerView(Engine::CreateUiObject("Canvas", nullptr), {0, 0}, {780, 300});
    view->BuildTower(c.levels, {}, 0);
    EXPECT_EQ(Names(), c.children) << c.levels;
  }
}

TEST_F(TowerScreens, PastTheLastFullFloorTheClimberStaysButItsCallbackRuns) {
  view->BuildTower(12, {}, 0);
  // Ground and door, two floors and the top make five children.
  ASSERT_EQ(view->Tower->childCount(), 2 + 2 + 1) << "levels 10 and 11 get no floor";
  int moved = 0;
  const Engine::Transform* before = view->dwimbleIcon->parent();
  // Level 10 maps to child 10 / 5 + 2 = 4. That is the top piece, which exists but has no progress
  // bar, hence this warning and not the one for an invalid index.
  view->UpdateDwimblePosition(10, 1.0f, [&moved] { ++moved; });
  EXPECT_TRUE(log.Has("No progress bar found in step: 4", Engine::LogType::Warning));
  EXPECT_EQ(view->dwimbleIcon->parent(), before) << "the climber stays";
  EXPECT_EQ(moved, 1) << "the small win of that level is still paid";
  // Level 40 maps to child 10, past the five that exist, so the lookup fails earlier and gives the
  // other warning. The callback still runs at once.
  view->UpdateDwimblePosition(40, 1.0f, [&moved] { ++moved; });
  EXPECT_TRUE(log.Has("Invalid step index for level: 40", Engine::LogType::Warning));
  EXPECT_EQ(moved, 2);

  // On a floor the climber moves onto its bar and calls back when it arrives.
  view->UpdateDwimblePosition(6, 1.0f, [&moved] { ++moved; });
  EXPECT_EQ(view->dwimbleIcon->parent(), Floor(1)->progressBar->transform()->parent());
  // The climber changes parent at once, but the callback waits for the one-second move, so the
  // count is still 2 here.
  EXPECT_EQ(moved, 2);
  runtime.AdvanceTime(1.2);
  EXPECT_EQ(moved, 3);
  EXPECT_FLOAT_EQ(view->dwimbleIcon->anchoredPosition().x, 740.0f);
}

TEST_F(TowerScreens, ScrollToLevelReachesTheFloorAfterTheLevel) {
  view->BuildTower(20, {}, 0);
  struct Case {
    int32_t level;
    int32_t child;
  };
  // The target changes on the last level of each five: levels 0 and 3 go to the ground, level 4 to
  // the first floor (child 2) and level 9 to the second (child 3).
  for (const Case c : {Case{0, 0}, Case{3, 0}, Case{4, 2}, Case{9, 3}}) {
    view->ScrollToLevel(c.level);
    Engine::Transform* target = view->Tower->GetChild(c.child);
    EXPECT_TRUE(log.Has("scrollFor " + target->gameObject()->name, Engine::LogType::Log)) << c.level;
    // Levels 0 and 3 log the same target, so without clearing, the second case could pass on the
    // first one's message.
    log.lines.clear();
    // The floor stands in the middle of the view, not above it.
    EXPECT_NEAR(view->scrollRect->viewport->InverseTransformPoint(target->position()).y, 0.0f, 0.5f) << c.level;
  }
}

TEST_F(TowerScreens, AfterAWinTheClimbAdvancesOnceASecondAfterOpening) {
  // Two floors with the only small win at level 5 and the climb at step 4, so a single advance
  // reaches the jar on Floor(1).
  view->BuildTower(10, {5}, 4);
  runtime.RunFrames(1);
  int32_t step = 4;
  int increases = 0;
  int paid = 0;
  // The first function reads the current step; the second tries to advance it and returns whether
  // it did. Both capture the test's locals by reference, so those must live as long as the runtime
  // may still call them.
  MordquillTowerView::Climb climb{[&step] { return step; }, [&] {
                                    ++increases;
                                    ++step;
                                    return true;
                                  }};
  view->ScheduleCheckSmallWin(true, climb, [&paid] { ++paid; });
  runtime.AdvanceTime(0.9);
  EXPECT_EQ(increases, 0);
  // 1.1 s have now passed, just beyond the one-second delay after opening.
  runtime.AdvanceTime(0.2);
  EXPECT_EQ(increases, 1);
  EXPECT_TRUE(Floor(1)->jarRewardContainer->gameObject()->activeSelf()) << "the jar of level 5 opens";
  EXPECT_EQ(paid, 0) << "the climber moves for one second first";
  // The move began at about 1 s and lasts one more, so by 2.2 s the climber has arrived and the
  // win is paid. The increase count stays at 1 because the check does not repeat itself.
  runtime.AdvanceTime(1.1);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(increases, 1);

  view->ScheduleCheckSmallWin(false, climb, [&paid] { ++paid; });
  runtime.AdvanceTime(2.0);
  EXPECT_EQ(increases, 1) << "opened without a win nothing advances";

  // No climb any more when the second is up: the climber stays and nothing is paid.
  const Engine::Vector2 at = view->dwimbleIcon->anchoredPosition();
  int refreshed = 0;
  // Counts the refresh messages from here on, since the broker's earlier ones belong to the
  // successful climb.
  auto token = Rx::MessageBroker::Default().Receive<MordquillTowerStep::RefreshTowerStep>().Subscribe(
      [&refreshed](const MordquillTowerStep::RefreshTowerStep&) { ++refreshed; });
  // This climb's advance returns false, which must stop the sequence before the refresh, the move
  // and the payment.
  view->ScheduleCheckSmallWin(true, {[&step] { return step; }, [] { return false; }}, [&paid] { ++paid; });
  // Long enough for both the delay and a move, so a wrongly started climb would show up in the
  // checks below.
  runtime.AdvanceTime(2.5);
  EXPECT_EQ(refreshed, 0);
  EXPECT_EQ(paid, 1);
  EXPECT_FLOAT_EQ(view->dwimbleIcon->anchoredPosition().y, at.y);
  // The handler writes to a local variable while the default broker outlives this test, so the
  // subscription ends here.
  token.Dispose();
}

TEST_F(TowerScreens, TheCompletionPopupClaimsOnceThenContinues) {
  UISystem::UIPopupManager* manager = UISystem::PopupTemplates::CreatePopupManager();
  // The manager finds a popup by name in its prefab group, so this must come before ShowPopup.
  MordquillTowerCompletePopup::Register(*manager->popupPrefabGroup);
  int claims = 0;
  auto args = std::make_shared<ArgBundle>();
  args->AddListner("Sticker", [&claims](const ArgBundle&) { ++claims; });
  manager->ShowPopup("Harrowind.TQV.MordquillTowerCompletePopup", nullptr, args, false);
  // Gives the popup a few frames to appear before it is searched for.
  runtime.RunFrames(3);
  auto* popup = Engine::Object::FindObjectOfType<MordquillTowerCompletePopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->continueButton->gameObject()->activeSelf());
  popup->claimButton->onClick.Invoke();
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(popup->claimButton->gameObject()->activeSelf());
  EXPECT_TRUE(popup->continueButton->gameObject()->activeSelf());
  // Pressed twice on purpose: a second press while the popup is closing must neither claim again
  // nor keep it open.
  popup->continueButton->onClick.Invoke();
  popup->continueButton->onClick.Invoke();
  runtime.AdvanceTime(3.0);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(Engine::Object::FindObjectOfType<MordquillTowerCompletePopup>(), nullptr);
}

}  // namespace
}  // namespace Harrowind::TQV
