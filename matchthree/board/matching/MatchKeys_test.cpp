// Damage keys: numbering, relevant cells.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "matchthree/board/matching/MatchKeys.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Checks that numbers rise by one, go from 10000 back to 1 and are never 0.
TEST(KeyId, NumbersRunToTenThousandThenStartAtOne) {
  // The counter is shared by the whole run, so walk it to its top from wherever it stands.
  int32_t last = KeyId::NewKey()->id;
  ASSERT_GE(last, 1);
  ASSERT_LE(last, 10000);
  bool wrapped = false;
  // 10001 draws pass the top from any start: from 1, the 9999th draw gives 10000 and the next
  // gives 1.
  for (int32_t i = 0; i < 10001; ++i) {
    // Taking the two kinds of key in turn shows that they draw on one counter. With separate
    // counters the numbers would not follow each other.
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
  // No argument means cell (0, 0), whereas std::nullopt means no cell at all; code that tests
  // coords sees the difference.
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
  // The repeated (1, 1) is dropped while the key is built, which leaves two entries in their first
  // order.
  const std::vector<TileCoordinate> cells = {TileCoordinate(1, 1), TileCoordinate(2, 1), TileCoordinate(1, 1)};
  const auto key = KeyIdRelevantBlocks::NewKey(cells, std::nullopt);
  EXPECT_FALSE(key->coords.has_value());
  ASSERT_EQ(key->linked.size(), 2u);
  // The refused call offers 0.5, but the entry keeps the delay 0 it was given first.
  EXPECT_FALSE(key->AddRelevant(TileCoordinate(2, 1), 0.5f));
  EXPECT_FLOAT_EQ(key->linked[1].delayTime, 0.0f);
  EXPECT_TRUE(key->AddRelevant(TileCoordinate(5, 5), 0.5f));
  EXPECT_FLOAT_EQ(key->linked[2].delayTime, 0.5f);

  // Without the spread flag this call does nothing. Once the flag is set, the same call adds the
  // cell.
  key->AddSpreadRelevant(TileCoordinate(6, 6));
  EXPECT_EQ(key->linked.size(), 3u);
  key->IsSpreadType = true;
  key->AddSpreadRelevant(TileCoordinate(6, 6));
  EXPECT_EQ(key->linked.size(), 4u);
}

// A key handed out again must not carry its last use: stale cells or targets would steer the next
// blast, and a key someone still holds must never be handed out twice.
TEST(KeptKeys, HandOutOnlyReleasedKeysRenewedAsNew) {
  KeptKeys<KeyIdPowerTile> kept;
  // With nothing kept the search loop does not run, and the result is null.
  EXPECT_EQ(kept.TakeFree(), nullptr);
  auto held = std::make_shared<KeyIdPowerTile>(TileCoordinate(1, 2), EPowerTileEffectType::HomingBomb, 0.5f);
  kept.Keep(held);
  // The test and the keeper both own the key, so its use count is 2 and TakeFree passes it over.
  EXPECT_EQ(kept.TakeFree(), nullptr) << "a held key was handed out";

  // From here the key is filled with values unlike the defaults, so a field that Renew forgets
  // shows up below.
  held->AddRelevant(TileCoordinate(3, 3), 0.1f);
  held->IsSpreadType = true;
  held->SecondaryPiece = std::make_shared<WrapPuzzlePiece>(EBlockType::RegularTile, EColorType::Red, 0);
  held->targetColor = EColorType::Blue;
  held->currBlock = EBlockType::RegularTile;
  held->isNoExtraCharge = true;
  held->callback = [] {};
  const int32_t lastId = held->id;
  // A raw pointer does not add to the use count, so the key can still become free while its
  // identity is remembered.
  KeyIdPowerTile* const address = held.get();
  // Leaves the keeper as the only owner, the one state in which TakeFree hands a key out.
  held.reset();

  const std::shared_ptr<KeyIdPowerTile> again = kept.TakeFree();
  ASSERT_EQ(again.get(), address);
  // TakeFree returns the key with its old contents, so the caller has to renew it before use.
  again->Renew(TileCoordinate(4, 5), EPowerTileEffectType::Normal, 0.25f);
  EXPECT_NE(again->id, lastId);
  EXPECT_EQ(again->coords->ToVector2Int(), (Vector2Int{4, 5}));
  EXPECT_TRUE(again->linked.empty());
  EXPECT_FALSE(again->IsSpreadType);
  EXPECT_EQ(again->SecondaryPiece, nullptr);
  EXPECT_EQ(again->effectType, EPowerTileEffectType::Normal);
  EXPECT_FLOAT_EQ(again->delayTime, 0.25f);
  EXPECT_EQ(again->targetColor, EColorType::None);
  EXPECT_EQ(again->currBlock, EBlockType::None);
  EXPECT_FALSE(again->isNoExtraCharge);
  EXPECT_FALSE(again->callback);
  // The pointer held in "again" raises the count to 2, which takes the key out of circulation once
  // more.
  EXPECT_EQ(kept.TakeFree(), nullptr) << "the renewed key is held again";

  auto relevant = KeyIdRelevantBlocks::NewKey({TileCoordinate(1, 1)}, TileCoordinate(0, 0));
  const std::vector<TileCoordinate> cells = {TileCoordinate(2, 2), TileCoordinate(2, 2), TileCoordinate(3, 2)};
  // The base Renew also replaces the old cell (1, 1) and filters the new list: (2, 2) is given
  // twice and kept once.
  relevant->Renew(std::nullopt, &cells);
  EXPECT_FALSE(relevant->coords.has_value());
  ASSERT_EQ(relevant->linked.size(), 2u);
  EXPECT_EQ(relevant->linked[0], TileCoordinate(2, 2));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
