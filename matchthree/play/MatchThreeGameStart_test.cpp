// The start of play once the loading view hid: the goals toast, the backend's level start with its
// level type and the life it takes, the pre-level boosters paid for and placed, and the start
// going on after a level story closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/gameevents/GameEventTrigger.h"
#include "matchthree/play/LevelStartMessages.h"
#include "matchthree/play/StreakPowerUps.h"
#include "matchthree/play/testing/LevelControllerTestSupport.h"
#include "platform/rx/MessageBroker.h"
#include "foundation/data/TimestampHelper.h"
#include "tuning/helpers/LevelHelper.h"
#include "tuning/tables/BonusLevels.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/EventLevels.h"
#include "tuning/tables/StoreTableRegistration.h"

namespace Harrowind::TQV::MatchThree {
namespace {
using EventType = EventSystem::TQVEventType;
using StartResult = LevelModels::LevelStartResult;

class MatchThreeGameStart : public LevelControllerTest {
 protected:
  ~MatchThreeGameStart() override { LevelHelper::SetHooks({}); }

  // The running level: a plain one, a bonus level or an event level of the type.
  void PlayLevelOf(std::shared_ptr<const LevelList::Data> level) {
    current = std::move(level);
    LevelHelper::SetHooks({[this] { return current; }, nullptr, nullptr});
  }
  static std::shared_ptr<const LevelList::Data> EventLevel(EventType type) {
    auto level = std::make_shared<EventLevels::Data>();
    level->SetEventType(type);
    return level;
  }
  // The booster table: the area bomb, the spell book and the rockets, unlocked from level 5.
  static void LoadBoosterList() {
    RegisterStoreTables(TuningData::Instance());
    const char* rows = R"([
      {"BoosterType": 0, "Name": "Area Bomb", "ItemClass": "AreaBombsBooster", "UnlockLevel": 5},
      {"BoosterType": 1, "Name": "Colour Bomb", "ItemClass": "ColorBombBooster", "UnlockLevel": 5},
      {"BoosterType": 2, "Name": "Rockets", "ItemClass": "RocketsBooster", "UnlockLevel": 5}])";
    ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{{"BoosterList", rows}}, false));
  }
  // Opens play the way the loading view's hiding does and closes the goals toast.
  void StartAndCloseToast() {
    const int toasts = Opened("GoalsToasty");
    rig.game->OnLevelStarted();
    ASSERT_EQ(Opened("GoalsToasty"), toasts + 1);
    BundleOf("GoalsToasty").GetListner("OnClose")(ArgBundle());
  }

  std::shared_ptr<const LevelList::Data> current;
};

TEST_F(MatchThreeGameStart, TheLoadingViewHidingStartsPlayBehindTheGoalsToast) {
  ASSERT_TRUE(LoadBoard());
  rig.game->SetIsClickBlocker(true);
  rig.game->OnHideLoadingScreen();
  EXPECT_TRUE(rig.game->IsStartGame);
  EXPECT_FALSE(rig.game->IsClickBlocker());
  ASSERT_EQ(popups, std::vector<std::string>{"GoalsToasty"});
  EXPECT_TRUE(account->levelStartRequests.empty());  // not before the toast closes
  // The toast's close places the boosters and reports the start; the selection is used up.
  data->SelectedPregameBoosters.push_back({BoosterType::Eldermoss, false});
  BundleOf("GoalsToasty").GetListner("OnClose")(ArgBundle());
  EXPECT_TRUE(data->SelectedPregameBoosters.empty());
  EXPECT_TRUE(rig.game->usedPregameBoosters.empty());  // nothing in the inventory to pay with
  EXPECT_EQ(account->levelStartRequests.size(), 1u);
}

TEST_F(MatchThreeGameStart, TheLevelTypeDecidesTheLifeAndTheSave) {
  ASSERT_TRUE(LoadBoard());
  PlayerData& player = *data->playerData;
  struct Case {
    const char* name;
    std::shared_ptr<const LevelList::Data> level;
    bool unlimited;
    const char* type;
    bool takesLife;
  };
  const std::vector<Case> cases{
      {"main level", nullptr, false, "progression", true},
      {"unlimited lives", nullptr, true, "progression", false},
      {"bonus level", std::make_shared<BonusLevels::Data>(), false, "bonusLevel", false},
      {"treasure hunt", EventLevel(EventType::TreasureHunt), false, "treasure", false},
      {"end-game loop", EventLevel(EventType::EndGameLoop), false, "EGL", true},
      {"seasonal", EventLevel(EventType::Halloween), false, "seasonal", true},
      {"trophy room", EventLevel(EventType::TrophyRoomClimb), false, "progression", true},
      {"travel", EventLevel(EventType::TravelEvent), false, "progression", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayLevelOf(c.level);
    player.SetCurrencyData(PlayerData::CURRENCY_HE, 5, 1800, 5, 0);
    player.UserInventory.Items.clear();
    if (c.unlimited) {
      InventoryItem item;
      item.ItemClass = BoosterList::UnlimitedLivesBooster;
      item.InstanceId = "unlimited";
      item.Expiration = TimestampHelper::CurrentUTCTimestamp() + 3600;
      player.UserInventory.AddItem(item);
    }
    const int saves = account->saves;
    ASSERT_NO_FATAL_FAILURE(StartAndCloseToast());
    ASSERT_EQ(account->levelStartRequests.size(), 1u);
    const auto& sent = account->levelStartRequests.front().request;
    EXPECT_EQ(sent.LevelType, c.type);
    EXPECT_EQ(sent.UnlimitedLives, c.unlimited);
    QueuedAccountService::Answer(account->levelStartRequests, std::make_optional(StartResult{}));
    EXPECT_EQ(player.Lives(), c.takesLife ? 4 : 5);
    EXPECT_EQ(account->saves, saves + (c.takesLife ? 1 : 0));
  }
}

TEST_F(MatchThreeGameStart, AFailedStartOrAPlayerWithoutLivesTakesNothing) {
  ASSERT_TRUE(LoadBoard());
  PlayerData& player = *data->playerData;
  player.SetCurrencyData(PlayerData::CURRENCY_HE, 5, 1800, 5, 0);
  ASSERT_NO_FATAL_FAILURE(StartAndCloseToast());
  QueuedAccountService::Answer(account->levelStartRequests, std::optional<StartResult>());
  EXPECT_EQ(player.Lives(), 5);
  EXPECT_EQ(account->saves, 0);
  // With no lives the save is still asked for.
  player.SetCurrencyData(PlayerData::CURRENCY_HE, 0, 1800, 5, 0);
  ASSERT_NO_FATAL_FAILURE(StartAndCloseToast());
  QueuedAccountService::Answer(account->levelStartRequests, std::make_optional(StartResult{}));
  EXPECT_EQ(player.Lives(), 0);
  EXPECT_EQ(account->saves, 1);
}

TEST_F(MatchThreeGameStart, OnlyPaidBoostersAreSpentListedAndCounted) {
  ASSERT_NO_FATAL_FAILURE(LoadBoosterList());
  ASSERT_TRUE(LoadBoard());
  UserInventory& inventory = data->playerData->UserInventory;
  for (const char* itemClass : {"AreaBombsBooster", "ColorBombBooster", "RocketsBooster"}) inventory.UnlockItem(itemClass);
  InventoryItem paid;
  paid.ItemClass = "AreaBombsBooster";
  paid.InstanceId = "area-1";
  paid.RemainingUses = 2;
  inventory.AddItem(paid);
  InventoryItem spent;
  spent.ItemClass = "RocketsBooster";
  spent.InstanceId = "rockets-1";
  spent.RemainingUses = 0;
  inventory.AddItem(spent);
  // The free spell book, the used-up rockets, the paid area bomb.
  data->SelectedPregameBoosters = {{BoosterType::Delvick, true}, {BoosterType::Fizzlit, false}, {BoosterType::Eldermoss, false}};

  ASSERT_NO_FATAL_FAILURE(StartAndCloseToast());
  ASSERT_EQ(account->levelStartRequests.size(), 1u);
  EXPECT_EQ(account->levelStartRequests.front().request.ActiveBoosters, std::vector<std::string>{"area-1"});
  EXPECT_EQ(rig.game->numBoostersUsed, 1);
  EXPECT_EQ(inventory.GetRemainingUses(BoosterType::Eldermoss), 1);
  ASSERT_NE(inventory.GetInventoryItemByInstanceId("rockets-1"), nullptr);
  EXPECT_EQ(inventory.GetInventoryItemByInstanceId("rockets-1")->RemainingUses, 0);
  EXPECT_EQ(Raised(eGameEvent::usedPrelevelBooster), 1);
  EXPECT_TRUE(data->SelectedPregameBoosters.empty());
  // The free spell book and the two bombs land on the board.
  ASSERT_TRUE(rig.Settle(Budget));
  int rainbow = 0;
  int bombs = 0;
  for (const MatchThreeBlock* block : rig.board->BlockGridAll()) {
    if (block == nullptr) continue;
    rainbow += block->blockType() == EBlockType::PowerTileRainbowBomb ? 1 : 0;
    const EBlockType type = block->blockType();
    bombs += type == EBlockType::PowerTileSmallBomb || type == EBlockType::PowerTileBigBomb ? 1 : 0;
  }
  EXPECT_EQ(rainbow, 1);
  EXPECT_EQ(bombs, 2);
}

TEST_F(MatchThreeGameStart, ABoosterUnlockLevelSkipsTheToastAndPostsItsCompletionAtOnce) {
  ASSERT_NO_FATAL_FAILURE(LoadBoosterList());
  ASSERT_TRUE(LoadBoard());
  data->levelInfo->SetSelectedLevelIndex(4);  // level 5 unlocks the boosters
  int completions = 0;
  Rx::Disposable listen = Rx::MessageBroker::Default().Receive<GoalsToastyPopupComplete>().Subscribe(
      [&](const GoalsToastyPopupComplete&) { ++completions; });
  rig.game->OnLevelStarted();
  listen.Dispose();
  EXPECT_EQ(Opened("GoalsToasty"), 0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(account->levelStartRequests.size(), 1u);
  EXPECT_EQ(account->levelStartRequests.front().request.Level, 5);
}

TEST_F(MatchThreeGameStart, AfterALevelStoryClosesTheStartGoesOn) {
  ASSERT_TRUE(LoadBoard());
  rig.game->isHavingStory = true;
  rig.game->OnStoryClosed();
  EXPECT_FALSE(rig.game->isHavingStory);
  EXPECT_TRUE(rig.game->IsStartGame);
  EXPECT_EQ(Opened("GoalsToasty"), 1);
  // A second close starts nothing again.
  rig.game->OnStoryClosed();
  EXPECT_EQ(Opened("GoalsToasty"), 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree

namespace Harrowind::TQV::MatchThree {
namespace {

// The streak as level play sees it: a count and the set it hands out.
struct FakeStreak : IStreakPowerUps {
  std::vector<EBlockType> set;
  int32_t count = 0;
  std::vector<EBlockType> GetPowerUps() const override { return set; }
  int32_t StreakCount() const override { return count; }
};

struct CountEvents {
  static inline std::vector<eGameEvent> seen;
  static void On(eGameEvent e) { seen.push_back(e); }
};

class StreakTiles : public MatchThreeGameStart {
 protected:
  StreakTiles() {
    IStreakPowerUps::Register(&streak);
    CountEvents::seen.clear();
    GameEventTrigger::AddListener(&CountEvents::On);
  }
  ~StreakTiles() override {
    IStreakPowerUps::Register(nullptr);
    GameEventTrigger::RemoveListener(&CountEvents::On);
  }
  void StreakCounts(bool valid) {
    LevelHelper::SetHooks({[this] { return current; }, [valid](EventType type) { return valid && type == EventType::Streak; },
                           nullptr});
  }
  FakeStreak streak;
};

TEST_F(StreakTiles, TheStreakSetIsTakenAtLoadWhereTheStreakCounts) {
  streak.set = {EBlockType::PowerTileHomingBomb, EBlockType::PowerTileHorizontal, EBlockType::PowerTileVertical};
  streak.count = 3;
  StreakCounts(true);
  ASSERT_TRUE(LoadBoard());
  EXPECT_EQ(rig.game->StreakPowerUps, streak.set);
  EXPECT_EQ(std::count(CountEvents::seen.begin(), CountEvents::seen.end(), eGameEvent::streak3), 1);

  // A level that already has its tiles keeps them; a streak that does not count gives none.
  rig.game->StreakPowerUps = {EBlockType::PowerTileSmallBomb};
  rig.game->TakeStreakPowerUps();
  EXPECT_EQ(rig.game->StreakPowerUps, std::vector<EBlockType>{EBlockType::PowerTileSmallBomb});
  rig.game->StreakPowerUps.clear();
  StreakCounts(false);
  rig.game->TakeStreakPowerUps();
  EXPECT_TRUE(rig.game->StreakPowerUps.empty());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
