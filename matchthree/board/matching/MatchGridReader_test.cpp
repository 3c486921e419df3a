// The copy of a live board that the match check and the hint search read.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/matching/BlockKinds.h"
#include "matchthree/board/matching/FreeCells.h"
#include "matchthree/board/matching/MatchGrid.h"
#include "matchthree/board/matching/MatchGridReader.h"
#include "matchthree/mechanics/hints/LevelHintHandler.h"
#include "platform/engine/Debug.h"
#include "testing/board/BoardTestRig.h"

namespace Harrowind::TQV::MatchThree {
namespace {

// The rig's blocks start as blue regular tiles, so just the cells changed here depart from that:
// (1, 0) red, (2, 0) a power tile, (2, 1) falling and (0, 1) waiting for a delayed clear.
TEST(MatchGridReader, CopiesTheMidLayerBlocks) {
  BoardTestRig rig(3, 2);
  rig.At(1, 0)->ChangePiece(EBlockType::RegularTile, EColorType::Red);
  rig.At(2, 0)->ChangePiece(EBlockType::PowerTileHorizontal, EColorType::None);
  rig.At(2, 1)->falling = true;
  rig.At(0, 1)->delayedClear = true;

  MatchGrid grid;
  // The swap must be in the grid before Read. The reader saves these three fields across its reset
  // of the grid, and it uses them to decide which cells to ask about power tiles.
  grid.travelFull = true;
  grid.swapFirst = {1, 0};
  grid.swapSecond = {2, 0};
  MatchGridReader::Read(*rig.board, grid);
  // The grid was made without a size, so 3 by 2 can only have come from the board.
  ASSERT_EQ(grid.gridX, 3);
  ASSERT_EQ(grid.gridY, 2);
  EXPECT_TRUE(grid.travelFull);
  EXPECT_EQ(grid.swapFirst, (Vector2Int{1, 0}));

  const MatchCell& plain = grid.At(0, 0);
  EXPECT_TRUE(plain.present);
  EXPECT_EQ(plain.block, EBlockType::RegularTile);
  EXPECT_EQ(plain.color, EColorType::Blue);
  EXPECT_TRUE(plain.Joinable());
  EXPECT_EQ(grid.At(1, 0).color, EColorType::Red);
  EXPECT_TRUE(grid.At(2, 1).falling);
  // A falling block fails twice over: ReadCore leaves it unmatchable, and the joinable test asks
  // for the falling flag again.
  EXPECT_FALSE(grid.At(2, 1).Joinable());
  EXPECT_TRUE(grid.At(0, 1).delayedClear);
  // Whether a block is a power tile is only read on the swap cells.
  EXPECT_FALSE(grid.At(1, 0).powerTile);
  // (2, 0) is the second swap cell, so its block is asked. Having no colour keeps it from matching
  // but does not hide that it is a power tile.
  EXPECT_TRUE(grid.At(2, 0).powerTile);
  EXPECT_EQ(grid.At(2, 0).block, EBlockType::PowerTileHorizontal);
}

// The reader answers each flag from the block's fields and one look at the cover layer; it must
// say what the block's own queries say, for the block in each state and for its plain neighbour.
TEST(MatchGridReader, CellsAgreeWithTheBlocksOwnQueries) {
  Engine::Debug::SetConsoleOutput(false);
  // Pieces made here have no colour unless one is given, and ReadCore never lets a colourless
  // block match. The Fence and Nut cases are therefore unmatchable whatever their kind says.
  const auto piece = [](EBlockType type, int32_t number = 0, EColorType color = EColorType::None) {
    return PuzzlePiece(type, number, color, ETagType::None, 0, 0);
  };
  // Puts a second block over (0, 0) in the cover layer and leaves the mid block as it is. With the
  // type None the layer holds a block but no cover, which AnyCover has to tell apart by looking at
  // the type.
  const auto cover = [](BoardTestRig& rig, EBlockType type) {
    MatchThreeBlock* block = rig.MakeBlock(0, 0, rig.board->gameObject());
    block->SetPuzzlePiece(PuzzlePiece(type, 1, EColorType::None, ETagType::None, 0, 0));
    rig.board->grids.SetCover(0, 0, block);
  };
  // One state to compare. The setup receives the rig as well as the block at (0, 0), because a
  // cover is set on the board and not on the block.
  struct Case {
    const char* name;
    std::function<void(BoardTestRig&, MatchThreeBlock&)> setup;
  };
  const std::vector<Case> cases = {
      {"plain tile", [](BoardTestRig&, MatchThreeBlock&) {}},
      {"cleared", [](BoardTestRig&, MatchThreeBlock& b) { b.SetClearedValue(true); }},
      {"wall", [](BoardTestRig&, MatchThreeBlock& b) { b.wall = true; }},
      {"gap", [](BoardTestRig&, MatchThreeBlock& b) { b.gap = true; }},
      {"falling", [](BoardTestRig&, MatchThreeBlock& b) { b.falling = true; }},
      {"reserved", [](BoardTestRig&, MatchThreeBlock& b) { b.AlterBlock(EBlockType::TNT, EColorType::None, 1.0f); }},
      {"not a swap kind", [&](BoardTestRig&, MatchThreeBlock& b) { b.SetPuzzlePiece(piece(EBlockType::Fence)); }},
      {"a kind that stands still", [&](BoardTestRig&, MatchThreeBlock& b) { b.SetPuzzlePiece(piece(EBlockType::Nut, 1)); }},
      {"power tile", [](BoardTestRig&, MatchThreeBlock& b) { b.ChangePiece(EBlockType::PowerTileGiftbox, EColorType::None); }},
      {"front piece", [&](BoardTestRig&, MatchThreeBlock& b) { b.SetForePiece(piece(EBlockType::Ice, 1)); }},
      {"covered", [&](BoardTestRig& rig, MatchThreeBlock&) { cover(rig, EBlockType::Rubble); }},
      {"a cover without a kind", [&](BoardTestRig& rig, MatchThreeBlock&) { cover(rig, EBlockType::None); }},
  };
  for (const Case& c : cases) {
    // A new board for each case keeps one state from leaking into the next. Only (0, 0) is
    // changed, so (1, 0) shows whether a state spills over to its neighbour.
    BoardTestRig rig{2, 1};
    c.setup(rig, *rig.At(0, 0));
    MatchGrid forMatch;
    MatchGrid forHint;
    MatchGridReader::Read(*rig.board, forMatch);
    // The two reads fill different fields, so each expectation below takes the copy that holds its
    // field: reserved comes from the match copy, while cleared, covered, hold and swappable come
    // from the hint copy.
    MatchGridReader::ReadForHint(*rig.board, forHint);
    for (int32_t x = 0; x < 2; ++x) {
      const MatchThreeBlock& block = *rig.At(x, 0);
      const MatchCell& m = forMatch.At(x, 0);
      const MatchCell& h = forHint.At(x, 0);
      SCOPED_TRACE(std::string(c.name) + (x == 0 ? "" : ", its neighbour"));
      // For a block being altered, ReadCore takes type and colour from the alteration instead of
      // the piece. The "reserved" case covers that path.
      EXPECT_EQ(m.block, block.blockType());
      EXPECT_EQ(m.color, block.ColorType());
      // Both copies get this flag from ReadCore, so both are held to the same query.
      EXPECT_EQ(m.matchable, block.IsMatchable());
      EXPECT_EQ(h.matchable, block.IsMatchable());
      EXPECT_EQ(m.reserved, block.IsReserved());
      EXPECT_EQ(m.hasFront, block.ForeType() != EBlockType::None);
      // In the "covered" case AnyCover is true for the whole board, yet the neighbour must still
      // come out uncovered. That needs the look at each block's own cell.
      EXPECT_EQ(h.covered, block.IsCovered());
      // Depends on hold, the cover, the piece's kind and the front piece's kind, so nearly every
      // case above bears on it. The Ice case is the one that reaches the front piece in SwapKind.
      EXPECT_EQ(h.swappable, block.IsSwappable());
      // Hold and matchable differ: a falling block cannot match, but falling alone does not make
      // it held.
      EXPECT_EQ(h.hold, block.IsHold());
      // The hint copy takes this from the kind's bit in the BlockKinds table, so a table that
      // disagrees with IsPowerTile shows up here.
      EXPECT_EQ(h.powerTile, block.IsPowerTile());
      EXPECT_EQ(h.cleared, block.cleared());
    }
  }
}

// The match check of a board at rest reads only the free-cell keys; they must be the keys the
// full copy of the board gives, and the keys a pass over that copy's cells gives (as for a grid
// filled by other means), on boards of mixed kinds and states, with and without covers.
TEST(MatchGridReader, KeysAloneAgreeWithTheCopiedCells) {
  Engine::Debug::SetConsoleOutput(false);
  // Regular tiles fill four of the ten places, so about 40 percent of the cells get one.
  const EBlockType kinds[] = {EBlockType::RegularTile, EBlockType::RegularTile, EBlockType::RegularTile,
                              EBlockType::RegularTile, EBlockType::PowerTileGiftbox, EBlockType::PowerTileGiftboxDelay,
                              EBlockType::Flowers, EBlockType::Basket, EBlockType::Rubble, EBlockType::LogcarRed};
  // A fixed start makes a failing round come back when the same build runs again. The state
  // carries on from round to round, so the rounds get different boards.
  uint32_t seed = 99;
  // A linear congruential step that wraps at 32 bits. The upper half is used because the low bits
  // of such a sequence repeat after short periods. From 99 the state becomes 1178692198, whose
  // upper half is 17985, and modulo 10 that gives 5.
  const auto next = [&](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 16) % n;
  };
  for (int32_t round = 0; round < 40; ++round) {
    BoardTestRig rig{6, 5};
    for (int32_t x = 0; x < 6; ++x)
      for (int32_t y = 0; y < 5; ++y) {
        MatchThreeBlock& b = *rig.At(x, y);
        // Three colours, so that runs and squares are common.
        b.SetPuzzlePiece(PuzzlePiece(kinds[next(10)], 1, static_cast<EColorType>(next(3)), ETagType::None, 0, 0));
        // Draws 0 to 5 each set one state and 6 to 11 leave the block alone, so about half of the
        // blocks stay plain.
        switch (next(12)) {
          case 0: b.falling = true; break;
          case 1: b.delayedClear = true; break;
          case 2: b.AlterBlock(EBlockType::TNT, EColorType::None, 1.0f); break;
          case 3: b.SetClearedValue(true); break;
          case 4: b.gap = true; break;
          case 5: b.SetForePiece(PuzzlePiece(EBlockType::Ice, 1, EColorType::None, ETagType::None, 0, 0)); break;
          default: break;
        }
      }
    // Odd rounds get a cover at (2, 2) and even rounds none, so both answers of AnyCover are run
    // 20 times.
    if (round % 2 == 1) {
      MatchThreeBlock* cover = rig.MakeBlock(2, 2, rig.board->gameObject());
      cover->SetPuzzlePiece(PuzzlePiece(EBlockType::Rubble, 1, EColorType::None, ETagType::None, 0, 0));
      rig.board->grids.SetCover(2, 2, cover);
    }
    MatchGrid keysOnly;
    MatchGrid copied;
    MatchGridReader::ReadKeys(*rig.board, keysOnly);
    MatchGridReader::Read(*rig.board, copied);
    ASSERT_TRUE(keysOnly.keysFilled);
    ASSERT_TRUE(copied.keysFilled);
    // FreeCellKeys writes into the vector it is given, so this one has to outlive the pass and can
    // be compared after it.
    std::vector<uint32_t> fromCells;
    FreeCellKeys pass(fromCells, copied.gridX, copied.gridY);
    const BlockKinds::Table& table = BlockKinds::All();
    // This pass goes column by column while the reader goes row by row. Both add a cell after its
    // neighbours at x - 1 and y - 1, which the shape test needs, so the results must be equal.
    // Cells without a block are skipped, as the reader skips them.
    for (int32_t x = 0; x < copied.gridX; ++x)
      for (int32_t y = 0; y < copied.gridY; ++y)
        if (copied.At(x, y).present) pass.Add(x, y, copied.At(x, y), BlockKinds::Of(table, copied.At(x, y).block));
    const FreeCellScan fromPass = pass.Scan();
    SCOPED_TRACE("round " + std::to_string(round));
    EXPECT_EQ(keysOnly.freeKeys, copied.freeKeys);
    EXPECT_EQ(fromCells, copied.freeKeys);
    // Equal keys do not prove equal scans, since ReadKeys works out joinable by itself and passes
    // loose values where Read passes a cell. Each scan is therefore compared field by field.
    for (const FreeCellScan* scan : {&keysOnly.freeScan, &copied.freeScan}) {
      EXPECT_EQ(scan->delayedClear, fromPass.delayedClear);
      EXPECT_EQ(scan->delayedPowerTiles, fromPass.delayedPowerTiles);
      EXPECT_EQ(scan->flowers, fromPass.flowers);
      EXPECT_EQ(scan->basket, fromPass.basket);
      EXPECT_EQ(scan->matchShape, fromPass.matchShape);
    }
    // The keys-only read leaves no cell behind from an earlier read.
    EXPECT_FALSE(keysOnly.At(0, 0).present);
  }
}

// The board knows when its cover layer holds nothing, so that readers may skip it.
TEST(MatchGridReader, CoverLayerEmptiedIsKnownEmpty) {
  BoardTestRig rig{2, 2};
  EXPECT_FALSE(rig.board->grids.MayHoldCover());
  MatchThreeBlock* first = rig.MakeBlock(0, 0, rig.board->gameObject());
  MatchThreeBlock* second = rig.MakeBlock(1, 1, rig.board->gameObject());
  rig.board->grids.SetCover(0, 0, first);
  rig.board->grids.SetCover(1, 1, second);
  // Emptying one of two covers must not make the layer count as empty. AnyCover trusts a false
  // answer without looking at the cells, so a false given too early would make the block under the
  // second cover read as uncovered.
  rig.board->grids.SetCover(0, 0, nullptr);
  EXPECT_TRUE(rig.board->grids.MayHoldCover());
  rig.board->grids.SetCover(1, 1, nullptr);
  EXPECT_FALSE(rig.board->grids.MayHoldCover());
}

// A live board whose one move swaps (2, 0) with (3, 0); the fence lines are read in either order.
TEST(MatchGridReader, ForTheHintLiveBoardTilesAndFencesInEitherOrder) {
  Engine::Debug::SetConsoleOutput(false);
  // The strings run from the highest y down to y = 0, so "aaca" is the row at y = 0. Swapping its
  // last two tiles gives "aaac", a run of three.
  const std::vector<std::string> rows = {"cdec", "edfe", "aaca"};
  for (const bool reversed : {false, true}) {
    BoardTestRig rig{4, 3};
    for (int32_t x = 0; x < 4; ++x)
      for (int32_t y = 0; y < 3; ++y) {
        // The index 2 - y turns the list over, and the letter's distance from 'a' is the colour's
        // number: cell (2, 0) reads rows[2][2], which is 'c', and gets colour 2.
        const auto color = static_cast<EColorType>(rows[static_cast<size_t>(2 - y)][static_cast<size_t>(x)] - 'a');
        rig.At(x, y)->SetPuzzlePiece(PuzzlePiece(EBlockType::RegularTile, 0, color, ETagType::None, 0, 0));
      }
    LevelHintHandler handler;
    HintData hint;
    // The move has to be found before the fence exists; otherwise the failure expected at the end
    // would prove nothing about the fence.
    ASSERT_TRUE(handler.FindHint(*rig.board, hint));
    // The hint names the three tiles of the coming run where they lie before the swap, hence (3,
    // 0) and not (2, 0).
    EXPECT_EQ(hint.blocks, (std::vector<Vector2Int>{{0, 0}, {1, 0}, {3, 0}}));

    auto fence = std::make_shared<FenceBlock>(2, 0);
    // ReadFences passes the two ends on in the order they are stored, so the grid has to treat
    // both orders as the same barrier between (2, 0) and (3, 0).
    fence->Add(reversed ? FenceLine(FenceNode(3, 0), FenceNode(2, 0)) : FenceLine(FenceNode(2, 0), FenceNode(3, 0)));
    rig.board->grids.AddFenceBlock(fence);
    EXPECT_FALSE(handler.FindHint(*rig.board, hint)) << "reversed " << reversed;
  }
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
