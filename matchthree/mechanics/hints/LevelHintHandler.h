#pragma once
// The hint search: tries every allowed swap of two neighbouring tiles on a copy of the board,
// measures what each would clear and keeps the least valuable move as the hint. When no swap
// clears anything the usable power tiles are the hint; with neither, the board has no move and
// must be reshuffled. The same search accepts a freshly built board.
#include <cstdint>
#include <optional>
#include <vector>

#include "matchthree/board/board/HintData.h"
#include "matchthree/board/cells/Grid2D.h"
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

  // Runs of like cells from one cell on, counting the cell, each way.
  struct RunLengths {
    uint8_t left = 0;
    uint8_t right = 0;
    uint8_t down = 0;
    uint8_t up = 0;
  };

  // One key per cell for the line scans (equal keys continue a run, 0 neither starts nor
  // continues one), the runs from each cell, and which rows and columns already hold a run of
  // three. Read once per search, as the swaps only exchange the grid's cells.
  void ReadRunKeys(const MatchGrid& grid);
  void BeginTrial(const MatchGrid& grid);
  bool Collect(const MatchGrid& grid, Vector2Int cell);
  void getLineMatches(const MatchGrid& grid, const Vector2Int* line, int32_t count);
  bool getPowerTileMatches(const MatchGrid& grid, Vector2Int tile1, Vector2Int tile2);
  bool getMushroomMatches(const MatchGrid& grid, Vector2Int tile1, Vector2Int tile2);
  // Fills hintTileCoords; false when the swap collects nothing.
  bool TrySwap(const MatchGrid& grid, int32_t x, int32_t y, bool vertical, Candidate& out);
  // Whether candidate b is chosen over a.
  static bool PrefersSecond(const Candidate& a, const Candidate& b);
  int64_t ValueOf(const MatchGrid& grid, int32_t lowestRow, int32_t hintScore, const std::vector<Vector2Int>& cells) const;
  HintData ToHintData(const Candidate& c) const;

  std::vector<Vector2Int> hintTileCoords;
  std::vector<Vector2Int> worstCells;
  Grid2D<uint32_t> runKeys;
  Grid2D<RunLengths> runLengths;
  std::vector<bool> columnHasRun;
  std::vector<bool> rowHasRun;
  // Whether the grid holds a basket at all: without one no swap collects flowers.
  bool anyBasket = false;
  std::vector<uint32_t> stamps;
  uint32_t stamp = 0;
  MatchGrid boardGrid;
};

}  // namespace Harrowind::TQV::MatchThree
