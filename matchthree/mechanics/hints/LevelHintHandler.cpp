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

namespace {

bool SetsOffWithTile(EBlockType t) {
  return t == EBlockType::PowerTileSpellbook || t == EBlockType::PowerTileRainbowBomb;
}

}  // namespace

const std::array<uint8_t, static_cast<size_t>(EBlockType::Count)>& LevelHintHandler::KindFlags() {
  static const auto table = [] {
    std::array<uint8_t, static_cast<size_t>(EBlockType::Count)> flags{};
    for (size_t t = 0; t < flags.size(); ++t) {
      const auto type = static_cast<EBlockType>(t);
      flags[t] = static_cast<uint8_t>((MatchBlockHelper::GetPowerTileLevelValue(type) > 0 ? kPowered : 0) |
                                      (SetsOffWithTile(type) ? kSetsOff : 0) | (type == EBlockType::Basket ? kBasket : 0));
    }
    return flags;
  }();
  return table;
}

void LevelHintHandler::ReadRunKeys(const MatchGrid& grid) {
  // The tables keep their storage from search to search while the board keeps its size.
  stride = grid.gridY + 2 * Border;
  const size_t size = static_cast<size_t>((grid.gridX + 2 * Border) * stride);
  runKeys.assign(size, 0u);
  cellFlags.assign(size, 0);
  // Only the grid's cells are read, and each is written below.
  columnCompletions.resize(size);
  rowCompletions.resize(size);
  const auto& kinds = KindFlags();
  anyBasket = false;
  for (int32_t x = 0; x < grid.gridX; ++x) {
    for (int32_t y = 0; y < grid.gridY; ++y) {
      const MatchCell& c = grid.At(x, y);
      const size_t at = At(x, y);
      const auto kind = static_cast<size_t>(c.block);
      const uint8_t flags = static_cast<uint8_t>((kind < kinds.size() ? kinds[kind] : 0) | (c.matchable ? kMatchable : 0) |
                                                 (c.hold ? kHold : 0));
      anyBasket = anyBasket || (flags & kBasket) != 0;
      const bool starts = c.matchable && c.color != EColorType::None;
      runKeys[at] = starts ? 1u + (static_cast<uint32_t>(c.block) << 8 | static_cast<uint32_t>(c.color)) : 0u;
      cellFlags[at] = flags;
    }
  }
  // The border has no key, so the pairs next to it are never alike.
  const uint32_t* k = runKeys.data();
  const auto completions = [&](size_t at, size_t step) {
    const uint32_t below = k[at - step], above = k[at + step];
    Completions c;
    if (below != 0 && k[at - 2 * step] == below) c.lowPair = below;
    if (above != 0 && k[at + 2 * step] == above) c.highPair = above;
    if (below != 0 && above == below) c.straddle = below;
    return c;
  };
  columnHasRun.fill(false);
  rowHasRun.fill(false);
  anyRun = false;
  const auto s = static_cast<size_t>(stride);
  for (int32_t x = 0; x < grid.gridX; ++x) {
    for (int32_t y = 0; y < grid.gridY; ++y) {
      const size_t at = At(x, y);
      columnCompletions[at] = completions(at, 1);
      rowCompletions[at] = completions(at, s);
      const uint32_t key = k[at];
      if (key == 0) continue;
      if (k[at - 1] == key && k[at - 2] == key) columnHasRun[static_cast<size_t>(x)] = anyRun = true;
      if (k[at - s] == key && k[at - 2 * s] == key) rowHasRun[static_cast<size_t>(y)] = anyRun = true;
    }
  }
}

void LevelHintHandler::CollectRunThrough(const MatchGrid& grid, bool column, int32_t fixed, int32_t i, Vector2Int moved,
                                         uint32_t key, bool lower, bool higher) {
  const size_t centre = column ? At(fixed, i) : At(i, fixed);
  const size_t step = column ? 1 : static_cast<size_t>(stride);
  // The border has no key, so the run ends inside the grid.
  int32_t low = 0, high = 0;
  if (lower)
    while (runKeys[centre - static_cast<size_t>(low + 1) * step] == key) ++low;
  if (higher)
    while (runKeys[centre + static_cast<size_t>(high + 1) * step] == key) ++high;
  if (low + high + 1 < 3) return;
  for (int32_t j = i - low; j <= i + high; ++j) {
    if (j == i) Collect(grid, moved);
    else Collect(grid, column ? Vector2Int{fixed, j} : Vector2Int{j, fixed});
  }
}

void LevelHintHandler::getLineMatches(const MatchGrid& grid, const Vector2Int* line, int32_t count) {
  const auto keyOf = [&](Vector2Int cell) { return runKeys[At(cell.x, cell.y)]; };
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

bool LevelHintHandler::getPowerTileMatches(const MatchGrid& grid, Vector2Int tile1, Vector2Int tile2) {
  // Asked only when the cells' flags set the swap off (TrySwap).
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

[[gnu::always_inline]] inline bool LevelHintHandler::MayCollect(int32_t x, int32_t y, bool vertical) const {
  // The test TrySwap makes before it collects anything, told with early answers: on a board at
  // rest nearly every swap fails each part of it, and most cells hold no power tile or basket.
  const size_t at1 = At(x, y), at2 = vertical ? at1 + 1 : at1 + static_cast<size_t>(stride);
  const uint32_t a = runKeys[at1];
  const uint32_t b = runKeys[at2];
  const std::vector<Completions>& acrossTable = vertical ? rowCompletions : columnCompletions;
  if (acrossTable[at1].Takes(b) || acrossTable[at2].Takes(a)) return true;
  const std::vector<Completions>& alongTable = vertical ? columnCompletions : rowCompletions;
  if (a != b && ((b != 0 && b == alongTable[at1].lowPair) || (a != 0 && a == alongTable[at2].highPair))) return true;
  if (anyRun) {
    const std::array<bool, MatchGrid::MaxSide>& acrossHasRun = vertical ? rowHasRun : columnHasRun;
    const auto first = static_cast<size_t>(vertical ? y : x);
    if (acrossHasRun[first] || acrossHasRun[first + 1]) return true;
    if (vertical ? columnHasRun[static_cast<size_t>(x)] : rowHasRun[static_cast<size_t>(y)]) return true;
  }
  const unsigned f1 = cellFlags[at1], f2 = cellFlags[at2];
  if (((f1 | f2) & (kPowered | kSetsOff | kBasket)) == 0) return false;
  const bool powerTiles = (((f1 | f2) & kHold) == 0) && (((f1 & f2 & kPowered) != 0) ||
                                                          ((f1 & kSetsOff) != 0 && (f2 & kMatchable) != 0) ||
                                                          ((f2 & kSetsOff) != 0 && (f1 & kMatchable) != 0));
  const bool baskets = anyBasket && ((f1 & (kBasket | kHold)) == kBasket || (f2 & (kBasket | kHold)) == kBasket);
  return powerTiles || baskets;
}

bool LevelHintHandler::TrySwap(const MatchGrid& grid, int32_t x, int32_t y, bool vertical, Candidate& out) {
  const Vector2Int p1{x, y};
  const Vector2Int p2 = vertical ? Vector2Int{x, y + 1} : Vector2Int{x + 1, y};
  if (!grid.Contains(p1.x, p1.y) || !grid.Contains(p2.x, p2.y)) return false;
  // A line is scanned only when it can hold a run of three: one it held before the swap, or one
  // through a swapped cell. Any other line would collect nothing. Most swaps collect nothing at
  // all, and are told so from the run tables before anything is scanned.
  const size_t at1 = At(p1.x, p1.y), at2 = At(p2.x, p2.y);
  const uint32_t a = runKeys[at1];
  const uint32_t b = runKeys[at2];
  // A line that takes one new cell runs three through it with two like cells around it; the
  // line of the exchange, only when the two differ, each with two like cells on its far side.
  // across: the lines through p1 and p2 across the exchange (which now hold b and a); along: the
  // exchange's own line. Each is scanned whole when it held a run already. Nearly every swap
  // collects nothing, so the tests are bitwise: one branch on all of them.
  const Completions& across1st = (vertical ? rowCompletions : columnCompletions)[at1];
  const Completions& across2nd = (vertical ? rowCompletions : columnCompletions)[at2];
  const std::vector<Completions>& alongTable = vertical ? columnCompletions : rowCompletions;
  const std::array<bool, MatchGrid::MaxSide>& acrossHasRun = vertical ? rowHasRun : columnHasRun;
  const bool acrossRun0 = acrossHasRun[static_cast<size_t>(vertical ? y : x)];
  const bool acrossRun1 = acrossHasRun[static_cast<size_t>(vertical ? y + 1 : x + 1)];
  const bool alongRun = vertical ? columnHasRun[static_cast<size_t>(x)] : rowHasRun[static_cast<size_t>(y)];
  const bool across0 = acrossRun0 | across1st.Takes(b);
  const bool across1 = acrossRun1 | across2nd.Takes(a);
  const bool differ = a != b;
  const bool alongLower = differ & (b != 0) & (b == alongTable[at1].lowPair);
  const bool alongHigher = differ & (a != 0) & (a == alongTable[at2].highPair);
  const bool along = alongRun | alongLower | alongHigher;
  const unsigned f1 = cellFlags[at1], f2 = cellFlags[at2];
  const bool powerTiles = (((f1 | f2) & kHold) == 0) & (((f1 & f2 & kPowered) != 0) |
                                                  (((f1 & kSetsOff) != 0) & ((f2 & kMatchable) != 0)) |
                                                  (((f2 & kSetsOff) != 0) & ((f1 & kMatchable) != 0)));
  const bool baskets = anyBasket & ((((f1 & (kBasket | kHold)) == kBasket) | ((f2 & (kBasket | kHold)) == kBasket)));
  if (!(across0 | across1 | along | powerTiles | baskets)) return false;

  BeginTrial(grid);
  // Scans column (or row) `fixed` with c1 standing at index i1 and c2 at i2 (-1: none).
  const auto scan = [&](bool column, int32_t fixed, int32_t i1, Vector2Int c1, int32_t i2, Vector2Int c2) {
    Vector2Int line[MatchGrid::MaxSide];
    const int32_t count = column ? grid.gridY : grid.gridX;
    for (int32_t i = 0; i < count; ++i) line[i] = column ? Vector2Int{fixed, i} : Vector2Int{i, fixed};
    line[i1] = c1;
    if (i2 >= 0) line[i2] = c2;
    getLineMatches(grid, line, count);
  };
  // Lines across (columns x and x + 1 of a horizontal swap, rows y and y + 1 of a vertical one),
  // then the exchange's line.
  const bool acrossColumns = !vertical;
  const int32_t first = vertical ? y : x;
  const int32_t at = vertical ? x : y;
  if (acrossRun0) scan(acrossColumns, first, at, p2, -1, {});
  else if (across0) CollectRunThrough(grid, acrossColumns, first, at, p2, b, true, true);
  if (acrossRun1) scan(acrossColumns, first + 1, at, p1, -1, {});
  else if (across1) CollectRunThrough(grid, acrossColumns, first + 1, at, p1, a, true, true);
  if (alongRun) {
    scan(vertical, at, first, p2, first + 1, p1);
  } else {
    if (alongLower) CollectRunThrough(grid, vertical, at, first, p2, b, true, false);
    if (alongHigher) CollectRunThrough(grid, vertical, at, first + 1, p1, a, false, true);
  }
  out.powerTileSwap = powerTiles && getPowerTileMatches(grid, p1, p2);
  out.mushroomCollect = baskets && getMushroomMatches(grid, p1, p2);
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
      // A fence line blocks the swap whichever of its two cells it names first: the grid keeps
      // it on the lower cell.
      if (x < grid.gridX - 1 && !cell.fenceRight && grid.At(x + 1, y).swappable && MayCollect(x, y, false) &&
          TrySwap(grid, x, y, false, c))
        offer(c);
      if (y < grid.gridY - 1 && !cell.fenceUp && grid.At(x, y + 1).swappable && MayCollect(x, y, true) &&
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
  lastFound = FindHint(boardGrid, worstHint);
  haveLastSearch = true;
  lastValueMultiplier = hintMatchValueMultiplier;
  lastPowerTileMultiplier = hintPowerTileMultiplier;
  lastHint = worstHint;  // a vector's copy keeps the storage it has
  return lastFound;
}

namespace {
bool SameCells(const MatchGrid& a, const MatchGrid& b) {
  if (a.gridX != b.gridX || a.gridY != b.gridY) return false;
  for (int32_t x = 0; x < a.gridX; ++x) {
    const MatchCell* ca = a.Column(x);
    const MatchCell* cb = b.Column(x);
    for (int32_t y = 0; y < a.gridY; ++y)
      if (ca[y] != cb[y]) return false;
  }
  return true;
}
}  // namespace

bool LevelHintHandler::FindHintAgain(const MatchThreeBoard& board, HintData& worstHint) {
  if (!haveLastSearch || lastValueMultiplier != hintMatchValueMultiplier ||
      lastPowerTileMultiplier != hintPowerTileMultiplier)
    return FindHint(board, worstHint);
  MatchGridReader::ReadForHint(board, againGrid);
  if (!SameCells(againGrid, boardGrid)) return FindHint(board, worstHint);
  worstHint = lastHint;
  return lastFound;
}

}  // namespace Harrowind::TQV::MatchThree
