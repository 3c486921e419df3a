#pragma once
// Small drawing helpers shared by the SDL device's source files: colour conversion, turning a
// point, the half-degree rounding of kept turns and the keys of kept rasters.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstring>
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

// Builds a raster's key from its parts in a buffer kept from draw to draw, so that finding a kept
// raster allocates nothing. Numbers go in as their bytes (exact, and far cheaper than as text),
// texts after their length.
class RasterKey {
 public:
  RasterKey(std::string& buffer, char kind) : text_(buffer) { text_.assign(1, kind); }
  RasterKey& operator<<(std::string_view part) {
    *this << static_cast<uint32_t>(part.size());
    text_ += part;
    return *this;
  }
  RasterKey& operator<<(float number) { return Bytes(number); }
  RasterKey& operator<<(uint32_t number) { return Bytes(number); }
  RasterKey& operator<<(bool flag) {
    text_ += flag ? '1' : '0';
    return *this;
  }

 private:
  template <class T>
  RasterKey& Bytes(T value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    text_.append(bytes, sizeof value);
    return *this;
  }
  std::string& text_;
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
