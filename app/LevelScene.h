#pragma once
// The level scene "MatchThree": the board of the first shipped level with its tiles, the level
// controller that plays it, the player's finger on the board through the board camera, and that
// camera framing the whole board in the portrait screen.
#include "platform/engine/Scene.h"

namespace Engine {
class Camera;
}
namespace Harrowind::TQV::MatchThree {
class MatchThreeBoard;
}

namespace Dwimbles {

inline constexpr const char* LevelSceneName = "MatchThree";
inline constexpr const char* FirstLevelName = "Episodes/Level0001";

void BuildLevelScene(Engine::Scene& scene);
void RegisterLevelScene();

// Centres the orthographic camera on the board and sizes it so that every cell, with half a cell
// of margin around the board, is in view at the camera's aspect.
void FrameBoard(Engine::Camera& camera, const Harrowind::TQV::MatchThree::MatchThreeBoard& board);

}  // namespace Dwimbles
