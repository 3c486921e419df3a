#include "matchthree/mechanics/BoardMechanics.h"

#include "matchthree/board/MatchThreeBoard.h"

namespace Harrowind::TQV::MatchThree {

void InstallBoardMechanics(MatchThreeBoard& board) {
  // ---- damage queue
  // ---- generator and refill
  // ---- travel chain
  // ---- level build support
  (void)board;
}

}  // namespace Harrowind::TQV::MatchThree
