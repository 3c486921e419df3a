#pragma once
// Components on a mid tile's view that change how the tile takes a hit: the paint palette, which
// gives up a colour per hit, and the chocolate pie, whose first layer refuses all but a few power
// tiles. They live above the board; the mid tile finds them on its view through these.
#include <cstdint>

#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

class IMagicalPallete {
 public:
  virtual ~IMagicalPallete() = default;
  // Takes away the first colour left; the number of colours that remain (0 when none was left).
  virtual int32_t RemoveRandomColor() = 0;
};

class IChocolatePie {
 public:
  virtual ~IChocolatePie() = default;
  // True when the pie refuses a hit from this kind of destroyer.
  virtual bool CheckDamage(EBlockType damageType) const = 0;
};

}  // namespace Harrowind::TQV::MatchThree
