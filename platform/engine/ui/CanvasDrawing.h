#pragma once
// Walks one canvas's branch in drawing order (parents before children, earlier siblings first),
// applying canvas-group alpha and mask clipping, to draw it or to find the graphics under a
// screen point. Nested canvases that override sorting are left to their own walk.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/ui/PointerEventData.h"

namespace Engine {
class Canvas;
class CameraView;
class Graphic;

// A graphic as the drawing walk reaches it: the canvas that draws it as one batch, the camera it
// draws through, the alpha of the canvas groups above it, and the screen rectangle its masks clip
// it to.
struct DrawnGraphic {
  const Graphic* graphic = nullptr;
  const Canvas* canvas = nullptr;
  const CameraView* camera = nullptr;
  float alpha = 1.0f;
  std::optional<Rect> clip;
};

}  // namespace Engine

namespace Engine::Detail {

void DrawCanvas(const Canvas& canvas, GraphicsDevice& device);

// Appends the graphics the canvas draws, in drawing order, without drawing them.
void ListCanvas(const Canvas& canvas, std::vector<DrawnGraphic>& drawn);
// Appends the raycast targets under the point in drawing order; `depth` numbers them across
// canvases.
void RaycastCanvas(const Canvas& canvas, Vector2 screenPoint, int32_t& depth, std::vector<RaycastResult>& hits);

}  // namespace Engine::Detail
