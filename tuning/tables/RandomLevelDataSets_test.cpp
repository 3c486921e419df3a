#include "tuning/tables/RandomLevelDataSets.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/system/Exceptions.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"

namespace Harrowind::TQV {
namespace {

using EventSystem::TQVEventType;

// Main levels 1 to n; every fourth is Hard, level 15 a boss attack.
LevelList Levels(int32_t n) {
  LevelList list;
  for (int32_t i = 0; i < n; ++i) {
    auto level = std::make_shared<LevelList::Data>();
    level->lvName = "Level" + std::to_string(i + 1);
    level->LevelDifficulty = i % 4 == 3 ? ELevelDifficulty::Hard : ELevelDifficulty::Medium;
    if (i == 14) level->LevelType = ELevelType::BossAttack;
    level->exMoves = i;
    list.episodes.push_back(level);
  }
  return list;
}

RandomLevelDataSets Sets(std::string_view listSets, std::string_view typeSets) {
  RandomLevelDataSets sets;
  sets.LoadListSets(listSets);
  sets.LoadTypeSets(typeSets);
  return sets;
}

TEST(RandomLevelDataSets, CandidatesOfARange) {
  const LevelList levels = Levels(40);
  // min 10, max 20: levels 10 to 19, medium, without the boss attack: indices 9, 10, 12, 13, 16, 17, 18.
  const auto sets = Sets(R"([{"eventType": "TravelEvent", "levelTypes": ["m", "m", "m", "m", "m", "m", "m", "m"]}])",
                         R"([{"uid": "m", "min": 10, "max": 20, "difficulty": "Medium"}])");
  const auto list = sets.RandomLevels(TQVEventType::TravelEvent, 30000, false, std::nullopt, levels);
  ASSERT_EQ(list.size(), 8u);
  const std::set<int32_t> allowed = {9, 10, 12, 13, 16, 17, 18};
  const std::set<int32_t> drawn(list.begin(), list.end());
  for (const int32_t index : list) EXPECT_TRUE(allowed.contains(index)) << index;
  // Seven candidates for eight slots: every one once, then a repeat rather than a gap.
  EXPECT_EQ(drawn, allowed);
  EXPECT_EQ(sets.RandomLevels(TQVEventType::TravelEvent, 30000, false, std::nullopt, levels), list);

  // min 0, max 1: no range, only the mandatory levels; a slot without candidates drops out.
  const auto only = Sets(R"([{"eventType": 3, "levelTypes": ["z", "none", "z"]}])",
                         R"([{"uid": "z", "min": 0, "max": 1, "mandatory": [4, 0]}])");
  const auto mandatory = only.RandomLevels(TQVEventType::TrophyRoomClimb, 5, false, std::nullopt, levels);
  ASSERT_EQ(mandatory.size(), 2u);
  EXPECT_EQ(std::set<int32_t>(mandatory.begin(), mandatory.end()), (std::set<int32_t>{3, -1}));
  EXPECT_TRUE(only.RandomLevels(TQVEventType::Halloween, 5, false, std::nullopt, levels).empty());
}

TEST(RandomLevelDataSets, NewPeriodAvoidsThePreviousList) {
  const LevelList levels = Levels(200);
  const auto sets = Sets(R"([{"eventType": "TravelEvent", "levelTypes": ["m", "m", "m", "m", "m"]}])",
                         R"([{"uid": "m", "min": 1, "max": 30}])");
  const auto before = sets.RandomLevels(TQVEventType::TravelEvent, 70002, false, std::nullopt, levels);
  const auto period3 = sets.RandomLevels(TQVEventType::TravelEvent, 70003, true, std::nullopt, levels);
  ASSERT_EQ(period3.size(), 5u);
  for (const int32_t index : period3)
    EXPECT_EQ(std::find(before.begin(), before.end(), index), before.end()) << index;
  // Period 0 avoids nothing: with diffPrev it draws as without.
  EXPECT_EQ(sets.RandomLevels(TQVEventType::TravelEvent, 70000, true, std::nullopt, levels),
            sets.RandomLevels(TQVEventType::TravelEvent, 70000, false, std::nullopt, levels));
}

TEST(RandomLevelDataSets, VersionGroups) {
  RandomLevelDataSets sets;
  sets.LoadTypeSets(R"([{"ver": "1.10", "uid": "a", "min": 1}, {"ver": "1.9", "uid": "a", "min": 2},
                        {"ver": "1.9", "uid": "a", "min": 3}, {"uid": "a", "min": 4}])");
  // Both greater than 1.8; the visit goes "1.9" then "1.10", so the last greater, "1.10", stays.
  EXPECT_EQ(sets.GetTypeSet(System::Version::Parse("1.8"))->at("a").min, 1);
  // The later of two sets with one version and uid wins.
  EXPECT_EQ(sets.GetTypeSet(System::Version::Parse("1.9"))->at("a").min, 3);
  // None equal or greater: the greatest text, "1.9".
  EXPECT_EQ(sets.GetTypeSet(System::Version::Parse("2.0"))->at("a").min, 3);
  EXPECT_EQ(RandomLevelDataSets().GetTypeSet(std::nullopt), nullptr);
}

TEST(RandomLevelDataSets, SpecialLevelsAndExtraMoves) {
  RandomLevelDataSets sets;
  sets.LoadSpecialLevels(R"([{"eventType": "MordquillTower", "levels": ["3", "1"]}, {"eventType": 8, "levels": ["x"]}])");
  EXPECT_EQ(sets.GetSpecialLevels(TQVEventType::MordquillTower), (std::vector<int32_t>{2, 0}));
  EXPECT_TRUE(sets.GetSpecialLevels(TQVEventType::TravelEvent).empty());
  EXPECT_THROW(sets.GetSpecialLevels(TQVEventType::EndGameLoop), System::FormatException);

  RandomLevelDataSets::LevelSet set;
  set.exMoves1 = std::vector<int32_t>{1};
  set.exMoves2 = std::vector<int32_t>{2};
  set.exMoves3 = std::vector<int32_t>{3};
  for (const auto& [days, moves] : {std::pair{30, 1}, {31, 2}, {90, 2}, {91, 3}}) EXPECT_EQ(set.GetExMoves(days)->at(0), moves) << days;
}

// The three keys fill one table; a key that does not read is left out and the others stay.
TEST(RandomLevelDataSets, StoreMergesTheThreeKeys) {
  TuningData store;
  ASSERT_TRUE(store.Load(TitleDataMap{{"TrophyRoomLevelListSets", R"([{"eventType": 17, "levelTypes": ["a"]}])"},
                                      {"TrophyRoomLevelTypeSets", R"([{"uid": "a", "min": 1, "max": 5}])"},
                                      {"SpecialLevels", "{broken"}},
                         false));
  const auto sets = store.Get<RandomLevelDataSets>();
  ASSERT_NE(sets, nullptr);
  EXPECT_TRUE(sets->dicLevelSets.contains(TQVEventType::TravelEvent));
  EXPECT_NE(sets->GetTypeSet(std::nullopt), nullptr);
  EXPECT_TRUE(sets->SpecialLevelSets.empty());
}

}  // namespace
}  // namespace Harrowind::TQV
