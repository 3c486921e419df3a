#pragma once
// The engine's drawing device over an SDL renderer. The logical screen (portrait 1080x1920 by
// default, y up) is letter-boxed into the renderer's output at its real pixel size, so a window on
// a high-DPI screen is drawn sharp. Each frame is drawn into a texture of the output's size and
// then shown, so the last finished frame can still be read back for a screenshot. On SDL's
// software renderer (the offscreen canvas) pictures at their drawn size and turn, sliced frames
// and rounded shapes are rasterised once and kept until they change, so a frame is mostly plain
// copies. Drawing into a memory surface the device is given, it draws there straight (the surface
// keeps the last frame) and blends those copies itself, with SDL's pixels but faster.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/GraphicsDevice.h"
#include "platform/sdl/SdlPictureStore.h"
#include "platform/sdl/SdlText.h"
#include "platform/sdl/SdlTextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine::Sdl {

class SdlGraphicsDevice final : public GraphicsDevice {
 public:
  // Draws through `renderer`, which must outlive the device. `output`, when given, is the memory
  // surface a software renderer draws into, which the device may also write.
  explicit SdlGraphicsDevice(SDL_Renderer* renderer, Vector2 logicalSize = {1080.0f, 1920.0f},
                             FontFiles fonts = {}, SDL_Surface* output = nullptr);
  ~SdlGraphicsDevice() override;
  SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
  SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

  Vector2 ScreenSize() const override { return logicalSize_; }
  void BeginFrame(Color background) override;
  void EndFrame() override;

  void FillRect(const Rect& rect, Color color, float cornerRadius = 0.0f, float rotation = 0.0f,
                Vector2 pivot = {}) override;
  void StrokeRect(const Rect& rect, Color color, float thickness, float cornerRadius = 0.0f) override;
  void FillCircle(Vector2 centre, float radius, Color color) override;
  bool DrawPicture(const std::string& file, const Rect& rect, const Rect& uv, Color tint, float rotation = 0.0f,
                   Vector2 pivot = {}, bool flipX = false, bool flipY = false) override;
  bool DrawPictureSliced(const std::string& file, const Rect& rect, const Rect& uv, const PictureBorder& border,
                         float screenPerPicturePixel, Color tint, float rotation = 0.0f, Vector2 pivot = {}) override;
  std::optional<Vector2> PictureSize(const std::string& file) override;
  void DrawText(std::string_view utf8, Vector2 topLeft, const FontStyle& style, Color color) override;
  Vector2 MeasureText(std::string_view utf8, const FontStyle& style) override;
  void PushClip(const Rect& rect) override;
  void PopClip() override;
  bool SaveScreenshot(const std::string& pngPath) override;

  // Where a logical point lands in the output, in pixels from the top-left corner; and back.
  Vector2 ToOutput(Vector2 logical) const;
  Vector2 ToLogical(Vector2 output) const;
  // The output's size in pixels as of the last BeginFrame.
  Vector2 OutputSize() const { return {static_cast<float>(outputW_), static_cast<float>(outputH_)}; }

 private:
  struct TextureCloser {
    void operator()(SDL_Texture* texture) const;
  };
  using TexturePtr = std::unique_ptr<SDL_Texture, TextureCloser>;
  // A quad on the output: its centre in output pixels, its unturned size there and its turn.
  struct Placement {
    Vector2 centre;
    float width = 0.0f;
    float height = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise as the logical screen has it
  };
  using Quad = std::array<Vector2, 4>;
  // Paints a raster: the quad's corners inside the raster's texture (lower-left, lower-right,
  // upper-right, upper-left of the unturned quad), in output pixels, and the tint to paint with.
  // It borrows the caller's lambda for the call, so a draw allocates nothing for it.
  class Painter {
   public:
    template <class Paint>
    Painter(const Paint& paint)  // implicit: each draw hands its lambda straight over
        : paint_(&paint), call_([](const void* p, const Quad& corners, Color tint) {
            (*static_cast<const Paint*>(p))(corners, tint);
          }) {}
    void operator()(const Quad& corners, Color tint) const { call_(paint_, corners, tint); }

   private:
    const void* paint_;
    void (*call_)(const void*, const Quad&, Color);
  };

  // Makes a raster's pixels straight, without painting them through the renderer, where it can
  // (null where it cannot); borrowed for the call as the painter is.
  class Straight {
   public:
    template <class Make>
    Straight(const Make& make)  // implicit, as the painter's
        : make_(&make), call_([](const void* m) -> SDL_Surface* { return (*static_cast<const Make*>(m))(); }) {}
    SDL_Surface* operator()() const { return call_(make_); }

   private:
    const void* make_;
    SDL_Surface* (*call_)(const void*);
  };

  void UpdateViewport();
  void ApplyClip();
  Placement Place(const Rect& rect, float rotation, Vector2 pivot) const;
  // Copies the kept raster `key` (built in key_) of the placement in that tint; paints it first
  // when it is not kept, unless `straight` gives its pixels (blending into a memory surface).
  void DrawCached(std::string& key, const Placement& placement, Color tint, const Painter& paint,
                  const Straight* straight = nullptr);
  // The corners of the placement's quad in output pixels.
  static void Corners(const Placement& placement, Quad& corners);
  // Triangles of `texture` over the quad `corners`, the texture's part (u0, vTop)-(u1, vBottom).
  void DrawTexturedQuad(SDL_Texture* texture, const Quad& corners, float u0, float vTop, float u1,
                        float vBottom, Color tint);
  // The picture's part `uv` (y up) of a texture over a quad.
  void DrawPicturePart(SDL_Texture* texture, const Quad& corners, const Rect& uv, bool flipX, bool flipY,
                       Color tint);
  // A point given in output pixels from the placement's lower-left corner (y up), on the quad.
  static Vector2 MapLocal(const Quad& q, const Placement& placement, Vector2 local);
  // Fills the outline `local` (convex, placement-local as above) in one colour.
  void FillMask(const Quad& q, const Placement& placement, const std::vector<Vector2>& local, Color color);
  // Fills the polygon (logical points, convex, in order) as a fan about its first point's centroid.
  void FillPolygon(const std::vector<Vector2>& points, Color color);
  void DrawTriangles(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture);

  SDL_Renderer* renderer_;
  Vector2 logicalSize_;
  SdlText text_;
  TexturePtr frame_;
  int frameW_ = 0;
  int frameH_ = 0;
  bool frameFinished_ = false;
  // The scene the cached rasters were drawn for; they go with it.
  int32_t scene_ = -1;
  bool inFrame_ = false;
  int outputW_ = 0;
  int outputH_ = 0;
  float scale_ = 1.0f;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  std::vector<Rect> clips_;  // intersected, logical
  bool clipEmpty_ = false;
  bool software_ = false;
  // Set when the device blends kept rasters and texts into `output_` itself.
  SDL_Surface* output_ = nullptr;
  // The clip in output pixels, inside the output.
  struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
  };
  PixelRect outputClip_;
  SdlPictureStore pictures_;
  SdlTextureCache rasters_;
  std::string key_;  // the key of the raster being drawn
};

}  // namespace Engine::Sdl
