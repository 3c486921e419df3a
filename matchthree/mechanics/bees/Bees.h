#pragma once
// One hop of a bees block after the player's move: the bees leave their cell, which turns at once
// into a regular tile of the target's colour, fly to a free regular tile, and that tile becomes the
// bees block when they land. While flying the hop is one of the board's moving objects; the last
// hop of a turn to land sends the board back to checking matches.
#include <functional>
#include <optional>
#include <vector>

#include "foundation/core/FiniteStateMachineMono.h"
#include "matchthree/board/board/IDynamicObject.h"
#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/PuzzlePiece.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/engine/Ref.h"

namespace Harrowind::TQV::MatchThree {

class MatchThreeBlock;
class MatchThreeBoard;

enum class BeesState { Moving, Landing };

class Bees : public Utilities::FiniteStateMachineMono<BeesState>, public IDynamicObject {
 public:
  Bees();

  float bootupBaseRoute = 1.0f;
  float bootupRange = 1.0f;
  // Called once the hop has landed, for its owner to take the object back.
  std::function<void(Bees&)> onReleased;

  void Initial(MatchThreeBoard& board, const TileCoordinate& owner, MatchThreeBlock& target, float delay);

  DynamicObjectKind DynamicKind() const override { return DynamicObjectKind::Bees; }
  Vector2 currentPos() const { return position_; }
  bool released() const { return released_; }
  // The flight time of the present path, 0.5 to 1 seconds.
  float flightTime() const { return duration_; }

 protected:
  void Update() override;

 private:
  void StartMoving();
  void OnUpdatedTargetPos(Vector2 end);
  void OnLanding();
  void Place(Vector2 pos);

  MatchThreeBoard* board_ = nullptr;
  TileCoordinate ownerPos_{0, 0};
  TileCoordinate targetPos_{0, 0};
  std::optional<PuzzlePiece> ownerBackPiece_;
  float delayTime_ = 0.0f;
  std::vector<Vector2> controlPoints_;
  Vector2 position_{0.0f, 0.0f};
  float elapsed_ = 0.0f;
  float duration_ = 0.0f;
  bool released_ = false;
};

// The hops of one turn: every live bees block moves, in board order, when the board offers at
// least as many deploy cells as there are bees blocks; one created during the move only loses its
// new mark. Each hop gets its own shuffled deploy cell.
void StartBeesHops(MatchThreeBoard& board,
                   const std::function<void(const TileCoordinate& owner, MatchThreeBlock& target)>& hop);

}  // namespace Harrowind::TQV::MatchThree
