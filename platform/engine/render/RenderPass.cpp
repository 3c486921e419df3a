/*
 * Merges cameras, world drawables and canvases into one drawing order and sends them to the
 * current graphics device. EnsureInstalled hooks DrawFrame into the runtime's draw phase, once per
 * reset generation. DrawFrame lays out the canvases, takes CameraOrder and CanvasOrder, and walks
 * the cameras, marking each canvas it draws so that the leftovers can follow at the end.
 * DrawnGraphics lists from the same CanvasOrder, so its canvas sequence matches the drawing.
 */
#include "platform/engine/render/RenderPass.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/render/DrawRegistry.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/render/ShaderGlobals.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasDrawing.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {
namespace {

struct PassState {
  uint64_t generation = 0;
  // The generation the hook was last added in. It starts at a value unequal to generation 0, so
  // the first EnsureInstalled goes through.
  uint64_t installed = ~0ull;
};

PassState& State() {
  static PassState state;
  // A static initialiser runs once, so the reset handler is added a single time however often
  // State is called.
  static const bool hooked = [] {
    Runtime::AddResetHandler([] { ++state.generation; });
    return true;
  }();
  (void)hooked;
  return state;
}

// Sorting roots, grouped by the camera they draw through (null: overlay), each group ordered by
// sorting order and then by the order the canvases were enabled.
std::vector<Canvas*> SortingRoots() {
  std::vector<Canvas*> roots;
  for (Canvas* c : Canvas::allCanvases()) {
    if (c->isActiveAndEnabled() && c->isSortingRoot()) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(),
                   [](const Canvas* a, const Canvas* b) { return a->renderOrder() < b->renderOrder(); });
  return roots;
}

// The range check comes first because shifting a 32-bit value by 32 or more, or by a negative
// count, is undefined. Mask 32 holds layer 5 (32 >> 5 = 1); layer 32 is in no mask, not even -1.
bool InMask(int32_t mask, int32_t layer) { return layer >= 0 && layer < 32 && ((static_cast<uint32_t>(mask) >> layer) & 1u) != 0; }

}  // namespace

void RenderPass::EnsureInstalled() {
  PassState& s = State();
  Runtime* runtime = Runtime::Current();
  // Without a runtime, installed stays as it was, so a later call can still add the hook.
  if (runtime == nullptr || s.installed == s.generation) return;
  s.installed = s.generation;
  runtime->AddHook(FramePhase::Draw, [] { RenderPass::DrawFrame(); });
}

std::vector<const CameraView*> RenderPass::CameraOrder() {
  std::vector<const CameraView*> bases;
  for (const CameraView* c : Detail::RegisteredCameras()) {
    if (!c->IsOverlay()) bases.push_back(c);
  }
  // Cameras of equal depth keep their order of registration.
  std::stable_sort(bases.begin(), bases.end(),
                   [](const CameraView* a, const CameraView* b) { return a->ViewDepth() < b->ViewDepth(); });
  std::vector<const CameraView*> order;
  for (const CameraView* base : bases) {
    order.push_back(base);
    for (int32_t i = 0; i < base->OverlayCount(); ++i) {
      if (const CameraView* overlay = base->OverlayAt(i)) order.push_back(overlay);
    }
  }
  return order;
}

std::vector<Canvas*> RenderPass::CanvasOrder() {
  const std::vector<const CameraView*> cameras = CameraOrder();
  const std::vector<Canvas*> roots = SortingRoots();
  std::vector<Canvas*> order;
  for (const CameraView* camera : cameras) {
    for (Canvas* c : roots) {
      // An overlay in two stacks comes up twice in the camera order; the find keeps its canvases
      // from being listed again.
      if (c->renderCamera() == camera && std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
    }
  }
  // Overlays, and camera canvases whose camera is not drawing, go over everything.
  for (Canvas* c : roots) {
    if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
  }
  return order;
}

std::vector<DrawnGraphic> RenderPass::DrawnGraphics() {
  std::vector<DrawnGraphic> drawn;
  for (const Canvas* canvas : CanvasOrder()) Detail::ListCanvas(*canvas, drawn);
  return drawn;
}

void RenderPass::DrawFrame() {
  // Without a device nothing is seen: layout waits for whatever asks for it (a tap's hit test,
  // a picture).
  if (!HasGraphicsDevice()) return;
  Canvas::ForceUpdateCanvases();
  GraphicsDevice& device = CurrentGraphicsDevice();
  device.BeginFrame(UiStyle::background);
  const std::vector<const CameraView*> cameras = CameraOrder();
  const std::vector<Canvas*> canvases = CanvasOrder();
  // One flag per entry of canvases. It stops a second draw when a camera comes up twice, and tells
  // the last loop what is left.
  std::vector<bool> drawn(canvases.size(), false);
  for (const CameraView* camera : cameras) {
    std::vector<WorldDrawable*> world;
    for (WorldDrawable* d : Detail::RegisteredWorldDrawables()) {
      if (InMask(camera->ViewCullingMask(), d->ObjectLayer())) world.push_back(d);
    }
    std::stable_sort(world.begin(), world.end(), [](const WorldDrawable* a, const WorldDrawable* b) {
      if (a->SortingLayerValue() != b->SortingLayerValue()) return a->SortingLayerValue() < b->SortingLayerValue();
      return a->SortingOrder() < b->SortingOrder();
    });
    // The world list is already gathered and sorted here, so a layer or sorting order changed by a
    // begin handler counts only from the next camera on.
    RenderPipelineManager::beginCameraRendering().Invoke(camera);
    for (WorldDrawable* d : world) d->DrawWorld(device, *camera);
    for (size_t i = 0; i < canvases.size(); ++i) {
      if (!drawn[i] && canvases[i]->renderCamera() == camera) {
        Detail::DrawCanvas(*canvases[i], device);
        drawn[i] = true;
      }
    }
    RenderPipelineManager::endCameraRendering().Invoke(camera);
  }
  for (size_t i = 0; i < canvases.size(); ++i) {
    if (!drawn[i]) Detail::DrawCanvas(*canvases[i], device);
  }
  device.EndFrame();
}

}  // namespace Engine
