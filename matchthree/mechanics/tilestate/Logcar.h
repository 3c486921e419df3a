#pragma once
// On a log car's tile view: the car collects cleared regular tiles of its colour, one number per
// tile, and is cleared when its number runs out. It registers with the board's log-car list when
// it starts; the board offers each cleared regular tile to the listed cars in order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class TileController;

class Logcar final : public Engine::Cloneable<Logcar, Engine::Component> {
 public:
  struct chunk {
    EColorType color = EColorType::None;
    std::string sprite;
    Engine::Ref<Engine::GameObject> particles;
  };

  Engine::Ref<TileController> tileController;
  Engine::Ref<Engine::GameObject> logcarObject;
  Engine::Ref<Engine::Text> numberDisplay;
  Engine::Ref<Engine::SpriteRenderer> logcarBody;
  std::vector<chunk> logcarSprites;
  Engine::Ref<MatchThreeBlock> block;

  int32_t number() const;
  // A cleared regular tile of the car's colour, taken while the number is at least 1: it flies to
  // the car, which takes the hit on arrival.
  bool CheckTile(MatchThreeBlock& tile);
  // A tile arrived.
  void TakeDamage();
  // Takes the block the view now shows and registers it with the board; a pooled view shown
  // again for another car binds anew.
  void Bind();

 protected:
  void Start() override;
  void Update() override;

 private:
  void ShowNumber();
  int32_t shown_ = -1;
};

}  // namespace Harrowind::TQV::MatchThree
