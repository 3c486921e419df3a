#pragma once
// The application scene "AppMain": the application singleton with the board's setting asset, the
// popup manager, the game manager and the session hub, all kept across scene changes, and the
// templates the hub builds from. The hub starts the session when it wakes.
#include "platform/engine/Scene.h"

namespace Dwimbles {

// The templates the scene's objects instantiate ("Prefabs/AudioClips").
void RegisterAppTemplates();
void BuildAppMainScene(Engine::Scene& scene);

}  // namespace Dwimbles
