#pragma once
// How world-space drawers (sprite renderers, particles) and cameras meet the frame's drawing pass.
// A drawer registers itself while it is enabled on an active object; the pass asks every camera,
// in depth order with its overlay stack, to draw the registered drawers whose layer is in its
// culling mask, ordered by sorting layer, then sorting order, then registration. Canvases are
// drawn by the pass itself after the world (screen-space overlay canvases last).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace Engine {

class GraphicsDevice;
class GameObject;

// What a camera tells the pass.
class CameraView {
 public:
  virtual ~CameraView() = default;
  virtual float ViewDepth() const = 0;          // lower draws first
  virtual bool IsOverlay() const = 0;           // overlays draw only through a base camera's stack
  virtual int32_t ViewCullingMask() const = 0;  // bit per object layer
  virtual Vector2 ProjectToScreen(Vector3 world) const = 0;  // logical screen pixels
  virtual float ScreenPixelsPerWorldUnit() const = 0;
  // The overlay cameras drawn after this base camera, in order.
  virtual int32_t OverlayCount() const = 0;
  virtual const CameraView* OverlayAt(int32_t index) const = 0;
};

class WorldDrawable {
 public:
  virtual ~WorldDrawable() = default;
  virtual int32_t SortingLayerValue() const = 0;
  virtual int32_t SortingOrder() const = 0;
  virtual int32_t ObjectLayer() const = 0;
  virtual void DrawWorld(GraphicsDevice& device, const CameraView& camera) = 0;

 private:
  friend class DrawRegistry;
  // Whether the registry lists this drawer, and where: a copy is not listed.
  struct Listed {
    Listed() = default;
    Listed(const Listed&) {}
    Listed& operator=(const Listed&) { return *this; }
    bool value = false;
    size_t index = 0;
  };
  Listed listed_;
};

namespace Detail {
const std::vector<WorldDrawable*>& RegisteredWorldDrawables();
}

// Registration; main thread only.
class DrawRegistry {
 public:
  static void AddCamera(CameraView* camera);
  static void RemoveCamera(CameraView* camera);
  static void AddWorld(WorldDrawable* drawable);
  static void RemoveWorld(WorldDrawable* drawable);

 private:
  friend const std::vector<WorldDrawable*>& Detail::RegisteredWorldDrawables();
  static void CloseWorldHoles();
};

}  // namespace Engine
