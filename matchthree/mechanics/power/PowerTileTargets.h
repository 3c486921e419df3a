#pragma once
// The board scans that power tiles aim by: the most common colour among the regular tiles a power
// tile can destroy, the blocks of one kind and colour, and the uniform random pick that takes
// targets one at a time.
#include <cstdint>
#include <functional>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;

class PowerTileTargets {
 public:
  PowerTileTargets() = delete;

  // The colour (not None) with the most regular tiles not cleared that a power tile can destroy,
  // ties broken at random; None when there is none.
  static EColorType FindMostCommonColor(const MatchThreeBoard& board);
  // Every block not cleared of the kind and colour whose kind needs no exit, x outer, y inner.
  static std::vector<MatchThreeBlock*> FetchRandomTargetBlocks(const MatchThreeBoard& board, EBlockType type,
                                                               EColorType color);
  // Every mid block not cleared that passes the test, x outer, y inner.
  static std::vector<MatchThreeBlock*> Collect(const MatchThreeBoard& board,
                                               const std::function<bool(const MatchThreeBlock&)>& test);
  // Takes a uniformly random element out of the list.
  static MatchThreeBlock* TakeRandom(std::vector<MatchThreeBlock*>& list);
  // Up to count picks taken at random; a pick a power tile cannot destroy uses up no pick.
  static std::vector<MatchThreeBlock*> PickDestroyable(const MatchThreeBoard& board,
                                                       std::vector<MatchThreeBlock*> list, int32_t count);
};

}  // namespace Harrowind::TQV::MatchThree
