#pragma once
// Small drawing helpers shared by the SDL device's source files: colour conversion, turning a
// point, the half-degree rounding of kept turns and the keys of kept rasters.
#include <SDL.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace Engine::Sdl::Detail {

inline SDL_Color ToSdl(Color c) {
  const Color32 b = c;
  return {b.r, b.g, b.b, b.a};
}

inline Vector2 RotateAbout(Vector2 p, Vector2 pivot, float cosA, float sinA) {
  const float dx = p.x - pivot.x;
  const float dy = p.y - pivot.y;
  return {pivot.x + dx * cosA - dy * sinA, pivot.y + dx * sinA + dy * cosA};
}

// Builds a raster's key from its parts; numbers in their shortest exact form (and much faster
// than through printf).
class RasterKey {
 public:
  explicit RasterKey(std::string_view kind) : text_(kind) {}
  RasterKey& operator<<(std::string_view part) {
    text_ += '|';
    text_ += part;
    return *this;
  }
  RasterKey& operator<<(float number) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    text_ += '|';
    text_.append(buffer, end);
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Turns kept as rasters are rounded to half a degree.
inline float QuantiseTurn(float degrees) {
  if (degrees == 0.0f) return 0.0f;
  float q = std::round(degrees * 2.0f) / 2.0f;
  q = std::fmod(q, 360.0f);
  if (q < 0.0f) q += 360.0f;
  return q == 360.0f ? 0.0f : q;
}

}  // namespace Engine::Sdl::Detail
