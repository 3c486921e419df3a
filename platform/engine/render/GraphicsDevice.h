#pragma once
// What a drawing back end offers the engine's drawing pass: shapes, pictures and text on the
// logical screen. Coordinates are logical screen pixels (the portrait 1080x1920 frame by default)
// with the origin at the lower-left corner and y upwards, as the engine's screen points are; the
// back end maps them to its output (letter-boxing, high-DPI). The headless runtime uses a null
// device that draws nothing but still measures text, so layout is the same with and without a
// window.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace Engine {

// A nine-slice border in pixels of the picture: the corners keep their size, the edges stretch
// along and the centre both ways.
struct PictureBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

struct FontStyle {
  float size = 36.0f;  // in logical pixels
  bool bold = false;
  bool italic = false;
};

class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  // The logical screen's size in pixels.
  virtual Vector2 ScreenSize() const = 0;

  virtual void BeginFrame(Color background) = 0;
  virtual void EndFrame() = 0;

  // A rectangle turned by `rotation` degrees (counter-clockwise) about `pivot` (a point inside or
  // outside the rectangle, in screen pixels); `cornerRadius` rounds its corners.
  virtual void FillRect(const Rect& rect, Color color, float cornerRadius = 0.0f, float rotation = 0.0f,
                        Vector2 pivot = {}) = 0;
  virtual void StrokeRect(const Rect& rect, Color color, float thickness, float cornerRadius = 0.0f) = 0;
  virtual void FillCircle(Vector2 centre, float radius, Color color) = 0;

  // Draws the part `uv` (0..1 of the picture, origin lower-left) of a picture file into `rect`,
  // tinted. False when the picture cannot be loaded: the caller then draws its stand-in shape.
  virtual bool DrawPicture(const std::string& file, const Rect& rect, const Rect& uv, Color tint,
                           float rotation = 0.0f, Vector2 pivot = {}, bool flipX = false, bool flipY = false) = 0;
  // The part `uv` of a picture nine-sliced into `rect`: `border` (pixels of the picture) drawn at
  // `screenPerPicturePixel` logical pixels each, borders shrunk together where the rectangle is
  // smaller than both. False when the picture cannot be loaded.
  virtual bool DrawPictureSliced(const std::string& file, const Rect& rect, const Rect& uv, const PictureBorder& border,
                                 float screenPerPicturePixel, Color tint, float rotation = 0.0f, Vector2 pivot = {}) = 0;
  // The picture's size in pixels; nothing when it cannot be loaded.
  virtual std::optional<Vector2> PictureSize(const std::string& file) = 0;

  // One line of UTF-8 text with its top-left corner at `topLeft`. Layout (wrapping, alignment,
  // rich text) is the caller's; glyphs missing from the main font come from a fallback font.
  virtual void DrawText(std::string_view utf8, Vector2 topLeft, const FontStyle& style, Color color) = 0;
  // Width of the line and the font's line height, in logical pixels.
  virtual Vector2 MeasureText(std::string_view utf8, const FontStyle& style) = 0;

  // Clipping nests: each rectangle is intersected with the current one.
  virtual void PushClip(const Rect& rect) = 0;
  virtual void PopClip() = 0;

  // Writes the last finished frame as a PNG; false (with a logged reason) when it cannot.
  virtual bool SaveScreenshot(const std::string& pngPath) = 0;
};

// The device the drawing pass uses; the headless runtime installs a null device, a window back
// end its own. Never null.
GraphicsDevice& CurrentGraphicsDevice();
void SetGraphicsDevice(GraphicsDevice* device);  // null restores the null device
// False while the null device stands in: nothing would be seen, so the pass need not draw.
bool HasGraphicsDevice();

}  // namespace Engine
