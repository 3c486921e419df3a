#pragma once
// A tile picture that flies to its destination, tells its caller it has arrived, shrinks away
// and is gone half a second later. Used by the log car's tile check.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector3.h"

namespace Harrowind::TQV::MatchThree {

class FxTileMove : public Engine::Component {
 public:
  static constexpr float MoveTime = 0.7f;
  static constexpr float ShrinkTime = 0.2f;
  static constexpr float GoneAfter = 0.5f;

  struct Tile {
    EColorType colorType = EColorType::None;
    std::string sprite;
  };
  Engine::Vector3 destination;
  std::function<void()> callback;
  Engine::Ref<Engine::SpriteRenderer> spr;
  std::vector<Tile> tiles;

  void SetTileSprite(EColorType colour);
  void MoveTile();
};

}  // namespace Harrowind::TQV::MatchThree
