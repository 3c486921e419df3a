// The daily quests: the day's choice from the two tables, what level play counts into them, the
// commit that finishes a quest, the day's reward and the record across a restart.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "events/kinds/TQVDailyQuestEvent.h"
#include "events/kinds/testing/EventKindsTestSupport.h"
#include "platform/engine/Random.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using MatchThree::PuzzlePiece;

// A looping schedule row with a limit and a period of one day each, matching a daily event.
constexpr const char* kDailyRow = R"([{"Id": 107, "type": "DailyQuest", "nick": "dailyquest", "actived": true, "rev": 1,
    "startLevel": 0, "dateStart": "2027-01-01T00:00:00Z", "dateEnd": "", "loop": true, "period": "excluded",
    "t_limits": "days", "timeLimits": 1, "t_period": "days", "timePeriod": 1}])";

// In this order on purpose: the day's quests keep the order of the definitions, not of the plan.
constexpr const char* kQuests = R"([
  {"GoalID": "coins", "GoalType": "Earn Coins", "Difficulty": "Mid", "GoalVariable": "Coins", "AmountLow": 100, "AmountHigh": 100, "CostToSkip": 150},
  {"GoalID": "rocket", "GoalType": "Create Powerups", "Difficulty": "Mid", "GoalVariable": "RocketVertical", "AmountLow": 3, "AmountHigh": 3, "CostToSkip": 150},
  {"GoalID": "blue", "GoalType": "Collect Pieces", "Difficulty": "Easy", "GoalVariable": "BlueTile", "AmountLow": 4, "AmountHigh": 4, "CostToSkip": 100},
  {"GoalID": "clear_rockets", "GoalType": "Collect Pieces", "Difficulty": "Easy", "GoalVariable": "RocketVertical", "AmountLow": 2, "AmountHigh": 2, "CostToSkip": 100},
  {"GoalID": "boss", "GoalType": "Collect Pieces", "Difficulty": "Hard", "GoalVariable": "Special", "AmountLow": 2, "AmountHigh": 2, "CostToSkip": 250},
  {"GoalID": "any", "GoalType": "Win Levels", "Difficulty": "Easy", "GoalVariable": "Any", "AmountLow": 2, "AmountHigh": 2, "CostToSkip": 100},
  {"GoalID": "nofail", "GoalType": "Win Streak", "Difficulty": "Hard", "GoalVariable": "NoFail", "AmountLow": 5, "AmountHigh": 5, "CostToSkip": 250},
  {"GoalID": "books", "GoalType": "Create Spellbooks", "Difficulty": "Hard", "GoalVariable": "CreateSpellbooks", "AmountLow": 2, "AmountHigh": 2, "CostToSkip": 250},
  {"GoalID": "nofail_short", "GoalType": "Win Streak", "Difficulty": "Hard", "GoalVariable": "NoFail", "AmountLow": 1, "AmountHigh": 1, "CostToSkip": 250}
])";

// Builds rows with the same three goals, so a test gets its quests on whatever day it runs. Only
// Day and RewardId differ, and RewardId carries the row position: Coins_1 proves that row 1 was
// taken.
std::string Plan(int32_t rows, const std::string& goal1, const std::string& goal2, const std::string& goal3) {
  std::string json = "[";
  for (int32_t i = 0; i < rows; ++i)
    json += std::string(i ? "," : "") + R"({"Day": )" + std::to_string(i + 1) + R"(, "goal1": ")" + goal1 + R"(", "goal2": ")" +
            goal2 + R"(", "goal3": ")" + goal3 + R"(", "RewardId": "Coins_)" + std::to_string(i) + R"("})";
  return json + "]";
}

// Drives the real event through the handler and watches it from outside, through its quests, the
// analytics events in sent and the saved writes.
class DailyQuests : public Testing::EventKindsTest {
 protected:
  // The schedule goes in first, then the event is made the handler's only loader, so what is sent
  // or written comes from the daily quests.
  DailyQuests() {
    Testing::PutSchedule(kDailyRow);
    quests = root->AddComponent<TQVDailyQuestEvent>();
    handler->Loaders = {quests};
  }
  // The tables must be in place before Start, since loading the event draws the quests from them.
  void Load(const std::string& plan) {
    PutTables({{"DailyQuests", kQuests}, {"DailyQuestSchedule", plan}});
    Start();
  }
  // Null when the id was not drawn. The tests use the result unchecked, so ask only for ids named
  // in the plan passed to Load.
  TQVDailyQuestEvent::RewardObjective* Quest(const std::string& id) const {
    for (const auto& quest : quests->objectiveList)
      if (quest->Data.GoalID == id) return quest.get();
    return nullptr;
  }
  // Keeps list order, so a comparison also checks which saved slot each quest has.
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const auto& quest : quests->objectiveList) ids.push_back(quest->Data.GoalID);
    return ids;
  }
  static PuzzlePiece Piece(EBlockType block, EColorType color = EColorType::None) {
    return PuzzlePiece(block, 0, color, ETagType::None, 1, 1);
  }
  // Counts by name alone; tests that care about the properties walk sent themselves.
  int Sent(const std::string& name) const {
    int n = 0;
    for (const auto& [sentName, properties] : sent) n += sentName == name ? 1 : 0;
    return n;
  }

  TQVDailyQuestEvent* quests = nullptr;
};

// The span is 10, so r 25 and 75 land on exact halves, 2.5 and 7.5, and go to 2 and 8. Plain
// rounding up would give 13 for the first. With r 99 the 9.9 rounds to 10, so the high amount can
// be reached.
TEST(DailyQuestGoal, DrawnBetweenLowAndHighWithHalvesToEven) {
  DailyQuestObjectives::Data quest;
  quest.AmountLow = 10;
  quest.AmountHigh = 20;
  for (const auto& [r, goal] : {std::pair{25, 12}, {75, 18}, {0, 10}, {99, 20}, {50, 15}})
    EXPECT_EQ(TQVDailyQuestEvent::GoalOf(quest, r), goal) << r;
}

TEST_F(DailyQuests, TheDayNumberPicksThePlanRowAndTheSameGoalsEveryRun) {
  Load(Plan(30, "blue", "coins", "rocket"));
  // Day 1 of the year: row 1; the quests stand in the definitions' order.
  EXPECT_EQ(quests->currentDay, 1);
  // The plan names blue first, yet coins leads, as it does in kQuests.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"coins", "rocket", "blue"}));
  // Taken from the definitions table, which has nine rows, and not from the three quests of the
  // day.
  EXPECT_EQ(quests->maxStep(), 9);
  // 31 % 30 is 1, the same row as day 1, and 30 % 30 below is 0, so the first row comes up on the
  // plan's last day.
  quests->InitialObjectives(31);
  EXPECT_EQ(quests->currentDay, 1) << "day 31 of a 30-row plan";
  ASSERT_TRUE(quests->TodaysQuests);
  EXPECT_EQ(quests->TodaysQuests->RewardId, "Coins_1");
  quests->InitialObjectives(30);
  EXPECT_EQ(quests->currentDay, 0);

  // The goal follows the r that the day number seeds: the same on every run of that day.
  PutTables({{"DailyQuests", R"([{"GoalID": "blue", "GoalType": "Collect Pieces", "Difficulty": "Easy",
      "GoalVariable": "BlueTile", "AmountLow": 10, "AmountHigh": 60}])"}});
  // The new table defines blue alone, so the other two goals find nothing and one quest remains.
  // Its range of 10 to 60 lets different values of r give different goals.
  for (const int32_t day : {45, 200}) {
    quests->InitialObjectives(day);
    ASSERT_EQ(quests->objectiveList.size(), 1u);
    // Copied out because the second InitialObjectives call below destroys this quest.
    const int32_t goal = quests->objectiveList[0]->goal;
    // Repeats the seed and the first draw by hand, so the test fails if InitialObjectives ever
    // draws something else before r.
    Engine::Random::InitState(day);
    EXPECT_EQ(goal, TQVDailyQuestEvent::GoalOf(quests->objectiveList[0]->Data, Engine::Random::Range(0, 100))) << day;
    quests->InitialObjectives(day);
    EXPECT_EQ(quests->objectiveList[0]->goal, goal) << day;
  }
}

TEST_F(DailyQuests, AMissingDefinitionOrAnEmptyPlanGivesFewerQuests) {
  // No definition is called "nothing", so two of the three goals survive.
  Load(Plan(2, "blue", "nothing", "rocket"));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"rocket", "blue"}));
  PutTables({{"DailyQuestSchedule", "[]"}});
  quests->InitialObjectives(5);
  EXPECT_TRUE(quests->objectiveList.empty());
  // An empty list must not pass for a finished day.
  EXPECT_FALSE(quests->IsSuccessAll());
}

// Boss covers the special list, while blue and clear_rockets have target items of their own.
TEST_F(DailyQuests, ClearedPiecesCountForEveryUnfinishedQuestOfTheirType) {
  Load(Plan(3, "blue", "clear_rockets", "boss"));
  ITQVObjectiveCounter* counter = TQVObjectiveEvents::Counter(TQVEventType::DailyQuest);
  ASSERT_EQ(counter, quests);
  // A horizontal rocket counts as the vertical one; a power-tile quest is not about cleared pieces here.
  EXPECT_TRUE(counter->AddObjectiveItem(Piece(EBlockType::PowerTileHorizontal)));
  EXPECT_TRUE(counter->AddObjectiveItem(Piece(EBlockType::RegularTile, EColorType::Blue)));
  // No quest wants green, so the piece is reported as not counted.
  EXPECT_FALSE(counter->AddObjectiveItem(Piece(EBlockType::RegularTile, EColorType::Green)));
  // The special list of the objectives sheet.
  EXPECT_TRUE(counter->AddObjectiveItem(Piece(EBlockType::BossAttack)));
  // Still pending at this point; count moves only with the Commit below.
  EXPECT_EQ(Quest("clear_rockets")->accquiredCount, 1);
  EXPECT_EQ(Quest("blue")->accquiredCount, 1);
  EXPECT_EQ(Quest("boss")->accquiredCount, 1);
  EXPECT_TRUE(Quest("blue")->playAnim);
  quests->Commit();
  EXPECT_EQ(Quest("blue")->count, 1);
  // Goal 4 less the one blue piece.
  EXPECT_EQ(Quest("blue")->state, 3);
  EXPECT_TRUE(quests->IsDirty);

  // A finished quest counts no more.
  counter->AddObjectiveItem(Piece(EBlockType::PowerTileVertical));
  quests->Commit();
  EXPECT_TRUE(Quest("clear_rockets")->IsSuccess);
  EXPECT_EQ(Sent("Daily_Quest_Task_Complete"), 1);
  // A third rocket must change neither the count nor the number of reports.
  counter->AddObjectiveItem(Piece(EBlockType::PowerTileVertical));
  quests->Commit();
  EXPECT_EQ(Quest("clear_rockets")->count, 2);
  EXPECT_EQ(Sent("Daily_Quest_Task_Complete"), 1) << "reported once";
}

TEST_F(DailyQuests, MadePowerTilesBooksWinsAndCoinsReachTheirQuests) {
  Load(Plan(2, "coins", "rocket", "books"));
  ITQVQuestCounter* counts = TQVObjectiveEvents::Quests();
  ASSERT_EQ(counts, quests);
  counts->ObjectiveItemCreated(EUIObjectiveTypes::RocketVertical, 1);
  // No quest asks for this bomb, so the rocket count of 1 below also shows that it was not taken
  // by mistake.
  counts->ObjectiveItemCreated(EUIObjectiveTypes::HomingBomb, 1);
  counts->CreatedSpellbook(2);
  // None of the three quests counts wins, so this must leave them alone.
  counts->levelWon();
  counts->EarnCoins(60);
  counts->Commit();
  EXPECT_EQ(Quest("rocket")->count, 1);
  EXPECT_EQ(Quest("books")->count, 2);
  EXPECT_TRUE(Quest("books")->IsSuccess);
  EXPECT_EQ(Quest("coins")->count, 60);
  // 60 and 60 pass the goal of 100, where the first 60 alone did not.
  counts->EarnCoins(60);
  counts->Commit();
  EXPECT_TRUE(Quest("coins")->IsSuccess);
  // Books and coins finished; the rocket quest stands at 1 of 3. ASSERT stops the test here if the
  // loop below would have too little to look at.
  ASSERT_EQ(Sent("Daily_Quest_Task_Complete"), 2);
  for (const auto& [name, properties] : sent)
    if (name == "Daily_Quest_Task_Complete") {
      EXPECT_EQ(properties.at("skipped"), "false");
      EXPECT_EQ(properties.at("skip_type"), "none");
    }
}

// Two NoFail quests with goals 5 and 1 stand side by side, so the same wins leave one open and
// finish the other.
TEST_F(DailyQuests, AFinalLossResetsUnfinishedNoFailQuestsOnly) {
  Load(Plan(2, "any", "nofail", "nofail_short"));
  for (int i = 0; i < 3; ++i) {
    quests->levelWon();
    // Committing after each win lets a quest close at its goal: nofail_short stops at 1, where
    // three wins committed together would all have been pending for it.
    quests->Commit();
  }
  EXPECT_EQ(Quest("nofail")->count, 3);
  EXPECT_TRUE(Quest("nofail_short")->IsSuccess);
  EXPECT_TRUE(Quest("any")->IsSuccess);
  // Taken after the wins, so a longer list later can only come from levelLost.
  const size_t before = writes.written.size();
  quests->levelLost();
  EXPECT_EQ(Quest("nofail")->count, 0);
  EXPECT_EQ(Quest("nofail")->state, 5);
  EXPECT_EQ(Quest("nofail_short")->count, 1) << "a done quest stays done";
  EXPECT_TRUE(Quest("nofail_short")->IsSuccess);
  // Saved at once: the player may close the game on the try-again popup.
  ASSERT_GT(writes.written.size(), before);
  // The nofail quest is second in definition order, hence slot 1 and the key obj1Counter.
  EXPECT_NE(LastWrite("TQV-DailyQuest").find(R"("obj1Counter":{"val":"0"})"), std::string::npos) << LastWrite("TQV-DailyQuest");
}

TEST_F(DailyQuests, TheDaysRewardCompletesTheDayAndTheEventStaysValid) {
  Load(Plan(3, "blue", "coins", "rocket"));
  // Called with no progress at all, which shows that the reward itself completes the day.
  quests->GivePlayerReward(nullptr);
  EXPECT_EQ(quests->currStep(), quests->maxStep());
  EXPECT_EQ(quests->currStep(), 9);
  EXPECT_TRUE(quests->IsDone());
  EXPECT_TRUE(quests->IsCompleted());
  EXPECT_TRUE(quests->IsValid());
  EXPECT_TRUE(quests->IsSuccessAll());
  ASSERT_EQ(Sent("Daily_Quests_Complete"), 1);
  for (const auto& [name, properties] : sent)
    if (name == "Daily_Quests_Complete") {
      // Day 1 of a 3-row plan is row 1.
      EXPECT_EQ(properties.at("Reward_Id"), "Coins_1");
      EXPECT_EQ(properties.at("goal1"), "blue");
      // Coins and rocket are both Mid; coins stands first in the list and is the one reported.
      EXPECT_EQ(properties.at("goal2"), "coins");
      EXPECT_FALSE(properties.contains("goal3")) << "no hard quest today";
    }
  EXPECT_NE(LastWrite("TQV-DailyQuest").find(R"("currStep":{"val":"9"})"), std::string::npos) << LastWrite("TQV-DailyQuest");
  // Built again while "done" is set, every quest shows as done.
  quests->ApplyLoadData(true);
  for (const auto& quest : quests->objectiveList) {
    EXPECT_TRUE(quest->IsSuccess);
    // Nothing was counted in this test, so full counts can only come from the rebuild of a done
    // day.
    EXPECT_EQ(quest->count, quest->goal);
  }
}

// Three quests in different states, so a mix-up of slots would show: rocket 0 of 3, blue 1 of 4
// and any 2 of 2.
TEST_F(DailyQuests, CountsComeBackFromTheRecord) {
  Load(Plan(2, "blue", "rocket", "any"));
  quests->AddObjectiveItem(Piece(EBlockType::RegularTile, EColorType::Blue));
  quests->levelWon();
  quests->levelWon();
  quests->Commit();
  // Lets the handler run its update, in which the committed counts reach the record.
  handler->Tick();
  // Drops the quests in memory, leaving the record as the one source for the counts checked below.
  quests->objectiveList.clear();
  quests->ApplyLoadData(false);
  EXPECT_EQ(Quest("blue")->count, 1);
  EXPECT_EQ(Quest("blue")->state, 3);
  EXPECT_TRUE(Quest("any")->IsSuccess);
  EXPECT_FALSE(Quest("rocket")->IsSuccess);
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
