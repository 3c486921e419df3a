// The generator on a live board: new tiles dropped in at spawners take the level's colours, the
// refill tops the most common colour up to three, spores drop as baskets only while none stands,
// forced pieces and front pieces land, and the generator follows the board's level.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "testing/board/BoardTestRig.h"
#include "testing/board/BoardLogCapture.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/mechanics/generator/BoardGenerator.h"
#include "platform/engine/Random.h"
#include "testing/board/PieceRates.h"

namespace Harrowind::TQV::MatchThree {
namespace {

std::shared_ptr<LevelData> Level(std::vector<PuzzleRate> rates) {
  auto level = std::make_shared<LevelData>();
  level->rates = std::move(rates);
  return level;
}

// One row of tiles: the given colours first, then cleared spawner cells.
struct GeneratorRig {
  BoardTestRig rig;
  BoardGenerator* generator = nullptr;
  int32_t firstSpawner;

  GeneratorRig(const std::vector<EColorType>& tiles, int32_t spawners, std::vector<PuzzleRate> rates)
      : rig(static_cast<int32_t>(tiles.size()) + spawners, 1), firstSpawner(static_cast<int32_t>(tiles.size())) {
    board().activeLevel = Level(std::move(rates));
    generator = board().blockGenerator.get();
    for (int32_t x = 0; x < firstSpawner; ++x) rig.At(x, 0)->SetPuzzlePiece(Piece(EBlockType::RegularTile, tiles[x]));
    for (int32_t x = firstSpawner; x < board().gridX; ++x) board().grids.SetGridTypes(x, 0, {EGridType::Spawner});
  }
  MatchThreeBoard& board() const { return *rig.board; }

  // Empties the spawner cells and runs one refill; the new tiles in cell order.
  std::vector<MatchThreeBlock*> Refill() {
    for (int32_t x = firstSpawner; x < board().gridX; ++x) rig.At(x, 0)->SetInitialCleared();
    std::vector<MatchThreeBlock*> news;
    board().PrefallingBlocks(1.0f, news);
    std::vector<MatchThreeBlock*> tiles = news;
    board().GenerateBlocks(news);
    EXPECT_TRUE(news.empty());
    return tiles;
  }
};

std::map<EColorType, int32_t> RegularColours(const std::vector<MatchThreeBlock*>& tiles) {
  std::map<EColorType, int32_t> counts;
  for (const MatchThreeBlock* tile : tiles)
    if (tile->blockType() == EBlockType::RegularTile) ++counts[tile->ColorType()];
  return counts;
}

TEST(BoardGenerator, RefillTopsTheMostCommonColourUpToThree) {
  // Two blue and one red regular tile: the refill's first new tile is blue, the rest yellow.
  GeneratorRig r({EColorType::Blue, EColorType::Blue, EColorType::Red}, 4,
                 {Rate(EBlockType::RegularTile, EColorType::Yellow, 1)});
  BoardLogCapture log;
  const std::vector<MatchThreeBlock*> tiles = r.Refill();
  ASSERT_EQ(tiles.size(), 4u);
  EXPECT_TRUE(log.Contains("[ TRACE ] force color : Blue, 2"));
  EXPECT_EQ(RegularColours(tiles), (std::map<EColorType, int32_t>{{EColorType::Blue, 1}, {EColorType::Yellow, 3}}));
}

TEST(BoardGenerator, BoardWithoutRegularTilesGetsThreeOfOneColour) {
  for (int32_t seed = 1; seed <= 5; ++seed) {
    GeneratorRig r({}, 5,
                   {Rate(EBlockType::RegularTile, EColorType::White, 1),
                    Rate(EBlockType::RegularTile, EColorType::Purple, 1),
                    Rate(EBlockType::Cupcake, EColorType::None, 1000)});
    Engine::Random::InitState(seed);
    const std::map<EColorType, int32_t> colours = RegularColours(r.Refill());
    ASSERT_EQ(colours.size(), 1u) << seed;
    EXPECT_TRUE(colours.begin()->first == EColorType::White || colours.begin()->first == EColorType::Purple);
    EXPECT_EQ(colours.begin()->second, 3) << seed;
  }
}

TEST(BoardGenerator, SporeDropsAsABasketOnlyWhileNoneStands) {
  GeneratorRig r({EColorType::Blue, EColorType::Blue, EColorType::Blue}, 1,
                 {Rate(EBlockType::RegularTile, EColorType::Yellow, 1)});
  MatchThreeBoard& board = r.board();
  board.refill.AddSpore(EColorType::Red);
  board.statistics.blockTypeCount[static_cast<size_t>(EBlockType::Basket)] = 1;
  EXPECT_EQ(r.Refill()[0]->blockType(), EBlockType::RegularTile);
  EXPECT_EQ(board.sporeList, std::vector<EColorType>{EColorType::Red});
  EXPECT_EQ(board.perMove, 0);

  board.statistics.blockTypeCount[static_cast<size_t>(EBlockType::Basket)] = 0;
  const MatchThreeBlock* basket = r.Refill()[0];
  EXPECT_EQ(basket->blockType(), EBlockType::Basket);
  EXPECT_EQ(basket->ColorType(), EColorType::Red);
  // The board's own spore list and counts are the ones used up.
  EXPECT_TRUE(board.sporeList.empty());
  EXPECT_EQ(board.perMove, 1);
  EXPECT_EQ(board.statistics.BlockTypeCount(EBlockType::Basket), 1);
}

TEST(BoardGenerator, ForcedAndFrontPiecesLand) {
  GeneratorRig r({EColorType::Blue, EColorType::Blue, EColorType::Blue}, 1,
                 {Rate(EBlockType::RegularTile, EColorType::Green, 1)});
  // New tiles drop in with the level's colours before the refill gives them their pieces.
  std::vector<MatchThreeBlock*> news;
  r.rig.At(3, 0)->SetInitialCleared();
  r.board().PrefallingBlocks(1.0f, news);
  EXPECT_EQ(r.rig.At(3, 0)->ColorType(), EColorType::Green);

  r.board().AddForcedBlock(Piece(EBlockType::Cupcake, EColorType::None), false);
  r.board().AddForcedBlock(Piece(EBlockType::Cupcake, EColorType::None), true);
  EXPECT_EQ(r.generator->ForcedBlockCount(), 2);
  EXPECT_EQ(r.generator->Step().forcedShuffleCount, 1);
  EXPECT_EQ(r.Refill()[0]->blockType(), EBlockType::Cupcake);
  EXPECT_EQ(r.generator->ForcedBlockCount(), 1);
  r.board().ClearForcedBlock();
  EXPECT_EQ(r.generator->ForcedBlockCount(), 0);

  // A front piece stands on a new regular tile of a level colour.
  EBlockType front = EBlockType::None;
  for (int32_t t = 1; t < static_cast<int32_t>(EBlockType::Count) && front == EBlockType::None; ++t)
    if (Levels::PuzzleBlockSettings::IsFrontType(static_cast<EBlockType>(t))) front = static_cast<EBlockType>(t);
  ASSERT_NE(front, EBlockType::None);
  r.generator->Respawn(TileCoordinate(3, 0), Piece(front, EColorType::None));
  EXPECT_EQ(r.rig.At(3, 0)->ForeType(), front);
  EXPECT_EQ(r.rig.At(3, 0)->blockType(), EBlockType::RegularTile);
  EXPECT_EQ(r.rig.At(3, 0)->ColorType(), EColorType::Green);
}

TEST(BoardGenerator, FollowsTheBoardsLevel) {
  GeneratorRig r({}, 1, {Rate(EBlockType::RegularTile, EColorType::Green, 1)});
  EXPECT_EQ(r.generator->RandomColor(EBlockType::RegularTile, false), EColorType::Green);
  ASSERT_NE(r.generator->GetColorTypes(EBlockType::RegularTile), nullptr);
  r.board().activeLevel = Level({Rate(EBlockType::RegularTile, EColorType::Purple, 1)});
  EXPECT_EQ(r.generator->GetColorTypes(EBlockType::RegularTile), nullptr);
  EXPECT_EQ(r.generator->RandomColor(EBlockType::RegularTile, false), EColorType::Purple);
  EXPECT_EQ(r.generator->DifficultyMethod(), DynamicDifficulty::Method::None);
  EXPECT_FALSE(r.generator->GetNextPatternPiece(0).has_value());
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
