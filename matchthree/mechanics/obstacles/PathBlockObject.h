#pragma once
// A water pipe on the path of a fire hydrant: one hit connects it, takes it off the hydrant's
// member list and asks the hydrant to run its water; once no pipe is left the hydrant clears.
#include <cstdint>

#include "matchthree/mechanics/groups/GroupBlockObject.h"

namespace Harrowind::TQV::MatchThree {

class PathBlockObject : public GroupBlockObject {
 public:
  PathBlockObject(int32_t x, int32_t y, const PuzzlePiece& piece) : GroupBlockObject(x, y, piece) {}
  PathBlockObject(const PathBlockObject& other) = default;

  bool isDamaged = false;
  // Water has reached the pipe (its view's "Water" flag, kept here too for views without it).
  bool isWatered = false;

  // Always false: the pipe itself never counts as destroyed by the hit.
  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override;
  void SetWater();
};

}  // namespace Harrowind::TQV::MatchThree
