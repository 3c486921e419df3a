/*
 * Checks how LevelList reads, numbers, extends and refuses level tables, and that the shipped
 * level files agree with the shipped list. Most tests build a list from inline JSON and pass the
 * constants and automation tables directly, with null where a table is not needed. One test goes
 * through the global store instead and tears it down at the end. The last test reads the real
 * tuning resources and level files, so it depends on content as well as code.
 */
#include "tuning/tables/LevelList.h"

#include <gtest/gtest.h>

#include "matchthree/board/cells/BoardResources.h"
#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/AutomationLevelList.h"
#include "tuning/tables/AutomationLevelSet.h"
#include "tuning/tables/LevelTableRegistration.h"
#include "tuning/tables/TitleConstants.h"

namespace Harrowind::TQV {
namespace {

// Builds records named Level1 to Level<count>, without zero padding. The category goes under the
// JSON key "cat", which the schema maps to the category member.
std::string Episodes(int count, int category = 0) {
  System::Json list = System::Json::array();
  for (int i = 1; i <= count; ++i) list.push_back({{"lvName", "Level" + std::to_string(i)}, {"cat", category}});
  return list.dump();
}

TitleConstants Cap(int32_t cap) {
  TitleConstants constants;
  constants.LevelCap = cap;
  return constants;
}

// The smallest type the LevelInfo templates accept: they read nothing but selectedLevelIndex.
struct SelectedLevel {
  int32_t selectedLevelIndex = 0;
};

TEST(LevelList, GetLevelNamePadsTwoToFourDigits) {
  // One digit and five digits both fall to the bare "Level", the two lengths just outside the
  // accepted range.
  const std::pair<const char*, const char*> cases[] = {
      {"12", "Level0012"}, {"345", "Level0345"}, {"1234", "Level1234"}, {"7", "Level"}, {"12345", "Level"}};
  for (const auto& [number, name] : cases) EXPECT_EQ(LevelList::GetLevelName(number), name) << number;
}

TEST(LevelList, GeneratedLevelsFollowTheDifficultyListAndCycleThePools) {
  // 100 listed levels and a cap of 103 leave three to generate. The difficulty list Easy, Hard
  // wraps after two, so the third is Easy again and takes the second Easy number, 17, because the
  // Hard level in between used its own pool.
  const auto constants = Cap(103);
  const auto set = AutomationLevelSet::Create(R"([{"Level":1,"LevelType":"Easy"},{"Level":2,"LevelType":"Hard"}])");
  const auto pools = AutomationLevelList::Create(R"([{"Easy":15,"Hard":90},{"Easy":17}])");
  const auto list = LevelList::Create(Episodes(100), &constants, set.get(), pools.get());

  ASSERT_EQ(list->episodes.size(), 103u);
  const std::tuple<const char*, const char*, ELevelDifficulty> expected[] = {
      {"Level101", "Level0015", ELevelDifficulty::Easy},
      {"Level102", "Level0090", ELevelDifficulty::Hard},
      {"Level103", "Level0017", ELevelDifficulty::Easy}};
  for (int i = 0; i < 3; ++i) {
    const auto& [name, file, difficulty] = expected[i];
    const LevelList::Data* level = list->GetLevel(100 + i);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->lvName, name);
    EXPECT_EQ(level->lvFileName, file);
    EXPECT_EQ(level->LevelDifficulty, difficulty);
    EXPECT_EQ(level->LevelType, ELevelType::Collect);
    EXPECT_EQ(level->idx, 100 + i);
    // Generated levels are reachable by index but are not entered in dicItems, which is why its
    // size stays at 100 below.
    EXPECT_FALSE(list->hasLevel(name));
  }
  EXPECT_EQ(list->dicItems.size(), 100u);
}

TEST(LevelList, NoCapGeneratesNothingAndTheCapIsTheEpisodeCount) {
  // A cap of 0 lies below the first number to generate, 13, so Create returns before it looks at
  // the null automation tables. LevelCap does not see these constants; it asks the store and falls
  // back to the 12 episodes.
  const auto constants = Cap(0);
  const auto list = LevelList::Create(Episodes(12), &constants, nullptr, nullptr);
  EXPECT_EQ(list->episodes.size(), 12u);
  EXPECT_EQ(list->LevelCap(), 12);
}

// Without tables given, the list reads the store's constants and automation tables.
TEST(LevelList, CapAndAutomationFromTheStore) {
  SupportedContent::SetSessionAsset([] {
    auto content = std::make_shared<SupportedContent>();
    content->LevelCap = 50;
    return content;
  });
  auto& store = TuningData::Instance();
  // The tables have to be registered before Load, so that the store knows how to build them from
  // their keys.
  RegisterLevelTables(store);
  ASSERT_TRUE(store.Load(TitleDataMap{{"TitleConstants", R"({"LevelCap":5})"},
                                      {"AutomationLevelSet", R"([{"LevelType":"Hard"}])"},
                                      {"AutomationLevelList", R"([{"Hard":21}])"}},
                         true));
  const auto list = LevelList::Create(Episodes(3));
  EXPECT_EQ(list->LevelCap(), 5);
  ASSERT_EQ(list->episodes.size(), 5u);
  // Levels 4 and 5 are generated from a Hard pool holding only 21. The pool wraps after one use,
  // so level 5, at index 4, reuses the same file.
  EXPECT_EQ(list->GetLevel(4)->lvFileName, "Level0021");
  // The store and the session asset are global and would outlive this test. Other tests here
  // expect LevelCap to fall back to the episode count.
  TuningData::Destroy();
  SupportedContent::SetSessionAsset({});
  EXPECT_EQ(list->LevelCap(), 5);  // the generated levels count once the store is gone
}

TEST(LevelList, PositionsCountInsideEachCategory) {
  const auto list = LevelList::Create(
      R"([{"lvName":"a","cat":0},{"lvName":"b","cat":1},{"lvName":"c","cat":0},{"lvName":"d","cat":3}])", nullptr, nullptr,
      nullptr);
  // a and c share category 0 and get 0 and 1; b and d are each first in their own category.
  const std::pair<const char*, int32_t> cases[] = {{"a", 0}, {"b", 0}, {"c", 1}, {"d", 0}};
  for (const auto& [name, idx] : cases) EXPECT_EQ(list->Find(name)->idx, idx) << name;
  EXPECT_EQ(list->episodes.size(), 2u);
  EXPECT_EQ(list->levelGroup.at("Events").front()->lvName, "d");
  EXPECT_EQ(list->GetSelectedLevelIndex("c"), 1);
  // b exists in the table but not in the main sequence, which is all this lookup searches.
  EXPECT_EQ(list->GetSelectedLevelIndex("b"), -1);
  EXPECT_EQ(list->GetLevelDataByName("zz"), nullptr);
}

TEST(LevelList, SelectedLevelNameAroundTheEnds) {
  const auto list = LevelList::Create(Episodes(10), nullptr, nullptr, nullptr);
  EXPECT_EQ(list->GetSelectedLevelName(3), "Level4");
  // Names are lenient at both ends while GetLevel is strict: -1 and 10 still give the last name,
  // yet both give a null record.
  EXPECT_EQ(list->GetSelectedLevelName(-1), "Level10");
  EXPECT_EQ(list->GetSelectedLevelName(10), "Level10");
  EXPECT_EQ(list->GetSelectedLevelName(11), std::nullopt);
  EXPECT_EQ(list->GetLevel(10), nullptr);
  EXPECT_EQ(list->GetLevel(-1), nullptr);
}

TEST(LevelList, EnumerationsParseByExactNameOrNumber) {
  const auto list = LevelList::Create(
      R"([{"lvName":"a","lvDiff":"hard","lvType":"6","exMoves":5},{"lvName":"b","lvDiff":"VeryHard","lvType":"BossAttack"},
          {"lvName":"c","lvDiff":"bogus"}])",
      nullptr, nullptr, nullptr);
  // "hard" in lower case matches no member and becomes 0, which is Medium. The text "6" takes the
  // decimal path and becomes Collect.
  EXPECT_EQ(list->Find("a")->LevelDifficulty, ELevelDifficulty::Medium);
  EXPECT_EQ(list->Find("a")->LevelType, ELevelType::Collect);
  EXPECT_EQ(list->Find("b")->LevelDifficulty, ELevelDifficulty::VeryHard);
  EXPECT_EQ(list->Find("b")->LevelType, ELevelType::BossAttack);
  EXPECT_EQ(list->Find("c")->LevelDifficulty, ELevelDifficulty::Medium);
  // Record c has no lvType at all, and an absent text also parses to 0, here ScoreAttack.
  EXPECT_EQ(list->Find("c")->LevelType, ELevelType::ScoreAttack);

  EXPECT_EQ(list->GetExtraMoves(SelectedLevel{0}), 5);
  // Index -1 and index 7 lie outside the three episodes, so the level is null and the extra moves
  // are 0.
  EXPECT_EQ(list->GetExtraMoves(SelectedLevel{-1}), 0);
  EXPECT_EQ(list->GetExtraMoves(SelectedLevel{7}), 0);
}

TEST(LevelList, RefusesBadTables) {
  const auto constants = Cap(5);
  const auto set = AutomationLevelSet::Create(R"([{"LevelType":"Medium"}])");
  const auto pools = AutomationLevelList::Create(R"([{"Easy":12}])");
  const char* cases[] = {
      R"({"lvName":"a"})",                                      // not an array
      R"([1])",                                                 // not a record
      R"([{"lvName":"a"},{"lvName":"a"}])",                     // the same name twice
      R"([{"exMoves":1}])",                                     // no name
      R"([{"lvName":"a","cat":5}])",                            // no such category
      R"([{"lvName":"a","cat":-1}])",
      R"([{"lvName":"a","cat":1}])",                            // no episodes
      R"([{"lvName":"../../secret"}])",                         // names that would leave the level folder
      R"([{"lvName":"Episodes/Level0001"}])",
      R"([{"lvName":"a","lvFileName":"..\\Level0001"}])",
      R"([{"lvName":"a","lvFileName":"x/../Level0001"}])",
      R"(not json)",
  };
  // With null constants the cap is 0 and no level is generated, so each exception comes from
  // reading or checking the JSON itself.
  for (const char* json : cases) EXPECT_THROW(LevelList::Create(json, nullptr, nullptr, nullptr), System::FormatException) << json;
  // The cap lies beyond the listed levels: the automation tables must be able to give the rest.
  EXPECT_THROW(LevelList::Create(Episodes(2), &constants, nullptr, pools.get()), System::FormatException);
  // Two listed levels and a cap of 5 need levels 3 to 5, so a missing table is an error here,
  // unlike in the test with a cap of 0.
  EXPECT_THROW(LevelList::Create(Episodes(2), &constants, set.get(), nullptr), System::FormatException);
  // An empty difficulty list is refused before the loop, which would otherwise index into it. The
  // temporary table lives until the call has finished.
  EXPECT_THROW(LevelList::Create(Episodes(2), &constants, AutomationLevelSet::Create("[]").get(), pools.get()),
               System::FormatException);
  // "Medium" is named but its pool is empty.
  EXPECT_THROW(LevelList::Create(Episodes(2), &constants, set.get(), pools.get()), System::FormatException);
}

TEST(LevelList, AutomationNumberThatNamesNoFileIsRefused) {
  const auto constants = Cap(3);
  const auto set = AutomationLevelSet::Create(R"([{"LevelType":"Easy"}])");
  // One level is missing below the cap of 3, so the first pool number is used at once. 7 has one
  // digit and 12345 has five, and neither gives a file name.
  for (const char* pool : {R"([{"Easy":7}])", R"([{"Easy":12345}])"}) {
    // A try block instead of EXPECT_THROW lets the test look at the message. The failure line is
    // reached only if Create returns normally.
    try {
      LevelList::Create(Episodes(2), &constants, set.get(), AutomationLevelList::Create(pool).get());
      ADD_FAILURE() << pool;
    } catch (const System::ArgumentException& e) {
      EXPECT_NE(std::string(e.what()).find("gives no level file name"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(LevelList::LevelFileName(22), "Level0022");
}

TEST(LevelList, AnUnknownDifficultyLeavesTheFileAbsentAndMovesNoPool) {
  const auto constants = Cap(4);
  // The three entries serve levels 2, 3 and 4: a known difficulty, an unknown one and one that is
  // absent. Only level 2 gets a file.
  const auto set = AutomationLevelSet::Create(R"([{"LevelType":"Easy"},{"LevelType":"Boss"},{}])");
  const auto pools = AutomationLevelList::Create(R"([{"Easy":11},{"Easy":12}])");
  const auto list = LevelList::Create(Episodes(1), &constants, set.get(), pools.get());
  ASSERT_EQ(list->episodes.size(), 4u);
  EXPECT_EQ(list->GetLevel(1)->lvFileName, "Level0011");
  EXPECT_EQ(list->GetLevel(2)->lvFileName, std::nullopt);
  EXPECT_EQ(list->GetLevel(2)->lvDiff, std::nullopt);
  EXPECT_EQ(list->GetLevel(3)->lvFileName, std::nullopt);
}

// Every level the built-in list names has its two files, and the file agrees with the list.
TEST(LevelList, ShippedLevelsExistAndMatchTheList) {
  const auto text = TuningResources::LoadText("Tuning/json/LevelList");
  ASSERT_TRUE(text);
  const auto constants = TitleConstants::Create(*TuningResources::LoadText("Tuning/json/TitleConstants"));
  const auto set = AutomationLevelSet::Create(*TuningResources::LoadText("Tuning/json/AutomationLevelSet"));
  const auto pools = AutomationLevelList::Create(*TuningResources::LoadText("Tuning/json/AutomationLevelList"));
  const auto list = LevelList::Create(*text, constants.get(), set.get(), pools.get());
  // Guards against a list so short that the checks below would prove little.
  ASSERT_GE(list->episodes.size(), 20u);

  std::vector<std::string> files;
  for (const auto& level : list->allItems) files.push_back(level->lvName);
  // Generated levels borrow the pool files, so those must exist too, even if the list does not
  // name them.
  for (const auto& pool : {pools->easyLevels, pools->mediumLevels, pools->hardLevels})
    for (int32_t number : pool) files.push_back(LevelList::LevelFileName(number));
  for (const std::string& name : files) {
    // The path and the category check below assume the main sequence's folder, so a listed level
    // of another category would fail here.
    const std::string path = "Levels/Episodes/" + name;
    std::string bytes;
    EXPECT_TRUE(MatchThree::BoardResources::Read(path + ".bytes", bytes)) << name;
    EXPECT_FALSE(bytes.empty()) << name;
    std::string json;
    ASSERT_TRUE(MatchThree::BoardResources::Read(path + ".json", json)) << name;
    const auto level = System::Json::parse(json);
    EXPECT_EQ(level.at("category"), "Episodes") << name;
    // A pool file that is not a listed level has nothing to compare with. For a listed one, an
    // absent type or difficulty must be an empty string in the file.
    if (const auto* listed = list->Find(name)) {
      EXPECT_EQ(level.at("setting").at("levelType"), listed->lvType.value_or("")) << name;
      EXPECT_EQ(level.at("setting").at("difficulty"), listed->lvDiff.value_or("")) << name;
    }
  }
}

}  // namespace
}  // namespace Harrowind::TQV
