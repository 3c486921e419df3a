#include "session/player/HabitatProgress.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "session/player/testing/PlayerDataTestSupport.h"
#include "tuning/build/SupportedContent.h"
#include "tuning/habitats/HabitatList.h"
#include "tuning/habitats/HabitatTuning.h"
#include "tuning/habitats/testing/SessionHabitats.h"

namespace {

using Harrowind::TQV::HabitatTuning;
using Harrowind::TQV::SupportedContent;
using Strings = std::vector<std::string>;

// Episodes A -> B -> C -> D (A ends with level LA, C with LC), the seasonal S, and R, a regular
// habitat this build does not support.
constexpr const char* kTuning = R"({
  "StartHabitatId": "A",
  "Habitats": [
    {"Id": "A", "NextHabitat": "B", "CompleteLevel": "LA", "Sets": [{"Actions": [{"Id": "a1"}, {"Id": "a2"}]}]},
    {"Id": "B", "NextHabitat": "C", "Sets": [{"Actions": [{"Id": "b1"}]}]},
    {"Id": "C", "NextHabitat": "D", "CompleteLevel": "LC", "Sets": [
      {"Actions": [{"Id": "c1"}, {"Id": "c2"}, {"Id": "c3"}, {"Id": "c4"}]},
      {"Actions": [{"Id": "c5"}, {"Id": "c6", "required": ["c1"]}, {"Id": "c7", "required": ["c9"]}, {"Id": "c8"}]},
      {"Actions": [{"Id": "c9"}, {"Id": "c10"}, {"Id": "c11"}, {"Id": "c12"}]},
      {"Actions": [{"Id": "c13"}, {"Id": "c14"}, {"Id": "c15"}, {"Id": "c16"}]}]},
    {"Id": "D", "Sets": [{"Actions": []}]},
    {"Id": "R"}
  ],
  "Customs": [{"Id": "S", "GroupId": "Halloween"}]
})";

class HabitatProgressTest : public PlayerDataTest {
 protected:
  HabitatProgressTest() {
    Harrowind::TQV::Testing::UseSessionHabitats(kTuning, {"A", "B", "C", "D"});
    hub = StartHub();
  }
  ~HabitatProgressTest() override {
    HabitatTuning::SetSessionAsset(nullptr);
    SupportedContent::SetSessionAsset(nullptr);
  }

  using Habitat = HabitatProgress::Habitat;
  void Win(const std::string& level) { hub->levelInfo->levels[level].NumTimesComplete = 1; }
  static const Habitat& Of(const std::string& id) {
    return *Harrowind::TQV::TuningData::Instance().HabitatList()->GetHabitat(id);
  }
  static HabitatProgress Loaded(const std::map<std::string, std::string>& readOnly) {
    HabitatProgress progress;
    progress.Load(Payload({}, readOnly));
    return progress;
  }
  GameData* hub = nullptr;
};

TEST_F(HabitatProgressTest, StoredStarsAreTheBuiltActions) {
  const auto progress = Loaded({{"HabitatProgress", R"({"C": {"sc": 0, "as": {"c1": 1, "c2": 1, "c3": 2}}})"},
                                {"CurrentHabitat", "C"}});
  ASSERT_NE(progress.GetHabitatProgress("C"), nullptr);
  EXPECT_EQ(progress.GetHabitatProgress("C")->ActionsCompleted, (Strings{"c1", "c2", "c3"}));
  EXPECT_EQ(progress.CurrentHabitat, "C");
}

TEST_F(HabitatProgressTest, TheLoadMovesPastFinishedHabitats) {
  // A fully built habitat whose end level is not won is completed, yet stays current.
  auto stays = Loaded({{"HabitatProgress", R"({"A": {"sc": 1, "as": {"a1": 1, "a2": 1}}})"}, {"CurrentHabitat", "A"}});
  EXPECT_EQ(stays.CurrentHabitat, "A");
  EXPECT_EQ(stays.HabitatsCompleted, Strings{"A"});

  // Once its level is won it hands on; B (no end level, built) is passed in the same load, and C
  // (its level not won, not built) is where it stops.
  Win("LA");
  auto moves = Loaded({{"HabitatProgress", R"({"A": {"sc": 1, "as": {"a1": 1, "a2": 1}}, "B": {"sc": 1, "as": {"b1": 3}}})"},
                       {"CurrentHabitat", "A"}});
  EXPECT_EQ(moves.CurrentHabitat, "C");
  EXPECT_EQ(moves.HabitatsCompleted, (Strings{"A", "B"}));

  // A habitat no table knows ends the advance and stays current (until a login replaces it).
  HabitatProgress unknown;
  HabitatProgress::UserDataMap data;
  data["CurrentHabitat"].Value = "Nowhere";
  unknown.Load(&data);
  EXPECT_EQ(unknown.CurrentHabitat, "Nowhere");
}

TEST_F(HabitatProgressTest, ALoginStartsNewPlayersAndFixesNonEpisodes) {
  EXPECT_EQ(Loaded({}).CurrentHabitat, "A");  // the start habitat
  // An event habitat left current: the first episode whose level is not won takes its place.
  Win("LA");
  const auto fixed = Loaded({{"CurrentHabitat", "S"}, {"HabitatsCompleted", R"(["A"])"}});
  EXPECT_EQ(fixed.CurrentHabitat, "C");
  EXPECT_TRUE(Logged("Fixed Habitat : S -> C"));
}

TEST_F(HabitatProgressTest, ProgressShares) {
  HabitatProgress progress;
  HabitatProgress::Data data;
  data.SetsCompleted = 2;
  data.AddCompleted("c9");
  data.AddCompleted("c9");
  EXPECT_EQ(data.ActionsCompleted, Strings{"c9"});
  progress.AddHabitatProgress("C", &data, false);
  EXPECT_FLOAT_EQ(progress.GetHabitatProgressPercentage("C"), 0.5625f);
  // A set without actions asks for nothing: built, and no 0/0.
  const HabitatProgress::Data none;
  progress.AddHabitatProgress("D", &none, false);
  const float empty = progress.GetHabitatProgressPercentage("D");
  EXPECT_FALSE(std::isnan(empty));
  EXPECT_FLOAT_EQ(empty, 1.0f);
  EXPECT_FLOAT_EQ(progress.GetHabitatProgressPercentage("R"), 0.0f);      // no sets
  EXPECT_FLOAT_EQ(progress.GetHabitatProgressPercentage("B"), 0.0f);      // no record
  progress.HabitatsCompleted.push_back("B");
  EXPECT_FLOAT_EQ(progress.GetHabitatProgressPercentage("B"), 1.0f);
}

TEST_F(HabitatProgressTest, ListOrderPutsSideHabitatsFirstAndFollowsTheChain) {
  Win("LA");
  const auto progress = Loaded({{"HabitatsCompleted", R"(["S", "A", "B"])"}, {"CurrentHabitat", "C"}});
  EXPECT_EQ(progress.GetOrderHabitatList(), (Strings{"S", "A", "B", "C", "D"}));
  ASSERT_EQ(progress.ProgressionOrder.size(), 5u);
  EXPECT_EQ(progress.GetCurrentHabitatIndex(), 3);
  EXPECT_EQ(progress.GetHabitatIndex(std::nullopt), -1);
}

TEST_F(HabitatProgressTest, OfferedActionsAndBuilding) {
  HabitatProgress progress;
  const Habitat& c = Of("C");
  const auto ids = [](const std::vector<Habitat::HabitatAction>& actions) {
    Strings out;
    for (const auto& a : actions) out.push_back(a.Id);
    return out;
  };
  EXPECT_EQ(ids(HabitatProgress::GetOfferedActions(c, progress.Habitats["C"])), (Strings{"c1", "c2", "c3", "c4"}));
  for (const char* id : {"c1", "c2", "c3"}) progress.CompleteAction(c, id, 2);
  progress.CompleteAction(c, "c3", 9);  // again: once, at its first price, and no set counted twice
  EXPECT_EQ(progress.Habitats["C"].ActionStars.at("c3"), 2);
  EXPECT_EQ(progress.Habitats["C"].SetsCompleted, 0);
  progress.CompleteAction(c, "c4", 2);
  EXPECT_EQ(progress.Habitats["C"].SetsCompleted, 1);
  progress.CompleteAction(c, "c4", 2);
  EXPECT_EQ(progress.Habitats["C"].SetsCompleted, 1);
  // c6 needs c1 of the set before: offered now; c7 needs a later set's c9: not offered.
  EXPECT_EQ(ids(HabitatProgress::GetOfferedActions(c, progress.Habitats["C"])), (Strings{"c5", "c6", "c8"}));
  // The last action of a habitat completes it.
  progress.CompleteAction(Of("B"), "b1", 1);
  EXPECT_EQ(progress.HabitatsCompleted, Strings{"B"});
}

TEST_F(HabitatProgressTest, AnUnreadableStoredTextIsLoggedAndTheLoginGoesOn) {
  HabitatProgress progress;
  progress.Habitats["C"].SetsCompleted = 1;
  progress.HabitatsCompleted = {"A"};
  progress.Load(Payload({}, {{"HabitatProgress", "{broken"}, {"HabitatsCompleted", "[1, "}, {"CurrentHabitat", "C"}}));
  EXPECT_TRUE(Logged("Could not read HabitatProgress"));
  EXPECT_TRUE(Logged("Could not read HabitatsCompleted"));
  EXPECT_EQ(progress.Habitats.at("C").SetsCompleted, 1);
  EXPECT_EQ(progress.HabitatsCompleted, Strings{"A"});
  EXPECT_EQ(progress.CurrentHabitat, "C");

  // Through the player record's login load: the rest of the payload still reads.
  PlayerData player;
  player.Load(Payload({{"DailyBonus", R"({"Day":1})"}, {"KeyCollection", "{}"}, {"CoinsCoupon", "{}"}, {"ShpSeg", "whales"}},
                      {{"HabitatProgress", "not json"}, {"CurrentHabitat", "A"}}));
  EXPECT_EQ(player.CurrentShopSegment, "whales");
  EXPECT_EQ(player.HabitatProgress.CurrentHabitat, "A");
}

TEST_F(HabitatProgressTest, ResetAddsARecordForTheCurrentHabitat) {
  PlayFab::ClientModels::GetUserDataResult result;
  result.Data["CurrentHabitat"].Value = "B";
  HabitatProgress progress;
  progress.Reset(result);
  EXPECT_NE(progress.GetHabitatProgress("B"), nullptr);
  EXPECT_TRUE(progress.GetHabitatIsUnlocked("B"));
  EXPECT_FALSE(progress.GetHabitatIsUnlocked("C"));
  progress.UnlockHabitat("Nowhere");
  EXPECT_EQ(progress.GetHabitatProgress("Nowhere"), nullptr);
}

}  // namespace
