#pragma once
// Picture files as textures. Bitmaps (PNG and the like) are read once at their own size. SVG
// pictures are drawn by SDL_image at the pixel size they are shown at, so they stay sharp on any
// screen; each size is kept, rounded up a little so a tile that pops or shrinks reuses a handful
// of rasters rather than making one per frame.
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/engine/Vector2.h"
#include "platform/sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace Engine::Sdl {

class SdlPictureStore {
 public:
  explicit SdlPictureStore(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The picture's own size in pixels (an SVG's declared size); nothing when it cannot be read.
  std::optional<Vector2> Size(const std::string& file);
  // A texture of the whole picture for showing it at about width x height output pixels, and the
  // texture's size; null when the picture cannot be read.
  SDL_Texture* At(const std::string& file, int width, int height, int* textureWidth = nullptr,
                  int* textureHeight = nullptr);
  // The pixels (ARGB8888, the caller's to free) of an SVG drawn at exactly `drawnWidth` x
  // `drawnHeight`, when that is the size At(file, width, height) would draw it at and no texture
  // of it at that size is kept; null otherwise. A raster that is the picture itself, unturned and
  // untinted, is read straight from it: no texture of the picture and no target to draw it into.
  SDL_Surface* PixelsAt(const std::string& file, int width, int height, int drawnWidth, int drawnHeight);
  // The size an SVG is drawn at when it is shown at `pixels` (rounded up to a coarse step).
  static int RasterSize(float pixels);
  static bool IsSvg(const std::string& file);
  // Lets every texture go; they are read again when next shown.
  void ClearTextures() { textures_.Clear(); }
  // A new frame begins: what the last one drew may go when room is needed.
  void NewFrame() { textures_.NewFrame(); }

 private:
  struct Info {
    bool ok = false;
    bool svg = false;
    int width = 0;
    int height = 0;
    std::string path;  // resolved against the data folder
  };
  const Info& Load(const std::string& file);
  // The size At draws the picture at for showing it at about width x height.
  static std::pair<int, int> DrawnSize(const Info& info, int width, int height);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Info> infos_;
  // A picture at a size is mostly read once, into the raster drawn from it (a tile popping in
  // passes through a new size each frame): a megabyte of them is kept, for pictures shown at
  // several sizes at once.
  SdlTextureCache textures_{256 * 1024};
};

}  // namespace Engine::Sdl
