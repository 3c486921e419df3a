// Damage keys: numbering, relevant cells.
#include <gtest/gtest.h>

#include <vector>

#include "matchthree/board/matching/MatchKeys.h"

namespace Harrowind::TQV::MatchThree {
namespace {

TEST(KeyId, NumbersRunToTenThousandThenStartAtOne) {
  // The counter is shared by the whole run, so walk it to its top from wherever it stands.
  int32_t last = KeyId::NewKey()->id;
  ASSERT_GE(last, 1);
  ASSERT_LE(last, 10000);
  bool wrapped = false;
  for (int32_t i = 0; i < 10001; ++i) {
    const int32_t id = (i % 2 ? KeyId::NewKey()->id : NewKey<KeyIdRelevantBlocks>()->id);
    ASSERT_NE(id, 0);
    if (last == 10000) {
      ASSERT_EQ(id, 1);
      wrapped = true;
    } else {
      ASSERT_EQ(id, last + 1);
    }
    last = id;
  }
  EXPECT_TRUE(wrapped);
}

TEST(KeyId, Cells) {
  EXPECT_FALSE(KeyId::NewKey(std::nullopt)->coords.has_value());
  const auto plain = NewKey<KeyIdRelevantBlocks>();
  ASSERT_TRUE(plain->coords.has_value());
  EXPECT_EQ(plain->coords->ToVector2Int(), (Vector2Int{0, 0}));
  const KeyIdPowerTile power(nullptr);
  EXPECT_FALSE(power.coords.has_value());
  EXPECT_TRUE(power.linked.empty());
  EXPECT_EQ(power.effectType, EPowerTileEffectType::None);
  EXPECT_EQ(power.targetColor, EColorType::None);
  const KeyIdPowerTile at(TileCoordinate(3, 4), EPowerTileEffectType::HomingBomb, 0.25f);
  EXPECT_EQ(at.coords->ToVector2Int(), (Vector2Int{3, 4}));
  EXPECT_EQ(at.effectType, EPowerTileEffectType::HomingBomb);
  EXPECT_FLOAT_EQ(at.delayTime, 0.25f);
  EXPECT_EQ(at.currBlock, EBlockType::None);
}

TEST(KeyIdRelevantBlocks, EachCellOnceWithItsFirstDelay) {
  const std::vector<TileCoordinate> cells = {TileCoordinate(1, 1), TileCoordinate(2, 1), TileCoordinate(1, 1)};
  const auto key = KeyIdRelevantBlocks::NewKey(cells, std::nullopt);
  EXPECT_FALSE(key->coords.has_value());
  ASSERT_EQ(key->linked.size(), 2u);
  EXPECT_FALSE(key->AddRelevant(TileCoordinate(2, 1), 0.5f));
  EXPECT_FLOAT_EQ(key->linked[1].delayTime, 0.0f);
  EXPECT_TRUE(key->AddRelevant(TileCoordinate(5, 5), 0.5f));
  EXPECT_FLOAT_EQ(key->linked[2].delayTime, 0.5f);

  key->AddSpreadRelevant(TileCoordinate(6, 6));
  EXPECT_EQ(key->linked.size(), 3u);
  key->IsSpreadType = true;
  key->AddSpreadRelevant(TileCoordinate(6, 6));
  EXPECT_EQ(key->linked.size(), 4u);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
