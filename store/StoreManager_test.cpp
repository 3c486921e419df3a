/*
 * Checks the catalogue that ships with the game against the booster table: counted items, unlock
 * bundles and timed unlimited lives. The fixture reloads the tuning singleton with the title
 * constants and then forces the local catalogue into a fresh store.
 */
#include "store/StoreManager.h"

#include <gtest/gtest.h>

#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/BoosterList.h"

namespace {

using Harrowind::TQV::BoosterList;
using Harrowind::TQV::TuningData;
using Harrowind::TQV::TuningResources::LoadText;

class BuiltInCatalog : public ::testing::Test {
 protected:
  BuiltInCatalog() {
    // Clears what an earlier test may have left in the singleton before loading.
    TuningData::Destroy();
    const auto result = TuningData::Instance().Load(
        Harrowind::TQV::TitleDataMap{{"TitleConstants", *LoadText("Tuning/json/TitleConstants")}}, false);
    EXPECT_TRUE(result) << result.key << ": " << result.error;
    store.LoadLocalCatalogs("1", true);
  }
  ~BuiltInCatalog() override { TuningData::Destroy(); }
  StoreManager store;
};

TEST_F(BuiltInCatalog, SellsACountedItemPerBoosterAndBundlesItsUnlockReward) {
  const auto boosters = BoosterList::Create(*LoadText("Tuning/json/BoosterList"));
  // Without this, an empty table would skip the loop and pass.
  ASSERT_FALSE(boosters->Items.empty());
  const Catalog* catalog = store.GetCatalog("1");
  ASSERT_NE(catalog, nullptr);
  for (const auto& [type, row] : boosters->Items) {
    const auto* item = store.GetCatalogItem(row.ItemClass);
    ASSERT_NE(item, nullptr) << row.ItemClass;
    EXPECT_EQ(item->ItemClass, row.ItemClass);
    ASSERT_TRUE(item->Consumable);
    // A missing count reads as 0 and fails like a real zero.
    EXPECT_GT(item->Consumable->UsageCount.value_or(0), 0u) << row.ItemClass;
    const Bundle* unlock = catalog->GetBundleByItemId(row.UnlockRewardItemId);
    ASSERT_NE(unlock, nullptr) << row.UnlockRewardItemId;
    // Pins the naming rule that links a booster to its bundle: the prefix followed by the item
    // class.
    EXPECT_EQ(row.UnlockRewardItemId, "BoosterUnlock_" + row.ItemClass);
    ASSERT_TRUE(unlock->Items);
    ASSERT_EQ(unlock->Items->size(), 1u);
    EXPECT_EQ((*unlock->Items)[0].ItemClass, row.ItemClass);
  }
}

TEST_F(BuiltInCatalog, UnlimitedLivesAreStackableTimedItemsOfOneGroup) {
  int found = 0;
  for (const auto& [id, item] : store.GetCatalog("1")->Items) {
    if (item.ItemClass != BoosterList::UnlimitedLivesBooster) continue;
    ++found;
    EXPECT_TRUE(item.IsStackable) << id;
    ASSERT_TRUE(item.Consumable);
    EXPECT_GT(item.Consumable->UsagePeriod.value_or(0), 0u) << id;
    EXPECT_EQ(item.Consumable->UsagePeriodGroup, "UnlimitedLives") << id;
  }
  // Guards against a catalogue where no item matches and the loop checks nothing.
  EXPECT_GT(found, 0);
}

TEST_F(BuiltInCatalog, LocalCatalogsLoadOnlyWhenForcedOrLocalTuningIsOn) {
  StoreManager other;
  // The setting is shared by all stores, so it is saved here and put back at the end.
  const bool local = TuningData::LoadLocalTuning();
  TuningData::SetLoadLocalTuning(false);
  other.LoadLocalCatalogs("1", false);
  // Forcing does not help when the version is empty.
  other.LoadLocalCatalogs("", true);
  EXPECT_EQ(other.GetCatalog("1"), nullptr);
  EXPECT_EQ(other.GetCatalogItem("HammerBooster"), nullptr);
  TuningData::SetLoadLocalTuning(local);
}

}  // namespace
