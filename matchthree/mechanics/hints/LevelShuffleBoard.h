#pragma once
// The reshuffle of a board that has no move: copies the mid-layer tiles into mock blocks, tells
// whether dealing the shufflable pieces anew can give a match at all, deals them out at random
// under a rule against lines of three, lets the hint search test the dealt arrangement, and writes
// the accepted dealing onto the real tiles.
//
// The stalemate state uses it so: Initialize and ReshufflePossible on a first reshuffler; then for
// each try ReshuffleBoard, and after a successful dealing a second reshuffler Preshuffle'd from the
// first runs FindHint; the first dealing with a hint is applied by ApplyShuffleBlocksToBoard.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/mechanics/hints/LevelHintHandler.h"
#include "matchthree/mechanics/hints/MockBlock.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBoard;

class LevelShuffleBoard : public LevelHintHandler {
 public:
  using ColourCounts = std::array<int32_t, 8>;
  static constexpr int32_t maxTryCount = 100;

  MatchThreeBoard& board;
  Grid2D<std::shared_ptr<MockBlock>> BlockGrid;
  std::map<EBlockType, ColourCounts> dicColorCounts;
  // The cells whose pieces are dealt out, row 0 left to right, then row 1, and so on.
  std::vector<std::shared_ptr<MockBlock>> sources;

  explicit LevelShuffleBoard(MatchThreeBoard& board);

  void Initialize();
  // Shows the other reshuffler's dealing: each cell holds the mock block dealt to it.
  void Preshuffle(const LevelShuffleBoard& shuffleBoard);
  bool ReshufflePossible();
  // Matchable tiles without a catalogue front piece counted by colour (of one kind, or of every
  // kind for None); the highest count, with its colour (the lower colour on a tie, None for 0).
  int32_t GetBlockCounts(EBlockType eblocktype, ColourCounts& counts, EColorType& colorType,
                         bool includeJustGenerated) const;
  // Up to maxTryCount dealings; true at the first that deals every source. tryCnt is only logged.
  bool ReshuffleBoard(int32_t tryCnt);
  // Writes the dealt pieces and front pieces onto the real tiles.
  void ApplyShuffleBlocksToBoard();

  using LevelHintHandler::FindHint;
  // The hint search on the mock grid, with the board's fence lines.
  bool FindHint(HintData& worstHint);

 private:
  bool Rejects(int32_t c, int32_t d, EColorType colour) const;
  bool Scan(bool byRows);
  const MockBlock* At(int32_t x, int32_t y) const;

  MatchGrid hintGrid_;
};

}  // namespace Harrowind::TQV::MatchThree
