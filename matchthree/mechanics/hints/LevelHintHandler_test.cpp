#include "matchthree/mechanics/hints/LevelHintHandler.h"
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/cells/FenceBlock.h"
#include "testing/board/BoardTestRig.h"
#include "testing/board/TestBoardText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Harrowind::TQV::MatchThree {
namespace {

bool Holds(const HintData& hint, Vector2Int cell) {
  return std::find(hint.blocks.begin(), hint.blocks.end(), cell) != hint.blocks.end();
}

// A board where nothing lines up and no power tile can be set off.
const std::vector<std::string> Stuck = {
    "abca",
    "cabc",
    "bcab",
    "abca",
};

TEST(LevelHintHandler, StuckBoardHasNoMove) {
  LevelHintHandler handler;
  HintData hint;
  hint.blocks.push_back({1, 1});
  EXPECT_FALSE(handler.FindHint(HintGridFromRows(Stuck), hint));
  EXPECT_TRUE(hint.blocks.empty());
}

TEST(LevelHintHandler, CoveredOrFrontedPowerTileIsNoMoveOtherwiseItIsTheHint) {
  const std::vector<std::string> rows = {
      "abca",
      "cabc",
      "bcHb",
      "abca",
  };
  LevelHintHandler handler;
  HintData hint;
  MatchGrid grid = HintGridFromRows(rows);
  // The rocket at (2, 1) swaps with nothing that lines up.
  ASSERT_TRUE(handler.FindHint(grid, hint));
  EXPECT_EQ(hint.blocks, (std::vector<Vector2Int>{{2, 1}}));
  EXPECT_FALSE(hint.powerTileSwap);

  grid.At(2, 1).covered = true;
  EXPECT_FALSE(handler.FindHint(grid, hint));
  grid.At(2, 1).covered = false;
  grid.At(2, 1).hasFront = true;
  EXPECT_FALSE(handler.FindHint(grid, hint));
}

TEST(LevelHintHandler, HighestSmallestMoveIsChosen) {
  // Several moves reach the bottom rows; swapping (2, 3) with (3, 3) makes "ddd" in the top row and
  // stays highest, so it wins.
  const std::vector<std::string> rows = {
      "ddbd",
      "cabc",
      "bcab",
      "aaca",
  };
  LevelHintHandler handler;
  HintData hint;
  ASSERT_TRUE(handler.FindHint(HintGridFromRows(rows), hint));
  EXPECT_EQ(hint.hintScore, 3);
  EXPECT_EQ(hint.lowestRow, 3);
  EXPECT_TRUE(Holds(hint, {0, 3}) && Holds(hint, {1, 3}) && Holds(hint, {3, 3}));
}

TEST(LevelHintHandler, ValueRanksRowsLengthAndPowerTiles) {
  const std::vector<std::string> rows = {
      "abca",
      "cabc",
      "bcab",
      "abca",
  };
  const MatchGrid grid = HintGridFromRows(rows);
  LevelHintHandler handler;
  HintData a;
  a.lowestRow = 3;
  a.hintScore = 3;
  a.blocks = {{0, 3}, {1, 3}, {2, 3}};
  EXPECT_EQ(handler.HintValue(grid, a), 1);
  a.lowestRow = 0;
  a.hintScore = 5;
  EXPECT_EQ(handler.HintValue(grid, a), 16 + 10);
  MatchGrid withGift = HintGridFromRows({"Gbca", "cabc", "bcab", "abca"});
  a.lowestRow = 3;
  a.hintScore = 3;
  EXPECT_EQ(handler.HintValue(withGift, a), 1 + 2 * 100);
  withGift.At(0, 3).hasFront = true;
  EXPECT_EQ(handler.HintValue(withGift, a), 1);
}

TEST(LevelHintHandler, EqualValuesKeepTheFirstFound) {
  // Vertical swaps at x = 0 and x = 3 both make "aaa" in the top row.
  const std::vector<std::string> rows = {
      "baab",
      "acda",
      "cdec",
      "decd",
  };
  LevelHintHandler handler;
  HintData hint;
  ASSERT_TRUE(handler.FindHint(HintGridFromRows(rows), hint));
  EXPECT_TRUE(Holds(hint, {0, 2}));
  EXPECT_FALSE(Holds(hint, {3, 2}));
}

TEST(LevelHintHandler, FlowerAndPowerSwapsOnlyWhenNothingElse) {
  // Two gift boxes side by side, and a plain vertical move elsewhere.
  const std::vector<std::string> rows = {
      "GGbcd",
      "cadbe",
      "bcaae",
      "deaec",
  };
  LevelHintHandler handler;
  HintData hint;
  MatchGrid grid = HintGridFromRows(rows);
  ASSERT_TRUE(handler.FindHint(grid, hint));
  EXPECT_FALSE(hint.powerTileSwap);
  EXPECT_FALSE(Holds(hint, {0, 3}));

  // Without the plain move the gift-box pair is the hint.
  const std::vector<std::string> onlyPower = {
      "GGca",
      "cabc",
      "bcab",
      "abca",
  };
  ASSERT_TRUE(handler.FindHint(HintGridFromRows(onlyPower), hint));
  EXPECT_TRUE(hint.powerTileSwap);
  EXPECT_EQ(hint.blocks, (std::vector<Vector2Int>{{0, 3}, {1, 3}}));

  // A basket beside flowers of its colour loses to a plain move too.
  MatchGrid baskets = HintGridFromRows({"abca", "cabc", "bcab", "aaca"});
  MatchCell& basket = baskets.At(3, 3);
  basket.block = EBlockType::Basket;
  basket.color = EColorType::Red;
  basket.matchable = false;
  MatchCell& flowers = baskets.At(1, 3);
  flowers.block = EBlockType::Flowers;
  flowers.color = EColorType::Red;
  flowers.matchable = false;
  // Swapping the basket at (3, 3) left onto (2, 3) puts it beside the flowers at (1, 3).
  const std::optional<HintData> collect = handler.getHorizontalSwapHintData(baskets, 2, 3);
  ASSERT_TRUE(collect.has_value());
  EXPECT_TRUE(collect->mushroomCollect);
  ASSERT_TRUE(handler.FindHint(baskets, hint));
  EXPECT_FALSE(hint.mushroomCollect);
  EXPECT_EQ(hint.lowestRow, 0);
}

TEST(LevelHintHandler, SpellbookWithTileAndHeldTiles) {
  MatchGrid grid = HintGridFromRows({"Sb", "ca"});
  LevelHintHandler handler;
  const std::optional<HintData> swap = handler.getHorizontalSwapHintData(grid, 0, 1);
  ASSERT_TRUE(swap.has_value());
  EXPECT_TRUE(swap->powerTileSwap);
  grid.At(1, 1).hold = true;
  EXPECT_FALSE(handler.getHorizontalSwapHintData(grid, 0, 1).has_value());
}

TEST(LevelHintHandler, RunOfOneColourButMixedKindsDoesNotCount) {
  // Swapping (2, 0) with (2, 1) would line up a, a and an hour glass of the same colour.
  const std::vector<std::string> rows = {
      "bcdb",
      "cdAc",
      "aabd",
  };
  LevelHintHandler handler;
  HintData hint;
  EXPECT_FALSE(handler.FindHint(HintGridFromRows(rows), hint));
  const std::vector<std::string> sameKind = {
      "bcdb",
      "cdac",
      "aabd",
  };
  ASSERT_TRUE(handler.FindHint(HintGridFromRows(sameKind), hint));
  EXPECT_EQ(hint.lowestRow, 0);
}

TEST(LevelHintHandler, FenceBlocksTheSwapInEitherOrder) {
  // Each board has one move: swapping (2, 0) with (3, 0) makes "aaa" in the bottom row; swapping
  // (0, 1) with (0, 2) makes "bbb" in the top row.
  struct Case {
    Vector2Int a, b;
  };
  const std::vector<std::string> horizontal = {
      "cdec",
      "edfe",
      "aaca",
  };
  for (const Case& c : {Case{{2, 0}, {3, 0}}, Case{{3, 0}, {2, 0}}}) {
    MatchGrid grid = HintGridFromRows(horizontal);
    LevelHintHandler handler;
    HintData hint;
    ASSERT_TRUE(handler.FindHint(grid, hint));
    grid.AddFence(c.a, c.b);
    EXPECT_FALSE(handler.FindHint(grid, hint)) << c.a.x << "," << c.a.y;
  }
  const std::vector<std::string> vertical = {
      "abbc",
      "bdef",
      "cdcd",
  };
  for (const Case& c : {Case{{0, 2}, {0, 1}}, Case{{0, 1}, {0, 2}}}) {
    MatchGrid grid = HintGridFromRows(vertical);
    LevelHintHandler handler;
    HintData hint;
    ASSERT_TRUE(handler.FindHint(grid, hint));
    grid.AddFence(c.a, c.b);
    EXPECT_FALSE(handler.FindHint(grid, hint)) << c.a.x << "," << c.a.y;
  }
  // A line between cells that are not neighbours blocks nothing.
  MatchGrid grid = HintGridFromRows(horizontal);
  grid.AddFence({0, 0}, {3, 0});
  LevelHintHandler handler;
  HintData hint;
  EXPECT_TRUE(handler.FindHint(grid, hint));
}

TEST(LevelHintHandler, MoveBetweenTwoEdgeCellsIsFound) {
  // The one move swaps the top-right corner (4, 3) with (4, 2), both on the right edge: the right
  // column then reads d, c, c, c from the top.
  const std::vector<std::string> rows = {
      "abcac",
      "cabed",
      "bcaec",
      "abdbc",
  };
  LevelHintHandler handler;
  HintData hint;
  ASSERT_TRUE(handler.FindHint(HintGridFromRows(rows), hint));
  EXPECT_EQ(hint.hintScore, 3);
  EXPECT_TRUE(Holds(hint, {4, 3}) && Holds(hint, {4, 1}) && Holds(hint, {4, 0}));
  // Along the bottom edge the one move swaps the two bottom-left cells.
  const std::vector<std::string> bottom = {
      "abcab",
      "cabca",
      "bcabc",
      "dedde",
  };
  ASSERT_TRUE(handler.FindHint(HintGridFromRows(bottom), hint));
  EXPECT_EQ(hint.blocks, (std::vector<Vector2Int>{{0, 0}, {2, 0}, {3, 0}}));
}

TEST(LevelHintHandler, SwapCollectsARunItsLinesAlreadyHold) {
  // The bottom row already holds "aaa": a swap that scans that row collects it though the swap
  // itself lines nothing up; one whose lines miss it collects nothing.
  const std::vector<std::string> rows = {
      "dcdcd",
      "cdcdc",
      "cdaaa",
  };
  LevelHintHandler handler;
  const MatchGrid grid = HintGridFromRows(rows);
  const std::optional<HintData> acrossRun = handler.getHorizontalSwapHintData(grid, 0, 0);
  ASSERT_TRUE(acrossRun.has_value());
  EXPECT_EQ(acrossRun->blocks, (std::vector<Vector2Int>{{2, 0}, {3, 0}, {4, 0}}));
  EXPECT_FALSE(handler.getVerticalSwapHintData(grid, 0, 1).has_value());
  // Turned on its side: swapping (1, 0) with (2, 0) keeps the run above it in column 2.
  const std::vector<std::string> column = {
      "cda",
      "dca",
      "cda",
      "dcd",
  };
  const std::optional<HintData> alongRun = handler.getHorizontalSwapHintData(HintGridFromRows(column), 1, 0);
  ASSERT_TRUE(alongRun.has_value());
  EXPECT_EQ(alongRun->blocks, (std::vector<Vector2Int>{{2, 1}, {2, 2}, {2, 3}}));
}

// The search tells most swaps apart before trying them; on random boards of tiles, power tiles,
// baskets, flowers, blockers, held cells and fences it must choose what trying every swap one by
// one chooses.
TEST(LevelHintHandler, ChoosesAsTryingEverySwapDoes) {
  uint32_t seed = 7;
  const auto next = [&](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 16) % n;
  };
  for (int32_t round = 0; round < 200; ++round) {
    MatchGrid grid;
    grid.Reset(6, 6);
    for (int32_t x = 0; x < 6; ++x)
      for (int32_t y = 0; y < 6; ++y) {
        MatchCell& c = grid.At(x, y);
        c.present = true;
        c.color = static_cast<EColorType>(next(3));
        const uint32_t kind = next(20);
        c.block = kind < 14   ? EBlockType::RegularTile
                  : kind < 15 ? EBlockType::PowerTileSpellbook
                  : kind < 16 ? EBlockType::PowerTileGiftbox
                  : kind < 17 ? EBlockType::Basket
                  : kind < 19 ? EBlockType::Flowers
                              : EBlockType::Rubble;
        c.powerTile = kind == 14 || kind == 15;
        if (c.powerTile) c.color = EColorType::None;
        c.matchable = kind < 14 || kind >= 17;
        c.swappable = kind < 18;
        c.hold = next(15) == 0;
        if (c.hold) c.swappable = false;
      }
    for (int32_t f = 0; f < 3; ++f) {
      const Vector2Int a{static_cast<int32_t>(next(5)), static_cast<int32_t>(next(5))};
      grid.AddFence(a, next(2) ? Vector2Int{a.x + 1, a.y} : Vector2Int{a.x, a.y + 1});
    }

    LevelHintHandler handler;
    HintData found;
    const bool any = handler.FindHint(grid, found);

    LevelHintHandler one;
    std::optional<HintData> best;
    const auto offer = [&](const std::optional<HintData>& c) {
      if (!c) return;
      if (best) {
        bool second = one.HintValue(grid, *c) < one.HintValue(grid, *best);
        if (best->powerTileSwap != c->powerTileSwap) second = best->powerTileSwap;
        if (best->mushroomCollect != c->mushroomCollect) second = best->mushroomCollect;
        if (!second) return;
      }
      best = c;
    };
    std::vector<Vector2Int> powerTiles;
    for (int32_t x = 0; x < 6; ++x)
      for (int32_t y = 0; y < 6; ++y) {
        const MatchCell& c = grid.At(x, y);
        if (c.powerTile) powerTiles.push_back({x, y});
        if (!c.swappable) continue;
        if (x < 5 && !grid.FenceBetween({x, y}, {x + 1, y}) && grid.At(x + 1, y).swappable)
          offer(one.getHorizontalSwapHintData(grid, x, y));
        if (y < 5 && !grid.FenceBetween({x, y}, {x, y + 1}) && grid.At(x, y + 1).swappable)
          offer(one.getVerticalSwapHintData(grid, x, y));
      }
    SCOPED_TRACE("round " + std::to_string(round));
    if (best) {
      ASSERT_TRUE(any);
      EXPECT_EQ(found.blocks, best->blocks);
      EXPECT_EQ(found.hintScore, best->hintScore);
      EXPECT_EQ(found.lowestRow, best->lowestRow);
      EXPECT_EQ(found.powerTileSwap, best->powerTileSwap);
      EXPECT_EQ(found.mushroomCollect, best->mushroomCollect);
    } else {
      EXPECT_EQ(any, !powerTiles.empty());
      EXPECT_EQ(found.blocks, powerTiles);
    }
  }
}

// Asked again, the handler answers as a fresh search of the board as it now stands: the same
// hint while the board reads the same, the changed board's once a tile changes or a fence goes up.
TEST(LevelHintHandler, AskedAgainItAnswersAsAFreshSearch) {
  BoardTestRig rig{4, 3};
  rig.Paint({"cdec", "edfe", "aaca"});
  LevelHintHandler& handler = *rig.board->hintHandler;
  HintData hint;
  ASSERT_TRUE(handler.FindHint(*rig.board, hint));
  const auto answersAfresh = [&](const char* when) {
    SCOPED_TRACE(when);
    LevelHintHandler fresh;
    HintData expected;
    HintData again;
    again.blocks.push_back({9, 9});
    EXPECT_EQ(handler.FindHintAgain(*rig.board, again), fresh.FindHint(*rig.board, expected));
    EXPECT_EQ(again.blocks, expected.blocks);
    EXPECT_EQ(again.hintScore, expected.hintScore);
    EXPECT_EQ(again.lowestRow, expected.lowestRow);
    EXPECT_EQ(again.powerTileSwap, expected.powerTileSwap);
    return again.blocks;
  };
  EXPECT_EQ(answersAfresh("unchanged"), hint.blocks);
  rig.Paint({"cdec", "edfe", "acaa"});
  EXPECT_NE(answersAfresh("a tile changed"), hint.blocks);
  auto fence = std::make_shared<FenceBlock>(0, 0);
  fence->Add(FenceLine(FenceNode(0, 0), FenceNode(1, 0)));
  rig.board->grids.AddFenceBlock(fence);
  answersAfresh("a fence went up");
  answersAfresh("unchanged since");
}

}  // namespace
}  // namespace Harrowind::TQV::MatchThree
