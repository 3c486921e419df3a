#pragma once
// The wood planer (and the metal forge): a group that takes one hit per damage key and on each hit
// ejects its last piece, which may fly to an objective as a piece of its companion type.
#include <cstdint>

#include "matchthree/mechanics/groups/GroupBlockObject.h"

namespace Harrowind::TQV::MatchThree {

class WoodPlanerBlock : public GroupBlockObject {
 public:
  WoodPlanerBlock(int32_t x, int32_t y, const PuzzlePiece& piece) : GroupBlockObject(x, y, piece) {}
  WoodPlanerBlock(const WoodPlanerBlock& other) = default;

  bool TakeDamageWithChild(BlockObjectLinked* child, DamageType type, const std::shared_ptr<KeyId>& key,
                           float delayTime, EBlockType damageType) override;
};

}  // namespace Harrowind::TQV::MatchThree
