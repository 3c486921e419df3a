#pragma once
// The block over a cell's tile: rubble, red rubble, stone tiles, clouds and cloud faces. A cover
// loses one per hit and is destroyed at 0; clouds go in one hit. A cleared cover becomes an
// empty kind, so the cell counts as uncovered.
#include "matchthree/mechanics/layers/OverlayBlock.h"

namespace Harrowind::TQV::MatchThree {

class CoverBlock : public OverlayBlock {
 public:
  // True when the hit destroyed the block.
  bool TakeDamage(DamageType type, const std::shared_ptr<KeyId>& key, float delayTime,
                  EBlockType damageType) override;
  bool SetCleared(float delayTime) override;
  int32_t Priority() const override;
};

}  // namespace Harrowind::TQV::MatchThree
