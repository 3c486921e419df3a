#pragma once
// The templates the board builds its objects from, by template name (set in the scene): the mid
// tile, the back, cover and child blocks, the cell marker, and the builders of the well and unmask
// meshes. A name left empty, or not registered, makes no object.
#include <cstdint>
#include <functional>
#include <string>

#include "matchthree/board/cells/CellVectors.h"

namespace Engine {
class GameObject;
}

namespace Harrowind::TQV::MatchThree {

struct BoardTemplates {
  // Fills a mesh object for a board of width x height cells from the start point, asking the cell
  // test for each cell.
  using MeshBuilder = std::function<void(Engine::GameObject& target, int32_t width, int32_t height,
                                         const Vector3& start, const std::function<bool(int32_t, int32_t)>& isTile)>;

  std::string block;
  std::string backBlock;
  std::string coverBlock;
  std::string childBlock;
  std::string gridBlock;
  MeshBuilder wellBuilder;
  MeshBuilder unmaskBuilder;
};

}  // namespace Harrowind::TQV::MatchThree
