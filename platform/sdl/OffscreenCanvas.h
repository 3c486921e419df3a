#pragma once
// A drawing device without a window: SDL's software renderer drawing into a memory surface. Tests,
// benchmarks and runs without a display draw through it and read the result back as a PNG.
#include <memory>

#include "platform/sdl/SdlGraphicsDevice.h"
#include "platform/sdl/SdlLibraries.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine::Sdl {

class OffscreenCanvas {
 public:
  // An output of width x height pixels showing the logical screen letter-boxed.
  OffscreenCanvas(int width, int height, Vector2 logicalSize = {1080.0f, 1920.0f});
  ~OffscreenCanvas();
  OffscreenCanvas(const OffscreenCanvas&) = delete;
  OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

  // False when SDL or the renderer could not start (the reason was logged); device() is then null.
  bool ok() const { return device_ != nullptr; }
  SdlGraphicsDevice* device() const { return device_.get(); }
  // The colour of the last drawn frame at a point of the logical screen, y counted from the
  // bottom as the camera's screen points are; transparent black outside the output.
  Color32 PixelAt(Vector2 logical) const;

 private:
  struct SurfaceCloser {
    void operator()(SDL_Surface* surface) const;
  };
  struct RendererCloser {
    void operator()(SDL_Renderer* renderer) const;
  };

  SdlLibraries libraries_;
  std::unique_ptr<SDL_Surface, SurfaceCloser> surface_;
  std::unique_ptr<SDL_Renderer, RendererCloser> renderer_;
  std::unique_ptr<SdlGraphicsDevice> device_;  // declared last: goes before the renderer
};

}  // namespace Engine::Sdl
