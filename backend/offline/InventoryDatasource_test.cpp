/*
 * Checks the grant rules against a small catalogue held in memory, and the reward lookups against
 * tables written as JSON. The fixture points the store's catalogue lookup at its own map, so its
 * tests grant by id to a fresh player who holds 10 CO. The OfflineRewards tests use no fixture;
 * those that touch the shared TuningData destroy it at the end, so that no table carries over into
 * another test.
 */
#include "backend/offline/InventoryDatasource.h"

#include <gtest/gtest.h>

#include <map>

#include "backend/offline/RewardsDatasource.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedPort.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/playfab/ClientModels.h"
#include "platform/system/Exceptions.h"
#include "session/player/PlayerData.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/RewardList.h"

namespace {

using Harrowind::LocalFileService::InventoryDatasource;
using Harrowind::LocalFileService::RewardsDatasource;
using PlayFab::ClientModels::CatalogItem;

// The id doubles as the class, so two grants of one id meet in the same entry and different ids
// stay apart.
CatalogItem Counted(const std::string& id, uint32_t uses) {
  CatalogItem item;
  item.ItemId = id;
  item.ItemClass = id;
  item.Consumable.emplace();
  item.Consumable->UsageCount = uses;
  return item;
}

// The class is the same for all timed items, which leaves the usage-period group and the stackable
// flag as what tells them apart.
CatalogItem Timed(const std::string& id, uint32_t seconds, const std::string& group, bool stackable) {
  CatalogItem item;
  item.ItemId = id;
  item.ItemClass = "UnlimitedLivesBooster";
  item.IsStackable = stackable;
  item.Consumable.emplace();
  item.Consumable->UsagePeriod = seconds;
  item.Consumable->UsagePeriodGroup = group;
  return item;
}

class OfflineGrants : public ::testing::Test {
 protected:
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  // Declared after store because it is initialised from it.
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  OfflineGrants() {
    Add(Counted("HammerBooster", 1));
    Add(Counted("SwapBooster", 3));
    // These two share a group and differ in the stackable flag, so one tests joining the group's
    // end and the other tests staying out of it.
    Add(Timed("Lives1h", 3600, "Lives", true));
    Add(Timed("Lives30m", 1800, "Lives", false));
    CatalogItem plain;
    plain.ItemId = plain.ItemClass = "Durable";
    plain.Consumable.emplace();  // neither timed nor counted
    Add(plain);
    CatalogItem bundle;
    bundle.ItemId = "Pack";
    bundle.Bundle.emplace();
    // Missing has no catalogue entry and XX is no currency of the player; a correct grant passes
    // over both and still gives the rest.
    bundle.Bundle->BundledItems = {"HammerBooster", "SwapBooster", "Missing"};
    bundle.Bundle->BundledVirtualCurrencies = {{"CO", 100}, {"XX", 5}};
    Add(bundle);
    // The pointers handed out lead into catalog. A std::map keeps its nodes in place when others
    // are added, so they stay valid while the entry exists.
    store->catalogItem = [this](const std::string& id) -> const CatalogItem* {
      const auto it = catalog.find(id);
      return it == catalog.end() ? nullptr : &it->second;
    };
    player.Currencies["CO"] = CurrencyData("CO", 10, 0, 0, int64_t{0});
  }
  // The lookup captures this, so it is cleared before the fixture's members are destroyed.
  ~OfflineGrants() override { store->catalogItem = nullptr; }

  // std::move is only a cast here; the key is read before the assignment moves the item's
  // contents.
  void Add(CatalogItem item) { catalog[item.ItemId] = std::move(item); }
  static int64_t Now() { return TimestampHelper::GetTimestamp(System::DateTime::UtcNow()); }

  Engine::HeadlessRuntime runtime;
  std::map<std::string, CatalogItem> catalog;
  PlayerData player;
  InventoryDatasource grants;
};

// SwapBooster brings 3 uses a time, so two grants make 3 + 3 = 6 in a single entry. The equal
// instance ids show that the second grant extended the first entry instead of replacing it.
TEST_F(OfflineGrants, CountedItemGrantedTwiceIsOneItemWithTheSummedUses) {
  const auto first = grants.GrantItemsToUser({"SwapBooster"}, player.UserInventory, &player);
  const auto second = grants.GrantItemsToUser({"SwapBooster"}, player.UserInventory, &player);
  ASSERT_EQ(player.UserInventory.Items.size(), 1u);
  const auto& item = player.UserInventory.Items[0];
  EXPECT_EQ(item.RemainingUses, 6);
  EXPECT_FALSE(item.Expiration);
  EXPECT_EQ(item.ItemId, "SwapBooster");
  EXPECT_EQ(item.ItemClass, "SwapBooster");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].InstanceId, first[0].InstanceId);
  EXPECT_EQ(item.InstanceId, first[0].InstanceId);
  EXPECT_EQ(item.InstanceId.size(), 36u);  // 8-4-4-4-12
}

// The held item has 100 seconds left and the grant adds 3600, so both entries must end 100 + 3600
// = 3700 seconds from now. The tolerance of 1 allows for the clock ticking over between the grant
// and the check.
TEST_F(OfflineGrants, StackableTimedItemsOfOneGroupEndTogether) {
  InventoryItem held;
  held.ItemId = "Lives1h";
  held.InstanceId = "held";
  held.ItemClass = "UnlimitedLivesBooster";
  held.Expiration = Now() + 100;
  player.UserInventory.AddItem(held);

  const auto granted = grants.GrantItemsToUser({"Lives1h"}, player.UserInventory, &player);
  ASSERT_EQ(granted.size(), 1u);
  ASSERT_EQ(player.UserInventory.Items.size(), 2u);
  for (const auto& item : player.UserInventory.Items) {
    ASSERT_TRUE(item.Expiration);
    EXPECT_NEAR(static_cast<double>(*item.Expiration - Now()), 3700.0, 1.0) << item.InstanceId;
  }
}

// The held item keeps its 100 seconds and the new one runs its plain 1800, although both belong to
// the Lives group. The checks by index rely on a new item being added behind the held one.
TEST_F(OfflineGrants, NonStackableTimedItemKeepsItsOwnEndAndLeavesTheGroup) {
  InventoryItem held;
  held.ItemId = "Lives1h";
  held.InstanceId = "held";
  held.Expiration = Now() + 100;
  player.UserInventory.AddItem(held);
  grants.GrantItemsToUser({"Lives30m"}, player.UserInventory, &player);
  ASSERT_EQ(player.UserInventory.Items.size(), 2u);
  EXPECT_NEAR(static_cast<double>(*player.UserInventory.Items[0].Expiration - Now()), 100.0, 1.0);
  EXPECT_NEAR(static_cast<double>(*player.UserInventory.Items[1].Expiration - Now()), 1800.0, 1.0);
}

TEST_F(OfflineGrants, ItemsThatGrantNothing) {
  // neither timed nor counted, and an id the catalogue lacks
  EXPECT_TRUE(grants.GrantItemsToUser({"Durable", "Unknown"}, player.UserInventory, &player).empty());
  EXPECT_TRUE(player.UserInventory.Items.empty());
}

// Two of the three bundled ids exist, so two items come back in the bundle's order. CO goes from
// 10 to 10 + 100 = 110, and XX must not appear as a new currency.
TEST_F(OfflineGrants, BundleGrantsItsItemsAndTheCurrenciesThePlayerHas) {
  const auto granted = grants.GrantItemsToUser({"Pack"}, player.UserInventory, &player);
  ASSERT_EQ(granted.size(), 2u);
  EXPECT_EQ(granted[0].ItemId, "HammerBooster");
  EXPECT_EQ(granted[1].ItemId, "SwapBooster");
  EXPECT_EQ(player.GetCurrencyValue("CO"), 110);
  EXPECT_FALSE(player.Currencies.count("XX"));
}

TEST_F(OfflineGrants, UnlockBoostersOfTheNextLevelOnceWithTheirRewards) {
  Harrowind::TQV::BoosterList boosters;
  boosters.Items[Harrowind::TQV::BoosterType::Tinkerby] = {};
  auto& hammer = boosters.Items[Harrowind::TQV::BoosterType::Tinkerby];
  hammer.ItemClass = "HammerBooster";
  // The unlock looks one level ahead: completing 3 asks for level 4 and finds nothing, completing
  // 4 asks for level 5 and finds this booster.
  hammer.UnlockLevel = 5;
  hammer.UnlockRewardItemId = "SwapBooster";

  EXPECT_FALSE(grants.UnlockBoosters(boosters, 3, &player));  // level 4 unlocks nothing
  EXPECT_TRUE(player.UserInventory.Items.empty());

  const auto unlocked = grants.UnlockBoosters(boosters, 4, &player);
  ASSERT_TRUE(unlocked);
  EXPECT_EQ(*unlocked, std::vector<std::string>{"HammerBooster"});
  ASSERT_EQ(player.UserInventory.Items.size(), 1u);
  // The reward is one SwapBooster grant, worth 3 uses in the fixture's catalogue; a second reward
  // would show as 6 below.
  EXPECT_EQ(player.UserInventory.Items[0].RemainingUses, 3);

  // again: still the whole list, but no second reward
  const auto again = grants.UnlockBoosters(boosters, 4, &player);
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, std::vector<std::string>{"HammerBooster"});
  EXPECT_EQ(player.UserInventory.Items[0].RemainingUses, 3);
}

// The index list decides the result, so {1, 1} gives the same row twice. With three rows the valid
// indices are 0 to 2; both 3 and -1 throw instead of being skipped.
TEST(OfflineRewards, EventRewardsArePickedInTheIndicesOrder) {
  const auto table = Harrowind::TQV::RewardList::Create(R"([{"RewardId": "a"}, {"RewardId": "b"}, {"RewardId": "c"}])");
  const auto picked = RewardsDatasource::PickRewards(*table, {0, 2});
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[0].RewardId, "a");
  EXPECT_EQ(picked[1].RewardId, "c");
  EXPECT_EQ(RewardsDatasource::PickRewards(*table, {1, 1}).size(), 2u);
  EXPECT_THROW(RewardsDatasource::PickRewards(*table, {3}), System::ArgumentOutOfRangeException);
  EXPECT_THROW(RewardsDatasource::PickRewards(*table, {-1}), System::ArgumentOutOfRangeException);
}

TEST(OfflineRewards, RewardKeysNameTheirTables) {
  EXPECT_EQ(RewardsDatasource::TableSlot("StoreAdWatchReward"), "adWatchReward");
  EXPECT_EQ(RewardsDatasource::TableSlot("DecorationRewardList"), "DecorationReward");
  // The key's letter case matters: the same name in lower case matches no table and gives an empty
  // slot.
  EXPECT_EQ(RewardsDatasource::TableSlot("decorationrewardlist"), "");
  // a table not loaded, or a key naming none, gives nothing; a missing key is an error
  EXPECT_TRUE(RewardsDatasource().GetEventRewards("TrophyRoomRewardList", {0}).empty());
  EXPECT_TRUE(RewardsDatasource().GetEventRewards("Other", {0}).empty());
  EXPECT_THROW(RewardsDatasource().GetEventRewards("", {0}), System::ArgumentException);
  Harrowind::TQV::TuningData::Destroy();
}

TEST(OfflineRewards, GetEventRewardsReadsTheTableTheKeyNames) {
  using namespace Harrowind::TQV;
  // Starts from an empty singleton, so that the table registered next is the one read below.
  TuningData::Destroy();
  TuningData::Instance().Register(
      TuningTable<RewardList>("TrophyRoomRewardList", &RewardList::Create, "TrophyRoomRewardList"));
  ASSERT_TRUE(TuningData::Instance().Load(
      TitleDataMap{{"TrophyRoomRewardList", R"([{"RewardId": "a"}, {"AvatarId": "fox"}, {"RewardId": "c"}])"}}, false));
  // Asking for {2, 0} gives c and then a, the order of the indices and not that of the table.
  const auto picked = RewardsDatasource().GetEventRewards("TrophyRoomRewardList", {2, 0});
  ASSERT_EQ(picked.size(), 2u);
  EXPECT_EQ(picked[0].RewardId, "c");
  EXPECT_EQ(picked[1].RewardId, "a");
  const auto one = RewardsDatasource().GetEventReward("TrophyRoomRewardList", 1);
  ASSERT_TRUE(one);
  // Row 1 has only an AvatarId, so its RewardId stays unset rather than becoming an empty string.
  EXPECT_FALSE(one->RewardId);
  EXPECT_EQ(one->AvatarId, "fox");
  EXPECT_THROW(RewardsDatasource().GetEventReward("TrophyRoomRewardList", 3), System::ArgumentOutOfRangeException);
  TuningData::Destroy();
}

}  // namespace
