// The level, story and booster helpers.
#include <gtest/gtest.h>

#include <map>

#include "platform/system/Exceptions.h"
#include "tuning/helpers/BoosterHelper.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/helpers/StoryHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/EventLevels.h"
#include "tuning/tables/LevelTableRegistration.h"

namespace Harrowind::TQV {
namespace {

using EventSystem::TQVEventType;

// Pins the groups to the enum's numbers: 0 to 2 are pre-level, 4 to 7 are aimed at a tile. Value 3
// and values 8 to 11 are in neither list, yet they count as in-game, because that test only
// negates the pre-level one.
TEST(BoosterHelper, Groups) {
  // The extra parentheses keep the macro from splitting the braced list at its commas.
  EXPECT_EQ(BoosterHelper::Prelevelboosters(),
            (std::vector<BoosterType>{BoosterType::Eldermoss, BoosterType::Delvick, BoosterType::Fizzlit}));
  EXPECT_EQ(BoosterHelper::InlevelBoosters().size(), 4u);
  for (int v = 0; v < 12; ++v) {
    const auto type = static_cast<BoosterType>(v);
    EXPECT_EQ(BoosterHelper::IsPreBooster(type), v <= 2) << v;
    EXPECT_EQ(BoosterHelper::IsIngameBooster(type), v > 2) << v;
    EXPECT_EQ(BoosterHelper::IsBlockInputType(type), v >= 4 && v <= 7) << v;
  }
}

// Puts fixture fields behind the story hooks, so a test sets the progress or the habitat by
// assigning a field and reads back which keys were played.
class StoryHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambdas read the fields when they are called, so later assignments take effect without
    // setting the hooks again.
    StoryHelper::SetHooks({[this] { return highest; }, [this] { return habitat; },
                           [this](const std::string& key, std::function<void(const std::string&, bool)> listener,
                                  const ArgBundle*, bool force) {
                             played.push_back(key);
                             // Trigger passes force as false, which leaves the skipping of seen
                             // stories to the player.
                             EXPECT_FALSE(force);
                             // Answers before returning, so a test can check the result right
                             // after Trigger.
                             listener(key, true);
                             return true;
                           }});
  }
  // The hooks outlive the fixture and hold its address, so they have to be cleared before it is
  // destroyed.
  void TearDown() override { StoryHelper::SetHooks({}); }
  // -1 means no level is complete, which makes level 0 the next one.
  int32_t highest = -1;
  std::optional<std::string> habitat = "meadow_revamp";
  std::vector<std::string> played;
};

// A negative level asks for the next one to play: highest -1 gives 0, and highest 4 gives 5. Zero
// counts as a given level, so Post_Level0 ignores the progress.
TEST_F(StoryHelperTest, LevelKeysFollowTheProgressUnlessALevelIsGiven) {
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::WinLevel, -1), "Winning_Level0");
  highest = 4;
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::WinLevel, -1), "Winning_Level5");
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::InsideLevel, -1), "Inside_Level5");
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::Prelevel, 12), "Pre_Level12");
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::Postlevel, 0), "Post_Level0");
  // A moment of no level and no habitat has no key, even with a level given.
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::None, 3), "");
}

TEST_F(StoryHelperTest, HabitatKeysDropTheRevampMark) {
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::HabitatUnlocked, -1), "meadow_Unlock");
  // The mark is removed wherever it occurs, not just at the end: a_revamp_b_revamp becomes a_b
  // before the suffix is added.
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::HabitatCompleted, std::string("a_revamp_b_revamp")), "a_b_Completed");
  // The text overload serves habitat moments only, so a level moment yields an empty key.
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::WinLevel, std::string("meadow")), "");
  habitat.reset();
  EXPECT_EQ(StoryHelper::GetStoryKey(StoryKeyType::HabitatUnlocked, -1), "");
}

// With highest at 1 the next level is 2, hence Pre_Level2. The second call has no callback, which
// the wrapper around the listener must tolerate, and the last one has no player and so answers
// false.
TEST_F(StoryHelperTest, TriggerPlaysTheKeyAndPassesTheResultOn) {
  highest = 1;
  std::optional<bool> result;
  EXPECT_TRUE(StoryHelper::Trigger(StoryKeyType::Prelevel, [&](bool ok) { result = ok; }));
  EXPECT_EQ(played, (std::vector<std::string>{"Pre_Level2"}));
  EXPECT_EQ(result, true);
  EXPECT_TRUE(StoryHelper::Trigger(std::string("Custom"), nullptr));
  StoryHelper::SetHooks({});
  EXPECT_FALSE(StoryHelper::Trigger(std::string("Custom"), nullptr));
}

// The id y is in both a and b. The map visits a first although b is written first here, so the
// entry with n = 3 wins and location becomes a.
TEST(StoryHelper, FindsTheFirstDialogueInMapOrder) {
  struct Dialogue {
    std::string Id;
    int n = 0;
  };
  const std::map<std::string, std::vector<Dialogue>> dialogues = {
      {"b", {{"x", 1}, {"y", 2}}}, {"a", {{"y", 3}}}, {"c", {{"z", 4}}}};
  std::string location;
  const auto* found = StoryHelper::FindStroyDialogByStringId(dialogues, "y", location);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->n, 3);
  EXPECT_EQ(location, "a");
  EXPECT_EQ(StoryHelper::FindStroyDialogByStringId(dialogues, "none", location), nullptr);
}

// Feeds LevelHelper its current level, the set of valid events and the habitat group from fields
// that each test changes as it goes.
class LevelHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The selected-level hook stays unset, since the tests on this fixture do not ask for the
    // index.
    LevelHelper::SetHooks({[this] { return current; }, [this](TQVEventType t) { return valid.contains(t); },
                           [this](const std::string& group) { return group == habitatGroup; }});
  }
  // Clears the lambdas that point into this fixture before it goes away.
  void TearDown() override { LevelHelper::SetHooks({}); }
  // Makes an event level of the given type current. The type is set before the level is stored,
  // because current only gives const access.
  void PlayEvent(TQVEventType type) {
    auto level = std::make_shared<EventLevels::Data>();
    level->SetEventType(type);
    current = level;
  }

  // Null stands for no level chosen, the state each test starts in.
  std::shared_ptr<const LevelList::Data> current;
  std::set<TQVEventType> valid = {TQVEventType::Streak, TQVEventType::CollectObjective, TQVEventType::EndGameLoop};
  std::string habitatGroup;
};

// No level at all counts as regular with type None, because the helper defines regular as neither
// bonus nor event. Clearing the hooks at the end has to give the same answers as having no level,
// although current still holds a treasure-hunt level.
TEST_F(LevelHelperTest, KindOfTheCurrentLevel) {
  EXPECT_TRUE(LevelHelper::IsCurrentRegularLevelData());
  EXPECT_EQ(LevelHelper::CurrentLevelDataType(), TQVEventType::None);
  current = std::make_shared<LevelList::Data>();
  EXPECT_TRUE(LevelHelper::IsCurrentRegularLevelData());
  current = std::make_shared<BonusLevels::Data>();
  EXPECT_TRUE(LevelHelper::IsCurrentBonusLevelData());
  EXPECT_FALSE(LevelHelper::IsCurrentRegularLevelData());
  PlayEvent(TQVEventType::TreasureHunt);
  EXPECT_TRUE(LevelHelper::IsCurrentEventLevelData());
  EXPECT_TRUE(LevelHelper::IsTypeOfTreasureHuntEvent());
  EXPECT_FALSE(LevelHelper::IsTypeOfEndGameLoopEvent());
  EXPECT_EQ(LevelHelper::CurrentLevelDataType(), TQVEventType::TreasureHunt);
  LevelHelper::SetHooks({});
  EXPECT_EQ(LevelHelper::CurrentLevelDataType(), TQVEventType::None);
  EXPECT_FALSE(LevelHelper::IsCurrentEventLevelData());
}

// Checks the fixed groupings against enum numbers 0 to 21, so renumbering the enum or moving a
// type to another group fails here. These tests take the type as an argument and do not look at
// the current level.
TEST_F(LevelHelperTest, EventKinds) {
  for (int v = 0; v <= 21; ++v) {
    const auto type = static_cast<TQVEventType>(v);
    EXPECT_EQ(LevelHelper::IsTypeOfSeasonalEvent(type), v == 11 || v == 12 || v == 18 || v == 21) << v;
    EXPECT_EQ(LevelHelper::IsTypeOfTrophyRoomEvent(type), v >= 3 && v <= 6) << v;
    EXPECT_EQ(LevelHelper::IsTypeOfTravelEvent(type), v == 17) << v;
    EXPECT_EQ(LevelHelper::IsMordquillTowerEvent(type), v == 20) << v;
  }
}

// Separates the two conditions for an event: the level must not exclude it and the event itself
// must be valid. DailyQuest fails only on the second, as it is not in the valid set.
TEST_F(LevelHelperTest, EventsAllowedInALevel) {
  EXPECT_TRUE(LevelHelper::IsValidEventInLevel(TQVEventType::Streak));
  EXPECT_FALSE(LevelHelper::IsValidEventInLevel(TQVEventType::DailyQuest));
  // Streak is valid throughout this loop, so a false answer can only come from the kind of level.
  for (auto type : {TQVEventType::TravelEvent, TQVEventType::TrophyRoomReset2nd, TQVEventType::TreasureHunt,
                    TQVEventType::MordquillTower}) {
    PlayEvent(type);
    EXPECT_FALSE(LevelHelper::IsValidEventInLevel(TQVEventType::Streak)) << static_cast<int>(type);
  }
  // A trophy-room level shuts out the streak but not the collect-objective event, which then
  // depends on validity alone.
  PlayEvent(TQVEventType::TrophyRoomClimb);
  EXPECT_TRUE(LevelHelper::IsValidEventInLevel(TQVEventType::CollectObjective));
  valid.erase(TQVEventType::CollectObjective);
  EXPECT_FALSE(LevelHelper::IsValidEventInLevel(TQVEventType::CollectObjective));
  valid.insert(TQVEventType::CollectObjective);
  // A bonus level refuses both events even though they are valid, while EndGameLoop has no level
  // rule and passes.
  current = std::make_shared<BonusLevels::Data>();
  EXPECT_FALSE(LevelHelper::IsValidEventInLevel(TQVEventType::CollectObjective));
  EXPECT_FALSE(LevelHelper::IsValidEventInLevel(TQVEventType::Streak));
  EXPECT_TRUE(LevelHelper::IsValidEventInLevel(TQVEventType::EndGameLoop));
}

// An event habitat needs both a matching group and a valid event. Halloween is missing from the
// starting set, so its group name alone is not enough until the event is inserted.
TEST_F(LevelHelperTest, EventHabitats) {
  habitatGroup = "EGL";
  EXPECT_TRUE(LevelHelper::IsEndGameLoopEventHabitat());
  EXPECT_FALSE(LevelHelper::IsHalloweenEventHabitat());
  habitatGroup = "Halloween";
  EXPECT_FALSE(LevelHelper::IsHalloweenEventHabitat());  // the event is not running
  valid.insert(TQVEventType::Halloween);
  EXPECT_TRUE(LevelHelper::IsHalloweenEventHabitat());
  EXPECT_FALSE(LevelHelper::IsChristmasEventHabitat());
}

// The least that FillOut_CurrLevelInfo asks of an argument bag. Texts are optional because the
// level name may be absent.
struct Bag {
  std::map<std::string, int32_t> ints;
  std::map<std::string, std::optional<std::string>> texts;
  void PutInt(const std::string& key, int32_t v) { ints[key] = v; }
  void PutString(const std::string& key, std::optional<std::string> v) { texts[key] = std::move(v); }
};
// The template reads only this one field of the level info.
struct Info {
  int32_t selectedLevelIndex = 0;
};

// Loads two small tables into the global store for the lookups that use TuningData instead of the
// hooks.
class LevelHelperStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& store = TuningData::Instance();
    // The tables have to be registered before Load can fill them.
    RegisterLevelTables(store);
    // Seven level-type rows, at positions 0 to 6. Only the last one has a booster, so finding
    // Loggart proves which row was picked.
    ASSERT_TRUE(store.Load(TitleDataMap{{"LevelList", R"([{"lvName":"Level0001"},{"lvName":"Level0002"}])"},
                                        {"LevelTypeData", R"([{"levelType":0},{"levelType":1},{"levelType":2},{"levelType":3},
                                            {"levelType":4},{"levelType":5},{"levelType":6,"gameBoosterTypes":["Loggart"]}])"}},
                           false));
  }
  // The store is a singleton, so it is destroyed to keep these tables out of other tests.
  void TearDown() override { TuningData::Destroy(); }
};

// The two failures differ: 42 has no name in the enum and raises ArgumentException, while
// BossAttack has a name but no row among the seven and raises InvalidOperationException.
TEST_F(LevelHelperStoreTest, LevelTypeRowsAndArguments) {
  EXPECT_EQ(LevelHelper::GetLevelTypeIndex(ELevelType::Collect), LevelTypeData::ELevelType::Collect);
  EXPECT_THROW(LevelHelper::GetLevelTypeIndex(static_cast<ELevelType>(42)), System::ArgumentException);
  EXPECT_EQ(LevelHelper::GetLevelTypeData(ELevelType::Collect)->gameBoosterTypes, (std::vector<BoosterType>{BoosterType::Loggart}));
  EXPECT_THROW(LevelHelper::GetLevelTypeData(ELevelType::BossAttack), System::InvalidOperationException);

  Bag bag;
  // Index 0 is the first level, shown as Level 1 with the name Level0001.
  const Info info{0};
  EXPECT_TRUE(LevelHelper::FillOut_CurrLevelInfo(bag, &info));
  EXPECT_EQ(bag.ints.at("Level"), 1);
  EXPECT_EQ(bag.texts.at("LevelName"), "Level0001");
  // The cast gives the template a type to deduce, which a bare nullptr could not.
  EXPECT_FALSE(LevelHelper::FillOut_CurrLevelInfo(bag, static_cast<const Info*>(nullptr)));
}

}  // namespace
}  // namespace Harrowind::TQV
