#pragma once
// The registered cameras and world drawers, in registration order, for the drawing pass.
#include <vector>

#include "platform/engine/render/Drawable.h"

namespace Engine::Detail {

const std::vector<CameraView*>& RegisteredCameras();
const std::vector<WorldDrawable*>& RegisteredWorldDrawables();

}  // namespace Engine::Detail
