// Hits through the layers of a cell, performed by the damage queue with the real cover and back
// blocks: what a cover lets through, what reaches the back layer, and the spreading back blocks
// that a match carries into its cells.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "matchthree/board/BoardDamageTestSupport.h"
#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/mechanics/BoardMechanics.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// A 3x3 board with the real layer templates and mechanics. Tests put blocks straight into its
// cover and back grids, send hits through the clear queue, then read the layer numbers and cleared
// flags.
class LayerDamageTest : public ::testing::Test {
 protected:
  LayerDamageTest() {
    RegisterLayerBlockTemplates();
    rig.board->Res.backBlock = "BackBlock";
    rig.board->Res.coverBlock = "CoverBlock";
    InstallBoardMechanics(*rig.board);
    game = InstallRecordingGame(*rig.board);
  }

  // Creating the cover does not place it: the helper writes it into the cover grid itself, so it
  // is in its cell before the first hit. Back does the same through AssignBlockToArray.
  MatchBaseBlock* Cover(int32_t x, int32_t y, EBlockType type, int32_t number) {
    MatchBaseBlock* cover = rig.board->CreateCoverBlock(ELayerZ::CoverGrid, TileCoordinate(x, y), TestPiece(type, number));
    rig.board->CoverGrid(x, y) = cover;
    return cover;
  }
  MatchBaseBlock* Back(int32_t x, int32_t y, EBlockType type, int32_t number) {
    MatchBaseBlock* back = rig.board->CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(x, y), TestPiece(type, number));
    rig.board->AssignBlockToArray(EBlockLayer::Back, x, y, back);
    return back;
  }
  // Queues one request and runs the queue before returning, so results can be checked at once. The
  // default key is made anew on every call, so two plain hits never share a key.
  void Hit(int32_t x, int32_t y, EBlockType destroyer = EBlockType::RegularTile,
           std::shared_ptr<KeyId> key = KeyId::NewKey(), float delay = 0.0f) {
    rig.board->clearHandler->PendingClearBlock(TileCoordinate(x, y), key, delay, destroyer, EColorType::None,
                                               ParticleEffectType::ParticleEffect_Destroyed, false);
    rig.board->ExecuteClearBlocks();
  }

  BoardTestRig rig{3, 3};
  RecordingGame* game = nullptr;
};

// Rubble starts at 2: the first hit leaves 1 and goes on to the tile, the second takes it to 0 and
// goes no further.
TEST_F(LayerDamageTest, ACoverThatHoldsLetsTheHitThroughAndOneThatBreaksStopsIt) {
  MatchBaseBlock* cover = Cover(1, 1, EBlockType::Rubble, 2);
  MatchThreeBlock* tile = rig.At(1, 1);
  Hit(1, 1);
  EXPECT_EQ(cover->Number(), 1);
  EXPECT_TRUE(tile->cleared());  // the same hit reached the tile

  // The first hit cleared the tile. Without this reset the last check could not tell whether the
  // second hit reached it.
  tile->SetClearedValue(false);
  Hit(1, 1);
  EXPECT_EQ(cover->Number(), 0);
  EXPECT_FALSE(tile->cleared());  // the breaking hit ended at the cover
}

// Two hits take the face from 3 to 1, one layer each, yet neither the match hit nor the power
// tile's hit clears the tile below.
TEST_F(LayerDamageTest, ACloudFaceStopsEveryHit) {
  MatchBaseBlock* face = Cover(0, 0, EBlockType::CloudFace, 3);
  Hit(0, 0);
  Hit(0, 0, EBlockType::PowerTileVertical);
  EXPECT_EQ(face->Number(), 1);
  EXPECT_FALSE(rig.At(0, 0)->cleared());
}

TEST_F(LayerDamageTest, ARocketOverAClearedCellStillDamagesItsBackBlock) {
  MatchBaseBlock* back = Back(2, 0, EBlockType::StoneTile, 3);
  rig.At(2, 0)->SetClearedValue(true);
  Hit(2, 0);  // a match hit on a cleared tile is dropped
  EXPECT_EQ(back->Number(), 3);
  Hit(2, 0, EBlockType::PowerTileHorizontal);
  EXPECT_EQ(back->Number(), 2);
}

TEST_F(LayerDamageTest, ABrokenBlockerSparesTheBackBlock) {
  struct Case {
    EBlockType mid;
    int32_t number;
    int32_t backAfter;
  };
  // A Nut broken by the rocket uses up the hit, so the stone stays at 3; a regular tile lets it
  // through and the stone drops to 2.
  for (const Case c : {Case{EBlockType::Nut, 1, 3}, Case{EBlockType::RegularTile, 0, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.mid));
    rig.At(0, 2)->SetPuzzlePiece(TestPiece(c.mid, c.number, EColorType::Blue));
    // Both rounds use the same cell, and the first leaves it cleared, so the flag is reset before
    // the next hit.
    rig.At(0, 2)->SetClearedValue(false);
    MatchBaseBlock* back = Back(0, 2, EBlockType::StoneTile, 3);
    Hit(0, 2, EBlockType::PowerTileVertical);
    EXPECT_TRUE(rig.At(0, 2)->cleared());
    EXPECT_EQ(back->Number(), c.backAfter);
  }
}

TEST_F(LayerDamageTest, AMatchStartingOnASpreadingBackBlockCarriesItIntoItsCells) {
  Back(0, 0, EBlockType::HoneyTile, 1);
  const std::vector<TileCoordinate> cells = {{0, 0}, {1, 0}, {2, 0}};
  // The three requests share this one key, which lists the cells of the match; only the first of
  // them has honey when the hits run.
  auto key = KeyIdRelevantBlocks::NewKey(cells, TileCoordinate(1, 0));
  for (const TileCoordinate& cell : cells)
    rig.board->clearHandler->PendingClearBlock(cell, key, 0.2f, EBlockType::RegularTile, EColorType::None,
                                               ParticleEffectType::ParticleEffect_Destroyed, false);
  rig.board->ExecuteClearBlocks();
  // Placed once the hit shows; until then the cells are held by their spawn tasks.
  EXPECT_EQ(rig.board->GetBackBlock(1, 0), nullptr);
  // One task for each of the two cells without honey. The step of 0.25 then passes the hits' delay
  // of 0.2, so both tasks come due.
  EXPECT_EQ(rig.board->TimedTasksCount(), 2);
  rig.board->UpdateTasks(0.25f);

  for (const int32_t x : {1, 2}) {
    const MatchBaseBlock* spread = rig.board->GetBackBlock(x, 0);
    ASSERT_NE(spread, nullptr) << x;
    EXPECT_EQ(spread->blockType(), EBlockType::HoneyTile);
  }
  int32_t backFlights = 0;
  for (const auto& [piece, layer] : game->flights)
    if (layer == EBlockLayer::Back && piece.blockType == EBlockType::HoneyTile) ++backFlights;
  EXPECT_EQ(backFlights, 2);
  EXPECT_GE(rig.board->GetClearedBlockCount(EBlockType::HoneyTile, EColorType::None, false), 2);
  EXPECT_EQ(rig.board->GetBackBlock(0, 1), nullptr);  // only the key's cells
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
