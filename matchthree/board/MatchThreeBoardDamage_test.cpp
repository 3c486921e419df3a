// Damage over the layers as the board rules it, one operation at a time: which hits reach a fence,
// which neighbours a broken block damages, and the collect marks.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "matchthree/board/BoardDamageTestSupport.h"
#include "matchthree/board/matching/MatchKeys.h"

namespace Harrowind::TQV::MatchThree {
namespace {

class BoardDamageTest : public ::testing::Test {
 protected:
  BoardDamageTest() {
    rig.board->clearHandler = queue;
    game = InstallRecordingGame(*rig.board);
  }

  static ClearBlockParam Request(int32_t x, int32_t y, EBlockType destroyer) {
    ClearBlockParam p;
    p.SetParam(TileCoordinate(x, y), KeyId::NewKey(), 0.1f, destroyer, EColorType::None,
               ParticleEffectType::ParticleEffect_Destroyed, false);
    return p;
  }

  BoardTestRig rig{3, 3};
  std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
  RecordingGame* game = nullptr;
};

TEST_F(BoardDamageTest, OnlyAPowerTileBreaksAFence) {
  auto fence = std::make_shared<TestFence>(1, 1);
  rig.board->FenceGrid(1, 1) = fence;
  const TileCoordinate cell(1, 1);
  EXPECT_FALSE(rig.board->OnDamageOnFenceGrid(&cell, Request(1, 1, EBlockType::RegularTile)));
  EXPECT_TRUE(fence->hits.empty());
  EXPECT_FALSE(rig.board->OnDamageOnFenceGrid(nullptr, Request(1, 1, EBlockType::PowerTileVertical)));
  EXPECT_TRUE(rig.board->OnDamageOnFenceGrid(&cell, Request(1, 1, EBlockType::PowerTileVertical)));
  ASSERT_EQ(fence->hits.size(), 1u);
  EXPECT_EQ(fence->hits[0], EBlockType::RegularTile);  // a fence takes a plain hit
  EXPECT_EQ(fence->terminated, 1);
  // A cell without a fence, and one whose fence kind cannot take damage.
  const TileCoordinate bare(0, 0);
  EXPECT_FALSE(rig.board->OnDamageOnFenceGrid(&bare, Request(0, 0, EBlockType::PowerTileVertical)));
  rig.board->FenceGrid(0, 0) = std::make_shared<FenceBlock>(0, 0);
  EXPECT_FALSE(rig.board->OnDamageOnFenceGrid(&bare, Request(0, 0, EBlockType::PowerTileVertical)));
}

TEST_F(BoardDamageTest, AColourBlockIsHitOnlyByABreakOfItsTagColour) {
  MatchThreeBlock* crate = rig.At(1, 1);
  crate->SetPuzzlePiece(TestPiece(EBlockType::ColorCrate, 2, EColorType::None, ETagType::Red));
  struct Case {
    EColorType source;
    bool hit;
  };
  for (const Case c : {Case{EColorType::Red, true}, Case{EColorType::Blue, false}}) {
    SCOPED_TRACE(static_cast<int>(c.source));
    queue->queued.clear();
    MatchThreeBlock* src = rig.At(0, 1);
    src->SetColorTypeValue(c.source);
    auto key = std::make_shared<KeyIdRelevantBlocks>(TileCoordinate(0, 1));
    rig.board->OnDamageNextTo(src, key, 0.3f, EBlockType::RegularTile);
    const ClearBlockParam* request = queue->Find(TileCoordinate(1, 1));
    ASSERT_EQ(request != nullptr, c.hit);
    EXPECT_EQ(queue->queued.size(), c.hit ? 1u : 0u);  // plain tiles beside it take no hit
    if (!c.hit) continue;
    EXPECT_EQ(request->destroyerType, EBlockType::ColorCrate);
    EXPECT_FLOAT_EQ(request->delayTime, 0.3f);
    EXPECT_EQ(request->affectedColor, EColorType::None);
    EXPECT_EQ(key->linked.size(), 1u);
  }
}

TEST_F(BoardDamageTest, NeighbourHitsStopAtTheEdgeAClearedBlockAndAPaletteThatAbsorbs) {
  MatchThreeBlock* crate = rig.At(0, 0);
  crate->SetPuzzlePiece(TestPiece(EBlockType::ColorCrate, 2, EColorType::None, ETagType::Blue));
  rig.board->AttemptDamageNextTo(-1, 0, rig.At(1, 0), KeyId::NewKey(), 0.0f);
  crate->SetClearedValue(true);
  rig.board->AttemptDamageNextTo(0, 0, rig.At(1, 0), KeyId::NewKey(), 0.0f);
  EXPECT_TRUE(queue->queued.empty());

  MatchThreeBlock* palette = rig.At(2, 2);
  palette->SetPuzzlePiece(TestPiece(EBlockType::MagicalPalette, 3));
  struct Case {
    std::optional<int32_t> result;
    bool hit;
  };
  for (const Case c : {Case{std::nullopt, false}, Case{2, false}, Case{0, true}}) {
    queue->queued.clear();
    game->palette = c.result;
    rig.board->AttemptDamageNextTo(2, 2, rig.At(2, 1), KeyId::NewKey(), 0.0f);
    EXPECT_EQ(queue->IsExist(TileCoordinate(2, 2)), c.hit);
  }
}

class RecordingPowerTiles : public IPowerTileHandler {
 public:
  std::vector<std::pair<TileCoordinate, float>> pending;
  void ExecutePowerTile(const std::shared_ptr<KeyIdPowerTile>&) override {}
  void PendingPowerTile(const std::shared_ptr<KeyIdPowerTile>&) override {}
  void ExecutePendingPowerTiles() override {}
  bool IsPendingPowerTile(const TileCoordinate& cell) const override {
    for (const auto& [c, delay] : pending)
      if (c == cell) return true;
    return false;
  }
  void AddPendingPowerTile(MatchThreeBlock& block, float delayTime, bool) override {
    pending.emplace_back(TileCoordinate(block.tilePos()->x(), block.tilePos()->y()), delayTime);
  }
};

TEST_F(BoardDamageTest, ABrokenPowerTileIsHandedOverOnceAndASpellBookTakesTheColour) {
  auto powerTiles = std::make_shared<RecordingPowerTiles>();
  rig.board->powerTileHandler = powerTiles;
  MatchThreeBlock* book = rig.At(1, 1);
  book->SetPuzzlePiece(TestPiece(EBlockType::PowerTileSpellbook));
  ClearBlockParam rocket = Request(1, 1, EBlockType::PowerTileHorizontal);
  rocket.affectedColor = EColorType::Red;
  rig.board->OnDamageOnBlockGrid(book, rocket);
  rig.board->OnDamageOnBlockGrid(book, Request(1, 1, EBlockType::PowerTileVertical));
  ASSERT_EQ(powerTiles->pending.size(), 1u);
  EXPECT_FLOAT_EQ(powerTiles->pending[0].second, 0.1f);
  EXPECT_EQ(book->targetColor, EColorType::Red);
  EXPECT_TRUE(book->cleared());
}

TEST_F(BoardDamageTest, ACropThatSurvivesPlaysTheSoundOfItsNewNumber) {
  using Sound = IMatchThreeGame::BoardSound;
  struct Case {
    int32_t before;
    Sound sound;
  };
  for (const Case c : {Case{1, Sound::CropSeed}, Case{2, Sound::CropHalfGrown}, Case{3, Sound::CropFullGrown},
                       Case{4, Sound::CropHarvest}}) {
    SCOPED_TRACE(c.before);
    game->levelSounds.clear();
    game->effects.clear();
    MatchThreeBlock* crop = rig.At(2, 0);
    crop->SetPuzzlePiece(TestPiece(EBlockType::CropCarrot, c.before));
    rig.board->OnDamageOnBlockGrid(crop, Request(2, 0, EBlockType::RegularTile));
    EXPECT_FALSE(crop->cleared());
    EXPECT_EQ(game->levelSounds, (std::vector<Sound>{c.sound}));
    EXPECT_EQ(game->effects.size(), 1u);  // the request's own effect
  }
  ClearBlockParam quiet = Request(2, 0, EBlockType::RegularTile);
  quiet.suppressDefaultSound = true;
  game->levelSounds.clear();
  rig.board->OnDamageOnBlockGrid(rig.At(2, 0), quiet);
  EXPECT_TRUE(game->levelSounds.empty());
}

TEST_F(BoardDamageTest, ATileTurningIntoAPowerTileIsCountedNotCleared) {
  MatchThreeBlock* tile = rig.At(0, 1);
  tile->SetNextBlockType(EBlockType::PowerTileVertical, EColorType::Blue, EPowerTileEffectType::Normal);
  rig.At(1, 1)->SetPuzzlePiece(TestPiece(EBlockType::ColorCrate, 2, EColorType::None, ETagType::Blue));
  const int32_t before = rig.board->GetClearedBlockCount(EBlockType::RegularTile, EColorType::Blue, false);
  rig.board->OnDamageOnReservedAlter(tile, Request(0, 1, EBlockType::RegularTile));
  EXPECT_FALSE(tile->cleared());
  EXPECT_EQ(rig.board->GetClearedBlockCount(EBlockType::RegularTile, EColorType::Blue, false), before + 1);
  ASSERT_EQ(game->flights.size(), 1u);
  EXPECT_EQ(game->flights[0].second, EBlockLayer::Mid);
  EXPECT_TRUE(queue->IsExist(TileCoordinate(1, 1)));  // its neighbours are hit as by a break
}

TEST_F(BoardDamageTest, ACellMergedIntoAPowerTileMakesNoScoredBlockAndLosesItsMark) {
  game->collectEvent = true;
  rig.board->SetCollectBlock(TileCoordinate(2, 1), true);
  EXPECT_TRUE(rig.board->IsMarkedCollectBlock(TileCoordinate(2, 1)));
  EXPECT_FALSE(rig.board->IsMarkedCollectBlock(TileCoordinate(5, 5)));
  rig.board->OnDamageOnBlockGrid(rig.At(2, 1), Request(2, 1, EBlockType::RegularTile));
  rig.board->OnDamageOnBlockGrid(rig.At(1, 2), Request(1, 2, EBlockType::RegularTile));
  EXPECT_EQ(game->scored, (std::vector<TileCoordinate>{TileCoordinate(1, 2)}));
  EXPECT_FALSE(rig.board->IsMarkedCollectBlock(TileCoordinate(2, 1)));
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
