#pragma once
// One cell of a tile chunk: a connected region of one obstacle kind (shelves and the like) that
// acts as one group whose head is destroyed as a whole.
#include <cstdint>

#include "matchthree/mechanics/groups/GroupBlockObject.h"

namespace Harrowind::TQV::MatchThree {

class TileBlockObject : public GroupBlockObject {
 public:
  TileBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece);
  TileBlockObject(const TileBlockObject& other) = default;
};

}  // namespace Harrowind::TQV::MatchThree
