#pragma once
// Marks a canvas as a target of pointer events. Canvases receive pointer events without one too;
// disabling a canvas's raycaster stops its graphics from catching the pointer.
#include <memory>

#include "platform/engine/Cloneable.h"
#include "platform/engine/Component.h"

namespace Engine {

class GraphicRaycaster : public Engine::Cloneable<GraphicRaycaster, Component> {
 public:
};

}  // namespace Engine
