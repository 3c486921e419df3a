#pragma once
// Copies the live board's mid-layer blocks into the grid that match detection reads. The last
// swap's cells are not part of the board's grids; the caller adds them from its travel controller.
namespace Harrowind::TQV::MatchThree {

class MatchGrid;
class MatchThreeBoard;

class MatchGridReader {
 public:
  MatchGridReader() = delete;

  // Resizes the grid to the board and fills every cell; cells without a block stay blank.
  static void Read(const MatchThreeBoard& board, MatchGrid& grid);
};

}  // namespace Harrowind::TQV::MatchThree
