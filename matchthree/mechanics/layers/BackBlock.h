#pragma once
// The block under a cell's tile: stone dug out, sand, honey, fire spots and the invisible marker.
// A numbered back block loses one per hit; a hidden kind goes in one forced hit; an invisible
// marker becomes an empty kind when cleared.
#include "matchthree/mechanics/layers/OverlayBlock.h"

namespace Harrowind::TQV::MatchThree {

class BackBlock : public OverlayBlock {
 public:
  // True when the hit destroyed the block.
  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override;
  bool SetCleared(float delayTime) override;
};

}  // namespace Harrowind::TQV::MatchThree
