#pragma once
// On a tile view: a safety net that finishes a view whose block replaced it while its destroy
// animation never started; checked each time the board becomes idle.
#include <cstdint>
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class TileController;

class CheckTileState final : public Engine::Cloneable<CheckTileState, Engine::Component> {
 public:
  Engine::Ref<TileController> tileController;

  void OnBoardIdle();
  static void Check(TileController* view);

 protected:
  void Start() override;
};

}  // namespace Harrowind::TQV::MatchThree
