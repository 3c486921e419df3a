#pragma once
// A graphics device for tests: it draws nothing, measures text as the null device does, and keeps
// a list of every drawing call so a test can check what a frame drew and in which order.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/render/NineSlice.h"

namespace Engine {

class RecordingGraphicsDevice : public GraphicsDevice {
 public:
  struct Call {
    enum class Kind { FillRect, StrokeRect, FillCircle, Picture, Text, PushClip, PopClip } kind;
    Rect rect;
    Color color;
    std::string text;  // the text, or the picture file
    float size = 0.0f;  // font size, circle radius or corner radius
    float rotation = 0.0f;
  };

  std::vector<Call> calls;
  int frames = 0;
  Vector2 screenSize{1080.0f, 1920.0f};

  Vector2 ScreenSize() const override { return screenSize; }
  void BeginFrame(Color) override {
    calls.clear();
    ++frames;
  }
  void EndFrame() override {}
  void FillRect(const Rect& rect, Color color, float cornerRadius, float rotation, Vector2) override {
    calls.push_back({Call::Kind::FillRect, rect, color, {}, cornerRadius, rotation});
  }
  void StrokeRect(const Rect& rect, Color color, float, float cornerRadius) override {
    calls.push_back({Call::Kind::StrokeRect, rect, color, {}, cornerRadius, 0.0f});
  }
  void FillCircle(Vector2 centre, float radius, Color color) override {
    calls.push_back({Call::Kind::FillCircle, {centre.x - radius, centre.y - radius, radius * 2, radius * 2}, color, {}, radius, 0.0f});
  }
  bool DrawPicture(const std::string& file, const Rect& rect, const Rect&, Color tint, float rotation, Vector2, bool,
                   bool) override {
    if (!PictureSize(file)) return false;
    calls.push_back({Call::Kind::Picture, rect, tint, file, 0.0f, rotation});
    return true;
  }
  // A sliced picture is kept as its parts, one picture call each.
  bool DrawPictureSliced(const std::string& file, const Rect& rect, const Rect& uv, const PictureBorder& border,
                         float screenPerPicturePixel, Color tint, float rotation, Vector2) override {
    const auto size = PictureSize(file);
    if (!size) return false;
    const NineSliceLayout layout = LayoutNineSlice(rect, uv, *size, border, screenPerPicturePixel);
    for (int i = 0; i < layout.count; ++i) {
      calls.push_back({Call::Kind::Picture, layout.parts[static_cast<size_t>(i)].rect, tint, file, 0.0f, rotation});
    }
    return true;
  }
  // Pictures "exist" when their file name was added here.
  std::vector<std::string> pictures;
  std::optional<Vector2> PictureSize(const std::string& file) override {
    for (const auto& p : pictures) {
      if (file.size() >= p.size() && file.compare(file.size() - p.size(), p.size(), p) == 0) return Vector2{100.0f, 100.0f};
    }
    return std::nullopt;
  }
  void DrawText(std::string_view utf8, Vector2 topLeft, const FontStyle& style, Color color) override {
    calls.push_back({Call::Kind::Text, {topLeft.x, topLeft.y, 0.0f, 0.0f}, color, std::string(utf8), style.size, 0.0f});
  }
  Vector2 MeasureText(std::string_view utf8, const FontStyle& style) override {
    int codepoints = 0;
    for (const char c : utf8) {
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codepoints;
    }
    return {0.55f * style.size * static_cast<float>(codepoints), 1.2f * style.size};
  }
  void PushClip(const Rect& rect) override { calls.push_back({Call::Kind::PushClip, rect, {}, {}, 0.0f, 0.0f}); }
  void PopClip() override { calls.push_back({Call::Kind::PopClip, {}, {}, {}, 0.0f, 0.0f}); }
  bool SaveScreenshot(const std::string&) override { return false; }

  std::vector<Call> Of(Call::Kind kind) const {
    std::vector<Call> out;
    for (const auto& c : calls) {
      if (c.kind == kind) out.push_back(c);
    }
    return out;
  }
};

}  // namespace Engine
