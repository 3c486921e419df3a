// Damage over the layers as the board rules it, one operation at a time: which hits reach a fence,
// which neighbours a broken block damages, and the collect marks; then hits performed by the
// damage queue with the real cover and back blocks: what a cover lets through, what reaches the
// back layer, and the spreading back blocks that a match carries into its cells.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "matchthree/board/matching/MatchKeys.h"
#include "matchthree/mechanics/layers/LayerBlockTemplates.h"
#include "matchthree/mechanics/power/PowerTileHandler.h"
#include "testing/board/BoardDamageTestSupport.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// Calls single board operations directly and never runs the damage queue. A neighbour hit
// therefore shows up as a request still waiting in the queue, and the crate or palette it aims at
// keeps its state between checks.
class BoardDamageTest : public ::testing::Test {
 protected:
  BoardDamageTest() {
    // The pointer is kept so that a test can set the answers the game gives and read back the
    // calls it recorded; the fixture does not delete it.
    game = InstallRecordingGame(*rig.board);
  }

  // Each call makes a new key, so two requests built here count as separate hits. The fixed delay
  // of 0.1 is the value the spell book test expects to find in the handler's record.
  static ClearBlockParam Request(int32_t x, int32_t y, EBlockType destroyer) {
    ClearBlockParam p;
    p.SetParam(TileCoordinate(x, y), KeyId::NewKey(), 0.1f, destroyer, EColorType::None,
               ParticleEffectType::ParticleEffect_Destroyed, false);
    return p;
  }

  // The rig has to be declared before the queue view, because members are initialised in this
  // order and the view is built from the rig's board.
  BoardTestRig rig{3, 3};
  QueueView queue{*rig.board};
  RecordingGame* game = nullptr;
};

// One fence spans two cells. A regular tile leaves it untouched, with its last key still at -1,
// and a null cell is refused. The power tile hit answers false on the first cell and true on the
// second, after which no links remain and the pair has counted as one cleared fence, not two.
TEST_F(BoardDamageTest, OnlyAPowerTileBreaksAFence) {
  auto fence = PutFenceLine(*rig.board, TileCoordinate(1, 1), TileCoordinate(2, 1));
  const TileCoordinate cell(1, 1);
  const TileCoordinate other(2, 1);
  // Built once and passed to both cells so that they see the same key; a second call to Request
  // would bring a new one.
  ClearBlockParam blast = Request(1, 1, EBlockType::PowerTileVertical);
  EXPECT_FALSE(rig.board->OnDamageOnFenceGrid(&cell, Request(1, 1, EBlockType::RegularTile)));
  EXPECT_EQ(fence->lastKeyId, -1);
  EXPECT_FALSE(rig.board->OnDamageOnFenceGrid(nullptr, blast));
  EXPECT_FALSE(rig.board->OnDamageOnFenceGrid(&cell, blast));
  EXPECT_TRUE(rig.board->OnDamageOnFenceGrid(&other, blast));
  EXPECT_EQ(fence->LinkedCount(), 0);
  EXPECT_EQ(rig.board->statistics.GetClearedBlockCount(EBlockType::Fence, EColorType::None), 1);
  // A cell without a fence, and one whose fence kind cannot take damage.
  const TileCoordinate bare(0, 0);
  EXPECT_FALSE(rig.board->OnDamageOnFenceGrid(&bare, Request(0, 0, EBlockType::PowerTileVertical)));
  rig.board->grids.SetFence(0, 0, std::make_shared<FenceBlock>(0, 0));
  EXPECT_FALSE(rig.board->OnDamageOnFenceGrid(&bare, Request(0, 0, EBlockType::PowerTileVertical)));
}

// The crate has no colour of its own, only a red tag, so the tag is what the colour of the broken
// source is compared with.
TEST_F(BoardDamageTest, AColourBlockIsHitOnlyByABreakOfItsTagColour) {
  MatchThreeBlock* crate = rig.At(1, 1);
  crate->SetPuzzlePiece(TestPiece(EBlockType::ColorCrate, 2, EColorType::None, ETagType::Red));
  struct Case {
    EColorType source;
    bool hit;
  };
  for (const Case c : {Case{EColorType::Red, true}, Case{EColorType::Blue, false}}) {
    SCOPED_TRACE(static_cast<int>(c.source));
    // Without this the request queued by the red case would still be found in the blue case.
    queue.Reset();
    MatchThreeBlock* src = rig.At(0, 1);
    src->SetColorTypeValue(c.source);
    // A new key for each case, so the single linked entry checked below comes from this case's
    // crate alone.
    auto key = std::make_shared<KeyIdRelevantBlocks>(TileCoordinate(0, 1));
    rig.board->OnDamageNextTo(src, key, 0.3f, EBlockType::RegularTile);
    const ClearBlockParam* request = queue.Find(TileCoordinate(1, 1));
    ASSERT_EQ(request != nullptr, c.hit);
    EXPECT_EQ(queue.size(), c.hit ? 1u : 0u);  // plain tiles beside it take no hit
    // In the missed case the request is null, so the checks below must not be reached.
    if (!c.hit) continue;
    // The caller passed RegularTile, yet the queued request names the type of the block being hit.
    // The delay is handed on unchanged, and the affected colour stays None although the source was
    // red.
    EXPECT_EQ(request->destroyerType, EBlockType::ColorCrate);
    EXPECT_FLOAT_EQ(request->delayTime, 0.3f);
    EXPECT_EQ(request->affectedColor, EColorType::None);
    EXPECT_EQ(key->linked.size(), 1u);
  }
}

// Each call names the target cell first and the broken source block second. The first half covers
// a target column of -1 and a crate already flagged as cleared; the queue is checked once after
// both, since neither may add a request.
TEST_F(BoardDamageTest, NeighbourHitsStopAtTheEdgeAClearedBlockAndAPaletteThatAbsorbs) {
  MatchThreeBlock* crate = rig.At(0, 0);
  crate->SetPuzzlePiece(TestPiece(EBlockType::ColorCrate, 2, EColorType::None, ETagType::Blue));
  rig.board->AttemptDamageNextTo(-1, 0, rig.At(1, 0), KeyId::NewKey(), 0.0f);
  crate->SetClearedValue(true);
  rig.board->AttemptDamageNextTo(0, 0, rig.At(1, 0), KeyId::NewKey(), 0.0f);
  EXPECT_TRUE(queue.empty());

  MatchThreeBlock* palette = rig.At(2, 2);
  palette->SetPuzzlePiece(TestPiece(EBlockType::MagicalPalette, 3));
  struct Case {
    std::optional<int32_t> result;
    bool hit;
  };
  // The recording game supplies the palette's answer. Of the three tried, no value and 2 keep the
  // hit out of the queue, while 0 lets it in.
  for (const Case c : {Case{std::nullopt, false}, Case{2, false}, Case{0, true}}) {
    queue.Reset();
    game->palette = c.result;
    rig.board->AttemptDamageNextTo(2, 2, rig.At(2, 1), KeyId::NewKey(), 0.0f);
    EXPECT_EQ(queue.IsExist(TileCoordinate(2, 2)), c.hit);
  }
}

TEST_F(BoardDamageTest, ABrokenPowerTileIsHandedOverOnceAndASpellBookTakesTheColour) {
  // A reference to the handler's own list, so the records added by the hits below are visible
  // through it.
  const std::vector<PowerTileHandler::Record>& pending = rig.board->powrTileHandler->powerTilesRemoval;
  MatchThreeBlock* book = rig.At(1, 1);
  book->SetPuzzlePiece(TestPiece(EBlockType::PowerTileSpellbook));
  ClearBlockParam rocket = Request(1, 1, EBlockType::PowerTileHorizontal);
  rocket.affectedColor = EColorType::Red;
  rig.board->OnDamageOnBlockGrid(book, rocket);
  // The second hit differs in direction and carries no colour. It must neither add a second record
  // nor replace the red that the first hit gave the book.
  rig.board->OnDamageOnBlockGrid(book, Request(1, 1, EBlockType::PowerTileVertical));
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_FLOAT_EQ(pending[0]->delayTime, 0.1f);
  EXPECT_EQ(pending[0]->coords, TileCoordinate(1, 1));
  EXPECT_EQ(book->targetColor, EColorType::Red);
  EXPECT_TRUE(book->cleared());
}

// A new crop is put into the same cell for each case, so every starting number gets exactly one
// hit. A crop that starts at 1 plays CropSeed and one that starts at 4 plays CropHarvest, and none
// of the four is cleared.
TEST_F(BoardDamageTest, ACropThatSurvivesPlaysTheSoundOfItsNewNumber) {
  using Sound = IMatchThreeGame::BoardSound;
  struct Case {
    int32_t before;
    Sound sound;
  };
  for (const Case c : {Case{1, Sound::CropSeed}, Case{2, Sound::CropHalfGrown}, Case{3, Sound::CropFullGrown},
                       Case{4, Sound::CropHarvest}}) {
    SCOPED_TRACE(c.before);
    // Both logs are emptied so that the exact comparisons below see only this case's hit.
    game->levelSounds.clear();
    game->effects.clear();
    MatchThreeBlock* crop = rig.At(2, 0);
    crop->SetPuzzlePiece(TestPiece(EBlockType::CropCarrot, c.before));
    rig.board->OnDamageOnBlockGrid(crop, Request(2, 0, EBlockType::RegularTile));
    EXPECT_FALSE(crop->cleared());
    EXPECT_EQ(game->levelSounds, (std::vector<Sound>{c.sound}));
    EXPECT_EQ(game->effects.size(), 1u);  // the request's own effect
  }
  // Hits the crop left over from the last case, this time with the sound suppressed in the
  // request.
  ClearBlockParam quiet = Request(2, 0, EBlockType::RegularTile);
  quiet.suppressDefaultSound = true;
  game->levelSounds.clear();
  rig.board->OnDamageOnBlockGrid(rig.At(2, 0), quiet);
  EXPECT_TRUE(game->levelSounds.empty());
}

// The tile is reserved first and then hit through the reserved path. It stays on the board
// uncleared, but the count, the flying piece and the damage to neighbours all happen as for a
// broken tile.
TEST_F(BoardDamageTest, ATileTurningIntoAPowerTileIsCountedNotCleared) {
  MatchThreeBlock* tile = rig.At(0, 1);
  tile->SetNextBlockType(EBlockType::PowerTileVertical, EColorType::Blue, EPowerTileEffectType::Normal);
  rig.At(1, 1)->SetPuzzlePiece(TestPiece(EBlockType::ColorCrate, 2, EColorType::None, ETagType::Blue));
  // Only the difference is checked, so the test does not depend on the count the board starts
  // with.
  const int32_t before = rig.board->GetClearedBlockCount(EBlockType::RegularTile, EColorType::Blue, false);
  rig.board->OnDamageOnReservedAlter(tile, Request(0, 1, EBlockType::RegularTile));
  EXPECT_FALSE(tile->cleared());
  EXPECT_EQ(rig.board->GetClearedBlockCount(EBlockType::RegularTile, EColorType::Blue, false), before + 1);
  // Sent off once by the hit; its destroy animation must not send the same piece again.
  ASSERT_EQ(game->flights.size(), 1u);
  for (const auto& [piece, layer] : game->flights) EXPECT_EQ(layer, EBlockLayer::Mid);
  EXPECT_TRUE(queue.IsExist(TileCoordinate(1, 1)));  // its neighbours are hit as by a break
}

// Two cells get the same kind of hit and differ only in the mark. The marked one is left out of
// the scored list and its mark is used up by the hit, while the unmarked one is scored.
TEST_F(BoardDamageTest, ACellMergedIntoAPowerTileMakesNoScoredBlockAndLosesItsMark) {
  game->collectEvent = true;
  rig.board->SetCollectBlock(TileCoordinate(2, 1), true);
  EXPECT_TRUE(rig.board->IsMarkedCollectBlock(TileCoordinate(2, 1)));
  // The cell (5, 5) lies outside the 3 by 3 board; asking about it must simply answer false.
  EXPECT_FALSE(rig.board->IsMarkedCollectBlock(TileCoordinate(5, 5)));
  rig.board->OnDamageOnBlockGrid(rig.At(2, 1), Request(2, 1, EBlockType::RegularTile));
  rig.board->OnDamageOnBlockGrid(rig.At(1, 2), Request(1, 2, EBlockType::RegularTile));
  EXPECT_EQ(game->scored, (std::vector<TileCoordinate>{TileCoordinate(1, 2)}));
  EXPECT_FALSE(rig.board->IsMarkedCollectBlock(TileCoordinate(2, 1)));
}

// Here hits go through the whole path: a request is queued, the queue is executed, and the result
// is read from the blocks themselves.
class LayerDamageTest : public ::testing::Test {
 protected:
  LayerDamageTest() {
    // Templates and resource names are set up before Cover or Back asks the board to create a
    // block.
    RegisterLayerBlockTemplates();
    rig.board->Res.backBlock = "BackBlock";
    rig.board->Res.coverBlock = "CoverBlock";
    game = InstallRecordingGame(*rig.board);
  }

  // Creating the block does not place it, so it is also entered in the cover grid. The returned
  // pointer lets a test read the number left after a hit.
  MatchBaseBlock* Cover(int32_t x, int32_t y, EBlockType type, int32_t number) {
    MatchBaseBlock* cover = rig.board->CreateCoverBlock(ELayerZ::CoverGrid, TileCoordinate(x, y), TestPiece(type, number));
    rig.board->grids.SetCover(x, y, cover);
    return cover;
  }
  MatchBaseBlock* Back(int32_t x, int32_t y, EBlockType type, int32_t number) {
    MatchBaseBlock* back = rig.board->CreateBackBlock(ELayerZ::BackGrid, TileCoordinate(x, y), TestPiece(type, number));
    rig.board->AssignBlockToArray(EBlockLayer::Back, x, y, back);
    return back;
  }
  // Queues one hit and executes it at once. The default key is evaluated anew at each call, so
  // repeated hits on a cell are not taken for the same one.
  void Hit(int32_t x, int32_t y, EBlockType destroyer = EBlockType::RegularTile,
           std::shared_ptr<KeyId> key = KeyId::NewKey(), float delay = 0.0f) {
    rig.board->clearHandler->PendingClearBlock(TileCoordinate(x, y), key, delay, destroyer, EColorType::None,
                                               ParticleEffectType::ParticleEffect_Destroyed, false);
    rig.board->ExecuteClearBlocks();
  }

  BoardTestRig rig{3, 3};
  RecordingGame* game = nullptr;
};

// Rubble of 2 drops to 1 and the tile below is cleared; the next hit takes it from 1 to 0 and goes
// no further.
TEST_F(LayerDamageTest, ACoverThatHoldsLetsTheHitThroughAndOneThatBreaksStopsIt) {
  MatchBaseBlock* cover = Cover(1, 1, EBlockType::Rubble, 2);
  MatchThreeBlock* tile = rig.At(1, 1);
  Hit(1, 1);
  EXPECT_EQ(cover->Number(), 1);
  EXPECT_TRUE(tile->cleared());  // the same hit reached the tile

  // The tile is put back to uncleared, otherwise the second hit could not show that it was
  // stopped.
  tile->SetClearedValue(false);
  Hit(1, 1);
  EXPECT_EQ(cover->Number(), 0);
  EXPECT_FALSE(tile->cleared());  // the breaking hit ended at the cover
}

// Unlike rubble, this cover shields the tile even while it holds: two hits take it from 3 to 1 and
// neither a match nor a power tile gets past.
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

// The same power tile hit clears both middle blocks. Breaking the nut uses it up and the stone
// stays at 3, while under a regular tile the stone drops to 2.
TEST_F(LayerDamageTest, ABrokenBlockerSparesTheBackBlock) {
  struct Case {
    EBlockType mid;
    int32_t number;
    int32_t backAfter;
  };
  for (const Case c : {Case{EBlockType::Nut, 1, 3}, Case{EBlockType::RegularTile, 0, 2}}) {
    SCOPED_TRACE(static_cast<int>(c.mid));
    rig.At(0, 2)->SetPuzzlePiece(TestPiece(c.mid, c.number, EColorType::Blue));
    // Both cases use one cell, so the cleared flag left by the first has to be taken back.
    rig.At(0, 2)->SetClearedValue(false);
    MatchBaseBlock* back = Back(0, 2, EBlockType::StoneTile, 3);
    Hit(0, 2, EBlockType::PowerTileVertical);
    EXPECT_TRUE(rig.At(0, 2)->cleared());
    EXPECT_EQ(back->Number(), c.backAfter);
  }
}

// The honey lies under the first of three matched cells. Executing the hits leaves two timed
// tasks, one for each cell without honey, and the blocks appear only when those tasks run.
TEST_F(LayerDamageTest, AMatchStartingOnASpreadingBackBlockCarriesItIntoItsCells) {
  Back(0, 0, EBlockType::HoneyTile, 1);
  const std::vector<TileCoordinate> cells = {{0, 0}, {1, 0}, {2, 0}};
  // All three requests share this key, which lists the match's cells and so limits how far the
  // honey is carried.
  auto key = KeyIdRelevantBlocks::NewKey(cells, TileCoordinate(1, 0));
  for (const TileCoordinate& cell : cells)
    rig.board->clearHandler->PendingClearBlock(cell, key, 0.2f, EBlockType::RegularTile, EColorType::None,
                                               ParticleEffectType::ParticleEffect_Destroyed, false);
  rig.board->ExecuteClearBlocks();
  // Placed once the hit shows; until then the cells are held by their spawn tasks.
  EXPECT_EQ(rig.board->GetBackBlock(1, 0), nullptr);
  EXPECT_EQ(rig.board->TimedTasksCount(), 2);
  // A step of 0.25 goes past the 0.2 delay of the hits, so both spawn tasks come due.
  rig.board->UpdateTasks(0.25f);

  for (const int32_t x : {1, 2}) {
    const MatchBaseBlock* spread = rig.board->GetBackBlock(x, 0);
    ASSERT_NE(spread, nullptr) << x;
    EXPECT_EQ(spread->blockType(), EBlockType::HoneyTile);
  }
  int32_t backFlights = 0;
  // Filtered by layer and type, because the tiles broken by the same hits may have flights of
  // their own.
  for (const auto& [piece, layer] : game->flights)
    if (layer == EBlockLayer::Back && piece.blockType == EBlockType::HoneyTile) ++backFlights;
  EXPECT_EQ(backFlights, 3);  // the two spreads and the broken honey at (0, 0)
  EXPECT_GE(rig.board->GetClearedBlockCount(EBlockType::HoneyTile, EColorType::None, false), 2);
  EXPECT_EQ(rig.board->GetBackBlock(0, 1), nullptr);  // only the key's cells
}


}  // namespace
}  // namespace Harrowind::TQV::MatchThree
