#pragma once
// The frame's drawing pass: it lays out the canvases, then, for each base camera in depth order
// followed by the overlay cameras of its stack, draws the world drawers in that camera's culling
// mask (by sorting layer, then sorting order, then registration) and the canvases drawn through
// that camera (by sorting order); last it draws the screen-space overlay canvases by sorting
// order. Everything goes to the current graphics device; with none installed it only lays out.
// It runs in the frame loop's drawing step once a camera, world drawer or canvas has appeared, or
// once a back end installs it.
#include <vector>

#include "platform/engine/render/Drawable.h"
#include "platform/engine/ui/CanvasDrawing.h"

namespace Engine {

class Canvas;

class RenderPass {
 public:
  // Adds the pass to the running frame loop (once per runtime).
  static void EnsureInstalled();
  // Draws one frame now.
  static void DrawFrame();

  // The cameras in drawing order: each base camera by depth, followed by its overlay stack.
  static std::vector<const CameraView*> CameraOrder();
  // The canvases that draw as batches of their own, in drawing order.
  static std::vector<Canvas*> CanvasOrder();
  // The UI graphics a frame draws, in drawing order, as the canvases were last laid out.
  static std::vector<DrawnGraphic> DrawnGraphics();
};

}  // namespace Engine
