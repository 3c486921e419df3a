// The automation level pools and difficulty sequence, and the habitat server table.
#include <gtest/gtest.h>

#include "platform/system/Exceptions.h"
#include "tuning/tables/AutomationLevelList.h"
#include "tuning/tables/AutomationLevelSet.h"
#include "tuning/tables/HabitatServerData.h"

namespace Harrowind::TQV {
namespace {

// The zero and the negative number are dropped, and so is the Easy missing from the second row,
// which reads as 0. The rows themselves stay in dataList untouched.
TEST(AutomationLevelList, KeepsOnlyPositiveNumbers) {
  const auto table = AutomationLevelList::Create(R"([{"Easy":12,"Medium":0,"Hard":-1},{"Medium":14,"Hard":20}])");
  EXPECT_EQ(table->easyLevels, (std::vector<int32_t>{12}));
  EXPECT_EQ(table->mediumLevels, (std::vector<int32_t>{14}));
  EXPECT_EQ(table->hardLevels, (std::vector<int32_t>{20}));
  EXPECT_EQ(table->dataList.size(), 2u);
  EXPECT_THROW(AutomationLevelList::Create("{"), System::FormatException);
}

// The second row has no LevelType and still takes a place, which keeps "Easy" at index 2. The
// third row has no Level, and this does not affect its position.
TEST(AutomationLevelSet, OneDifficultyPerRowInOrder) {
  const auto table = AutomationLevelSet::Create(R"([{"Level":1,"LevelType":"Hard"},{"Level":2},{"LevelType":"Easy"}])");
  ASSERT_EQ(table->levelDiff.size(), table->dataList.size());
  EXPECT_EQ(table->levelDiff[0], "Hard");
  EXPECT_EQ(table->levelDiff[1], std::nullopt);
  EXPECT_EQ(table->levelDiff[2], "Easy");
}

// TotalCost is read here from its own key "tc". The empty object for "h2" is still a valid
// habitat, whose NextHabitat is absent.
TEST(HabitatServerData, ReadsTheShortKeys) {
  const auto table = HabitatServerData::Create(
      R"({"sh":"h1","hd":{"h1":{"a":{"x":{"c":5}},"n":"h2","cl":"Level0010","tc":5,"r":"coins"},"h2":{}}})");
  EXPECT_EQ(table->StartHabitatId, "h1");
  ASSERT_EQ(table->HabitatInfo.size(), 2u);
  const auto& first = table->HabitatInfo.at("h1");
  EXPECT_EQ(first.Actions.at("x").Cost, 5);
  EXPECT_EQ(first.NextHabitat, "h2");
  EXPECT_EQ(first.CompleteLevel, "Level0010");
  EXPECT_EQ(first.TotalCost, 5);
  EXPECT_EQ(first.Reward, "coins");
  EXPECT_EQ(table->HabitatInfo.at("h2").NextHabitat, std::nullopt);
}

struct Action {
  std::string Id;
  int32_t Cost = 0;
};
struct Set {
  std::vector<Action> Actions;
};
struct Habitat {
  std::string Id, NextHabitat, CompleteLevel, Reward;
  std::vector<Set> Sets;
};
struct Tuning {
  std::string StartHabitatId;
  std::vector<Habitat> Habitats, Customs;
};

// Two sets of three actions at cost 10 are flattened into one map of 6 actions, with a TotalCost
// of 60 summed from them.
TEST(HabitatServerData, BuiltFromTheDesignAsset) {
  Tuning tuning{"garden", {}, {}};
  Habitat garden{"garden", "pond", "Level0020", "r1", {}};
  for (int s = 0; s < 2; ++s) {
    Set set;
    // The set and action numbers both go into the id (a00 to a12), which keeps ids unique across
    // the sets.
    for (int a = 0; a < 3; ++a) set.Actions.push_back({"a" + std::to_string(s) + std::to_string(a), 10});
    garden.Sets.push_back(set);
  }
  tuning.Habitats.push_back(garden);
  // The custom habitat must not appear in the result, so HabitatInfo still has one entry.
  tuning.Customs.push_back(Habitat{"event", "", "", "", {}});
  const auto table = HabitatServerData::Create(tuning);
  EXPECT_EQ(table->StartHabitatId, "garden");
  ASSERT_EQ(table->HabitatInfo.size(), 1u);
  EXPECT_EQ(table->HabitatInfo.at("garden").Actions.size(), 6u);
  EXPECT_EQ(table->HabitatInfo.at("garden").TotalCost, 60);
  EXPECT_EQ(table->HabitatInfo.at("garden").NextHabitat, "pond");

  EXPECT_TRUE(HabitatServerData::Create(Tuning{"s", {}, {}})->HabitatInfo.empty());
  // A second habitat with the same Id raises. It is removed again before the next check, so that
  // the duplicate action alone can cause that failure.
  tuning.Habitats.push_back(garden);
  EXPECT_THROW(HabitatServerData::Create(tuning), System::ArgumentException);
  tuning.Habitats.pop_back();
  // Changes a10 to a00, which the first set already uses. Action ids must be unique within the
  // whole habitat, not merely within a set.
  tuning.Habitats[0].Sets[1].Actions[0].Id = "a00";
  EXPECT_THROW(HabitatServerData::Create(tuning), System::ArgumentException);
}

}  // namespace
}  // namespace Harrowind::TQV
