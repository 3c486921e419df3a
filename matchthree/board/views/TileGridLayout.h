#pragma once
// Slots laid out by cell on a multi-cell obstacle's view (a bed frame's places): each element is a
// cell and the object its content is drawn under. offSet moves the whole layout to the obstacle's
// cells on the board.
#include <vector>

#include "matchthree/board/cells/CellVectors.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class TileGridLayout : public Engine::Component {
 public:
  struct chunk {
    Vector2Int pos;
    Engine::Ref<Engine::GameObject> element;
  };

  std::vector<chunk> elements;
  // The cell of the lower-left element.
  Vector2Int offSet;

  // The first element whose pos + offSet is the cell; null when none.
  chunk* Find(int32_t x, int32_t y);
};

}  // namespace Harrowind::TQV::MatchThree
