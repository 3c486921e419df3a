#include "platform/sdl/OffscreenCanvas.h"

#include <SDL.h>

#include <string>

#include "platform/engine/Debug.h"

namespace Engine::Sdl {

void OffscreenCanvas::SurfaceCloser::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void OffscreenCanvas::RendererCloser::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

OffscreenCanvas::OffscreenCanvas(int width, int height, Vector2 logicalSize) : libraries_(false) {
  if (!libraries_.ok()) return;
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (surface_) renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    Debug::LogError(std::string("offscreen renderer could not start: ") + SDL_GetError());
    return;
  }
  device_ = std::make_unique<SdlGraphicsDevice>(renderer_.get(), logicalSize);
}

OffscreenCanvas::~OffscreenCanvas() { device_.reset(); }

}  // namespace Engine::Sdl
