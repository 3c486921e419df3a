#pragma once
// A cell marker on the board (the exit markers): the level controller's marker component
// implements it, and the board hands it the cell's kinds and shows or hides its effects.
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"

namespace Harrowind::TQV::MatchThree {

class IGridMarker {
 public:
  virtual ~IGridMarker() = default;
  virtual void SetGridTypes(const std::vector<EGridType>& kinds) = 0;
  virtual void SetEnabled(EGridType kind, bool shown) = 0;
  virtual bool hasGrid(EGridType kind) const = 0;
};

}  // namespace Harrowind::TQV::MatchThree
