/*
 * Builds a chain in which each link draws into the one before: memory surface, software renderer,
 * graphics device. A failure on the way leaves the device null, which ok() reports and PixelAt
 * answers with transparent black.
 */
#include "platform/sdl/OffscreenCanvas.h"

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/engine/Debug.h"

namespace Engine::Sdl {

void OffscreenCanvas::SurfaceCloser::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void OffscreenCanvas::RendererCloser::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

OffscreenCanvas::OffscreenCanvas(int width, int height, Vector2 logicalSize) : libraries_(false) {
  if (!libraries_.ok()) return;
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  // Without a surface the renderer is null as well, so this one check covers both failures.
  if (!renderer_) {
    Debug::LogError(std::string("offscreen renderer could not start: ") + SDL_GetError());
    return;
  }
  // Nothing but the device draws on the surface: it keeps the last frame for reading back.
  device_ = std::make_unique<SdlGraphicsDevice>(renderer_.get(), logicalSize, FontFiles{}, true);
}

// The device was given the bare renderer pointer, so it goes while the renderer and its surface
// still exist.
OffscreenCanvas::~OffscreenCanvas() { device_.reset(); }

Color32 OffscreenCanvas::PixelAt(Vector2 logical) const {
  if (!device_ || !surface_) return {0, 0, 0, 0};
  const Vector2 at = device_->ToOutput(logical);
  const int x = static_cast<int>(at.x);
  const int y = static_cast<int>(at.y);
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
  // Read through the renderer, which first draws what it still holds back.
  const SDL_Rect one{x, y, 1, 1};
  uint32_t v = 0;
  if (SDL_RenderReadPixels(renderer_.get(), &one, SDL_PIXELFORMAT_ARGB8888, &v, sizeof v) != 0) return {0, 0, 0, 0};
  // ARGB8888 keeps alpha in the top byte: 0x80FF0000 comes back as red 255, green 0, blue 0, alpha
  // 128.
  return {static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v),
          static_cast<uint8_t>(v >> 24)};
}

}  // namespace Engine::Sdl
