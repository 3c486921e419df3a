#include "matchthree/mechanics/hints/LevelHintHandler.h"

#include <algorithm>

#include "matchthree/board/blocks/MatchBlockHelper.h"
#include "matchthree/board/level/MatchThreeGameSetting.h"
#include "matchthree/board/matching/MatchGridReader.h"

namespace Harrowind::TQV::MatchThree {

LevelHintHandler::LevelHintHandler(const MatchThreeGameSetting& setting)
    : hintMatchValueMultiplier(setting.hintMatchValueMultiplier) {}

void LevelHintHandler::BeginTrial(const MatchGrid& grid) {
  hintTileCoords.clear();
  const size_t size = static_cast<size_t>(grid.gridX * grid.gridY);
  if (stamps.size() != size) {
    stamps.assign(size, 0);
    stamp = 0;
  }
  if (++stamp == 0) {
    std::fill(stamps.begin(), stamps.end(), 0);
    stamp = 1;
  }
}

bool LevelHintHandler::Collect(const MatchGrid& grid, Vector2Int cell) {
  uint32_t& s = stamps[static_cast<size_t>(cell.x * grid.gridY + cell.y)];
  if (s == stamp) return false;
  s = stamp;
  hintTileCoords.push_back(cell);
  return true;
}

void LevelHintHandler::ReadRunKeys(const MatchGrid& grid) {
  // The tables keep their storage from search to search while the board keeps its size.
  if (runKeys.Width() != grid.gridX || runKeys.Height() != grid.gridY) {
    runKeys = Grid2D<uint32_t>(grid.gridX, grid.gridY);
    runLengths = Grid2D<RunLengths>(grid.gridX, grid.gridY);
  }
  anyBasket = false;
  for (int32_t x = 0; x < grid.gridX; ++x) {
    for (int32_t y = 0; y < grid.gridY; ++y) {
      const MatchCell& c = grid.At(x, y);
      anyBasket = anyBasket || c.block == EBlockType::Basket;
      const bool starts = c.matchable && c.color != EColorType::None;
      runKeys(x, y) = starts ? 1u + (static_cast<uint32_t>(c.block) << 8 | static_cast<uint32_t>(c.color)) : 0u;
      runLengths(x, y) = RunLengths{};
    }
  }
  // Each length counts the cell and its like neighbours one way; a cell without a key has none.
  const auto extend = [&](int32_t x, int32_t y, int32_t nx, int32_t ny, uint8_t RunLengths::*way) {
    if (runKeys(x, y) == 0) return;
    const bool joins = runKeys.Contains(nx, ny) && runKeys(nx, ny) == runKeys(x, y);
    runLengths(x, y).*way = static_cast<uint8_t>(joins ? runLengths(nx, ny).*way + 1 : 1);
  };
  for (int32_t x = 0; x < grid.gridX; ++x) {
    for (int32_t y = 0; y < grid.gridY; ++y) extend(x, y, x, y - 1, &RunLengths::down);
    for (int32_t y = grid.gridY - 1; y >= 0; --y) extend(x, y, x, y + 1, &RunLengths::up);
  }
  for (int32_t y = 0; y < grid.gridY; ++y) {
    for (int32_t x = 0; x < grid.gridX; ++x) extend(x, y, x - 1, y, &RunLengths::left);
    for (int32_t x = grid.gridX - 1; x >= 0; --x) extend(x, y, x + 1, y, &RunLengths::right);
  }
  columnHasRun.assign(static_cast<size_t>(grid.gridX), false);
  rowHasRun.assign(static_cast<size_t>(grid.gridY), false);
  for (int32_t x = 0; x < grid.gridX; ++x) {
    for (int32_t y = 0; y < grid.gridY; ++y) {
      if (runLengths(x, y).down >= 3) columnHasRun[static_cast<size_t>(x)] = true;
      if (runLengths(x, y).left >= 3) rowHasRun[static_cast<size_t>(y)] = true;
    }
  }
}

void LevelHintHandler::getLineMatches(const MatchGrid& grid, const Vector2Int* line, int32_t count) {
  const auto keyOf = [&](Vector2Int cell) { return runKeys(cell.x, cell.y); };
  int32_t i = 0;
  while (i < count) {
    const uint32_t key = keyOf(line[i]);
    if (key == 0) {
      ++i;
      continue;
    }
    int32_t j = i + 1;
    while (j < count && keyOf(line[j]) == key) ++j;
    if (j - i >= 3)
      for (int32_t k = i; k < j; ++k) Collect(grid, line[k]);
    i = j;
  }
}

namespace {

bool SetsOffWithTile(EBlockType t) {
  return t == EBlockType::PowerTileSpellbook || t == EBlockType::PowerTileRainbowBomb;
}

}  // namespace

bool LevelHintHandler::getPowerTileMatches(const MatchGrid& grid, Vector2Int tile1, Vector2Int tile2) {
  const MatchCell& a = grid.At(tile1.x, tile1.y);
  const MatchCell& b = grid.At(tile2.x, tile2.y);
  if (a.hold || b.hold) return false;
  const bool both = MatchBlockHelper::GetPowerTileLevelValue(a.block) > 0 &&
                    MatchBlockHelper::GetPowerTileLevelValue(b.block) > 0;
  const bool withTile = (SetsOffWithTile(a.block) && b.matchable) || (SetsOffWithTile(b.block) && a.matchable);
  if (!both && !withTile) return false;
  const bool added1 = Collect(grid, tile1);
  const bool added2 = Collect(grid, tile2);
  return added1 || added2;
}

bool LevelHintHandler::getMushroomMatches(const MatchGrid& grid, Vector2Int tile1, Vector2Int tile2) {
  bool added = false;
  // A basket on `basket` swapped onto `target` collects the flowers of its colour around target.
  auto collectAround = [&](Vector2Int basket, Vector2Int target) {
    const MatchCell& b = grid.At(basket.x, basket.y);
    bool any = false;
    const Vector2Int around[4] = {{target.x + 1, target.y}, {target.x - 1, target.y},
                                  {target.x, target.y + 1}, {target.x, target.y - 1}};
    for (const Vector2Int& n : around) {
      if (!grid.Contains(n.x, n.y)) continue;
      const MatchCell& c = grid.At(n.x, n.y);
      if (c.present && c.block == EBlockType::Flowers && c.color == b.color) {
        any = true;
        added |= Collect(grid, n);
      }
    }
    if (any) added |= Collect(grid, basket);
  };
  const MatchCell& a = grid.At(tile1.x, tile1.y);
  const MatchCell& b = grid.At(tile2.x, tile2.y);
  if (!a.hold && a.block == EBlockType::Basket) collectAround(tile1, tile2);
  if (b.hold) return added;
  if (b.block == EBlockType::Basket) collectAround(tile2, tile1);
  return added;
}

bool LevelHintHandler::TrySwap(const MatchGrid& grid, int32_t x, int32_t y, bool vertical, Candidate& out) {
  const Vector2Int p1{x, y};
  const Vector2Int p2 = vertical ? Vector2Int{x, y + 1} : Vector2Int{x + 1, y};
  if (!grid.Contains(p1.x, p1.y) || !grid.Contains(p2.x, p2.y)) return false;
  BeginTrial(grid);
  // A line is scanned only when it can hold a run of three: one it held before the swap, or one
  // through a swapped cell. Any other line would collect nothing.
  // How far a cell of key k reaches from a neighbour on (nx, ny) on, one way.
  const auto reach = [&](int32_t nx, int32_t ny, uint32_t k, uint8_t RunLengths::*way) -> int32_t {
    if (k == 0 || !grid.Contains(nx, ny) || runKeys(nx, ny) != k) return 0;
    return runLengths(nx, ny).*way;
  };
  const uint32_t a = runKeys(p1.x, p1.y);
  const uint32_t b = runKeys(p2.x, p2.y);
  // Scans column (or row) `fixed` with c1 standing at index i1 and c2 at i2 (-1: none).
  const auto scan = [&](bool column, int32_t fixed, int32_t i1, Vector2Int c1, int32_t i2, Vector2Int c2) {
    Vector2Int line[MatchGrid::MaxSide];
    const int32_t count = column ? grid.gridY : grid.gridX;
    for (int32_t i = 0; i < count; ++i) line[i] = column ? Vector2Int{fixed, i} : Vector2Int{i, fixed};
    line[i1] = c1;
    if (i2 >= 0) line[i2] = c2;
    getLineMatches(grid, line, count);
  };
  // A line that takes one new cell runs three through it with two like cells around it; the
  // line of the exchange, only when the two differ, each with two like cells on its far side.
  if (!vertical) {
    // Columns x and x + 1 with the swapped row, then row y with the columns exchanged.
    for (int32_t cx = 0; cx < 2; ++cx) {
      const uint32_t k = cx == 0 ? b : a;
      if (columnHasRun[static_cast<size_t>(x + cx)] ||
          (k != 0 && 1 + reach(x + cx, y - 1, k, &RunLengths::down) + reach(x + cx, y + 1, k, &RunLengths::up) >= 3))
        scan(true, x + cx, y, cx == 0 ? p2 : p1, -1, {});
    }
    if (rowHasRun[static_cast<size_t>(y)] ||
        (a != b && (1 + reach(x - 1, y, b, &RunLengths::left) >= 3 || 1 + reach(x + 2, y, a, &RunLengths::right) >= 3)))
      scan(false, y, x, p2, x + 1, p1);
  } else {
    for (int32_t ry = 0; ry < 2; ++ry) {
      const uint32_t k = ry == 0 ? b : a;
      if (rowHasRun[static_cast<size_t>(y + ry)] ||
          (k != 0 && 1 + reach(x - 1, y + ry, k, &RunLengths::left) + reach(x + 1, y + ry, k, &RunLengths::right) >= 3))
        scan(false, y + ry, x, ry == 0 ? p2 : p1, -1, {});
    }
    if (columnHasRun[static_cast<size_t>(x)] ||
        (a != b && (1 + reach(x, y - 1, b, &RunLengths::down) >= 3 || 1 + reach(x, y + 2, a, &RunLengths::up) >= 3)))
      scan(true, x, y, p2, y + 1, p1);
  }
  out.powerTileSwap = getPowerTileMatches(grid, p1, p2);
  out.mushroomCollect = anyBasket && getMushroomMatches(grid, p1, p2);
  if (hintTileCoords.empty()) return false;
  out.hintScore = static_cast<int32_t>(hintTileCoords.size());
  out.lowestRow = grid.gridY;
  for (const Vector2Int& c : hintTileCoords) {
    int32_t row = c.y;
    if (vertical) {
      if (c == p1) row = y + 1;
      else if (c == p2) row = y;
    }
    out.lowestRow = std::min(out.lowestRow, row);
  }
  out.value = ValueOf(grid, out.lowestRow, out.hintScore, hintTileCoords);
  return true;
}

int64_t LevelHintHandler::ValueOf(const MatchGrid& grid, int32_t lowestRow, int32_t hintScore,
                                  const std::vector<Vector2Int>& cells) const {
  const int64_t height = grid.gridY - lowestRow;
  int64_t value = height * height + static_cast<int64_t>(hintMatchValueMultiplier) * (hintScore - 3);
  for (const Vector2Int& p : cells) {
    if (!grid.Contains(p.x, p.y)) continue;
    const MatchCell& c = grid.At(p.x, p.y);
    if (c.cleared || c.covered || !c.powerTile || c.hasFront) continue;
    value += static_cast<int64_t>(MatchBlockHelper::GetPowerTileLevelValue(c.block)) * hintPowerTileMultiplier;
  }
  return value;
}

int64_t LevelHintHandler::HintValue(const MatchGrid& grid, const HintData& hint) const {
  return ValueOf(grid, hint.lowestRow, hint.hintScore, hint.blocks);
}

bool LevelHintHandler::PrefersSecond(const Candidate& a, const Candidate& b) {
  if (a.mushroomCollect != b.mushroomCollect) return a.mushroomCollect;
  if (a.powerTileSwap != b.powerTileSwap) return a.powerTileSwap;
  return b.value < a.value;
}

HintData LevelHintHandler::ToHintData(const Candidate& c) const {
  HintData data;
  data.lowestRow = c.lowestRow;
  data.hintScore = c.hintScore;
  data.powerTileSwap = c.powerTileSwap;
  data.mushroomCollect = c.mushroomCollect;
  data.blocks = hintTileCoords;
  return data;
}

std::optional<HintData> LevelHintHandler::getHorizontalSwapHintData(const MatchGrid& grid, int32_t x, int32_t y) {
  Candidate c;
  ReadRunKeys(grid);
  if (!TrySwap(grid, x, y, false, c)) return std::nullopt;
  return ToHintData(c);
}

std::optional<HintData> LevelHintHandler::getVerticalSwapHintData(const MatchGrid& grid, int32_t x, int32_t y) {
  Candidate c;
  ReadRunKeys(grid);
  if (!TrySwap(grid, x, y, true, c)) return std::nullopt;
  return ToHintData(c);
}

bool LevelHintHandler::FindHint(const MatchGrid& grid, HintData& worstHint) {
  // Fields are reset one by one so the cell list keeps its storage from search to search.
  worstHint.lowestRow = 0;
  worstHint.hintScore = 0;
  worstHint.powerTileSwap = false;
  worstHint.mushroomCollect = false;
  worstHint.blocks.clear();
  worstCells.clear();
  ReadRunKeys(grid);
  bool haveWorst = false;
  Candidate worst;
  int32_t powerTileCount = 0;
  // The power tiles are only the hint when no swap is; they are gathered in worstHint meanwhile
  // and replaced the moment a swap turns up.
  std::vector<Vector2Int>& powerTiles = worstHint.blocks;

  auto offer = [&](const Candidate& c) {
    if (haveWorst && !PrefersSecond(worst, c)) return;
    worst = c;
    haveWorst = true;
    worstCells.assign(hintTileCoords.begin(), hintTileCoords.end());
  };

  for (int32_t x = 0; x < grid.gridX; ++x) {
    for (int32_t y = 0; y < grid.gridY; ++y) {
      const MatchCell& cell = grid.At(x, y);
      if (!cell.present || cell.cleared || cell.covered) continue;
      if (cell.powerTile && !cell.hasFront) {
        ++powerTileCount;
        powerTiles.push_back({x, y});
      }
      if (!cell.swappable) continue;
      Candidate c;
      // A fence line blocks the swap whichever of its two cells it names first.
      if (x < grid.gridX - 1 && grid.At(x + 1, y).swappable && !grid.FenceBetween({x, y}, {x + 1, y}) &&
          TrySwap(grid, x, y, false, c))
        offer(c);
      if (y < grid.gridY - 1 && grid.At(x, y + 1).swappable && !grid.FenceBetween({x, y + 1}, {x, y}) &&
          TrySwap(grid, x, y, true, c))
        offer(c);
    }
  }

  if (haveWorst) {
    worstHint.lowestRow = worst.lowestRow;
    worstHint.hintScore = worst.hintScore;
    worstHint.powerTileSwap = worst.powerTileSwap;
    worstHint.mushroomCollect = worst.mushroomCollect;
    worstHint.blocks.assign(worstCells.begin(), worstCells.end());
    return true;
  }
  return powerTileCount > 0;
}

bool LevelHintHandler::FindHint(const MatchThreeBoard& board, HintData& worstHint) {
  MatchGridReader::ReadForHint(board, boardGrid);
  return FindHint(boardGrid, worstHint);
}

}  // namespace Harrowind::TQV::MatchThree
