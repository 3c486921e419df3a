#pragma once
// The stage preview scene "StageStudio": one act stage of the episode stages over the footprint of
// a full board, framed by the board camera as a level frames it. The console's "stagestudio N"
// opens it on stage N.
#include <cstdint>

#include "platform/engine/Scene.h"

namespace Dwimbles {

inline constexpr const char* StageStudioSceneName = "StageStudio";

void BuildStageStudioScene(Engine::Scene& scene);
// The scene, with the console command that opens it.
void RegisterStageStudioScene();
// The stage the scene shows next.
void SetStageStudioStage(int32_t index);

}  // namespace Dwimbles
