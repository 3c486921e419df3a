/*
 * Looks up an element by board cell, scanning in order and shifting each pos by offSet.
 */
#include "matchthree/board/views/TileGridLayout.h"

namespace Harrowind::TQV::MatchThree {

TileGridLayout::chunk* TileGridLayout::Find(int32_t x, int32_t y) {
  // With offSet (2, 3), an element whose pos is (1, 0) answers for cell (3, 3).
  for (chunk& c : elements)
    if (c.pos.x + offSet.x == x && c.pos.y + offSet.y == y) return &c;
  return nullptr;
}

}  // namespace Harrowind::TQV::MatchThree
