/*
 * Tests the period level lists, first as plain lists built from given tables, then through a
 * random-level event with a schedule, a save record and a fake clock. The fixture loads 30
 * generated main levels and a four-slot level set, then starts the event manager with one travel
 * event. The list tests pin down how missing, duplicate and out-of-range indices shape the steps.
 * The event tests check that a list is reused within a period and replaced in the next.
 */
#include "events/engine/RamdomLevelList.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

#include "events/engine/TQVTimeBaseRandomLevelEvent.h"
#include "events/engine/testing/EventTestSupport.h"
#include "records/events/EventKeys.h"
#include "foundation/core/TestLogCapture.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "tuning/tables/RandomLevelDataSets.h"

namespace Harrowind::TQV::EventSystem {
namespace {

constexpr int64_t kStart = 1709251200;  // 2024-03-01 00:00 UTC

// Main levels 1 to n, all Medium collect levels.
std::string LevelsJson(int32_t n) {
  // Level names and exMoves count from 1 while list indices count from 0, so index 2 is Level0003
  // and index 4 has exMoves 5. The expectations below rely on that offset.
  std::string json = "[";
  for (int32_t i = 1; i <= n; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "Level%04d", i);
    json += std::string(i > 1 ? "," : "") + R"({"lvName": ")" + name + R"(", "lvType": "Collect", "lvDiff": "Medium", "exMoves": )" +
            std::to_string(i) + R"(, "cat": 0})";
  }
  return json + "]";
}

// Gives the event hooks trivial bodies, so the tests exercise just the list generation of the base
// class.
class RandomTravelEvent : public TQVTimeBaseRandomLevelEvent {
 public:
  void OnPreUpdate(UI::IEventUIFrame*, Option) override {}
  void OnPostUpdate(UI::IEventUIFrame*, Option) override {}
  bool NextStep() override { return true; }
};

class RamdomLevelLists : public ::testing::Test {
 protected:
  RamdomLevelLists() {
    // The schedule and the tables go in before the manager is initialized, and the event is added
    // to the handler's loaders before that call as well.
    Testing::PutSchedule(R"([{"Id": 12, "type": "TravelEvent", "actived": true, "rev": 3, "dateStart": "2024-03-01T00:00:00Z",
        "dateEnd": "2030-01-01T00:00:00Z", "loop": true, "t_limits": "days", "timeLimits": 3, "t_period": "days", "timePeriod": 7}])");
    EXPECT_TRUE(TuningData::Instance().Load(
        TitleDataMap{{"LevelList", LevelsJson(30)},
                     {"TrophyRoomLevelListSets", R"([{"eventType": "TravelEvent", "levelTypes": ["a", "a", "a", "a"]}])"},
                     {"TrophyRoomLevelTypeSets", R"([{"uid": "a", "min": 1, "max": 31}])"}},
        false));
    root = Engine::GameObject::Create("TQVEventSystem");
    handler = root->AddComponent<TQVEventHandler>();
    manager = root->AddComponent<TQVEventManager>();
    manager->eventHandler = handler;
    travel = root->AddComponent<RandomTravelEvent>();
    travel->eventType = TQVEventType::TravelEvent;
    handler->Loaders.push_back(travel);
    manager->Initialize();
  }
  // The flag is static and would otherwise carry over into the next test.
  ~RamdomLevelLists() override { TQVEventManager::IsLoaded = false; }
  std::shared_ptr<const LevelList> Levels() const { return TuningData::Instance().Get<LevelList>(); }

  Engine::HeadlessRuntime runtime;
  Testing::EventClock clock{kStart};
  Testing::RecordWrites writes;
  Utilities::Testing::TestLogCapture log;
  Engine::GameObject* root = nullptr;
  TQVEventHandler* handler = nullptr;
  TQVEventManager* manager = nullptr;
  RandomTravelEvent* travel = nullptr;
};

TEST_F(RamdomLevelLists, FixedListsTakeTheMainLevels) {
  const auto levels = Levels();
  ASSERT_NE(levels, nullptr);
  // Five levels are asked for but three indices are given, so the list ends at three. The reverse
  // case, two asked of three, is checked further down.
  const auto three = RamdomLevelList::GenerateFromFixedList(TQVEventType::TravelEvent, 7, 5, {2, 0, 4}, *levels);
  ASSERT_EQ(three->MaxStep(), 3);
  EXPECT_EQ(three->GetLevel(0)->lvName, "Level0003");
  EXPECT_EQ(three->GetLevel(2)->idx, 2);
  EXPECT_EQ(three->GetLevel(2)->exMoves, 5);
  EXPECT_EQ(three->GetLevel(1)->eventType, TQVEventType::TravelEvent);
  EXPECT_EQ(three->GetLevel(-1), nullptr);
  EXPECT_EQ(three->GetLevel(3), nullptr);
  EXPECT_EQ(RamdomLevelList::GenerateFromFixedList(TQVEventType::TravelEvent, 7, 2, {2, 0, 4}, *levels)->MaxStep(), 2);
  // As the current level, an entry is an event level of its list's type.
  const auto entry = three->GetLevel(0);
  LevelHelper::SetCurrentActiveLevelHook([entry] { return entry; });
  EXPECT_TRUE(LevelHelper::IsEventTypeLevelData(TQVEventType::TravelEvent));
  // Cleared before the test ends, because the hook is not tied to the fixture and holds the entry.
  LevelHelper::SetCurrentActiveLevelHook(nullptr);
  three->ConvertLevelDataType(TQVEventType::MordquillTower);
  EXPECT_EQ(three->GetLevel(0)->eventType, TQVEventType::MordquillTower);
}

// A -1 stands for the first index; a duplicate stays in the list and is logged; an index the main
// list lacks, or a -1 in the first place, leaves that step out.
TEST_F(RamdomLevelLists, MissingAndDuplicateIndices) {
  RandomLevelDataSets sets;
  sets.LoadListSets(R"([{"eventType": 17, "levelTypes": ["a", "b", "c"]}])");
  // Mandatory values are level numbers: 8 gives Level0008, at index 7. A 0 names no level and
  // comes out as -1, so slot b repeats the first level and is logged as a duplicate at position 1.
  sets.LoadTypeSets(R"([{"uid": "a", "mandatory": [8]}, {"uid": "b", "mandatory": [0]}, {"uid": "c", "mandatory": [10]}])");
  const auto list = RamdomLevelList::Generate(TQVEventType::TravelEvent, 3, 10, std::nullopt, sets, *Levels());
  ASSERT_EQ(list->MaxStep(), 3);
  EXPECT_EQ(list->GetLevel(0)->lvName, "Level0008");
  EXPECT_EQ(list->GetLevel(1)->lvName, "Level0008");
  EXPECT_EQ(list->GetLevel(2)->lvName, "Level0010");
  EXPECT_EQ(list->dicItems.at("Level0008"), list->GetLevel(0));
  EXPECT_TRUE(log.Has("Duplicated item [1] : Level0008", Engine::LogType::Error));

  const auto bad = RamdomLevelList::GenerateFromFixedList(TQVEventType::TravelEvent, 3, 10, {4, 99, -1, 5}, *Levels());
  ASSERT_EQ(bad->MaxStep(), 2);
  EXPECT_EQ(bad->GetLevel(1)->lvName, "Level0006");
  // Here the first slot is the missing one, so slot b has nothing to borrow and drops out too;
  // Level0003 moves up to step 0.
  sets.LoadTypeSets(R"([{"uid": "a", "mandatory": [0]}, {"uid": "b", "mandatory": [0]}, {"uid": "c", "mandatory": [3]}])");
  const auto first = RamdomLevelList::Generate(TQVEventType::TravelEvent, 3, 10, std::nullopt, sets, *Levels());
  ASSERT_EQ(first->MaxStep(), 1);
  EXPECT_EQ(first->GetLevel(0)->lvName, "Level0003");
}

TEST_F(RamdomLevelLists, OneListPerPeriod) {
  EventVariantDataSet& record = *travel->SaveData();
  record["id"].SetasInt(12);
  record["No"].SetasInt(4);
  const auto list = travel->GenerateLevelList(TQVEventType::TravelEvent);
  ASSERT_EQ(list->MaxStep(), 4);  // four slots, though the sheet asks for 10 levels
  // Id 12 and No 4 together give the seed, so another period number means another seed and another
  // draw.
  EXPECT_EQ(list->Seed, 120004);
  // Equal pointers: the second call in the same period returns the stored list instead of drawing
  // again.
  EXPECT_EQ(travel->GenerateLevelList(TQVEventType::TravelEvent), list);
  EXPECT_TRUE(record.hasKey(EventKeys::Ver));

  record["No"].SetasInt(5);
  const auto next = travel->GenerateLevelList(TQVEventType::TravelEvent);
  ASSERT_NE(next, list);
  // The following period shares no level with this one, although both draw from the same four
  // slots.
  for (const auto& entry : next->items) EXPECT_FALSE(list->hasLevel(entry->lvName)) << entry->lvName;

  // Without special levels: GoalLevels distinct random levels below the cap.
  travel->levelList.reset();
  const auto special = travel->GenerateSpecialLevelList(TQVEventType::TravelEvent);
  EXPECT_EQ(special->MaxStep(), 10);
  // As many names as steps means that no level was repeated.
  EXPECT_EQ(special->dicItems.size(), 10u);
}

TEST(TQVTimeBaseRandomLevelEvent, RandomLevelsFromEpisodeStopAtTheCap) {
  const auto ten = TQVTimeBaseRandomLevelEvent::GenerateRandomLevelsFromEpisode(10, 40);
  EXPECT_EQ(std::set<int32_t>(ten.begin(), ten.end()).size(), 10u);
  for (const int32_t index : ten) EXPECT_LT(index, 40);
  const auto capped = TQVTimeBaseRandomLevelEvent::GenerateRandomLevelsFromEpisode(8, 5);
  // Eight are asked for with five available, so each index below the cap turns up. The comparison
  // uses sets because the order is random.
  EXPECT_EQ(std::set<int32_t>(capped.begin(), capped.end()), (std::set<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(TQVTimeBaseRandomLevelEvent::GenerateRandomLevelsFromEpisode(3, 0).empty());
}

}  // namespace
}  // namespace Harrowind::TQV::EventSystem
