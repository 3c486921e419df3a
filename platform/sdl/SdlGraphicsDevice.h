#pragma once
// The engine's drawing device over an SDL renderer. The logical screen (portrait 1080x1920 by
// default, y up) is letter-boxed into the renderer's output at its real pixel size, so a window on
// a high-DPI screen is drawn sharp. Each frame is drawn into a texture of the output's size and
// then shown, so the last finished frame can still be read back for a screenshot.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/render/GraphicsDevice.h"
#include "platform/sdl/SdlText.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace Engine::Sdl {

class SdlGraphicsDevice final : public GraphicsDevice {
 public:
  // Draws through `renderer`, which must outlive the device.
  explicit SdlGraphicsDevice(SDL_Renderer* renderer, Vector2 logicalSize = {1080.0f, 1920.0f},
                             FontFiles fonts = {});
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
  struct Picture {
    TexturePtr texture;  // null when the file could not be loaded
    int width = 0;
    int height = 0;
  };

  void UpdateViewport();
  const Picture& LoadPicture(const std::string& file);
  void ApplyClip();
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
  bool inFrame_ = false;
  int outputW_ = 0;
  int outputH_ = 0;
  float scale_ = 1.0f;
  float offsetX_ = 0.0f;
  float offsetY_ = 0.0f;
  std::vector<Rect> clips_;  // intersected, logical
  bool clipEmpty_ = false;
  std::unordered_map<std::string, Picture> pictures_;
};

}  // namespace Engine::Sdl
