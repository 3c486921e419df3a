/*
 * Drives the trophy-room climbs, the trophy-room resets and the treasure hunt through level
 * starts, wins and losses, and checks the steps, saved values, popups and rewards that follow.
 * Subclasses of the events override the calls that would open a popup, a box or a reward flow and
 * record them instead, so a test can read the arguments and fire the stored callbacks itself. Each
 * fixture puts its schedule and tables in place, adds the events to the handler, and then calls
 * Start, so a test body begins with started events. Steps are zero-based in the events and
 * one-based in reward rows and popup arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/kinds/StartupEventChecks.h"
#include "events/kinds/TQVTreasureHuntEvent.h"
#include "events/kinds/LiveEventsService.h"
#include "events/kinds/TQVTrophyRoomEvents.h"
#include "events/kinds/testing/EventKindsTestSupport.h"
#include "records/events/EventKeys.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameManager.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using Testing::OpenedPopup;

// Each room pays its small wins and its last step (the sheet: the river and both resets win small
// at 5, the cave at 3 and 6, of 10 levels); the first-win reward fits only the second level.
constexpr const char* kRoomRewards = R"([
  {"RewardId": "EventReward_Small", "idx": 0, "step": 5, "group": "river"},
  {"RewardId": "EventReward_Final", "idx": 1, "step": 10, "group": "river", "weights": [80, 20]},
  {"RewardId": "EventReward_Small", "idx": 2, "step": 3, "group": "cave"},
  {"RewardId": "EventReward_Small", "idx": 3, "step": 6, "group": "cave"},
  {"RewardId": "EventReward_Final", "idx": 4, "step": 10, "group": "cave", "weights": [80, 20]},
  {"RewardId": "EventReward_Final", "idx": 5, "step": 10, "group": "mushroom", "weights": [80, 20]},
  {"RewardId": "EventReward_Final", "idx": 6, "step": 10, "group": "reset2", "weights": [80, 20]},
  {"RewardId": "EventReward_Small", "idx": 7, "step": 2, "group": "Welldone"}])";

// Wraps either kind of room event. Calls to base members go through "this->" because Base is a
// template parameter and its names are not looked up otherwise.
template <typename Base>
class Recorded : public Base {
 public:
  // In opening order. The argument bundles are shared, so a test can call a popup's listeners long
  // after it was opened.
  std::vector<OpenedPopup> popups;
  std::vector<int32_t> levelRewards;  // the step of each reward row started
  std::vector<std::string> boxes;

  // Searches from the newest popup back, so a class opened twice gives the later one; null when it
  // was never opened. The pointer leads into the vector, so opening another popup can invalidate
  // it.
  const OpenedPopup* Last(const std::string& popupClass) const {
    for (auto it = popups.rbegin(); it != popups.rend(); ++it)
      if (it->popupClass == popupClass) return &*it;
    return nullptr;
  }
  // The level of that step is the one being played.
  void GoTo(int32_t step) {
    // Sets the step and the level row together so the two agree; a reset's currSavedStep is not
    // touched, and tests that need it set it themselves.
    this->SetcurrStep(step);
    this->CurrLevelData = this->levelList->GetLevel(step);
  }

 protected:
  void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args) override {
    popups.push_back({popupClass, std::move(args)});
  }
  // Finishes the reward within the call by running the callback at once, so whatever follows the
  // reward has already happened when OnLevelComplete returns. The row must not be null.
  void StartLevelReward(const TrophyRoomReward::Data* reward, std::function<void()> callbackEnd) override {
    levelRewards.push_back(reward->step);
    if (callbackEnd) callbackEnd();
  }
};

class RecordedReset : public Recorded<TQVTrophyRoomResetEvent> {
 protected:
  // Builds no box: the text and the button's action are kept for the test, and the caller gets
  // null.
  MessageBox* ShowBox(const std::string&, const std::string& message, const std::string&, std::function<void()> onOk) override {
    boxes.push_back(message);
    yes = std::move(onOk);
    return nullptr;
  }

 public:
  // The warning button's action; calling it stands for pressing the button.
  std::function<void()> yes;
};

class TrophyRooms : public Testing::EventKindsTest {
 protected:
  TrophyRooms() {
    Testing::PutSchedule("[" + Testing::ScheduleRow(103, "TrophyRoomClimb", true) + "," +
                         Testing::ScheduleRow(104, "TrophyRoomClimb2nd", true) + "," +
                         Testing::ScheduleRow(105, "TrophyRoomReset", true) + "," +
                         Testing::ScheduleRow(106, "TrophyRoomReset2nd", true) + "]");
    // The rewards are the short list above, while the level lists are the real tuning data. How
    // many levels a room gets therefore depends on that data, which is why tests check maxStep
    // before using a high step.
    PutTables({{"TrophyRoomRewardList", kRoomRewards},
               {"TrophyRoomLevelListSets", ::Harrowind::TQV::Testing::detail::ReadData("Tuning/json/TrophyRoomLevelListSets")},
               {"TrophyRoomLevelTypeSets", ::Harrowind::TQV::Testing::detail::ReadData("Tuning/json/TrophyRoomLevelTypeSets")}});
    climb = Add<Recorded<TQVTrophyRoomClimbEvent>>(TQVEventType::TrophyRoomClimb);
    climb2 = Add<Recorded<TQVTrophyRoomClimbEvent>>(TQVEventType::TrophyRoomClimb2nd);
    reset = Add<RecordedReset>(TQVEventType::TrophyRoomReset);
    reset2 = Add<RecordedReset>(TQVEventType::TrophyRoomReset2nd);
    // The events must be in the handler's list, with their types set, before Start runs.
    handler->Loaders = {climb, climb2, reset, reset2};
    Start();
  }
  template <typename T>
  T* Add(TQVEventType type) {
    T* event = root->AddComponent<T>();
    event->eventType = type;
    return event;
  }
  // Reads a saved value as text. A key that was never written gives "(none)", which keeps it apart
  // from an empty value.
  static std::string Value(TQVBaseEvent* event, const char* key) {
    const Variant* value = event->SaveData()->TryGet(key);
    return value ? value->asString() : std::string("(none)");
  }

  Recorded<TQVTrophyRoomClimbEvent>* climb = nullptr;
  Recorded<TQVTrophyRoomClimbEvent>* climb2 = nullptr;
  RecordedReset* reset = nullptr;
  RecordedReset* reset2 = nullptr;
};

TEST_F(TrophyRooms, AResetLevelSavesItsFallBackAtTheStartAndAFailShowsIt) {
  // Step 3 is played below, so the drawn list has to reach well past it.
  ASSERT_GE(reset->maxStep(), 7);
  reset->GoTo(3);
  reset->currSavedStep = 3;
  reset->OnLevelStart();
  // The write is looked for after a tick of the handler.
  handler->Tick();
  // The fall-back step 0 is saved before the level's outcome is known, so quitting in the middle
  // of a level cannot keep step 3.
  EXPECT_NE(LastWrite("TQV-TrophyRoomReset").find(R"("currStep":{"val":"0"})"), std::string::npos)
      << LastWrite("TQV-TrophyRoomReset");
  const int32_t failsBefore = app->EventLevelFailCounter;
  reset->OnLevelFail();
  const OpenedPopup* fail = reset->Last("Harrowind.TQV.TrophyRoomLevelFailPopup");
  ASSERT_NE(fail, nullptr);
  // The popup counts from one: the lost step 3 shows as level 4, and the fall-back step 0 as level
  // 1.
  EXPECT_EQ(fail->args->GetInt("currStep", 0), 4);
  EXPECT_EQ(fail->args->GetInt("nextStep", 0), 1);
  EXPECT_EQ(fail->args->GetInt("maxStep", 0), reset->maxStep());
  EXPECT_EQ(reset->currStep(), 0);
  EXPECT_EQ(reset->CurrLevelData, reset->levelList->GetLevel(0));
  // A reset loss raises the app's counter by one; a climb loss leaves it alone, as the climb test
  // checks.
  EXPECT_EQ(app->EventLevelFailCounter, failsBefore + 1);
  // Closing the fail popup offers the first level again.
  fail->args->GetListner("OnClose")(*fail->args);
  const OpenedPopup* again = reset->Last("Harrowind.TQV.TrophyRoomLevelStartPopup");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->args->GetBool("TryAgain", false));
}

TEST_F(TrophyRooms, TheSecondResetKeepsARewardStepAndTheLastAndFallsBackFromOthers) {
  struct Case {
    int32_t step;  // zero-based step of the level played
    int32_t kept;  // where a loss leaves the player
  };
  // With at least 7 levels the last step is 6 or more, so it cannot coincide with the cases 2, 4
  // and 5.
  ASSERT_GE(reset2->maxStep(), 7);  // the drawn list keeps the slots that found a level
  const int32_t last = reset2->maxStep() - 1;
  // Step 5 comes right after the kept step 4 and still falls to 0: a reward step protects only a
  // loss on that step and is no checkpoint for later ones.
  for (const Case c : {Case{4, 4}, Case{last, last}, Case{2, 0}, Case{5, 0}}) {
    reset2->GoTo(c.step);
    reset2->currSavedStep = c.step;
    reset2->OnLevelStart();
    reset2->OnLevelFail();
    EXPECT_EQ(reset2->currStep(), c.step == c.kept ? c.step : 0) << c.step;
    // One-based again: a loss on step 4 names level 5, a loss on step 2 names level 1.
    EXPECT_EQ(reset2->Last("Harrowind.TQV.TrophyRoomLevelFailPopup")->args->GetInt("nextStep", 0), c.kept + 1) << c.step;
  }
}

TEST_F(TrophyRooms, TheWarningNamesTheFallBackLevelAndOpensOnce) {
  reset2->GoTo(2);
  reset2->currSavedStep = 2;
  reset2->OnLevelStart();
  reset2->ShowWarnningMessageBox(nullptr, nullptr);
  ASSERT_EQ(reset2->boxes.size(), 1u);
  // The text names the level fallen back to, step 0 shown as 1, and not the level being played.
  EXPECT_NE(reset2->boxes[0].find("level 1"), std::string::npos) << reset2->boxes[0];
  bool quit = false;
  // Puts the player back on step 2, so that the final check for step 0 shows the button's effect
  // and not something left from before.
  reset2->GoTo(2);
  // Cleared so that the assertion below proves the second call stored a new action.
  reset2->yes = nullptr;
  reset2->ShowWarnningMessageBox(nullptr, [&] { quit = true; });
  ASSERT_TRUE(reset2->yes);
  reset2->yes();
  EXPECT_TRUE(quit);
  EXPECT_EQ(reset2->currStep(), 0);
}

// A link to a live room starts the room's current level, or without a life asks for lives first;
// either way the room is marked seen.
TEST_F(TrophyRooms, ALinkQuickStartsTheLiveRoomsLevelOrAsksForLivesFirst) {
  int loads = 0;
  // Stands in for the level scene and only counts its loads.
  Engine::SceneManager::Register("MatchThree", [&](Engine::Scene&) { ++loads; });
  Engine::SceneManager::Register("Loading", [](Engine::Scene&) {});
  climb->GoTo(0);
  ASSERT_TRUE(climb->CurrLevelData);
  hub->playerData->SetLives(0);
  EXPECT_FALSE(StartupEventChecks::OpenLinkedEvent("river_run"));
  EXPECT_NE(climb->Last("Harrowind.TQV.OutofLifesPopup"), nullptr);
  // The mark is written even though the link was refused for want of lives.
  EXPECT_EQ(Value(climb, EventKeys::Mark), "1");
  hub->playerData->SetLives(5);
  EXPECT_TRUE(StartupEventChecks::OpenLinkedEvent("river_run"));
  // The load does not finish inside the link call, so the runtime is run until the scene arrives
  // or the limit is reached.
  EXPECT_TRUE(runtime.RunUntil([&] { return loads > 0; }, 600)) << "the room's level was not loaded";
  EXPECT_FALSE(StartupEventChecks::OpenLinkedEvent("trophy")) << "an unknown name starts nothing";
}

TEST_F(TrophyRooms, TheSecondClimbGoesStraightToItsStartPopupWithTheWonRow) {
  // Stops one win short of the end; the last win is made after the loop because it opens the win
  // popup instead of a start popup.
  for (int32_t won = 1; won < climb2->maxStep(); ++won) {
    climb2->OnLevelComplete();
    const OpenedPopup& start = climb2->popups.back();
    ASSERT_EQ(start.popupClass, "Harrowind.TQV.TrophyRoomLevelStartPopup") << won;
    EXPECT_TRUE(start.args->GetBool("Small_Win", false));
    const System::Object rowData = start.args->GetObject("Reward_Data");
    // Two levels of null: the outer pointer shows the argument has the expected type, the inner
    // one is the row itself and is null for a level without a reward. The cave rows at 3 and 6 are
    // the ones found.
    const auto* row = rowData.As<const TrophyRoomReward::Data*>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(*row != nullptr, won == 3 || won == 6) << won;
  }
  // This room hands the row to its start popup, so no reward flow runs on the way.
  EXPECT_TRUE(climb2->levelRewards.empty());
  climb2->OnLevelComplete();
  EXPECT_EQ(climb2->popups.back().popupClass, "Harrowind.TQV.TrophyClimb15LevelWinPopup");
}

TEST_F(TrophyRooms, AClimbLossKeepsTheStepAndASmallWinPaysBeforeTheStartPopup) {
  climb->GoTo(4);
  climb->OnLevelFail();
  EXPECT_EQ(climb->currStep(), 4);
  EXPECT_TRUE(climb->popups.back().args->GetBool("TryAgain", false));
  climb->OnLevelComplete();  // the fifth level pays
  // Step 4 is the fifth level, which matches the river row with step 5. The row is paid first, and
  // the start popup opens from what follows.
  EXPECT_EQ(climb->levelRewards, std::vector<int32_t>{5});
  EXPECT_EQ(climb->popups.back().popupClass, "Harrowind.TQV.TrophyRoomLevelStartPopup");
  // The reward has already been paid here, so the popup is not told of a small win.
  EXPECT_FALSE(climb->popups.back().args->GetBool("Small_Win", false));
  EXPECT_EQ(app->EventLevelFailCounter, 0);
}

TEST_F(TrophyRooms, TheFirstWinRewardComesOnceAPeriodAndWaitsForItsRow) {
  int32_t continued = 0;
  const auto next = [&] { ++continued; };
  // The first level has no "Welldone" row: nothing is started, and it is tried again.
  EXPECT_FALSE(climb->CheckFirstLevelReward(next, false));
  // Finding no row must not use up the period's reward, so no "first" value is saved.
  EXPECT_EQ(Value(climb, "first"), "(none)");
  // Step 1 is the second level, which the "Welldone" row with step 2 fits.
  climb->GoTo(1);
  EXPECT_TRUE(climb->CheckFirstLevelReward(next, false));
  EXPECT_EQ(climb->levelRewards, std::vector<int32_t>{2});
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(Value(climb, "first"), "1");
  // The saved "first" value now blocks a second reward, and false tells the caller to continue by
  // itself.
  EXPECT_FALSE(climb->CheckFirstLevelReward(next, false));
  EXPECT_EQ(climb->levelRewards.size(), 1u);
  // The level's seam reaches it too, and finds no other event.
  climb2->GoTo(1);
  LiveEventsService events;
  EXPECT_TRUE(events.FirstLevelReward(climb2, next));
  EXPECT_FALSE(events.FirstLevelReward(nullptr, next));
}

// ---- the treasure hunt

class RecordedHunt : public TQVTreasureHuntEvent {
 public:
  std::vector<OpenedPopup> popups;
  struct Chest {
    std::string bundleId;
    std::function<void()> onClose, onClaimed;
  };
  std::vector<Chest> chests;

 protected:
  void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args) override {
    popups.push_back({popupClass, std::move(args)});
  }
  // Unlike the room recorder, this runs neither callback, so a test decides when the chest is
  // claimed and when it closes.
  void StartChest(const std::string& bundleId, int32_t, std::function<void()> onClose, std::function<void()> onClaimed) override {
    chests.push_back({bundleId, std::move(onClose), std::move(onClaimed)});
  }
};

class TreasureHunt : public Testing::EventKindsTest {
 protected:
  TreasureHunt() {
    std::string row = Testing::ScheduleRow(110, "TreasureHunt", true);
    // Position 1 is just past the row's opening brace, so the new field, with its trailing comma,
    // becomes the first one.
    row.insert(1, R"("maxValue": 3, )");
    Testing::PutSchedule("[" + row + "]");
    PutTables({{"EventLevels", ::Harrowind::TQV::Testing::detail::ReadData("Tuning/json/EventLevels")},
               {"TreasureHuntRewardList", R"([{"RewardId": "EventReward_Small", "idx": 0, "step": 3},
                                               {"RewardId": "EventReward_Large", "idx": 2, "step": 5}])"}});
    hunt = root->AddComponent<RecordedHunt>();
    hunt->eventType = TQVEventType::TreasureHunt;
    handler->Loaders = {hunt};
    Start();
  }
  RecordedHunt* hunt = nullptr;
};

TEST_F(TreasureHunt, APeriodStartsWithTheRowsDigsAndADigNeverGoesBelowZero) {
  EXPECT_EQ(hunt->maxStep(), 5);
  EXPECT_EQ(hunt->attemptRemains, 3);
  ASSERT_NE(hunt->CurrLevelData, nullptr);
  EXPECT_EQ(hunt->CurrLevelData->lvName, "Level0008");
  EXPECT_EQ(hunt->CurrLevelData->eventType, TQVEventType::TreasureHunt);
  // Four attempts on three digs: 3, 2, 1, 0, and then still 0.
  for (int32_t i = 0; i < 4; ++i) hunt->OnLevelAttempt();
  EXPECT_EQ(hunt->attemptRemains, 0);
  EXPECT_EQ(hunt->SaveData()->TryGet(EventKeys::CurrCounter)->asInt(), 0);
  // Leaves two digs over, so a renewal that added to the remainder would give 5 and not 3.
  hunt->AddAttempttCount(2);
  // The next period gives the row's digs whatever was left.
  hunt->OnRenewdEvent();
  EXPECT_EQ(hunt->attemptRemains, 3);
  EXPECT_EQ(hunt->SaveData()->TryGet(EventKeys::CurrCounter)->asInt(), 3);
}

TEST_F(TreasureHunt, ALossKeepsTheStepAndTheSpentDig) {
  hunt->OnLevelComplete();
  ASSERT_EQ(hunt->currStep(), 1);
  EXPECT_EQ(hunt->CurrLevelData->lvName, "Level0012");
  // Spends one of the three digs; the win before it cost none, so 2 remain after the loss.
  hunt->OnLevelAttempt();
  hunt->OnLevelFail();
  EXPECT_EQ(hunt->currStep(), 1);
  EXPECT_EQ(hunt->attemptRemains, 2);
  const OpenedPopup& again = hunt->popups.back();
  EXPECT_EQ(again.popupClass, "Harrowind.TQV.TreasureHuntLevelStartPopup");
  EXPECT_TRUE(again.args->GetBool("TryAgain", false));
  EXPECT_EQ(again.args->GetInt("currStep", 0), 2);
}

TEST_F(TreasureHunt, ClosingTheLastWinPopupClaimsOnceThenGoesToTheMapWithWin) {
  for (int32_t i = 0; i < 5; ++i) hunt->OnLevelComplete();
  ASSERT_TRUE(hunt->IsCompleted()) << hunt->currStep();
  // Completion is saved before the win popup is closed or anything is claimed.
  EXPECT_EQ(hunt->SaveData()->TryGet(EventKeys::Done)->asString(), "1");
  const OpenedPopup& win = hunt->popups.back();
  ASSERT_EQ(win.popupClass, "Harrowind.TQV.TreasureHuntLevelWinPopup");
  Utilities::Testing::TestLogCapture log;
  // Closing the popup makes the first claim, so the direct request after it has to be ignored.
  win.args->GetListner("OnClose")(*win.args);
  hunt->RequestReward(nullptr, nullptr);  // one claim at a time
  ASSERT_EQ(hunt->chests.size(), 1u);
  EXPECT_EQ(hunt->chests[0].bundleId, "EventReward_Large");
  // Claiming and closing are separate steps: the claim clears the pending reward, and the close
  // then leads to the map.
  hunt->chests[0].onClaimed();
  EXPECT_FALSE(hunt->HasRewardsEvent());
  hunt->chests[0].onClose();
  // The return to the map is recognised by its log line.
  const bool toMap = std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
    return line.message.find("ReturnToMap : Win") != std::string::npos;
  });
  EXPECT_TRUE(toMap) << (log.lines.empty() ? std::string("(no lines)") : log.lines.back().message);
  EXPECT_FALSE(hunt->IsRunningAnimation);
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
