// The board's pre-fall step, the exchanges of tiles between cells and the refill.
#include "matchthree/board/MatchThreeBoard.h"
#include "matchthree/board/blocks/BlockObject.h"
#include "matchthree/board/blocks/MatchThreeBlock.h"

namespace Harrowind::TQV::MatchThree {

void MatchThreeBoard::SwapTravelBlocks(MatchThreeBlock* src, MatchThreeBlock* dest) {
  if (src == nullptr || dest == nullptr) return;
  std::shared_ptr<BlockObject> srcCell = src->tilePosPtr();
  std::shared_ptr<BlockObject> destCell = dest->tilePosPtr();
  if (!srcCell || !destCell) return;
  src->SetBlockObject(destCell);
  dest->SetBlockObject(srcCell);
  if (BlockGrid.Contains(destCell->x(), destCell->y())) BlockGrid(destCell->x(), destCell->y()) = src;
  if (BlockGrid.Contains(srcCell->x(), srcCell->y())) BlockGrid(srcCell->x(), srcCell->y()) = dest;
}

}  // namespace Harrowind::TQV::MatchThree
