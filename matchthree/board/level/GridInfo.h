#pragma once
// Per-cell grid properties of a level: which cells are walls, spawners, gaps or exits.
#include <cstdint>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/Grid2D.h"
#include "matchthree/board/cells/ILevelData.h"
#include "matchthree/board/cells/IMarshal.h"
#include "matchthree/board/cells/JsonRead.h"

namespace Harrowind::TQV::MatchThree {

struct GridProperties {
  std::vector<EGridType> gTypes;

  void Reset() { gTypes.clear(); }
  bool Has(EGridType type) const;
  // One count byte, then the types in ascending order.
  ByteList GetBytes() const;
  // Reads one cell at idx and advances idx past it.
  static GridProperties ToGridProperties(ByteSpan bytes, int64_t& idx);
  // {"prop": names in ascending order}
  Json GetJSON() const;
  // Names ignore case; an unknown name is logged and skipped.
  static GridProperties ToGridProperties(const Json& obj);
};

struct GridInfo : public ILevelData {
  Grid2D<GridProperties> properties;

  void Reset(int32_t xSize, int32_t ySize) override { properties = Grid2D<GridProperties>(xSize, ySize); }
  // Width, height, the 32-bit length of the cells, then the cells (y outer, x inner).
  ByteList GetBytes() const;
  // Reads from idx and advances idx past the stated length.
  static GridInfo Create(ByteSpan bytes, int64_t& idx);
  Json GetJSON() const;
  static GridInfo Create(const Json& obj);
};

}  // namespace Harrowind::TQV::MatchThree
