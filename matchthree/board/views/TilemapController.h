#pragma once
// The board's tile map: which cells of a tile kind (shelves and the like) are drawn by the map,
// one sprite per set cell under the controller's object. A tile chunk clears its cells here when
// it is destroyed.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/Grid2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class TilemapController : public Engine::Component {
 public:
  // A rule tile: the sprite drawn at a set cell.
  using RuleTile = std::string;

  int32_t gridX = 0;
  int32_t gridY = 0;
  Grid2D<bool> grid;
  std::function<bool(int32_t, int32_t)> isPuzzleWellTile;

  // Clears, stores the size and the grid (all false when none), then sets every cell from it.
  void Initialize(Vector2Int size, const RuleTile& tile, const std::optional<Grid2D<bool>>& cells = std::nullopt);
  // Stores the flag and puts the tile (flag true) or none at the cell; nothing without a grid.
  void Set(int32_t x, int32_t y, bool flag, const RuleTile& tile);
  void Set(Vector2Int pos, bool flag, const RuleTile& tile) { Set(pos.x, pos.y, flag, tile); }
  void Clear();
  bool get(int32_t x, int32_t y) const { return grid.Contains(x, y) && grid(x, y); }
  bool isWell(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < gridX && y < gridY && get(x, y); }
  // The tile at the cell; empty when none.
  RuleTile getTile(int32_t x, int32_t y) const;
  void IsVisible(bool visible);

 private:
  Grid2D<Engine::Ref<Engine::GameObject>> tiles_;
};

}  // namespace Harrowind::TQV::MatchThree
