#pragma once
// Copies the live board's mid-layer blocks into the flat grid, each search's fields only: Read for
// the match check, with its free-cell keys (the last swap's cells are not part of the board's
// grids; the caller adds them from its travel controller), ReadForHint for the hint search (with
// the fence lines).
namespace Harrowind::TQV::MatchThree {

class MatchGrid;
class MatchThreeBoard;

class MatchGridReader {
 public:
  MatchGridReader() = delete;

  // Resize the grid to the board and fill every cell; cells without a block stay blank.
  static void Read(const MatchThreeBoard& board, MatchGrid& grid);
  // The match check's free-cell keys and their scan alone, the cells left blank: all that a
  // check of a board at rest reads.
  static void ReadKeys(const MatchThreeBoard& board, MatchGrid& grid);
  static void ReadForHint(const MatchThreeBoard& board, MatchGrid& grid);
  // Adds the board's fence lines to a grid of the board's size.
  static void ReadFences(const MatchThreeBoard& board, MatchGrid& grid);
};

}  // namespace Harrowind::TQV::MatchThree
