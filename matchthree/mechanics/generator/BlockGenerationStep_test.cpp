// The board's generation step: forced pieces first and in order, the top-up of the most common
// colour to three tiles, baskets from spores under the per-move cap, and the generator's pick
// with the difficulty hooks.
#include <gtest/gtest.h>

#include <set>

#include "testing/board/BoardLogCapture.h"
#include "matchthree/mechanics/generator/BlockGenerationStep.h"
#include "testing/board/FakeGeneratorBoard.h"
#include "platform/engine/Random.h"
#include "testing/board/PieceRates.h"

namespace Harrowind::TQV::MatchThree {
namespace {

using Method = DynamicDifficulty::Method;

std::vector<TileCoordinate> Cells(int32_t n) {
  std::vector<TileCoordinate> cells;
  for (int32_t i = 0; i < n; ++i) cells.emplace_back(i, 8);
  return cells;
}

struct Step {
  std::vector<PuzzleRate> rates;
  FakeGeneratorBoard board;
  std::unique_ptr<BlockGenerator> generator;
  BlockGenerationStep step;

  explicit Step(std::vector<PuzzleRate> list) : rates(std::move(list)) {
    generator = std::make_unique<BlockGenerator>(&board, rates);
    // A board that already holds three of a colour unless a case says otherwise.
    board.regularTiles = {{EColorType::Blue, 5}};
  }
  std::vector<PuzzlePiece> Run(int32_t cells) {
    std::vector<TileCoordinate> list = Cells(cells);
    step.GenerateBlocks(list, *generator, board);
    EXPECT_TRUE(list.empty());
    std::vector<PuzzlePiece> pieces;
    for (const auto& [cell, piece] : board.respawned) pieces.push_back(piece);
    return pieces;
  }
};

TEST(BlockGenerationStep, ForcedPiecesComeFirstInCellOrder) {
  Step s({Rate(EBlockType::RegularTile, EColorType::Yellow, 1)});
  s.step.AddForcedBlock(Piece(EBlockType::HourGlass, EColorType::None), false);
  s.step.AddForcedBlock(Piece(EBlockType::Ice, EColorType::None), false);
  s.board.method = Method::Harder;
  std::vector<TileCoordinate> cells = Cells(3);
  s.step.GenerateBlocks(cells, *s.generator, s.board);
  ASSERT_EQ(s.board.respawned.size(), 3u);
  EXPECT_EQ(s.board.respawned[0].first, TileCoordinate(0, 8));
  EXPECT_EQ(s.board.respawned[0].second.blockType, EBlockType::HourGlass);
  EXPECT_EQ(s.board.respawned[1].first, TileCoordinate(1, 8));
  EXPECT_EQ(s.board.respawned[1].second.blockType, EBlockType::Ice);
  EXPECT_EQ(s.board.respawned[2].second, Piece(EBlockType::RegularTile, EColorType::Yellow));
  EXPECT_TRUE(s.step.forcedBlocks.empty());

  // Forced pieces waiting without shuffles keep the fall's order even without a difficulty method.
  s.board.method = Method::None;
  s.board.respawned.clear();
  for (int32_t i = 0; i < 4; ++i) s.step.AddForcedBlock(Piece(EBlockType::HourGlass, EColorType::None), false);
  cells = Cells(4);
  s.step.GenerateBlocks(cells, *s.generator, s.board);
  for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(s.board.respawned[static_cast<size_t>(i)].first, TileCoordinate(i, 8));

  // Shuffle counts go down with each forced piece used.
  s.step.AddForcedBlock(Piece(EBlockType::HourGlass, EColorType::None), true);
  s.step.AddForcedBlock(Piece(EBlockType::HourGlass, EColorType::None), true);
  EXPECT_EQ(s.step.forcedShuffleCount, 2);
  s.board.respawned.clear();
  EXPECT_EQ(s.Run(1).front().blockType, EBlockType::HourGlass);
  EXPECT_EQ(s.step.forcedShuffleCount, 1);
  s.step.ClearForcedBlock();
  EXPECT_TRUE(s.step.forcedBlocks.empty());
}

TEST(BlockGenerationStep, MostCommonColourIsToppedUpToThree) {
  Step s({Rate(EBlockType::RegularTile, EColorType::Yellow, 1)});
  s.board.regularTiles = {{EColorType::Green, 2}, {EColorType::Red, 1}};
  const std::vector<PuzzlePiece> pieces = s.Run(3);
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0], Piece(EBlockType::RegularTile, EColorType::Green));
  EXPECT_EQ(pieces[1], Piece(EBlockType::RegularTile, EColorType::Yellow));
  EXPECT_EQ(pieces[2], Piece(EBlockType::RegularTile, EColorType::Yellow));
}

TEST(BlockGenerationStep, TiedColoursAreDrawnBeforeTheFirstCell) {
  std::set<EColorType> seen;
  for (int32_t seed = 1; seed <= 30; ++seed) {
    Step s({Rate(EBlockType::RegularTile, EColorType::Yellow, 1)});
    s.board.regularTiles = {{EColorType::Blue, 2}, {EColorType::Red, 2}, {EColorType::Green, 1}};
    BoardLogCapture log;
    Engine::Random::InitState(seed);
    const std::vector<PuzzlePiece> pieces = s.Run(2);
    EXPECT_TRUE(log.Contains("[ TRACE ] force color : "));
    seen.insert(pieces[0].colorType);
    EXPECT_EQ(pieces[1].colorType, EColorType::Yellow);
  }
  EXPECT_EQ(seen, (std::set<EColorType>{EColorType::Blue, EColorType::Red}));
}

TEST(BlockGenerationStep, BoardWithoutRegularTilesGetsThreeOfOneColour) {
  for (int32_t seed = 1; seed <= 10; ++seed) {
    Step s({Rate(EBlockType::RegularTile, EColorType::White, 1), Rate(EBlockType::RegularTile, EColorType::Purple, 1),
            Rate(EBlockType::Rubble, EColorType::None, 1000)});
    s.board.regularTiles.clear();
    Engine::Random::InitState(seed);
    const std::vector<PuzzlePiece> pieces = s.Run(5);
    ASSERT_EQ(pieces.size(), 5u);
    const EColorType first = pieces[0].colorType;
    EXPECT_TRUE(first == EColorType::White || first == EColorType::Purple);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pieces[i], Piece(EBlockType::RegularTile, first));
  }
}

TEST(BlockGenerationStep, SporesDropOneBasketUnderThePerMoveCap) {
  Step s({Rate(EBlockType::RegularTile, EColorType::Yellow, 1)});
  s.board.sporeList = {EColorType::Red, EColorType::Green};
  std::vector<PuzzlePiece> pieces = s.Run(3);
  EXPECT_EQ(pieces[0], Piece(EBlockType::Basket, EColorType::Red));
  // One basket on the board holds the next spore back.
  EXPECT_EQ(pieces[1].blockType, EBlockType::RegularTile);
  EXPECT_EQ(pieces[2].blockType, EBlockType::RegularTile);
  EXPECT_EQ(s.board.baskets, 1);
  EXPECT_EQ(s.board.perMove, 1);
  EXPECT_EQ(s.board.sporeList, std::vector<EColorType>{EColorType::Green});

  // The level's cap of one basket per move is reached.
  s.board.baskets = 0;
  s.board.levelPerMove = 1;
  s.board.respawned.clear();
  EXPECT_EQ(s.Run(1)[0].blockType, EBlockType::RegularTile);
  s.board.perMove = 0;
  s.board.respawned.clear();
  EXPECT_EQ(s.Run(1)[0], Piece(EBlockType::Basket, EColorType::Green));
}

TEST(BlockGenerationStep, GeneratedPiecesPassTheDifficultyHooks) {
  Step s({Rate(EBlockType::RegularTile, EColorType::Yellow, 1)});
  s.board.qualityColor = EColorType::Purple;
  std::vector<PuzzlePiece> pieces = s.Run(1);
  EXPECT_EQ(s.board.prepareCalls, 1);
  EXPECT_EQ(s.board.qualityCalls, 1);
  EXPECT_EQ(pieces[0].colorType, EColorType::Purple);

  // The drop pattern colours regular tiles; a pattern piece of another kind changes nothing.
  s.board.method = Method::Pattern;
  s.board.pattern = {Piece(EBlockType::RegularTile, EColorType::Green), Piece(EBlockType::Rubble, EColorType::Red)};
  s.board.respawned.clear();
  pieces = s.Run(2);
  EXPECT_EQ(pieces[0].colorType, EColorType::Green);
  EXPECT_EQ(pieces[1].colorType, EColorType::Purple);

  // Nothing happens for no new cells.
  std::vector<TileCoordinate> none;
  s.step.GenerateBlocks(none, *s.generator, s.board);
  EXPECT_EQ(s.board.prepareCalls, 2);
}

TEST(BlockGenerationStep, UncolouredAndEmptyPicks) {
  // A respawned block left without colour although its kind takes one gets a regular colour.
  Step s({Rate(EBlockType::RegularTile, EColorType::Red, 1)});
  s.board.qualityColor = EColorType::None;
  s.Run(1);
  EXPECT_EQ(*s.board.Find(TileCoordinate(0, 8)), Piece(EBlockType::RegularTile, EColorType::Red));

  // Every rate excluded: the cell gets an empty piece.
  s.board.filtered = std::vector<PuzzlePiece>{Piece(EBlockType::RegularTile, EColorType::Red)};
  s.board.respawned.clear();
  EXPECT_EQ(s.Run(1)[0].blockType, EBlockType::None);
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
