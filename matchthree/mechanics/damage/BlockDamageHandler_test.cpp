// The damage queue on a board of plain tiles: the order of a pass, one hit per cell, the passes
// that requests filed during a pass make, re-entry, failures, and the pooled records.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "testing/board/BoardDamageTestSupport.h"
#include "matchthree/board/blocks/WrapPuzzlePiece.h"
#include "testing/board/BoardLogCapture.h"
#include "matchthree/mechanics/damage/BlockDamageHandler.h"

namespace Harrowind::TQV::MatchThree {
namespace {

constexpr ParticleEffectType kSparkle = ParticleEffectType::ParticleEffect_Sparkle;
constexpr ParticleEffectType kImpact = ParticleEffectType::ParticleEffect_Impact;

class BlockDamageHandlerTest : public ::testing::Test {
 protected:
  BlockDamageHandlerTest() {
    handler = rig.board->clearHandler.get();
    game = InstallRecordingGame(*rig.board);
  }

  // A match hit whose destroy effect shows which request was performed.
  ClearBlockParam& Queue(int32_t x, int32_t y, float delay, ParticleEffectType effect = kSparkle,
                         EBlockType destroyer = EBlockType::RegularTile) {
    return handler->PendingClearBlock(TileCoordinate(x, y), KeyId::NewKey(), delay, destroyer, EColorType::None,
                                      effect, false);
  }

  BoardTestRig rig{3, 3};
  BlockDamageHandler* handler = nullptr;
  RecordingGame* game = nullptr;
};

TEST_F(BlockDamageHandlerTest, APassHitsEachCellOnceWithItsEarliestRequest) {
  ASSERT_NE(handler, nullptr);
  Queue(0, 0, 0.3f, kImpact);
  Queue(0, 0, 0.1f, kSparkle);
  Queue(1, 0, 0.2f, kSparkle);  // equal delays: the first queued wins
  Queue(1, 0, 0.2f, kImpact);
  EXPECT_EQ(handler->PendingCount(), 4);
  handler->ExecuteClearBlocks();

  ASSERT_EQ(game->effects.size(), 2u);
  EXPECT_EQ(game->effects[0].cell, TileCoordinate(0, 0));
  EXPECT_EQ(game->effects[0].effect, kSparkle);
  EXPECT_FLOAT_EQ(game->effects[0].delay, 0.1f);
  EXPECT_EQ(game->effects[1].cell, TileCoordinate(1, 0));
  EXPECT_EQ(game->effects[1].effect, kSparkle);
  EXPECT_TRUE(rig.At(0, 0)->cleared());
  // The dropped requests are gone, not kept for a later pass; every record is back in the pool.
  EXPECT_EQ(handler->PendingCount(), 0);
  EXPECT_EQ(handler->PoolActiveCount(), 0);
  EXPECT_FALSE(handler->isRuningClearBlocks());
}

TEST_F(BlockDamageHandlerTest, ARequestFiledDuringAPassRunsInTheNextEvenOnAHitCell) {
  BoardLogCapture log;
  int nestedPending = -1;
  game->onEffect = [&](const PlayedEffect&) {
    if (nestedPending >= 0) return;
    Queue(0, 0, 0.0f, kImpact);
    handler->ExecuteClearBlocks();  // from inside the pass: does nothing
    nestedPending = handler->PendingCount();
  };
  Queue(0, 0, 0.0f);
  handler->ExecuteClearBlocks();
  EXPECT_EQ(nestedPending, 1);
  // The second pass reached the cell again: its tile was already cleared by the first.
  EXPECT_TRUE(log.Contains("OnDamageOnBlockGrid <ERROR>: block is cleared"));
  EXPECT_EQ(handler->PendingCount(), 0);
  EXPECT_EQ(handler->PoolActiveCount(), 0);
}

TEST_F(BlockDamageHandlerTest, AnEmptyQueueAndAFallingTileChangeNothing) {
  handler->ExecuteClearBlocks();
  EXPECT_FALSE(handler->isRuningClearBlocks());

  rig.At(2, 2)->falling = true;
  Queue(2, 2, 0.0f);
  handler->ExecuteClearBlocks();
  EXPECT_FALSE(rig.At(2, 2)->cleared());
  EXPECT_TRUE(game->effects.empty());
  EXPECT_EQ(handler->PendingCount(), 0);  // consumed all the same
  EXPECT_EQ(handler->PoolActiveCount(), 0);
}

TEST_F(BlockDamageHandlerTest, AFailureInAPassLeavesTheQueueReadyAndItsRecordsPooled) {
  bool fail = true;
  game->onEffect = [&](const PlayedEffect&) {
    if (fail) throw std::runtime_error("effect failed");
  };
  Queue(0, 0, 0.1f);
  Queue(1, 1, 0.2f);
  Queue(2, 2, 0.3f);
  EXPECT_THROW(handler->ExecuteClearBlocks(), std::runtime_error);
  EXPECT_FALSE(handler->isRuningClearBlocks());
  EXPECT_EQ(handler->PoolActiveCount(), 0);
  EXPECT_EQ(handler->PendingCount(), 0);
  EXPECT_FALSE(rig.At(1, 1)->cleared());  // the rest of the failed pass is dropped

  // The next clear is not lost.
  fail = false;
  Queue(1, 1, 0.0f);
  handler->ExecuteClearBlocks();
  EXPECT_TRUE(rig.At(1, 1)->cleared());
}

TEST_F(BlockDamageHandlerTest, RecordsComeFromThePoolAndGoBack) {
  const int32_t made = handler->PoolObjectCount();
  EXPECT_EQ(made, BlockDamageHandler::InitialPoolSize);
  ClearBlockParam& blank = handler->RequestNewParam();
  EXPECT_EQ(blank.keyId, nullptr);
  EXPECT_EQ(blank.destroyerType, EBlockType::RegularTile);
  EXPECT_EQ(blank.affectedColor, EColorType::None);
  EXPECT_EQ(blank.effectType, ParticleEffectType::ParticleEffect_Destroyed);
  EXPECT_FALSE(blank.suppressDefaultSound);
  blank.isNoExtraCharge = true;
  handler->ReturnParam(blank);
  EXPECT_EQ(handler->PoolActiveCount(), 0);
  EXPECT_FALSE(handler->RequestNewParam().isNoExtraCharge);  // cleaned on return

  // A queued record stays the queue's.
  ClearBlockParam& queued = handler->PendingClearBlock(TileCoordinate(1, 2), KeyId::NewKey(), 0.0f,
                                                       EBlockType::RegularTile, true);
  handler->ReturnParam(queued);
  EXPECT_EQ(handler->PendingCount(), 1);
  EXPECT_TRUE(queued.suppressDefaultSound);
  EXPECT_EQ(queued.effectType, ParticleEffectType::ParticleEffect_Destroyed);
  EXPECT_EQ(handler->PendingClearBlock(TileCoordinate(0, 1), nullptr, 0.0f, EBlockType::RegularTile, kImpact).effectType,
            kImpact);
}

TEST_F(BlockDamageHandlerTest, IsExistMatchesTheCellAndTheKey) {
  auto key = KeyId::NewKey();
  handler->PendingClearBlock(TileCoordinate(1, 2), key, 0.0f, EBlockType::RegularTile, false);
  EXPECT_TRUE(handler->IsExist(TileCoordinate(1, 2)));
  EXPECT_FALSE(handler->IsExist(TileCoordinate(2, 1)));
  EXPECT_TRUE(handler->IsExist(TileCoordinate(1, 2), key->id));
  EXPECT_TRUE(handler->IsExist(1, 2, key->id));
  EXPECT_FALSE(handler->IsExist(1, 2, key->id + 1));
}

TEST_F(BlockDamageHandlerTest, AnInvalidTopBlockerIsLoggedAndStillQueued) {
  BoardLogCapture log;
  rig.At(0, 1)->SetForePiece(TestPiece(EBlockType::Ice, 0));
  Queue(0, 1, 0.0f);
  EXPECT_TRUE(log.Contains("tried invalid top block"));
  EXPECT_EQ(handler->PendingCount(), 1);
}

TEST_F(BlockDamageHandlerTest, CustomTakeDamageUsesTheCustomNumberRule) {
  WrapPuzzlePiece typewriter(TestPiece(EBlockType::Typewriter, 2));
  std::optional<DamageResult> result;
  EXPECT_FALSE(BlockDamageHandler::CustomTakeDamage(typewriter, EBlockType::RegularTile, result));
  EXPECT_TRUE(BlockDamageHandler::CustomTakeDamage(typewriter, EBlockType::PowerTileVertical, result));
  EXPECT_EQ(typewriter.piece().number, 1);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
