#pragma once
// What the board's damage reaches: the board blocks and the linked cell objects of obstacles that
// span several cells. TakeDamage answers true when the hit destroyed its target.
#include <memory>

#include "matchthree/board/blocks/KeyId.h"
#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV {

class IBlockTakeDamage {
 public:
  virtual ~IBlockTakeDamage() = default;
  virtual bool TakeDamage(DamageType type, const std::shared_ptr<MatchThree::KeyId>& key, float delayTime,
                          EBlockType damageType) = 0;
  virtual void Terminate(float delayTime) = 0;
  virtual EBlockType blockType() const = 0;
};

}  // namespace Harrowind::TQV
