// Rows, columns, sweeps and area patterns turned into clear requests: which cells are queued, with
// which delay and destroyer, and which cells have their fence hit at once instead.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "matchthree/board/BoardDamageTestSupport.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"
#include "tuning/sheets/PowerTileEffect.h"

namespace Harrowind::TQV::MatchThree {
namespace {

class BoardClearsTest : public ::testing::Test {
 protected:
  explicit BoardClearsTest(int32_t width = 3, int32_t height = 5) : rig(width, height) {
    rig.board->clearHandler = queue;
    game = InstallRecordingGame(*rig.board);
  }

  std::shared_ptr<TestFence> PutFence(int32_t x, int32_t y) {
    auto fence = std::make_shared<TestFence>(x, y);
    rig.board->FenceGrid(x, y) = fence;
    return fence;
  }
  void MakeWall(int32_t x, int32_t y) {
    MatchThreeBlock* block = rig.At(x, y);
    block->ClearPuzzlePiece();
    block->AddGridType(EGridType::Wall, true);
  }
  void MakeEmpty(int32_t x, int32_t y) {
    MatchThreeBlock* block = rig.At(x, y);
    block->SetClearedValue(true);
    block->ClearPuzzlePiece();
  }
  float DelayAt(int32_t x, int32_t y) const {
    const ClearBlockParam* p = queue->Find(TileCoordinate(x, y));
    EXPECT_NE(p, nullptr) << x << "," << y;
    return p ? p->delayTime : -1.0f;
  }

  BoardTestRig rig;
  std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
  RecordingGame* game = nullptr;
};

TEST_F(BoardClearsTest, ColumnDelaysFollowTheRowOneWayAndTheDistanceBothWays) {
  rig.At(1, 2)->SetColorTypeValue(EColorType::Red);
  for (const bool both : {false, true}) {
    SCOPED_TRACE(both ? "both ways" : "one way");
    queue->queued.clear();
    auto key = std::make_shared<KeyIdRelevantBlocks>(TileCoordinate(1, 2));
    rig.board->ClearVertical(key, 1, 2, 0.5f, 0.1f, both);
    ASSERT_EQ(queue->queued.size(), 5u);
    for (int32_t r = 0; r < 5; ++r) {
      const float d = static_cast<float>(both ? std::abs(r - 2) : r);
      EXPECT_FLOAT_EQ(DelayAt(1, r), 0.5f + 0.1f * d) << "row " << r;
      EXPECT_EQ(queue->Find(TileCoordinate(1, r))->destroyerType, EBlockType::PowerTileVertical);
      EXPECT_EQ(queue->Find(TileCoordinate(1, r))->affectedColor, EColorType::Red);
    }
    EXPECT_EQ(key->linked.size(), 5u);
  }
  EXPECT_EQ(queue->runs, 0);  // the caller runs the queue

  queue->queued.clear();
  rig.board->ClearHorizontal(KeyId::NewKey(), 2, 4, 0.0f, 0.2f, true);
  ASSERT_EQ(queue->queued.size(), 3u);
  EXPECT_FLOAT_EQ(DelayAt(0, 4), 0.4f);
  EXPECT_FLOAT_EQ(DelayAt(2, 4), 0.0f);
  EXPECT_EQ(queue->Find(TileCoordinate(0, 4))->destroyerType, EBlockType::PowerTileHorizontal);
}

TEST_F(BoardClearsTest, AWallGetsNoFlashNorRequestButItsFenceIsHitAndAnEmptyCellIsStillQueued) {
  MakeWall(1, 0);
  MakeEmpty(2, 0);
  auto fence = PutFence(1, 0);
  rig.board->ClearHorizontal(KeyId::NewKey(), 0, 0, 0.1f, 0.1f, true);

  EXPECT_EQ(queue->Find(TileCoordinate(1, 0)), nullptr);
  EXPECT_NE(queue->Find(TileCoordinate(0, 0)), nullptr);
  EXPECT_FLOAT_EQ(DelayAt(2, 0), 0.3f);
  ASSERT_EQ(fence->hits.size(), 1u);
  EXPECT_EQ(fence->terminated, 1);
  // The fence's record is handed back once used.
  EXPECT_EQ(queue->handedOut.size(), 1u);
  EXPECT_EQ(queue->returned, 1);

  std::vector<int32_t> flashed;
  for (const PlayedEffect& e : game->Of(ParticleEffectType::ParticleEffect_TileFlash)) flashed.push_back(e.cell.x());
  EXPECT_EQ(flashed, (std::vector<int32_t>{0, 2}));
}

TEST_F(BoardClearsTest, MultiColumnsAtTheEdgeSkipTheLinesOffTheBoard) {
  rig.board->ClearVerticalMulti(KeyId::NewKey(), 0, 2, 1, 0.0f, 0.1f, true);
  ASSERT_EQ(queue->queued.size(), 10u);
  for (const ClearBlockParam& p : queue->queued) EXPECT_LE(p.x(), 1);
  EXPECT_FLOAT_EQ(DelayAt(0, 2), 0.0f);
  EXPECT_FLOAT_EQ(DelayAt(1, 2), 0.1f);  // one interval later
  EXPECT_FLOAT_EQ(DelayAt(1, 0), 0.3f);
  EXPECT_EQ(queue->runs, 1);

  queue->queued.clear();
  rig.board->ClearHorizontalMulti(KeyId::NewKey(), 1, 4, 2, 0.0f, 0.1f, false);
  EXPECT_EQ(queue->queued.size(), 9u);  // rows 4, 3 and 2
  EXPECT_EQ(queue->runs, 1);
}

TEST_F(BoardClearsTest, AreaClearSparesTheCentreUnlessAskedAndHitsItsFence) {
  PowerTileEffect::Data row;
  ASSERT_TRUE((DataTable::TryGet<PowerTileEffect::Data>(EPowerTileEffectType::BoxSolo, row)));
  const auto effect = DataTable::Get<ParticleEffects::Data>(ParticleEffectType::ParticleEffect_GiftBox);
  const float total = effect && effect->setting ? effect->setting->TotalTime() : 0.0f;
  auto fence = PutFence(1, 1);

  for (const bool includeCenter : {false, true}) {
    SCOPED_TRACE(includeCenter ? "with centre" : "without centre");
    queue->queued.clear();
    game->effects.clear();
    auto key = std::make_shared<KeyIdPowerTile>(TileCoordinate(1, 1), EPowerTileEffectType::BoxSolo, 0.25f);
    key->isNoExtraCharge = true;
    rig.board->ClearTiles(EPowerTileEffectType::BoxSolo, ParticleEffectType::ParticleEffect_GiftBox, rig.At(1, 1), key,
                          includeCenter, 0.5f);
    EXPECT_EQ(queue->queued.size(), includeCenter ? 9u : 8u);
    EXPECT_EQ(queue->Find(TileCoordinate(1, 1)) != nullptr, includeCenter);
    EXPECT_FLOAT_EQ(DelayAt(0, 0), 0.25f + total + 0.5f);
    EXPECT_EQ(queue->Find(TileCoordinate(2, 2))->destroyerType, row.triggerBlockType);
    const auto played = game->Of(ParticleEffectType::ParticleEffect_GiftBox);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(played[0].delay, 0.75f);
    EXPECT_TRUE(played[0].noExtraCharge);
  }
  EXPECT_EQ(fence->hits.size(), 1u);  // only when the centre was spared
  EXPECT_EQ(queue->runs, 2);

  // An effect without an area shape does nothing at all.
  queue->queued.clear();
  game->effects.clear();
  rig.board->ClearTiles(EPowerTileEffectType::RowBooster, ParticleEffectType::ParticleEffect_GiftBox, rig.At(1, 1),
                        std::make_shared<KeyIdPowerTile>(TileCoordinate(1, 1), EPowerTileEffectType::RowBooster, 0.0f),
                        true, 0.0f);
  EXPECT_TRUE(queue->queued.empty());
  EXPECT_TRUE(game->effects.empty());
}

class LogCarTest : public BoardClearsTest {
 protected:
  LogCarTest() : BoardClearsTest(5, 2) {}
};

TEST_F(LogCarTest, ALeftwardCarSweepsToTheEdgeEdgeFirstAndTakesNumberedBlocksWhole) {
  rig.At(3, 0)->SetPuzzlePiece(TestPiece(EBlockType::Logcar, 0, EColorType::None, ETagType::Leftward));
  rig.At(1, 0)->SetPuzzlePiece(TestPiece(EBlockType::Nut, 3));
  rig.board->DestroyLogCar(3, 0, rig.At(3, 0)->tilePos());

  for (const ClearBlockParam& p : queue->queued) {
    EXPECT_EQ(p.y(), 0);
    EXPECT_LE(p.x(), 3);
    EXPECT_EQ(p.destroyerType, EBlockType::PowerTileHorizontal);
  }
  EXPECT_NE(queue->Find(TileCoordinate(0, 0)), nullptr);
  EXPECT_EQ(queue->Find(TileCoordinate(4, 0)), nullptr);
  EXPECT_TRUE(rig.At(1, 0)->isSuperRemove);
  EXPECT_FALSE(rig.At(2, 0)->isSuperRemove);  // plain tiles have no number to skip
  EXPECT_EQ(queue->runs, 1);

  // The one-way delay is the column itself: the edge is reached first, the car's own cell last.
  queue->queued.clear();
  rig.board->ClearCustomHorizontal_Left(KeyId::NewKey(), 3, 3, 0, 0.05f, 0.1f, false);
  for (int32_t c = 0; c <= 2; ++c) EXPECT_FLOAT_EQ(DelayAt(c, 0), 0.05f + 0.1f * static_cast<float>(c));

  // Upward from its own row, and no sweep for a car without a direction.
  queue->queued.clear();
  rig.At(2, 0)->SetPuzzlePiece(TestPiece(EBlockType::Logcar, 0, EColorType::None, ETagType::Upward));
  rig.board->DestroyLogCar(2, 0, nullptr);
  EXPECT_NE(queue->Find(TileCoordinate(2, 1)), nullptr);
  for (const ClearBlockParam& p : queue->queued) EXPECT_EQ(p.x(), 2);
  queue->queued.clear();
  rig.At(2, 0)->SetPuzzlePiece(TestPiece(EBlockType::Logcar));
  rig.board->DestroyLogCar(2, 0, nullptr);
  EXPECT_TRUE(queue->queued.empty());
}

TEST_F(BoardClearsTest, HomingBombBlastsFlashTwiceWhenSmallAndSkipEmptyCells) {
  MakeEmpty(1, 3);
  auto fence = PutFence(1, 2);
  auto key = std::make_shared<KeyIdRelevantBlocks>(TileCoordinate(1, 2));
  rig.board->ClearSingleHomingBomb(key, 1, 2, 0.2f, EBlockType::PowerTileHomingBomb);
  EXPECT_EQ(queue->queued.size(), 4u);  // the cross without its empty top
  EXPECT_EQ(queue->Find(TileCoordinate(1, 3)), nullptr);
  EXPECT_EQ(queue->Find(TileCoordinate(0, 2))->destroyerType, EBlockType::PowerTileHomingBomb);
  EXPECT_EQ(game->Of(ParticleEffectType::ParticleEffect_TileFlash).size(), 9u);  // 4 x 2 + the empty cell once
  EXPECT_EQ(key->linked.size(), 5u);
  EXPECT_EQ(fence->hits.size(), 1u);
  EXPECT_EQ(queue->runs, 1);

  queue->queued.clear();
  game->effects.clear();
  rig.board->ClearBigHomingBomb(KeyId::NewKey(), 1, 2, 0.2f, EBlockType::PowerTileHomingBomb);
  EXPECT_EQ(queue->queued.size(), 8u);
  EXPECT_EQ(game->Of(ParticleEffectType::ParticleEffect_TileFlash).size(), 9u);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
