/*
 * Tests of the inventory: loading and clean-up, lookups by class, booster type and custom data,
 * spending, purchases, and the JSON form of one item. The inventory tests run on a fixture that
 * holds the clocks at kNow and fills the booster list, so expiry checks and lookups by type have
 * fixed answers. Small builders make count items, time items and backend instances, which each
 * test loads or adds before asking the inventory about them. Several tests carry state from one
 * block to the next, so the order of their steps matters.
 */
#include "session/player/UserInventory.h"

#include <gtest/gtest.h>

#include "platform/playfab/ClientModels.h"
#include "session/player/testing/PlayerDataTestSupport.h"

namespace {

using Harrowind::TQV::BoosterType;
using UsageType = InventoryItem::UsageType;
using InventoryTest = PlayerDataTest;

// Expiration is left alone, so the uses alone decide how the item is treated. Calls that omit the
// instance id share "i"; pass distinct ids where one inventory holds several items that are looked
// up by id.
InventoryItem Count(const std::string& itemClass, std::optional<int32_t> uses, const std::string& instance = "i") {
  InventoryItem item;
  item.ItemId = item.ItemClass = itemClass;
  item.InstanceId = instance;
  item.RemainingUses = uses;
  return item;
}

// The expiration is an absolute time in Unix seconds, so callers write it relative to kNow; the
// uses stay unset.
InventoryItem Timed(const std::string& itemClass, int64_t expiration, const std::string& instance = "t") {
  InventoryItem item;
  item.ItemId = item.ItemClass = itemClass;
  item.InstanceId = instance;
  item.Expiration = expiration;
  return item;
}

// UsesIncrementedBy stays unset here; the purchase test fills it in for the instances the player
// already holds.
PlayFab::ClientModels::ItemInstance Instance(const std::string& id, const std::string& instanceId, std::optional<int32_t> uses) {
  PlayFab::ClientModels::ItemInstance instance;
  instance.ItemId = id;
  instance.ItemClass = id;
  instance.ItemInstanceId = instanceId;
  instance.RemainingUses = uses;
  return instance;
}

TEST_F(InventoryTest, PayloadLoadCleansUpButInventoryReplyDoesNot) {
  auto payload = Payload({{"ItemsUnlocked", R"(["HammerBooster"])"}});
  // Each of the first two instances breaks one clean-up rule: "a" has no uses left and the second
  // has an empty instance id. Only "c" survives.
  payload.UserInventory = {Instance("HammerBooster", "a", 0), Instance("SwapBooster", "", 2),
                           Instance("RowBooster", "c", 3)};
  UserInventory inventory;
  inventory.Load(&payload);
  ASSERT_EQ(inventory.Items.size(), 1u);
  EXPECT_EQ(inventory.Items[0].InstanceId, "c");
  EXPECT_EQ(inventory.ItemsUnlocked, (std::vector<std::string>{"HammerBooster"}));
  // An instance that brings no custom data leaves the field without a value, which is not the same
  // as an empty map.
  EXPECT_FALSE(inventory.Items[0].CustomData.has_value());

  PlayFab::ClientModels::GetUserInventoryResult reply;
  reply.Inventory = payload.UserInventory;
  // The second load replaces the list rather than adding to it: 3 items, not 1 + 3 = 4. The
  // instance with 0 uses is back because this overload skips the clean-up.
  inventory.Load(&reply);
  EXPECT_EQ(inventory.Items.size(), 3u);
  EXPECT_EQ(inventory.Items[0].RemainingUses, 0);

  // An unlocked list that does not read keeps the previous one; no payload changes nothing.
  const auto bad = Payload({{"ItemsUnlocked", "not a list"}});
  // This payload carries no instances, so the 3 items from the reply are gone afterwards while the
  // unlocked classes stay.
  inventory.Load(&bad);
  EXPECT_EQ(inventory.ItemsUnlocked, (std::vector<std::string>{"HammerBooster"}));
  // The cast picks the overload; a bare nullptr would fit both Load functions and not compile.
  inventory.Load(static_cast<const PlayFab::ClientModels::GetPlayerCombinedInfoResultPayload*>(nullptr));
  EXPECT_TRUE(inventory.Items.empty());
}

TEST_F(InventoryTest, CleanUpKeepsUsesFirstThenUnexpiredTime) {
  const int64_t now = kNow;
  struct Case {
    InventoryItem item;
    bool kept;
    const char* what;
  };
  // Three uses and an expiry 10 seconds in the past: it stays, because an item with a use count is
  // not judged by its expiry.
  InventoryItem expiredCount = Count("HammerBooster", 3);
  expiredCount.Expiration = now - 10;
  InventoryItem noItemId = Count("HammerBooster", 3);
  noItemId.ItemId.clear();
  // The two time items mark the boundary: an expiry equal to now is kept, one second earlier is
  // dropped. The last two cases have uses left and still go, since a missing id outweighs them.
  const Case cases[] = {
      {expiredCount, true, "uses decide before the expiry"},
      {Timed("UnlimitedLivesBooster", now), true, "a time item ending now"},
      {Timed("UnlimitedLivesBooster", now - 1), false, "an expired time item"},
      {Count("HammerBooster", 0), false, "no uses left"},
      {Count("HammerBooster", std::nullopt), true, "neither uses nor expiry"},
      {Count("HammerBooster", 2, ""), false, "an empty instance id"},
      {noItemId, false, "an empty item id"},
  };
  // A fresh inventory for each case makes the size a plain yes or no.
  for (const Case& c : cases) {
    UserInventory inventory;
    inventory.AddItem(c.item);
    inventory.ClearInvalidItems();
    EXPECT_EQ(inventory.Items.size(), c.kept ? 1u : 0u) << c.what;
  }
}

TEST_F(InventoryTest, RemainingUsesByBoosterType) {
  UserInventory inventory;
  // A single type answers -1 when no count item exists, but the sum over several types answers 0,
  // so the -1 values are not added up.
  EXPECT_EQ(inventory.GetRemainingUses(BoosterType::Tinkerby), -1);
  EXPECT_EQ(inventory.GetRemainingUses({BoosterType::Tinkerby, BoosterType::Brawnick}), 0);
  // A type the booster list lacks.
  EXPECT_EQ(inventory.GetRemainingUses(BoosterType::Eldermoss), -1);

  // For the hammer class, "a" gives 2, "b" has no use count and adds nothing, and the time item is
  // ignored, so the sum is 2. The three types together give 2 + 4 + 0 = 6.
  inventory.AddItem(Count("HammerBooster", 2, "a"));
  inventory.AddItem(Count("HammerBooster", std::nullopt, "b"));
  inventory.AddItem(Count("SwapBooster", 4, "c"));
  inventory.AddItem(Timed("HammerBooster", kNow + 100));
  EXPECT_EQ(inventory.GetRemainingUses(BoosterType::Tinkerby), 2);
  EXPECT_EQ(inventory.GetRemainingUses({BoosterType::Tinkerby, BoosterType::Brawnick, BoosterType::Loggart}), 6);

  // Spending past the uses goes negative: the item is no longer spent next, but counts.
  InventoryItem* hammer = inventory.GetBoosterItemForConsuming(BoosterType::Tinkerby);
  ASSERT_NE(hammer, nullptr);
  // The pointer refers to an element of Items, so nothing may be added or removed while it is in
  // use. 2 - 5 leaves -3, with no stop at zero.
  inventory.ConsumeItem(hammer, 5);
  EXPECT_EQ(hammer->RemainingUses, -3);
  EXPECT_EQ(inventory.GetBoosterItemForConsuming(BoosterType::Tinkerby), nullptr);
  EXPECT_EQ(inventory.GetRemainingUses(BoosterType::Tinkerby), -3);

  EXPECT_FALSE(inventory.ItemIsUnlocked(BoosterType::Tinkerby));
  inventory.UnlockItem("HammerBooster");
  // Unlocking a class twice must leave a single entry.
  inventory.UnlockItem("HammerBooster");
  EXPECT_EQ(inventory.ItemsUnlocked.size(), 1u);
  EXPECT_TRUE(inventory.ItemIsUnlocked(BoosterType::Tinkerby));
  // Locked is the plain negation of unlocked, so a type without an entry in the booster list
  // counts as locked.
  EXPECT_TRUE(inventory.ItemIsLocked(BoosterType::Eldermoss));
}

TEST_F(InventoryTest, HighestPriorityLooksAtTheFirstTimeItemOnly) {
  UserInventory inventory;
  inventory.AddItem(Timed("HammerBooster", kNow - 5, "t1"));
  inventory.AddItem(Timed("HammerBooster", kNow + 500, "t2"));
  // "t1" ended 5 seconds ago and hides "t2", which still has 500 seconds; with no count item to
  // fall back on, the answer is null.
  EXPECT_EQ(inventory.GetHighestPriorityInventoryItem("HammerBooster"), nullptr);
  // The fallback takes the count item even with 0 uses, so callers can't read a non-null answer as
  // something to spend.
  inventory.AddItem(Count("HammerBooster", 0, "c1"));
  ASSERT_NE(inventory.GetHighestPriorityInventoryItem("HammerBooster"), nullptr);
  EXPECT_EQ(inventory.GetHighestPriorityInventoryItem("HammerBooster")->InstanceId, "c1");
  // Giving "t1" time again puts it ahead of "c1", this time asked through the booster type.
  inventory.Items[0].Expiration = kNow + 60;
  EXPECT_EQ(inventory.GetHighestPriorityInventoryItem(BoosterType::Tinkerby)->InstanceId, "t1");
  EXPECT_EQ(inventory.Items[0].RemainingTime(), 60);
}

TEST_F(InventoryTest, PurchasesAddUsesToHeldInstances) {
  UserInventory inventory;
  inventory.AddItem(Count("HammerBooster", 2, "a"));
  inventory.AddItem(Count("SwapBooster", std::nullopt, "b"));
  PlayFab::ClientModels::PurchaseItemResult result;
  // "a" and "b" are already held and "c" is new. Held uses grow by UsesIncrementedBy: 2 + 3 = 5
  // for "a", while "b" has no use count and stays without one.
  result.Items = {Instance("HammerBooster", "a", 5), Instance("SwapBooster", "b", 1), Instance("RowBooster", "c", 3)};
  result.Items[0].UsesIncrementedBy = 3;
  result.Items[1].UsesIncrementedBy = 1;
  inventory.PurchasedItem(&result);
  ASSERT_EQ(inventory.Items.size(), 3u);
  EXPECT_EQ(inventory.Items[0].RemainingUses, 5);
  EXPECT_FALSE(inventory.Items[1].RemainingUses.has_value());
  EXPECT_EQ(inventory.Items[2].InstanceId, "c");

  // An offline purchase of a held instance sets its uses to the new item's 9 instead of adding
  // them, which would give 14.
  inventory.OfflinePurchaseItem(Count("HammerBooster", 9, "a"));
  EXPECT_EQ(inventory.Items[0].RemainingUses, 9);
  inventory.RemoveInventoryItemByInstanceId("a");
  EXPECT_EQ(inventory.GetInventoryItemByInstanceId("a"), nullptr);
  EXPECT_EQ(inventory.GetInventoryItem(""), nullptr);
}

TEST_F(InventoryTest, CustomDataQuerySkipsItemsWithout) {
  UserInventory inventory;
  InventoryItem gift = Count("Gift", 1, "g");
  gift.CustomData = std::map<std::string, std::string>{{"Message", "hello"}, {"From", "support"}};
  InventoryItem none = Count("Gift", 1, "n");
  // Cleared explicitly so that the field has no value at all, unlike "e" below, which keeps the
  // default.
  none.CustomData.reset();
  inventory.AddItem(gift);
  inventory.AddItem(none);
  inventory.AddItem(Count("Gift", 1, "e"));
  // An empty query sets no condition, yet it finds just the gift: items with no custom data to
  // search are left out first.
  EXPECT_EQ(inventory.GetItemsWithCustomData({}).size(), 1u);
  EXPECT_EQ(inventory.GetItemsWithCustomData({{"From", "support"}}).size(), 1u);
  // The key exists but its value differs, so both key and value have to match.
  EXPECT_TRUE(inventory.GetItemsWithCustomData({{"From", "friend"}}).empty());
  EXPECT_EQ(inventory.GetItemsStartsWithText("Gi").size(), 3u);
}

TEST(InventoryItem, JsonFormUsesShortNames) {
  InventoryItem item;
  item.ItemId = "HammerBooster";
  item.InstanceId = "a";
  item.ItemClass = "HammerBooster";
  item.RemainingUses = 3;
  // The whole text is compared, so field order counts too. An unset expiry is written as null
  // rather than left out, and untouched custom data as an empty object.
  EXPECT_EQ(System::ToJsonText(item),
            R"({"uid":"HammerBooster","iid":"a","ic":"HammerBooster","exp":null,"ct":3,"CustomData":{}})");
  // The class is missing and the count is null; both are accepted. With an expiry and no count,
  // the item reads as a time item.
  const auto back = System::FromJsonText<InventoryItem>(R"({"uid":"x","iid":"y","exp":12,"ct":null})");
  EXPECT_EQ(back.Expiration, 12);
  EXPECT_EQ(back.Usage(), InventoryItem::UsageType::Time);
  EXPECT_FALSE(back.RemainingUses.has_value());
}

}  // namespace
