#pragma once
// The level scene "MatchThree": the board with its tiles, the level controller that loads and plays
// the session's current level, the player's finger on the board through the board camera, and that
// camera framing the whole board in the portrait screen.
#include "platform/engine/Scene.h"

namespace Dwimbles {

inline constexpr const char* LevelSceneName = "MatchThree";

void BuildLevelScene(Engine::Scene& scene);
void RegisterLevelScene();

}  // namespace Dwimbles
