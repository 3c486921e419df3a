#pragma once
// The game's scenes and templates, registered by name with their builders, and the scene a run
// starts at.
#include <string>

namespace Dwimbles {

void RegisterGameScenes();
const std::string& FirstScene();
// The screen that opens once start-up is done.
inline constexpr const char* FirstScreen = "WorldMap";

}  // namespace Dwimbles
