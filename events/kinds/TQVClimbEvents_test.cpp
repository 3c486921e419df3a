/*
 * Plays the tower and the travel climb through wins, losses, quits, sticker claims and a new
 * period, recording popups and claims instead of carrying them out. The fixture lays down schedule
 * rows and tables first, then adds the events and starts them. Cases call the events' own entry
 * points and read back the save record, the recorded lists and the last write. The
 * collect-objective rail runs beside the climbs because the moons of a finished journey are added
 * to it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "events/kinds/TQVCollectObjectiveEvent.h"
#include "events/kinds/TQVMordquillTowerEvent.h"
#include "events/kinds/TQVTravelEvent.h"
#include "events/kinds/testing/EventKindsTestSupport.h"
#include "records/events/EventKeys.h"
#include "events/screens/WidgetManager.h"
#include "foundation/core/TestLogCapture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Harrowind::TQV::EventSystem {
namespace {

using Testing::OpenedPopup;
using LevelWin = ::TQV::PlayFabService::Api::Models::LevelCompleteRequest;

// Weekly periods from the first of January.
std::string WeeklyRow(int32_t id, const std::string& type) {
  return R"({"Id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "nick": ")" + type +
         R"(", "actived": true, "rev": 1, "startLevel": 0, "dateStart": "2027-01-01T00:00:00Z",
      "dateEnd": "2028-01-01T00:00:00Z", "loop": true, "period": "excluded", "t_limits": "days", "timeLimits": 7,
      "t_period": "days", "timePeriod": 7})";
}

// The tower pays a jar at step 5 and its sticker at 10; the travel climb has a row for its small
// win at 3 but none for the one at 6.
constexpr const char* kClimbRewards = R"([
  {"RewardId": "EventReward_Small", "idx": 0, "step": 5, "group": "tower"},
  {"RewardId": "EventReward_Final", "idx": 1, "step": 10, "group": "tower", "weights": [80, 20]},
  {"RewardId": "EventReward_Small", "idx": 2, "step": 3, "group": "travel"},
  {"RewardId": "EventReward_Final", "idx": 3, "step": 10, "group": "travel", "weights": [80, 20]}])";
// Ten steps with one level name each. This gives the tower its maxStep of 10, the step at which
// its final reward row stands.
constexpr const char* kTowerLevels =
    R"([{"eventType": "MordquillTower", "steps": 10, "levels": ["1","2","3","4","5","6","7","8","9","10"]}])";

// Overrides the two exits of the climb base, so no popup is shown and no claim is started. A case
// plays the rest of a claim by calling the stored callbacks itself.
template <typename Base>
class Recorded : public Base {
 public:
  // Bundle id, arrival and close are kept, while the index, the weights and the failure callback
  // are dropped; a recorded claim can therefore only be played to a successful end.
  struct Sticker {
    std::string bundleId;
    BundleWrapped::Received onReceived;
    std::function<void()> onClose;
  };
  std::vector<OpenedPopup> popups;
  // The event's step when each popup was asked for, index for index with popups. It shows whether
  // a win moved on before or after its popup.
  std::vector<int32_t> stepAtPopup;
  std::vector<Sticker> stickers;
  // Filled by RecordedTower alone; for the travel climb it stays empty.
  std::vector<LevelWin> levelWins;

  size_t Opened(const std::string& popupClass) const {
    return static_cast<size_t>(std::count_if(popups.begin(), popups.end(), [&](const OpenedPopup& p) { return p.popupClass == popupClass; }));
  }

 protected:
  void OpenPopup(const std::string& popupClass, std::shared_ptr<ArgBundle> args) override {
    popups.push_back({popupClass, std::move(args)});
    // The explicit this is needed because currStep comes from a base class that depends on the
    // template parameter.
    stepAtPopup.push_back(this->currStep());
  }
  void StartStickerReward(const std::string& bundleId, int32_t, std::vector<int32_t>, BundleWrapped::Received onReceived,
                          std::function<void()> onClose, std::function<void()>) override {
    stickers.push_back({bundleId, std::move(onReceived), std::move(onClose)});
  }
};

class RecordedTower : public Recorded<TQVMordquillTowerEvent> {
 protected:
  void SendLevelWin(const LevelWin& request) override { levelWins.push_back(request); }
};

class ClimbEvents : public Testing::EventKindsTest {
 protected:
  ClimbEvents() {
    Testing::PutSchedule("[" + WeeklyRow(120, "MordquillTower") + "," + WeeklyRow(117, "TravelEvent") + "," +
                         WeeklyRow(102, "CollectObjective") + "]");
    // Rewards and the tower's levels are fixed here so that cases can count on their steps. The
    // trophy room level sets are read from the tuning data, so the length of the travel list is
    // not fixed by this fixture.
    PutTables({{"TrophyRoomRewardList", kClimbRewards},
               {"SpecialLevels", kTowerLevels},
               {"TrophyRoomLevelListSets", ::Harrowind::TQV::Testing::detail::ReadData("Tuning/json/TrophyRoomLevelListSets")},
               {"TrophyRoomLevelTypeSets", ::Harrowind::TQV::Testing::detail::ReadData("Tuning/json/TrophyRoomLevelTypeSets")},
               {"CollectObjectivesRewardList",
                R"([{"RewardId": "a", "ObjectiveItem": "BlueTile", "GoalName": "Blue", "TypeName": "p", "Goal": 300}])"}});
    tower = root->AddComponent<RecordedTower>();
    tower->eventType = TQVEventType::MordquillTower;
    travel = root->AddComponent<Recorded<TQVTravelEvent>>();
    travel->eventType = TQVEventType::TravelEvent;
    rail = root->AddComponent<TQVCollectObjectiveEvent>();
    handler->Loaders = {tower, travel, rail};
    frame = Engine::GameObject::Create("Widget")->AddComponent<UI::IEventUIFrame>();
    Start();
  }
  // A missing key reads "(none)", which keeps a value never written apart from a stored "0".
  static std::string Value(TQVBaseEvent* event, const char* key) {
    const Variant* value = event->SaveData()->TryGet(key);
    return value ? value->asString() : std::string("(none)");
  }
  // The numbers 7, 2 and 30 all differ, so a field copied into the wrong place of the win request
  // would show.
  static ArgBundle LevelResult() {
    ArgBundle result;
    result.PutInt("Level", 7);
    result.PutString("LevelName", "Level0007");
    result.PutBool("UnlimitedLives", true);
    result.PutInt("SpellbooksCount", 2);
    result.PutInt("CoinsSpent", 30);
    return result;
  }

  RecordedTower* tower = nullptr;
  Recorded<TQVTravelEvent>* travel = nullptr;
  TQVCollectObjectiveEvent* rail = nullptr;
  UI::IEventUIFrame* frame = nullptr;
};

TEST_F(ClimbEvents, ATowerWinMovesOnThroughItsStartPopupAndTheLastAtOnce) {
  ASSERT_EQ(tower->maxStep(), 10);
  const ArgBundle result = LevelResult();
  tower->OnLevelComplete(&result);
  // The win itself leaves the tower at step 0 and only opens the start popup with nextStep set.
  // The move comes later through IncreaseStep, which the case calls in the popup's place.
  EXPECT_EQ(tower->currStep(), 0);
  EXPECT_NE(Value(tower, EventKeys::CurrStep), "1");
  ASSERT_EQ(tower->Opened("Harrowind.TQV.MordquillTowerLevelStartPopup"), 1u);
  EXPECT_TRUE(tower->popups.back().args->GetBool("nextStep", false));
  EXPECT_FALSE(tower->popups.back().args->GetBool("Small_Win", false));
  // The request carries the level just won.
  ASSERT_EQ(tower->levelWins.size(), 1u);
  const LevelWin& sent = tower->levelWins.back();
  EXPECT_EQ(sent.Level, 7);
  EXPECT_EQ(sent.LevelName, "Level0007");
  EXPECT_TRUE(sent.UnlimitedLives);
  EXPECT_EQ(sent.NumSpellbooks, 2);
  EXPECT_EQ(sent.CoinsSpent, 30);
  EXPECT_EQ(sent.LevelType, "seasonal");
  tower->IncreaseStep();
  EXPECT_EQ(Value(tower, EventKeys::CurrStep), "1");

  // From step 1 this leads to step 4, so the next win is the fifth level and matches the reward
  // row at step 5.
  tower->CheatStep(3);
  tower->OnLevelComplete(&result);  // the fifth level: a jar
  EXPECT_TRUE(tower->popups.back().args->GetBool("Small_Win", false));
  const System::Object jarData = tower->popups.back().args->GetObject("Reward_Data");
  const auto* jar = jarData.As<const TrophyRoomReward::Data*>();
  // As gives null when the object holds another type, and the data pointer inside can be null as
  // well, so both are checked.
  ASSERT_TRUE(jar && *jar);
  EXPECT_EQ((*jar)->step, 5);

  // The jar win also waited for its popup and left the step at 4, so five more make 9, one below
  // the top.
  tower->CheatStep(5);
  ASSERT_EQ(tower->currStep(), 9);
  const size_t starts = tower->Opened("Harrowind.TQV.MordquillTowerLevelStartPopup");
  tower->OnLevelComplete(&result);
  EXPECT_EQ(Value(tower, EventKeys::Done), "1");
  // The last win writes step 10 and Done by itself. No start popup follows, as there is no further
  // level to start, and the complete popup opens instead.
  EXPECT_EQ(Value(tower, EventKeys::CurrStep), "10");
  EXPECT_EQ(tower->Opened("Harrowind.TQV.MordquillTowerCompletePopup"), 1u);
  EXPECT_EQ(tower->Opened("Harrowind.TQV.MordquillTowerLevelStartPopup"), starts);
  // The last level's start took a life too: its request goes out as well.
  EXPECT_EQ(tower->levelWins.size(), 3u);
}

TEST_F(ClimbEvents, TowerFailuresAndQuitsInLevelCountAndAWinResets) {
  // Empty scenes will do, since the name of the active one decides whether a quit counts. The map
  // is registered too because quitting a level returns there.
  Engine::SceneManager::Register("MatchThree", [](Engine::Scene&) {});
  Engine::SceneManager::Register("WorldMap", [](Engine::Scene&) {});
  tower->OnLevelFail();
  tower->OnLevelQuit();  // on the map: nothing
  EXPECT_EQ(tower->failCount(), 1);
  Engine::SceneManager::LoadScene("MatchThree");
  runtime.RunFrames(2);
  tower->OnLevelQuit();
  EXPECT_EQ(tower->failCount(), 2);
  // The count is saved on the handler's tick, not by the quit itself, so the tick must come before
  // the write is read.
  handler->Tick();
  EXPECT_NE(LastWrite("TQV-MordquillTower").find(R"("failcnt":{"val":"2"})"), std::string::npos) << LastWrite("TQV-MordquillTower");
  // Called without a result bundle, so a win with null arguments must also clear the count.
  tower->OnLevelComplete();
  EXPECT_EQ(tower->failCount(), 0);
}

// The menu's debug cheat climbs the tower by its value, else by its skip, and stops at the top.
TEST_F(ClimbEvents, TheMenuCheatClimbsTheTowerByValueElseBySkip) {
  ASSERT_TRUE(TQVEventManager::IsValid(TQVEventType::MordquillTower));
  auto* widgets = root->AddComponent<UI::WidgetManager>();
  const int32_t step = tower->currStep();
  // Value 2 comes with skip 5 and the tower climbs 2, so the skip counts only when the value is 0.
  // The next call, 0 and 3, adds three to reach step + 5.
  widgets->CheatEvent(TQVEventType::MordquillTower, 2, 5, false, -1);
  EXPECT_EQ(tower->currStep(), step + 2);
  widgets->CheatEvent(TQVEventType::MordquillTower, 0, 3, false, -1);
  EXPECT_EQ(tower->currStep(), step + 5);
  widgets->CheatEvent(TQVEventType::MordquillTower, 0, 0, false, -1);
  EXPECT_EQ(tower->currStep(), step + 5) << "zeros climb nothing";
  // More than the steps left: the climb stops at 10 instead of running past the list, and reaching
  // the top this way sets Done as a win would.
  widgets->CheatEvent(TQVEventType::MordquillTower, 50, 0, false, -1);
  EXPECT_EQ(tower->currStep(), 10);
  EXPECT_EQ(Value(tower, EventKeys::Done), "1");
}

TEST_F(ClimbEvents, TheTowerStickerIsClaimedByOneFlowAtATime) {
  tower->CheatStep(10);
  ASSERT_TRUE(tower->HasRewardsEvent());
  tower->RequestStickerReward(nullptr);
  // Asked while the first claim is still open, since none of its callbacks has run; a second claim
  // here could pay the sticker twice.
  tower->RequestStickerReward(nullptr);
  ASSERT_EQ(tower->stickers.size(), 1u);
  EXPECT_EQ(tower->stickers[0].bundleId, "EventReward_Final");
  // The arrival carries no content, yet the claim still counts: once it is closed the flag reads
  // "1" and a later update starts no new claim.
  tower->stickers[0].onReceived(std::nullopt);
  tower->stickers[0].onClose();
  EXPECT_EQ(Value(tower, EventKeys::Sticker), "1");
  EXPECT_FALSE(tower->IsRunningAnimation);
  tower->OnUpdate(frame);
  EXPECT_EQ(tower->stickers.size(), 1u);
}

TEST_F(ClimbEvents, WithoutItsStickerRowTheClaimEndsAndFreesTheNext) {
  tower->CheatStep(10);
  // Swapped in after the climb is done, leaving only the small reward. The claim then finds no
  // final row, logs one error and must lower IsRunningAnimation again, or the event would seem
  // busy for good.
  PutTables({{"TrophyRoomRewardList", R"([{"RewardId": "EventReward_Small", "idx": 0, "step": 5, "group": "tower"}])"}});
  Utilities::Testing::TestLogCapture log;
  tower->RequestStickerReward(nullptr);
  EXPECT_TRUE(tower->stickers.empty());
  EXPECT_FALSE(tower->IsRunningAnimation);
  EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(ClimbEvents, ANewTowerPeriodClearsTheClimb) {
  EventVariantDataSet& record = *tower->SaveData();
  for (const char* key : {EventKeys::Sticker, EventKeys::Done})
    record[key].SetasString("1");
  record[EventKeys::CurrStep].SetasInt(3);
  record[EventKeys::FailCounter].SetasInt(2);
  record[EventKeys::SpellBooks].SetasInt(4);
  record[EventKeys::Moons].SetasInt(5);
  // Eight days in seconds, one day more than the row's limit of 7, so the next update finds the
  // old period over.
  clock.now += 8 * 86400;
  tower->OnUpdate(frame);
  EXPECT_NE(Value(tower, EventKeys::Sticker), "1");
  // A cleared key may be gone or may hold 0, and both are accepted. The sticker is checked apart,
  // since only "1" means claimed.
  for (const char* key : {EventKeys::Done, EventKeys::CurrStep, EventKeys::FailCounter, EventKeys::SpellBooks, EventKeys::Moons})
    EXPECT_TRUE(Value(tower, key) == "(none)" || Value(tower, key) == "0") << key << " " << Value(tower, key);
  EXPECT_EQ(tower->currStep(), 0);
}

TEST_F(ClimbEvents, ATravelLossSendsTheJourneyBackAndSavesAtOnce) {
  ASSERT_GE(travel->maxStep(), 7);  // the drawn list keeps the slots that found a level
  travel->OnLevelComplete();
  travel->OnLevelComplete();
  ASSERT_EQ(travel->currStep(), 2);
  // Emptied so that the write found below can only come from the loss. No tick runs in between, so
  // OnLevelFail has to save by itself.
  writes.written.clear();
  travel->OnLevelFail();
  EXPECT_NE(LastWrite("TQV-TravelEvent").find(R"("currStep":{"val":"0"})"), std::string::npos) << LastWrite("TQV-TravelEvent");
  ASSERT_FALSE(travel->popups.empty());
  EXPECT_EQ(travel->popups.back().popupClass, "Harrowind.TQV.TravelEventLevelStartPopup");
  EXPECT_TRUE(travel->popups.back().args->GetBool("TryAgain", false));
  // The current level must go back along with the step; otherwise the player would retry the level
  // just lost under step 0.
  EXPECT_EQ(travel->CurrLevelData, travel->levelList->GetLevel(0));
}

TEST_F(ClimbEvents, ATravelWinMovesOnBeforeAnyPopupAndASmallWinWithoutItsRowGoesOnAtOnce) {
  travel->OnLevelComplete();
  // One popup, asked for when the step was already 1. The tower does it the other way round and
  // still stands at 0 when its popup opens.
  ASSERT_EQ(travel->stepAtPopup, std::vector<int32_t>{1});
  travel->OnLevelComplete();
  travel->OnLevelComplete();  // the small win at 3 pays first, then the start popup
  // The start popup after a paid small win comes over the following frames, so they must run
  // before the last record is read.
  runtime.RunFrames(3);
  EXPECT_EQ(travel->stepAtPopup.back(), 3);
  travel->OnLevelComplete();
  travel->OnLevelComplete();
  const size_t before = travel->popups.size();
  travel->OnLevelComplete();  // the small win at 6 has no row
  // This is the sixth win. With no reward to wait for, the start popup is there at once, without
  // any frame being run, and it is the only one added.
  EXPECT_EQ(travel->popups.size(), before + 1);
  EXPECT_EQ(travel->popups.back().popupClass, "Harrowind.TQV.TravelEventLevelStartPopup");
}

TEST_F(ClimbEvents, TheLastTravelWinAddsTheJourneysMoonsToTheRailOnce) {
  ASSERT_NE(rail->CurrentStep(), nullptr);
  // Taken as a number before the journey ends, because the step's own count changes. The rail's
  // goal of 300 is far above the 7 moons to come, so adding them should not finish the objective.
  const int32_t railBefore = rail->CurrentStep()->count;
  (*travel->SaveData())[EventKeys::Moons].SetasInt(7);
  (*travel->SaveData())[EventKeys::SpellBooks].SetasInt(3);
  for (int32_t i = 0; i < travel->maxStep(); ++i) travel->OnLevelComplete();
  runtime.RunFrames(3);
  ASSERT_TRUE(travel->IsCompleted());
  EXPECT_EQ(rail->CurrentStep()->count, railBefore + 7);
  EXPECT_EQ(travel->Opened("Harrowind.TQV.TrophyRoomLevelWinPopup"), 1u);
  // The three spell books saved on the journey are handed to the app together with the flag for
  // their collect animation.
  EXPECT_EQ(app->inLevelSpellBookCount, 3);
  EXPECT_TRUE(app->showSpellBookCollectAnimation);
  EXPECT_EQ(Value(travel, EventKeys::Done), "1");
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
