/*
 * Cuts a bordered picture into a three by three grid by computing four x and four y edges twice,
 * once on the screen and once in the picture, and pairing cells of equal index. Only the screen
 * edges are scaled and shrunk to fit.
 */
#include "platform/engine/render/NineSlice.h"

namespace Engine {

NineSliceLayout LayoutNineSlice(const Rect& r, const Rect& uv, Vector2 pictureSize, const PictureBorder& border,
                                float screenPerPicturePixel) {
  NineSliceLayout layout;
  // Returns a layout with count 0, and keeps the divisions by pictureSize below away from zero.
  if (r.width <= 0.0f || r.height <= 0.0f || pictureSize.x <= 0.0f || pictureSize.y <= 0.0f) return layout;
  // Borders in screen pixels, shrunk together when the rectangle is smaller than both of them.
  float l = border.left * screenPerPicturePixel;
  float rt = border.right * screenPerPicturePixel;
  float b = border.bottom * screenPerPicturePixel;
  float t = border.top * screenPerPicturePixel;
  if (l + rt > r.width && l + rt > 0.0f) {
    // Borders of 30 and 10 in a width of 20 give k = 0.5, so they become 15 and 5 and the middle
    // column vanishes.
    const float k = r.width / (l + rt);
    l *= k;
    rt *= k;
  }
  if (b + t > r.height && b + t > 0.0f) {
    const float k = r.height / (b + t);
    b *= k;
    t *= k;
  }
  const float xs[4] = {r.x, r.x + l, r.x + r.width - rt, r.x + r.width};
  const float ys[4] = {r.y, r.y + b, r.y + r.height - t, r.y + r.height};
  const float u0 = uv.x;
  const float u1 = uv.x + uv.width;
  const float v0 = uv.y;
  const float v1 = uv.y + uv.height;
  const float us[4] = {u0, u0 + border.left / pictureSize.x, u1 - border.right / pictureSize.x, u1};
  const float vs[4] = {v0, v0 + border.bottom / pictureSize.y, v1 - border.top / pictureSize.y, v1};
  for (int iy = 0; iy < 3; ++iy) {
    for (int ix = 0; ix < 3; ++ix) {
      const Rect part = Rect::MinMaxRect(xs[ix], ys[iy], xs[ix + 1], ys[iy + 1]);
      if (part.width <= 0.0f || part.height <= 0.0f) continue;
      // count moves only when a part is stored, so skipped cells leave no gaps.
      layout.parts[static_cast<size_t>(layout.count++)] = {part, Rect::MinMaxRect(us[ix], vs[iy], us[ix + 1], vs[iy + 1])};
    }
  }
  return layout;
}

}  // namespace Engine
