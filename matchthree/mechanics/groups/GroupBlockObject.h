#pragma once
// The head or member of an obstacle that spans several cells. Damage on any member is resolved by
// the head; a single-target group (the beehive) takes one hit for the whole group.
#include <cstdint>

#include "matchthree/board/blocks/BlockObject.h"

namespace Harrowind::TQV::MatchThree {

class GroupBlockObject : public BlockObjectLinked {
 public:
  GroupBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece, bool singleTarget = false)
      : BlockObjectLinked(x, y, piece), isSingleTarget(singleTarget) {}
  GroupBlockObject(const GroupBlockObject& other) = default;

  bool isSingleTarget = false;

  // The group's piece takes the type (colour None).
  void SetEBlockType(EBlockType type) { SetBlockType(type); }
};

}  // namespace Harrowind::TQV::MatchThree
