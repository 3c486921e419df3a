#pragma once
// The level's flying effects: it hands out the objects that carry a homing bomb or a bees hop
// over the board and takes them back when they are done. Plain objects for now; pooled effect objects with
// their visuals come later.
#include <vector>

#include "matchthree/board/cells/BoardEnums.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class Bees;
class HomingBomb;
class MatchThreeBlock;
class MatchThreeBoard;

class MatchFXController : public Engine::MonoBehaviour {
 public:
  Engine::Ref<MatchThreeBoard> board;

  // A bomb that leaves the block's cell after the delay, carrying the attached kind (None for none).
  HomingBomb* SpawnHomingBomb(const MatchThreeBlock& from, float delay, EBlockType attached);
  int32_t ActiveHomingBombs() const;
  // One bees hop from the owner cell to the target tile.
  Bees* SpawnBees(const TileCoordinate& owner, MatchThreeBlock& target);

 private:
  // Every bomb made; a released one is inactive and is used again.
  std::vector<Engine::Ref<HomingBomb>> bombs_;
  std::vector<Engine::Ref<Bees>> bees_;
};

}  // namespace Harrowind::TQV::MatchThree
