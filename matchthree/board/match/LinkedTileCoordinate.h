#pragma once
// A board cell that belongs to a group of cells (a chunk of same-coloured tiles, a match). It is
// the unit of a chunk's node list; the links to its neighbours inside the group are added by the
// match search.
#include <cstdint>

#include "matchthree/board/cells/TileCoordinate.h"

namespace Harrowind::TQV::MatchThree {

class LinkedTileCoordinate : public TileCoordinate {
 public:
  explicit LinkedTileCoordinate(const TileCoordinate& cell) : TileCoordinate(cell.x(), cell.y()) {}
  LinkedTileCoordinate(int32_t x, int32_t y) : TileCoordinate(x, y) {}
};

}  // namespace Harrowind::TQV::MatchThree
