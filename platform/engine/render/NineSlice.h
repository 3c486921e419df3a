#pragma once
// Where the nine parts of a sliced picture go: each part's rectangle on the screen and its part of
// the picture. Shared by the drawing back ends, so they cut a frame the same way.
#include <array>

#include "platform/engine/Rect.h"
#include "platform/engine/render/GraphicsDevice.h"

namespace Engine {

struct NineSlicePart {
  Rect rect;  // screen pixels
  Rect uv;    // 0..1 of the picture
};

// Parts in rows from the bottom, left to right; parts of no width or height are left out (count).
struct NineSliceLayout {
  std::array<NineSlicePart, 9> parts;
  int count = 0;
};

// `uv` is the sprite's part of a picture of `pictureSize` pixels; `border` is in the picture's pixels.
NineSliceLayout LayoutNineSlice(const Rect& rect, const Rect& uv, Vector2 pictureSize, const PictureBorder& border,
                                float screenPerPicturePixel);

}  // namespace Engine
