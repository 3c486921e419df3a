#pragma once
// The hint search: tries every allowed swap of two neighbouring tiles on a copy of the board,
// measures what each would clear and keeps the least valuable move as the hint. When no swap
// clears anything the usable power tiles are the hint; with neither, the board has no move and
// must be reshuffled. The same search accepts a freshly built board.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "matchthree/board/board/HintData.h"
#include "matchthree/board/matching/MatchGrid.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;
class MatchThreeGameSetting;

class LevelHintHandler {
 public:
  int32_t hintMatchValueMultiplier = 5;
  int32_t hintPowerTileMultiplier = 100;

  LevelHintHandler() = default;
  explicit LevelHintHandler(const MatchThreeGameSetting& setting);

  // True with the hint in worstHint; false, with worstHint emptied, when the board has no move.
  bool FindHint(const MatchGrid& grid, HintData& worstHint);
  // Reads the live board (tiles and fence lines) first.
  bool FindHint(const MatchThreeBoard& board, HintData& worstHint);
  // The same, but a board that reads as it did at the last live search here gets that search's
  // answer without searching again: the end of a round asks again of a board that mostly stands
  // as the settled board's search found it.
  bool FindHintAgain(const MatchThreeBoard& board, HintData& worstHint);

  // The candidate for swapping (x, y) with (x + 1, y), or with (x, y + 1); none when the swap
  // clears nothing or leaves the grid. Fences are not asked here.
  std::optional<HintData> getHorizontalSwapHintData(const MatchGrid& grid, int32_t x, int32_t y);
  std::optional<HintData> getVerticalSwapHintData(const MatchGrid& grid, int32_t x, int32_t y);

  // The value the search ranks candidates by; the least valued move is the hint.
  int64_t HintValue(const MatchGrid& grid, const HintData& hint) const;

 private:
  struct Candidate {
    int32_t lowestRow = 0;
    int32_t hintScore = 0;
    bool powerTileSwap = false;
    bool mushroomCollect = false;
    int64_t value = 0;
  };

  // The keys that would run three through a cell along one line if placed on it: the key of two
  // like cells just below it (lower index), of two just above it, and of the like cells on both
  // sides of it; 0 where there are none.
  struct Completions {
    uint32_t lowPair = 0;
    uint32_t highPair = 0;
    uint32_t straddle = 0;
    bool Takes(uint32_t key) const { return (key != 0) & ((key == lowPair) | (key == highPair) | (key == straddle)); }
  };

  // What a swap partner's power-tile and basket checks read of a cell, as bits.
  enum CellFlag : uint8_t {
    kPowered = 1,    // a power tile of level 1 or more
    kSetsOff = 2,    // a spell book or rainbow bomb, set off by a swap with a tile
    kMatchable = 4,
    kHold = 8,
    kBasket = 16,
  };

  // The flags each kind of block gives its cell (power tile, setting off, basket), worked out once.
  static const std::array<uint8_t, static_cast<size_t>(EBlockType::Count)>& KindFlags();

  // One key per cell for the line scans (equal keys continue a run, 0 neither starts nor
  // continues one), each cell's completions along its column and its row, the cell flags, and
  // which rows and columns already hold a run of three. Read once per search, as the swaps only
  // exchange the grid's cells. The tables have a two-cell border of key 0, columns x outer, each
  // gridY + 4 long.
  static constexpr int32_t Border = 2;
  void ReadRunKeys(const MatchGrid& grid);
  size_t At(int32_t x, int32_t y) const { return static_cast<size_t>((x + Border) * stride + y + Border); }
  // Collects the run of `key` through the cell at index i of the line (column x, or row y) that
  // the swap puts there from `moved`, reaching lower and higher as asked; the line held no run
  // of three before the swap, so no other run of it can collect.
  void CollectRunThrough(const MatchGrid& grid, bool column, int32_t fixed, int32_t i, Vector2Int moved, uint32_t key,
                         bool lower, bool higher);
  void BeginTrial(const MatchGrid& grid);
  bool Collect(const MatchGrid& grid, Vector2Int cell);
  void getLineMatches(const MatchGrid& grid, const Vector2Int* line, int32_t count);
  // Collects both cells of a swap whose flags set power tiles off.
  bool getPowerTileMatches(const MatchGrid& grid, Vector2Int tile1, Vector2Int tile2);
  bool getMushroomMatches(const MatchGrid& grid, Vector2Int tile1, Vector2Int tile2);
  // Whether the swap of (x, y) with its right (upper) neighbour passes TrySwap's test before
  // collecting; both cells on the grid.
  bool MayCollect(int32_t x, int32_t y, bool vertical) const;
  // Fills hintTileCoords; false when the swap collects nothing.
  bool TrySwap(const MatchGrid& grid, int32_t x, int32_t y, bool vertical, Candidate& out);
  // Whether candidate b is chosen over a.
  static bool PrefersSecond(const Candidate& a, const Candidate& b);
  int64_t ValueOf(const MatchGrid& grid, int32_t lowestRow, int32_t hintScore, const std::vector<Vector2Int>& cells) const;
  HintData ToHintData(const Candidate& c) const;

  std::vector<Vector2Int> hintTileCoords;
  std::vector<Vector2Int> worstCells;
  int32_t stride = 0;
  std::vector<uint32_t> runKeys;
  std::vector<Completions> columnCompletions;
  std::vector<Completions> rowCompletions;
  std::vector<uint8_t> cellFlags;
  std::array<bool, MatchGrid::MaxSide> columnHasRun{};
  std::array<bool, MatchGrid::MaxSide> rowHasRun{};
  bool anyRun = false;
  // Whether the grid holds a basket at all: without one no swap collects flowers.
  bool anyBasket = false;
  std::vector<uint32_t> stamps;
  uint32_t stamp = 0;
  MatchGrid boardGrid;
  // The answer of the last live search, which read boardGrid with these multipliers.
  bool haveLastSearch = false;
  bool lastFound = false;
  int32_t lastValueMultiplier = 0;
  int32_t lastPowerTileMultiplier = 0;
  HintData lastHint;
  MatchGrid againGrid;
};

}  // namespace Harrowind::TQV::MatchThree
