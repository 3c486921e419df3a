/*
 * These tests check how booster counts are totalled, logged and put into analytics properties, how
 * the level or live event labels those properties and the purchase screen, and how spell-book
 * amounts add up. The fixture loads a small booster table and binds a fake live-events port, and
 * the tests then set up the inventory, the level index or the current event and read the answers
 * back from the manager. The manager, the hub and the tuning store are shared through global
 * access, so the fixture tears the store down after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "session/ports/testing/FakeLiveEvents.h"
#include "session/ports/testing/ScopedPort.h"
#include "session/hub/GameManager.h"
#include "session/hub/SessionTestSupport.h"
#include "session/player/LevelInfo.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"

namespace {

using Harrowind::TQV::BoosterType;
using Harrowind::TQV::TuningData;
using Properties = std::map<std::string, System::Object>;

// The constructor loads the table before a test body runs, because Stock reads each booster's item
// class from it.
class GameManagerBoostersTest : public SessionTest {
 protected:
  GameManagerBoostersTest() {
    manager = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Builds a JSON array of eight rows, types 0 to 7. The comma goes before each row but the
    // first, so type 0 gives no leading comma and type 3 ends in "Class3".
    std::string rows;
    for (int32_t type = 0; type < 8; ++type)
      rows += (type ? "," : "") + std::string(R"({"BoosterType": )") + std::to_string(type) + R"(, "ItemClass": "Class)" +
              std::to_string(type) + "\"}";
    TuningData::Instance().Load(Harrowind::TQV::TitleDataMap{{"BoosterList", "[" + rows + "]"}}, false);
  }
  ~GameManagerBoostersTest() override {
    // The store outlives the fixture unless destroyed here, and its booster rows would then reach
    // the next test.
    TuningData::Destroy();
  }

  // The player's inventory holds one count item per booster, with these uses.
  void Stock(const std::map<BoosterType, int32_t>& counts) {
    // Reuses a running hub so that a test can call Stock twice; the second call replaces the
    // inventory of the same player. A failed assertion here leaves only this helper, not the
    // calling test.
    GameData* hub = GameData::Instance() ? GameData::Instance() : StartHub();
    ASSERT_NE(hub, nullptr);
    auto& items = hub->playerData->UserInventory.Items;
    items.clear();
    const auto list = TuningData::Instance().Get<Harrowind::TQV::BoosterList>();
    for (const auto& [type, uses] : counts) {
      InventoryItem item;
      // Id and class get the same string from the booster table, while the instance id is built
      // from the type's number, so the stocked items stay distinct.
      item.ItemId = item.ItemClass = list->GetData(type)->ItemClass;
      item.InstanceId = "i" + std::to_string(static_cast<int32_t>(type));
      item.RemainingUses = uses;
      items.push_back(item);
    }
  }

  GameManager* manager = nullptr;
  // Must stay declared before the two members below: the port is bound to this object and the
  // reference points into it, and members are initialised in declaration order.
  std::shared_ptr<Ports::Testing::FakeLiveEvents> events = std::make_shared<Ports::Testing::FakeLiveEvents>();
  Ports::Testing::ScopedPort<ILiveEvents> eventsPort{events};
  // Assigning to this reference changes what the bound port reports; left empty, it means that no
  // live event is running.
  std::optional<ILiveEvents::CurrentEvent>& event = events->currentEvent;
};

TEST_F(GameManagerBoostersTest, CountsNeverGoBelowZero) {
  // The negative uses are there to prove the clamp: -3 and -1 must count as zero and not lower a
  // sum.
  Stock({{BoosterType::Eldermoss, 2}, {BoosterType::Delvick, -3}, {BoosterType::Brawnick, 4},
         {BoosterType::Tinkerby, 1}, {BoosterType::NibblordCake, -1}});
  EXPECT_EQ(manager->GetBoosterCount(BoosterType::Delvick), 0);
  EXPECT_EQ(manager->GetBoosterCount(BoosterType::Fizzlit), 0);
  // The totals are 2 + 0 = 2 before a level, 4 + 1 = 5 within one, and 2 + 5 = 7 together. Each
  // getter also logs its label with the number joined on directly.
  EXPECT_EQ(manager->GetPreBoosterTotalCount(), 2);
  EXPECT_EQ(manager->GetInLevelBoosterTotalCount(), 5);
  EXPECT_EQ(manager->GetTotalBoosterCount(), 7);
  EXPECT_TRUE(Logged("Prebooster2"));
  EXPECT_TRUE(Logged("InLevelBooster5"));
  EXPECT_TRUE(Logged("TotalBooster7"));
  // Boosters without stock still appear with 0, so the map has its seven keys whatever the
  // inventory holds.
  EXPECT_EQ(manager->GetRemaingUsesofAllBoosters(),
            (std::map<std::string, int32_t>{{"Swap_Booster", 4}, {"Hammer_Booster", 1}, {"Row_Booster", 0},
                                            {"Column_Booster", 0}, {"AreaBomb_Booster", 2}, {"ColorBomb_Booster", 0},
                                            {"RowColumnHomingBombs_Booster", 0}}));

  Stock({});
  EXPECT_EQ(manager->GetTotalBoosterCount(), 0);
}

// A key that a caller's map already holds keeps its first value, and the flow goes on.
TEST_F(GameManagerBoostersTest, PropertiesAlreadyPresentKeepTheirFirstValue) {
  Properties properties{{"Swap_Booster", std::string("earlier")}};
  manager->AddBoosterCountinAmpEvent(properties);
  // One key was there and six are added; the clash neither drops the other keys nor replaces the
  // string with a number.
  EXPECT_EQ(properties.size(), 7u);
  EXPECT_EQ(properties.at("Swap_Booster").Get<std::string>(), "earlier");
  EXPECT_EQ(properties.at("Hammer_Booster").Get<int32_t>(), 0);
  EXPECT_TRUE(Logged("Analytics property already present, kept the first value: Swap_Booster"));

  Properties level{{"LevelType", std::string("earlier")}};
  manager->CheckLevelType(level);
  EXPECT_EQ(level.at("LevelType").Get<std::string>(), "earlier");
  // The clash on LevelType does not stop level_id. The body starts no hub and selects no level,
  // and the expected 1 is index 0 plus one.
  EXPECT_EQ(level.at("level_id").Get<int32_t>(), 1);
}

TEST_F(GameManagerBoostersTest, LevelTypeAndPurchaseScreen) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->levelInfo);
  hub->levelInfo->selectedLevelIndex = 11;
  Properties regular;
  manager->CheckLevelType(regular);
  // The selected index counts from zero and the reported id from one, so index 11 becomes 12, also
  // in the screen id.
  EXPECT_EQ(regular.at("level_id").Get<int32_t>(), 12);
  EXPECT_EQ(regular.at("LevelType").Get<std::string>(), "Levels");
  EXPECT_EQ(manager->GetPurchaseScreenId(), "LevelId_12");

  // A running event takes over from the level: its name becomes the type and its step replaces
  // level_id, even though index 11 is still selected.
  event = ILiveEvents::CurrentEvent{"TowerClimb", 2, 3, false, 0};
  Properties step;
  manager->CheckLevelType(step);
  EXPECT_EQ(step.at("LevelType").Get<std::string>(), "TowerClimb");
  EXPECT_EQ(step.at("event_step").Get<int32_t>(), 3);
  EXPECT_FALSE(step.contains("EGL_Loop"));
  EXPECT_FALSE(step.contains("level_id"));
  EXPECT_EQ(manager->GetPurchaseScreenId(), "TowerClimb_3");

  event = ILiveEvents::CurrentEvent{"EndGameLoop", 0, 1, true, 4};
  Properties loop;
  manager->CheckLevelType(loop);
  EXPECT_EQ(loop.at("EGL_Loop").Get<int32_t>(), 4);
  // The running event would give 4, but the 9 already in the map wins, by the same first-value
  // rule as the other properties.
  Properties kept{{"EGL_Loop", 9}};
  manager->CheckLevelType(kept);
  EXPECT_EQ(kept.at("EGL_Loop").Get<int32_t>(), 9);
}

TEST_F(GameManagerBoostersTest, SpellBookTotals) {
  // Different starting values show that the 3 is added to each running count: 10 becomes 13 and 2
  // becomes 5.
  manager->totalspellBookCollected = 10;
  manager->sessionSpellBookCollected = 2;
  manager->UpdateTotalSpellBook(3);
  EXPECT_EQ(manager->totalspellBookCollected, 13);
  EXPECT_EQ(manager->sessionSpellBookCollected, 5);
  EXPECT_EQ(manager->inLevelSpellBookCount, 3);
}

}  // namespace
