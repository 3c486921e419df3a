#pragma once
// Turns the player's finger, or the mouse on desktop, into board touch events: each frame it checks
// that input is allowed at all, converts the pointer's screen position to a board cell through the
// board camera and hands the touch phase and the cell to the board. It sits on the level
// controller's object.
#include <cstdint>

#include "matchthree/board/cells/CellVectors.h"
#include "matchthree/board/cells/TileCoordinate.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineFwd.h"
#include "platform/engine/Ref.h"
#include "platform/engine/input/Touch.h"

namespace Harrowind::TQV::MatchThree {

class IMatchThreeGame;
class MatchThreeBoard;

class MatchThreeInput : public Engine::Component {
 public:
  // The legacy screen layer's masks that hold input back.
  static constexpr int32_t PopUps = 4;
  static constexpr int32_t LevelWindows = 8;
  // Squared distance below which the mouse has not moved (the float just below 1e-10).
  static constexpr float MoveThresholdSqr = 9.9999994e-11f;

  // The level controller on the same object (found when first needed).
  Engine::Ref<Engine::Component> matchGame;
  // The level's board and board camera; found when not given (the board bound to matchGame, the
  // main camera).
  Engine::Ref<MatchThreeBoard> matchBoard;
  Engine::Ref<Engine::Camera> boardCamera;
  Vector3 lastPosition;
  Engine::TouchPhase currPhase = Engine::TouchPhase::Canceled;
  Engine::TouchPhase prevPhase = Engine::TouchPhase::Canceled;

  MatchThreeBoard* board();
  Engine::Camera* camera();
  IMatchThreeGame* game();

  // The board cell under a screen point; off the grid (possibly negative) outside the board.
  TileCoordinate CellOf(const Vector3& screenPoint);
  void HandleTouch();

 protected:
  void Awake() override;
  void Update() override { HandleTouch(); }

 private:
  bool IsInputAllowed();
  void ReportMouse(const Vector3& mouse);
};

}  // namespace Harrowind::TQV::MatchThree
