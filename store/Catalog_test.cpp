/*
 * Checks how a Catalog builds its maps from hand-made items, and when it keeps or rebuilds them.
 * Small builders make durable, counted, timed and bundle items, which the tests pass to Load
 * before reading the results through the lookups. The later tests load several times in a row on
 * one catalogue, so the order of their steps matters: each expectation rests on what the previous
 * load left behind.
 */
#include "store/Catalog.h"

#include <gtest/gtest.h>

#include "platform/system/Exceptions.h"
#include "platform/system/RecordJson.h"

namespace {

using PlayFab::ClientModels::CatalogItem;

// Consumable stays unset, which makes the plain item a durable one that bundles leave out.
CatalogItem Item(const std::string& id) {
  CatalogItem item;
  item.ItemId = id;
  item.ItemClass = id + "Class";
  return item;
}
CatalogItem Counted(const std::string& id, uint32_t uses) {
  auto item = Item(id);
  item.Consumable.emplace();
  item.Consumable->UsageCount = uses;
  return item;
}
CatalogItem Timed(const std::string& id, uint32_t seconds) {
  auto item = Item(id);
  item.Consumable.emplace();
  item.Consumable->UsagePeriod = seconds;
  return item;
}
CatalogItem BundleOf(const std::string& id, std::vector<std::string> items, std::map<std::string, uint32_t> currencies = {}) {
  auto item = Item(id);
  item.Bundle.emplace();
  item.Bundle->BundledItems = std::move(items);
  item.Bundle->BundledVirtualCurrencies = std::move(currencies);
  return item;
}

// The pack names booster twice, frame once and lives once. The durable frame drops out, which
// leaves two entries in order of first occurrence.
TEST(Catalog, BundlesCountTheirConsumablesAndLeaveDurablesOut) {
  Catalog catalog;
  EXPECT_FALSE(catalog.Bundles);
  catalog.Load({Counted("booster", 1), Timed("lives", 3600), Item("frame"),
                BundleOf("pack", {"booster", "frame", "booster", "lives"}, {{"CO", 500}})});
  const Bundle* pack = catalog.GetBundleByItemId("pack");
  ASSERT_NE(pack, nullptr);
  ASSERT_TRUE(pack->Items);
  ASSERT_EQ(pack->Items->size(), 2u);
  EXPECT_EQ((*pack->Items)[0].ItemId, "booster");
  EXPECT_EQ((*pack->Items)[0].ItemClass, "boosterClass");
  // Two units of one use each: 1 * 2 = 2. The period stays 0 because a booster has none.
  EXPECT_EQ((*pack->Items)[0].UsageCount, 2u);
  EXPECT_EQ((*pack->Items)[0].UsagePeriod, 0u);
  EXPECT_EQ((*pack->Items)[1].ItemId, "lives");
  EXPECT_EQ((*pack->Items)[1].UsagePeriod, 3600u);
  EXPECT_EQ((*pack->Items)[1].UsageCount, 0u);
  EXPECT_EQ(pack->VirtualCurrencies->at("CO"), 500u);
  EXPECT_FALSE(pack->IsContainer);
  // A consumable that is sold alone is an item but not a bundle.
  EXPECT_EQ(catalog.GetBundleByItemId("booster"), nullptr);
  EXPECT_NE(catalog.GetCatalogItemById("frame"), nullptr);
  EXPECT_EQ(catalog.GetCatalogItemById("nothing"), nullptr);
}

// Currency alone is enough for a bundle, a container counts as one with its flag set, and an empty
// bundle makes none.
TEST(Catalog, WhatMakesABundle) {
  auto container = Item("chest");
  container.Container.emplace();
  container.Container->ItemContents = {"booster"};
  Catalog catalog;
  catalog.Load({Counted("booster", 1), BundleOf("coins", {}, {{"CO", 500}}), BundleOf("empty", {}), container});
  const Bundle* coins = catalog.GetBundleByItemId("coins");
  ASSERT_NE(coins, nullptr);
  // With no bundled ids GetBundledItems is not called, so the list is unset and not merely empty.
  EXPECT_FALSE(coins->Items);
  EXPECT_EQ(coins->VirtualCurrencies->at("CO"), 500u);
  EXPECT_EQ(catalog.GetBundleByItemId("empty"), nullptr);
  const Bundle* chest = catalog.GetBundleByItemId("chest");
  ASSERT_NE(chest, nullptr);
  EXPECT_TRUE(chest->IsContainer);
  EXPECT_EQ(chest->Items->size(), 1u);
}

TEST(Catalog, KeywordSearchIsCaseSensitive) {
  Catalog catalog;
  catalog.Load({Counted("booster", 1), BundleOf("starter_pack", {"booster"}), BundleOf("Starter_big", {"booster"}),
                BundleOf("mega_starter", {"booster"})});
  std::vector<std::string> ids;
  for (const Bundle* b : catalog.GetBundleByItemKeyword("starter")) ids.push_back(b->CatalogItemId);
  // The keyword matches anywhere in the id, so mega_starter is found; Starter_big differs in its
  // capital. The order is that of the map's keys, not of the load.
  EXPECT_EQ(ids, (std::vector<std::string>{"mega_starter", "starter_pack"}));
}

TEST(Catalog, FailedLoadsKeepWhatTheMapsHeld) {
  Catalog catalog;
  catalog.Load({Counted("booster", 1), BundleOf("pack", {"booster"})});
  // The duplicate throws while the new map is still a local of BuildCatalogItems, so Items is
  // untouched.
  EXPECT_THROW(catalog.Load({Counted("a", 1), Counted("a", 2)}), System::ArgumentException);
  EXPECT_NE(catalog.GetCatalogItemById("booster"), nullptr);
  // Here the items are assigned first, and building the bundles then fails on the missing id.
  EXPECT_THROW(catalog.Load({BundleOf("broken", {"missing"})}), System::ArgumentException);
  EXPECT_NE(catalog.GetCatalogItemById("broken"), nullptr);  // the items are in ...
  EXPECT_NE(catalog.GetBundleByItemId("pack"), nullptr);     // ... the bundles stay the old ones
}

// Parses the same wrapper form that LoadLocalFile reads, including the nested Consumable record.
TEST(Catalog, ReadsTheLocalFileForm) {
  const auto wrapper = System::FromJsonText<Catalog::CatalogWrapper>(
      R"({"CatalogVersion": "1", "Catalog": [{"ItemId": "lives", "ItemClass": "UnlimitedLivesBooster", "IsStackable": true,
          "Consumable": {"UsagePeriod": 3600, "UsagePeriodGroup": "UnlimitedLives"}}]})");
  Catalog catalog;
  catalog.Load(wrapper.Catalog);
  const CatalogItem* lives = catalog.GetCatalogItemById("lives");
  ASSERT_NE(lives, nullptr);
  EXPECT_TRUE(lives->IsStackable);
  EXPECT_EQ(lives->Consumable->UsagePeriodGroup, "UnlimitedLives");
}

// The built-in file loaded again over the maps it gave keeps them; after any other load it is
// read again.
TEST(Catalog, TheBuiltInFileIsReadAgainAfterAnotherLoad) {
  Catalog catalog;
  catalog.LoadLocalFile();
  const size_t builtIn = catalog.Items.size();
  // More than one item is needed, or the single-item load below could not be told from the
  // built-in catalogue by its size.
  ASSERT_GT(builtIn, 1u);
  catalog.LoadLocalFile();
  EXPECT_EQ(catalog.Items.size(), builtIn);
  // This load clears the remembered text, so the next LoadLocalFile cannot return early.
  catalog.Load({Counted("booster", 1)});
  ASSERT_EQ(catalog.Items.size(), 1u);
  catalog.LoadLocalFile();
  EXPECT_EQ(catalog.Items.size(), builtIn);
  EXPECT_EQ(catalog.GetCatalogItemById("booster"), nullptr);
}

// The same items again keep the maps they built; any changed field, or a failed load between,
// builds them anew.
TEST(Catalog, TheSameItemsAgainKeepTheirMaps) {
  Catalog catalog;
  const std::vector<CatalogItem> items{Counted("booster", 1), BundleOf("pack", {"booster", "booster"})};
  catalog.Load(items);
  // The address is kept as a witness: a rebuilt map would hold its items in new nodes.
  const CatalogItem* booster = catalog.GetCatalogItemById("booster");
  catalog.Load(items);
  EXPECT_EQ(catalog.GetCatalogItemById("booster"), booster);
  EXPECT_EQ(catalog.GetBundleByItemId("pack")->Items->at(0).UsageCount, 2u);

  std::vector<CatalogItem> priced = items;
  // Just a price differs, deep inside one item; the field-by-field comparison must notice it.
  priced[1].VirtualCurrencyPrices["CO"] = 100;
  catalog.Load(priced);
  EXPECT_EQ(catalog.GetCatalogItemById("pack")->VirtualCurrencyPrices.at("CO"), 100u);
  std::vector<CatalogItem> fewer = priced;
  // One of the two boosters goes, so the pack's count falls from 2 to 1.
  fewer[1].Bundle->BundledItems.pop_back();
  catalog.Load(fewer);
  EXPECT_EQ(catalog.GetBundleByItemId("pack")->Items->at(0).UsageCount, 1u);

  // Fails after Items was replaced, which leaves the catalogue with the broken item and the old
  // bundles.
  EXPECT_THROW(catalog.Load({BundleOf("broken", {"missing"})}), System::ArgumentException);
  // The list equals the last one that loaded well, yet it must be built again because the failed
  // load forgot it.
  catalog.Load(fewer);
  EXPECT_EQ(catalog.GetCatalogItemById("broken"), nullptr);
  EXPECT_NE(catalog.GetCatalogItemById("pack"), nullptr);
}

}  // namespace
