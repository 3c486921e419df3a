#pragma once
// Walks one canvas's branch in drawing order (parents before children, earlier siblings first),
// applying canvas-group alpha and mask clipping, to draw it or to find the graphics under a
// screen point. Nested canvases that override sorting are left to their own walk.
#include <cstdint>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/ui/PointerEventData.h"

namespace Engine {
class Canvas;
}

namespace Engine::Detail {

void DrawCanvas(const Canvas& canvas, GraphicsDevice& device);
// Appends the raycast targets under the point in drawing order; `depth` numbers them across
// canvases.
void RaycastCanvas(const Canvas& canvas, Vector2 screenPoint, int32_t& depth, std::vector<RaycastResult>& hits);

}  // namespace Engine::Detail
