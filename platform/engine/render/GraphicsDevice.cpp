/*
 * Keeps the pointer to the current drawing device and hands out one shared null device whenever
 * that pointer is null, so callers get a usable reference before a back end is set and after it is
 * reset.
 */
#include "platform/engine/render/GraphicsDevice.h"

namespace Engine {
namespace {

// Draws nothing; measures text with fixed proportions so layout works without fonts.
class NullGraphicsDevice final : public GraphicsDevice {
 public:
  Vector2 ScreenSize() const override { return {1080.0f, 1920.0f}; }
  void BeginFrame(Color) override {}
  void EndFrame() override {}
  void FillRect(const Rect&, Color, float, float, Vector2) override {}
  void StrokeRect(const Rect&, Color, float, float) override {}
  void FillCircle(Vector2, float, Color) override {}
  bool DrawPicture(const std::string&, const Rect&, const Rect&, Color, float, Vector2, bool, bool) override {
    return false;
  }
  bool DrawPictureSliced(const std::string&, const Rect&, const Rect&, const PictureBorder&, float, Color, float,
                         Vector2) override {
    return false;
  }
  std::optional<Vector2> PictureSize(const std::string&) override { return std::nullopt; }
  void DrawText(std::string_view, Vector2, const FontStyle&, Color) override {}
  Vector2 MeasureText(std::string_view utf8, const FontStyle& style) override {
    int32_t codepoints = 0;
    for (const char c : utf8) {
      // UTF-8 continuation bytes start with the bits 10; skipping them counts a two-byte letter
      // once.
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codepoints;
    }
    // Bold and italic do not count: five code points at size 36 measure 99 by 43.2.
    return {0.55f * style.size * static_cast<float>(codepoints), 1.2f * style.size};
  }
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  bool SaveScreenshot(const std::string&) override { return false; }
};

NullGraphicsDevice& NullDevice() {
  static NullGraphicsDevice device;
  return device;
}
// Not owned: a device must be replaced or reset to null before it is destroyed, or
// CurrentGraphicsDevice returns a dangling reference.
GraphicsDevice* current = nullptr;

}  // namespace

GraphicsDevice& CurrentGraphicsDevice() { return current != nullptr ? *current : NullDevice(); }
void SetGraphicsDevice(GraphicsDevice* device) { current = device; }
bool HasGraphicsDevice() { return current != nullptr; }

}  // namespace Engine
