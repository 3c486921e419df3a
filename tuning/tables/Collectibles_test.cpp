/*
 * Checks how sticker books are filtered and completed on reading, and when a reward's sticker part
 * takes effect. The book tests work on inline JSON alone, while the unlock test goes through the
 * global tuning store and level hooks and resets both at its end.
 */
#include "tuning/tables/Collectibles.h"

#include <gtest/gtest.h>

#include "tuning/helpers/LevelHelper.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/CollectibleOverride.h"

namespace Harrowind::TQV {
namespace {

// Supported version 3 sits on the boundary: "b" is exactly 3 and stays, "c" is 4 and goes, and "a"
// gives no version and reads as 1.
TEST(Collectibles, NewerBooksAreDroppedWithTheirWeight) {
  const auto table = Collectibles::Create(R"({
      "Collections": [{"id": "a", "userkey": "ka", "items": [{"id": "a1"}]},
                      {"id": "b", "originalVersion": 3, "userkey": "kb"},
                      {"id": "c", "originalVersion": 4, "userkey": "kc"}],
      "Weights": {"a": 1, "b": 2, "c": 3}, "Order": ["c", "b", "a"]})",
                                          3);
  ASSERT_EQ(table->Collections.size(), 2u);
  EXPECT_EQ(table->Collections[0].id, "a");
  EXPECT_EQ(table->Collections[0].originalVersion, 1);
  EXPECT_EQ(table->Collections[1].id, "b");
  EXPECT_EQ(table->Weights, (std::map<std::string, float>{{"a", 1.0f}, {"b", 2.0f}}));
  EXPECT_EQ(table->GetUserKeys(), (std::vector<std::string>{"ka", "kb"}));
  EXPECT_EQ(table->SupportedCollectiblesVersion, 3);
  EXPECT_EQ(table->GetCollectibleData("c"), nullptr);
  EXPECT_EQ(table->GetTotalUniqueItems("a"), 1);
  EXPECT_EQ(table->GetTotalUniqueItems("nope"), 0);
  // Valid JSON of the wrong shape must also raise FormatException, not just broken text.
  EXPECT_THROW(Collectibles::Create("{\"Collections\": 5}", 3), System::FormatException);
}

TEST(Collectibles, EmptyTiersReadAsOneTierOfWeightOneHundred) {
  const auto table = Collectibles::Create(R"({"Collections": [
      {"id": "a", "tiers": [], "items": [{"id": "1"}, {"id": "2"}, {"id": "3"}]},
      {"id": "b", "tiers": [{"weight": 5, "reward": {"CatalogItemId": "Chest"}}, {"weight": 1}],
       "items": [{"id": "1"}, {"id": "2"}]}]})",
                                          1);
  const auto& a = table->Collections[0];
  ASSERT_EQ(a.tiers.size(), 1u);
  EXPECT_FLOAT_EQ(a.tiers[0].weight, 100.0f);
  EXPECT_FALSE(a.tiers[0].reward);
  // Three stickers times the one filled-in tier; for the second book below, two stickers times two
  // tiers give 4.
  EXPECT_EQ(a.TotalItemsAllTiers(), 3);
  const auto& b = table->Collections[1];
  EXPECT_EQ(b.TotalItemsAllTiers(), 4);
  EXPECT_EQ(b.TierWeights(), (std::vector<float>{5.0f, 1.0f}));
  EXPECT_EQ(b.tiers[0].reward->CatalogItemId, "Chest");
}

TEST(CollectibleOverride, GuaranteedPremium) {
  struct Case {
    std::vector<float> weights;
    bool premium;
  };
  // A single weight is never enough, and a first weight of 0.5 leaves the plain tier possible.
  for (const Case& c : {Case{{0, 1}, true}, Case{{0, 0}, false}, Case{{0}, false}, Case{{0.5f, 1}, false},
                        Case{{}, false}, Case{{0, 2, 3}, true}}) {
    EXPECT_EQ(CollectibleOverride{c.weights}.GuaranteedPremium(), c.premium) << c.weights.size();
  }
}

TEST(CollectibleOverride, StickersStartAfterTheUnlockLevel) {
  // Drops any store left by an earlier test, so that the constant can only come from the load
  // below.
  TuningData::Destroy();
  ASSERT_TRUE(TuningData::Instance().Load(TitleDataMap{{"TitleConstants", R"({"CollectiblesUnlockLevel": 20})"}}, true));
  int32_t selected = 19;
  LevelHelper::Hooks hooks;
  // Captured by reference, so assigning selected later moves the player without setting the hooks
  // again.
  hooks.selectedLevelIndex = [&selected]() -> std::optional<int32_t> { return selected; };
  LevelHelper::SetHooks(hooks);
  const CollectibleOverride sticker{{1, 1}};
  EXPECT_FALSE(sticker.HasCollectible());  // next level 20
  // The next level is now 21, the first one above the unlock level of 20.
  selected = 20;
  EXPECT_TRUE(sticker.HasCollectible());
  EXPECT_FALSE(CollectibleOverride{}.HasCollectible());
  // The hook refers to the local variable selected and must not outlive this test.
  LevelHelper::SetHooks({});
  TuningData::Destroy();
}

}  // namespace
}  // namespace Harrowind::TQV
