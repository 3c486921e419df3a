// Rows, columns, sweeps and area patterns turned into clear requests on the board's damage queue:
// which cells are queued (or, where the clear runs the queue itself, hit), with which delay and
// destroyer, and which cells have their fence hit at once instead.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "testing/board/BoardDamageTestSupport.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "tuning/sheets/DataTable.h"
#include "tuning/sheets/ParticleEffects.h"
#include "tuning/sheets/PowerTileEffect.h"

namespace Harrowind::TQV::MatchThree {
namespace {

class BoardClearsTest : public ::testing::Test {
 protected:
  explicit BoardClearsTest(int32_t width = 3, int32_t height = 5) : rig(width, height) {
    game = InstallRecordingGame(*rig.board);
  }

  // A fence line from the cell to the one above it.
  std::shared_ptr<FenceBlock> PutFence(int32_t x, int32_t y) {
    return PutFenceLine(*rig.board, TileCoordinate(x, y), TileCoordinate(x, y + 1));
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
    const ClearBlockParam* p = queue.Find(TileCoordinate(x, y));
    EXPECT_NE(p, nullptr) << x << "," << y;
    return p ? p->delayTime : -1.0f;
  }
  // The delay a performed request gave the tile's clear: its waiting clear task, 0 for a tile
  // cleared at once, -1 for one not hit.
  float PlayedDelayAt(int32_t x, int32_t y) const {
    const MatchThreeBlock* block = rig.At(x, y);
    for (const TaskInfoPtr& task : block->timedTasks)
      if (task->type == TaskInfo::Type::Terminate && !task->isTerminated) return task->delayTime;
    return block->cleared() ? 0.0f : -1.0f;
  }
  int32_t HitCount() const {
    int32_t count = 0;
    for (int32_t x = 0; x < rig.board->gridX; ++x)
      for (int32_t y = 0; y < rig.board->gridY; ++y) count += queue.Hit(x, y) ? 1 : 0;
    return count;
  }

  BoardTestRig rig;
  QueueView queue{*rig.board};
  RecordingGame* game = nullptr;
};

TEST_F(BoardClearsTest, ColumnDelaysFollowTheRowOneWayAndTheDistanceBothWays) {
  rig.At(1, 2)->SetColorTypeValue(EColorType::Red);
  for (const bool both : {false, true}) {
    SCOPED_TRACE(both ? "both ways" : "one way");
    queue.Reset();
    auto key = std::make_shared<KeyIdRelevantBlocks>(TileCoordinate(1, 2));
    rig.board->ClearVertical(key, 1, 2, 0.5f, 0.1f, both);
    ASSERT_EQ(queue.size(), 5u);
    for (int32_t r = 0; r < 5; ++r) {
      const float d = static_cast<float>(both ? std::abs(r - 2) : r);
      EXPECT_FLOAT_EQ(DelayAt(1, r), 0.5f + 0.1f * d) << "row " << r;
      EXPECT_EQ(queue.Find(TileCoordinate(1, r))->destroyerType, EBlockType::PowerTileVertical);
      EXPECT_EQ(queue.Find(TileCoordinate(1, r))->affectedColor, EColorType::Red);
    }
    EXPECT_EQ(key->linked.size(), 5u);
  }
  EXPECT_FALSE(queue.empty());  // the caller runs the queue

  queue.Reset();
  rig.board->ClearHorizontal(KeyId::NewKey(), 2, 4, 0.0f, 0.2f, true);
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_FLOAT_EQ(DelayAt(0, 4), 0.4f);
  EXPECT_FLOAT_EQ(DelayAt(2, 4), 0.0f);
  EXPECT_EQ(queue.Find(TileCoordinate(0, 4))->destroyerType, EBlockType::PowerTileHorizontal);
}

TEST_F(BoardClearsTest, AWallGetsNoFlashNorRequestButItsFenceIsHitAndAnEmptyCellIsStillQueued) {
  MakeWall(1, 0);
  MakeEmpty(2, 0);
  auto fence = PutFence(1, 0);
  const auto key = KeyId::NewKey();
  rig.board->ClearHorizontal(key, 0, 0, 0.1f, 0.1f, true);

  EXPECT_EQ(queue.Find(TileCoordinate(1, 0)), nullptr);
  EXPECT_NE(queue.Find(TileCoordinate(0, 0)), nullptr);
  EXPECT_FLOAT_EQ(DelayAt(2, 0), 0.3f);
  // Reached at once; the cell above it was not, so the line stands.
  EXPECT_EQ(fence->lastKeyId, key->id);
  EXPECT_EQ(fence->LinkedCount(), 1);
  // The fence's record is handed back once used: only the queued records are still out.
  EXPECT_EQ(queue.PoolActive(), static_cast<int32_t>(queue.size()));

  std::vector<int32_t> flashed;
  for (const PlayedEffect& e : game->Of(ParticleEffectType::ParticleEffect_TileFlash)) flashed.push_back(e.cell.x());
  EXPECT_EQ(flashed, (std::vector<int32_t>{0, 2}));
}

TEST_F(BoardClearsTest, MultiColumnsAtTheEdgeSkipTheLinesOffTheBoard) {
  rig.board->ClearHorizontalMulti(KeyId::NewKey(), 1, 4, 2, 0.0f, 0.1f, false);
  EXPECT_EQ(queue.size(), 9u);  // rows 4, 3 and 2, left for the caller to run
  queue.Reset();

  rig.board->ClearVerticalMulti(KeyId::NewKey(), 0, 2, 1, 0.0f, 0.1f, true);
  // The queue ran: every cell of columns 0 and 1 was hit, none of column 2.
  EXPECT_TRUE(queue.empty());
  ASSERT_EQ(HitCount(), 10);
  for (int32_t y = 0; y < 5; ++y) EXPECT_FALSE(queue.Hit(2, y));
  EXPECT_FLOAT_EQ(PlayedDelayAt(0, 2), 0.0f);
  EXPECT_FLOAT_EQ(PlayedDelayAt(1, 2), 0.1f);  // one interval later
  EXPECT_FLOAT_EQ(PlayedDelayAt(1, 0), 0.3f);

}

// An area clear of the gift box's pattern around (1, 1), which runs the queue: the centre is hit
// only when asked.
class AreaClearTest : public BoardClearsTest {
 protected:
  void Run(bool includeCenter) {
    PowerTileEffect::Data row;
    ASSERT_TRUE((DataTable::TryGet<PowerTileEffect::Data>(EPowerTileEffectType::BoxSolo, row)));
    const auto effect = DataTable::Get<ParticleEffects::Data>(ParticleEffectType::ParticleEffect_GiftBox);
    const float total = effect && effect->setting ? effect->setting->TotalTime() : 0.0f;
    auto fence = PutFence(1, 1);
    auto key = std::make_shared<KeyIdPowerTile>(TileCoordinate(1, 1), EPowerTileEffectType::BoxSolo, 0.25f);
    key->isNoExtraCharge = true;
    rig.board->ClearTiles(EPowerTileEffectType::BoxSolo, ParticleEffectType::ParticleEffect_GiftBox, rig.At(1, 1), key,
                          includeCenter, 0.5f);
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(HitCount(), includeCenter ? 9 : 8);
    EXPECT_EQ(queue.Hit(1, 1), includeCenter);
    EXPECT_FLOAT_EQ(PlayedDelayAt(0, 0), 0.25f + total + 0.5f);
    // Spared, the centre's fence is hit at once; queued, by the queue's hit of the centre. The blast
    // covers the cell above too, so the line breaks.
    EXPECT_EQ(fence->lastKeyId, key->id);
    EXPECT_EQ(fence->LinkedCount(), 0);
    const auto played = game->Of(ParticleEffectType::ParticleEffect_GiftBox);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_FLOAT_EQ(played[0].delay, 0.75f);
    EXPECT_TRUE(played[0].noExtraCharge);
  }
};

TEST_F(AreaClearTest, SparesTheCentreAndHitsItsFenceAtOnce) { Run(false); }

TEST_F(AreaClearTest, TakesTheCentreWhenAsked) { Run(true); }

TEST_F(AreaClearTest, AnEffectWithoutAnAreaShapeDoesNothing) {
  rig.board->ClearTiles(EPowerTileEffectType::RowBooster, ParticleEffectType::ParticleEffect_GiftBox, rig.At(1, 1),
                        std::make_shared<KeyIdPowerTile>(TileCoordinate(1, 1), EPowerTileEffectType::RowBooster, 0.0f),
                        true, 0.0f);
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(HitCount(), 0);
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

  // The sweep runs the queue: row 0 up to the car's own column was hit.
  EXPECT_TRUE(queue.empty());
  for (int32_t x = 0; x < 5; ++x) {
    EXPECT_FALSE(queue.Hit(x, 1));
    EXPECT_EQ(queue.Hit(x, 0), x <= 3) << x;
  }
  EXPECT_TRUE(rig.At(1, 0)->isSuperRemove);
  EXPECT_FALSE(rig.At(2, 0)->isSuperRemove);  // plain tiles have no number to skip
}

TEST_F(LogCarTest, TheOneWayDelayIsTheColumnItselfSoTheEdgeIsReachedFirst) {
  rig.board->ClearCustomHorizontal_Left(KeyId::NewKey(), 3, 3, 0, 0.05f, 0.1f, false);
  for (int32_t c = 0; c <= 2; ++c) EXPECT_FLOAT_EQ(DelayAt(c, 0), 0.05f + 0.1f * static_cast<float>(c));
}

TEST_F(LogCarTest, AnUpwardCarSweepsItsColumnACarWithoutDirectionNothing) {
  rig.At(2, 0)->SetPuzzlePiece(TestPiece(EBlockType::Logcar, 0, EColorType::None, ETagType::Upward));
  rig.board->DestroyLogCar(2, 0, nullptr);
  EXPECT_TRUE(queue.empty());
  EXPECT_TRUE(queue.Hit(2, 1));
  for (const int32_t x : {0, 1, 3, 4}) EXPECT_FALSE(queue.Hit(x, 0) || queue.Hit(x, 1)) << x;

  rig.board->grids.ClearHitRecord();
  rig.At(3, 0)->SetPuzzlePiece(TestPiece(EBlockType::Logcar));
  rig.board->DestroyLogCar(3, 0, nullptr);
  EXPECT_EQ(HitCount(), 0);
}

TEST_F(BoardClearsTest, HomingBombBlastsFlashTwiceWhenSmallAndSkipEmptyCells) {
  MakeEmpty(1, 3);
  auto fence = PutFenceLine(*rig.board, TileCoordinate(1, 2), TileCoordinate(1, 1));
  auto key = std::make_shared<KeyIdRelevantBlocks>(TileCoordinate(1, 2));
  rig.board->ClearSingleHomingBomb(key, 1, 2, 0.2f, EBlockType::PowerTileHomingBomb);
  // The blast runs the queue: the cross without its empty top.
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(HitCount(), 4);
  EXPECT_FALSE(queue.Hit(1, 3));
  EXPECT_TRUE(queue.Hit(0, 2));
  EXPECT_EQ(game->Of(ParticleEffectType::ParticleEffect_TileFlash).size(), 9u);  // 4 x 2 + the empty cell once
  EXPECT_EQ(key->linked.size(), 5u);
  // At once (the queue's hit of the centre with the same key then does nothing); the cross
  // reaches the cell below as well, so the line to it breaks.
  EXPECT_EQ(fence->lastKeyId, key->id);
  EXPECT_EQ(fence->LinkedCount(), 0);

}

TEST_F(BoardClearsTest, ABigHomingBombBlastsItsWholeSquareFlashingOnce) {
  MakeEmpty(1, 3);
  rig.board->ClearBigHomingBomb(KeyId::NewKey(), 1, 2, 0.2f, EBlockType::PowerTileHomingBomb);
  EXPECT_TRUE(queue.empty());
  EXPECT_EQ(HitCount(), 8);
  EXPECT_EQ(game->Of(ParticleEffectType::ParticleEffect_TileFlash).size(), 9u);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
