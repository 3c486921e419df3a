#pragma once
// Copies the live board's mid-layer blocks and fence lines into the grid the hint search reads.
namespace Harrowind::TQV::MatchThree {

class HintGrid;
class MatchThreeBoard;

class HintGridReader {
 public:
  HintGridReader() = delete;

  // Resizes the grid to the board and fills every cell; cells without a block stay blank.
  static void Read(const MatchThreeBoard& board, HintGrid& grid);
  // Adds the board's fence lines to a grid of the board's size.
  static void ReadFences(const MatchThreeBoard& board, HintGrid& grid);
};

}  // namespace Harrowind::TQV::MatchThree
