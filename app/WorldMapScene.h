#pragma once
// The "WorldMap" scene: the main menu on its canvas, with the world map's scene initialiser and
// the start-up popup scheduler beside it.
namespace Dwimbles {

inline constexpr const char* WorldMapSceneName = "WorldMap";

void RegisterWorldMapScene();

}  // namespace Dwimbles
