#pragma once
// The "WorldMap" scene: the current habitat's scene behind the main menu, each on its canvas,
// with the world map's scene initialiser and the start-up popup scheduler beside them.
namespace Dwimbles {

inline constexpr const char* WorldMapSceneName = "WorldMap";

void RegisterWorldMapScene();

}  // namespace Dwimbles
