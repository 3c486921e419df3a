/*
 * Checks the store tables by parsing small JSON texts, by reading the built-in tables and by
 * loading several tables together through the tuning store. The parsing tests pin the rules that
 * differ from table to table: how repeated rows are treated, whether case matters and what a
 * missing row gives. The store tests pin what a bad table does to the rest of a load, which
 * depends on how that table was registered.
 */
#include <gtest/gtest.h>

#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningResources.h"
#include "tuning/tables/BoosterList.h"
#include "tuning/tables/MagicPotData.h"
#include "tuning/tables/StoreProductLists.h"
#include "tuning/tables/VirtualCurrency.h"

namespace Harrowind::TQV {
namespace {

// The type may come as a number or as a name in any case: 4 is Tinkerby, and "eldermoss" is found
// as Eldermoss.
TEST(BoosterList, RowsKeyedByTypeWithUnlockLevelsInJsonOrder) {
  const auto list = BoosterList::Create(R"([
    {"BoosterType": 4, "Name": "Hammer", "ItemClass": "HammerBooster", "UnlockLevel": 8},
    {"BoosterType": "Brawnick", "Name": "Swap", "ItemClass": "SwapBooster", "UnlockLevel": 12},
    {"BoosterType": "eldermoss", "ItemClass": "AreaBombsBooster", "UnlockLevel": 5}])");
  // The levels stay in row order and are not sorted, so 5 comes last.
  EXPECT_EQ(list->boosterUnlockLevels, (std::vector<int32_t>{8, 12, 5}));
  ASSERT_NE(list->GetData(BoosterType::Brawnick), nullptr);
  EXPECT_EQ(list->GetData(BoosterType::Brawnick)->ItemClass, "SwapBooster");
  EXPECT_EQ(list->GetName(BoosterType::Tinkerby), "Hammer");
  // No row, or a row without a name: the empty text.
  EXPECT_EQ(list->GetName(BoosterType::Loggart), "");
  // The name alone cannot tell a row without a name from a missing row. Only GetData can, as it
  // returns null when there is no row.
  EXPECT_EQ(list->GetName(BoosterType::Eldermoss), "");
  EXPECT_EQ(list->GetData(BoosterType::Loggart), nullptr);
}

// The number 1 and the name "Delvick" are the same type, so the second row counts as a duplicate
// despite its different spelling. A name that matches no type raises as well.
TEST(BoosterList, DuplicateTypeAndBadJsonRaise) {
  EXPECT_ANY_THROW(BoosterList::Create(R"([{"BoosterType": 1}, {"BoosterType": "Delvick"}])"));
  EXPECT_ANY_THROW(BoosterList::Create("{"));
  EXPECT_ANY_THROW(BoosterList::Create(R"([{"BoosterType": "NoSuchBooster"}])"));
}

TEST(BoosterList, FixedClassLists) {
  EXPECT_EQ(BoosterList::TimedBoosters.front(), "UnlimitedLivesBooster");
  // The two lists must stay equal, so a class added to one has to be added to the other.
  EXPECT_EQ(BoosterList::CountBoosters, BoosterList::LevelBoosters);
  EXPECT_EQ(BoosterList::PreLevelBoosters,
            (std::vector<std::string>{"AreaBombsBooster", "ColorBombBooster", "RowColumnHomingBombsBooster"}));
}

// A repeated currency code is allowed here and the later row is ignored, unlike a repeated booster
// type, which raises.
TEST(VirtualCurrency, FirstRowOfACodeWins) {
  const auto table = VirtualCurrency::Create(R"([
    {"CurrencyCode": "ST", "InitialDeposit": 3}, {"CurrencyCode": "ST", "InitialDeposit": 9},
    {"CurrencyCode": "HE", "RechargeMax": 5, "RechargeRate": 48}])");
  ASSERT_NE(table->GetCurrencyData("ST"), nullptr);
  EXPECT_EQ(table->GetCurrencyData("ST")->InitialDeposit, 3);
  EXPECT_EQ(table->GetCurrencyData("HE")->RechargeRate, 48);
  // Codes are compared with case, so "he" does not find "HE".
  EXPECT_EQ(table->GetCurrencyData("he"), nullptr);
  // The table must be an array; a single row outside one raises.
  EXPECT_ANY_THROW(VirtualCurrency::Create(R"({"CurrencyCode": "CO"})"));
}

// A different case or a trailing blank makes another product id, and an object without ItemIds
// reads as an empty list.
TEST(StoreProductLists, IdListsCompareExactly) {
  const auto gold = GoldCartList::Create(R"({"ItemIds": ["gold.cart"]})");
  EXPECT_TRUE(gold->IsGoldCartItem("gold.cart"));
  EXPECT_FALSE(gold->IsGoldCartItem("Gold.Cart"));
  const auto starter = StarterPackList::Create(R"({"ItemIds": ["starter"]})");
  EXPECT_TRUE(starter->IsStarterPackItem("starter"));
  EXPECT_FALSE(starter->IsStarterPackItem("starter "));
  EXPECT_TRUE(StarterPackList::Create("{}")->ItemIds.empty());
  const auto iap = IAPList::Create(R"([{"StoreProductId": "coins.1", "CoinIcon": "Icon", "LocKey": "id_1"}])");
  ASSERT_EQ(iap->Items.size(), 1u);
  EXPECT_EQ(iap->Items[0].LocKey, "id_1");
}

// The built-in tables give every booster type 0 to 7 an item class and a new player lives and coins.
TEST(StoreProductLists, BuiltInTablesRead) {
  const auto boosters = BoosterList::Create(*TuningResources::LoadText("Tuning/json/BoosterList"));
  // The loop goes over the enum's numeric values, so a built-in table that lacks a row for one of
  // them fails with that number in the message.
  for (int32_t type = 0; type <= 7; ++type) {
    const auto* row = boosters->GetData(static_cast<BoosterType>(type));
    // This has to stop the test, because the row is dereferenced next.
    ASSERT_NE(row, nullptr) << type;
    EXPECT_FALSE(row->ItemClass.empty()) << type;
    EXPECT_FALSE(row->UnlockRewardItemId.empty()) << type;
  }
  const auto currencies = VirtualCurrency::Create(*TuningResources::LoadText("Tuning/json/VirtualCurrency"));
  ASSERT_NE(currencies->GetCurrencyData("HE"), nullptr);
  EXPECT_EQ(currencies->GetCurrencyData("HE")->RechargeMax, 5);
  EXPECT_GT(currencies->GetCurrencyData("HE")->InitialDeposit, 0);
  EXPECT_GT(currencies->GetCurrencyData("CO")->InitialDeposit, 0);
  ASSERT_NE(currencies->GetCurrencyData("ST"), nullptr);
  const auto iap = IAPList::Create(*TuningResources::LoadText("Tuning/json/GooglePlayIAPList"));
  const auto gold = GoldCartList::Create(*TuningResources::LoadText("Tuning/json/GoldCartList"));
  const auto starter = StarterPackList::Create(*TuningResources::LoadText("Tuning/json/StarterPackList"));
  // One match is enough: at least one gold-cart product must also be in the app-store list, or the
  // offer would have nothing to sell from it.
  bool listed = false;
  for (const auto& item : iap->Items) listed = listed || gold->IsGoldCartItem(item.StoreProductId);
  EXPECT_TRUE(listed);
  EXPECT_FALSE(starter->ItemIds.empty());
}

TEST(StoreProductLists, TheStoreHoldsEachTableUnderItsKey) {
  TuningData store;
  // Each key holds the smallest text its table accepts, and members left out take their defaults.
  ASSERT_TRUE(store.Load(TitleDataMap{{"BoosterList", R"([{"BoosterType": 6, "ItemClass": "RowBooster"}])"},
                                      {"VirtualCurrency", R"([{"CurrencyCode": "HE"}])"},
                                      {"GooglePlayIAPList", R"([{"StoreProductId": "p"}])"},
                                      {"GoldCartList", R"({"ItemIds": ["g"]})"},
                                      {"StarterPackList", R"({"ItemIds": ["s"]})"}},
                         false));
  ASSERT_NE(store.Get<BoosterList>(), nullptr);
  // Loggart is booster type 6, the only row loaded.
  EXPECT_EQ(store.Get<BoosterList>()->GetData(BoosterType::Loggart)->ItemClass, "RowBooster");
  EXPECT_NE(store.Get<VirtualCurrency>()->GetCurrencyData("HE"), nullptr);
  EXPECT_EQ(store.Get<IAPList>()->Items.size(), 1u);
  EXPECT_TRUE(store.Get<GoldCartList>()->IsGoldCartItem("g"));
  EXPECT_TRUE(store.Get<StarterPackList>()->IsStarterPackItem("s"));
  // Two rows of one booster type fail the load; the tables in use stay.
  EXPECT_FALSE(store.Load(TitleDataMap{{"BoosterList", R"([{"BoosterType": 1}, {"BoosterType": 1}])"}}, false));
  // The Loggart row came from the first load, so finding it shows that the failed load replaced
  // nothing.
  EXPECT_NE(store.Get<BoosterList>()->GetData(BoosterType::Loggart), nullptr);
}

TEST(MagicPotData, DefaultsAndStreakRewards) {
  using KTZ::TQV::Playfab::MagicPotData;
  // Only the capacity is given, so the other members show their defaults. Without a reward list a
  // streak of 3 wins earns 0 coins.
  const auto onlyCapacity = MagicPotData::Create(R"({"MaxCapacity": 200})");
  EXPECT_EQ(onlyCapacity->MaxCapacity, 200);
  EXPECT_EQ(onlyCapacity->PurchaseThreshold, 120);
  EXPECT_EQ(onlyCapacity->ActiveDurationDays, 0);
  EXPECT_EQ(onlyCapacity->CooldownDurationDays, 14);
  EXPECT_EQ(onlyCapacity->GetRewardCoinsForWins(3), 0);

  // Listed out of order; equal lengths keep list order.
  const auto pot = MagicPotData::Create(R"({"WinStreakRewards": [
    {"NumberOfWins": 3, "RewardCoins": 10}, {"NumberOfWins": 1, "RewardCoins": 5},
    {"NumberOfWins": 5, "RewardCoins": 20}, {"NumberOfWins": 5, "RewardCoins": 99}]})");
  // The reward comes from the longest listed streak that the wins reach. With 4 wins that is the
  // row for 3, giving 10, and 9 wins still get the 20 of the row for 5. No wins reach no row and
  // give 0. Of the two rows for 5 the first one listed counts, so 99 is never paid.
  const std::pair<int32_t, int32_t> cases[] = {{0, 0}, {1, 5}, {2, 5}, {3, 10}, {4, 10}, {5, 20}, {9, 20}};
  for (const auto& [wins, coins] : cases) EXPECT_EQ(pot->GetRewardCoinsForWins(wins), coins) << wins;
}

TEST(MagicPotData, UnreadableRecordIsLeftOutAndTheLoadGoesOn) {
  using KTZ::TQV::Playfab::MagicPotData;
  TuningData store;
  // The text "lots" is not a number, so the whole record fails to read, yet the load succeeds and
  // the gold-cart list arrives.
  ASSERT_TRUE(store.Load(TitleDataMap{{"MagicPotData", R"({"MaxCapacity": "lots"})"},
                                      {"GoldCartList", R"({"ItemIds": ["g"]})"}},
                         false));
  EXPECT_EQ(store.Get<MagicPotData>(), nullptr);
  EXPECT_NE(store.Get<GoldCartList>(), nullptr);
  ASSERT_TRUE(store.Load(TitleDataMap{{"MagicPotData", *TuningResources::LoadText("Tuning/json/MagicPotData")}}, false));
  ASSERT_NE(store.Get<MagicPotData>(), nullptr);
  // The default is 0 days, so a value above 0 proves that the built-in text was read.
  EXPECT_GT(store.Get<MagicPotData>()->ActiveDurationDays, 0);
}

}  // namespace
}  // namespace Harrowind::TQV
