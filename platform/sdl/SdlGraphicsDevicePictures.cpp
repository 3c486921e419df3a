// The SDL device's pictures: straight and sliced, and on the software renderer the rasters kept
// for them and for rounded shapes.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Mathf.h"
#include "platform/engine/render/NineSlice.h"
#include "platform/sdl/SdlBlend.h"
#include "platform/sdl/SdlDrawHelpers.h"
#include "platform/sdl/SdlGraphicsDevice.h"

namespace Engine::Sdl {

using Detail::QuantiseTurn;
using Detail::RasterKey;
using Detail::RotateAbout;
using Detail::ToSdl;

// Turning a rectangle about any pivot equals turning it about its own centre and moving that
// centre. The pivot is therefore used up here: the centre is moved, and the rotation is handed on
// in degrees for Corners to apply. Centre, width and height come back in output pixels.
SdlGraphicsDevice::Placement SdlGraphicsDevice::Place(const Rect& rect, float rotation, Vector2 pivot) const {
  const Rect n = Rect::MinMaxRect(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
  Vector2 centre = n.center();
  if (rotation != 0.0f) {
    const float a = rotation * Mathf::Deg2Rad;
    centre = RotateAbout(centre, pivot, std::cos(a), std::sin(a));
  }
  return {ToOutput(centre), n.width * scale_, n.height * scale_, rotation};
}

// The corners go lower-left, lower-right, upper-right, upper-left as seen before the turn, and
// MapLocal and DrawTexturedQuad depend on that order. An unturned 200x100 placement centred on
// (100, 50) gives (0, 100), (200, 100), (200, 0) and (0, 0).
void SdlGraphicsDevice::Corners(const Placement& p, Quad& corners) {
  const float a = p.rotation * Mathf::Deg2Rad;
  const float c = std::cos(a);
  const float s = std::sin(a);
  const float hw = p.width / 2.0f;
  const float hh = p.height / 2.0f;
  const Vector2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  for (size_t i = 0; i < 4; ++i) {
    // Turned y-up as the logical screen is, then put on the output, whose y runs down.
    const float x = local[i].x * c - local[i].y * s;
    const float y = local[i].x * s + local[i].y * c;
    corners[i] = {p.centre.x + x, p.centre.y - y};
  }
}

// The quad is a parallelogram, so its lower-left corner and the two edges leaving it are enough
// and q[2] is not read. With the unturned 200x100 quad whose q[0] is (0, 100), the point (50, 25)
// lies a quarter along both edges and lands on (50, 75).
Vector2 SdlGraphicsDevice::MapLocal(const Quad& q, const Placement& p, Vector2 local) {
  // `local` is in output pixels from the quad's lower-left corner, y up.
  const float fx = p.width > 0.0f ? local.x / p.width : 0.0f;
  const float fy = p.height > 0.0f ? local.y / p.height : 0.0f;
  return {q[0].x + (q[1].x - q[0].x) * fx + (q[3].x - q[0].x) * fy,
          q[0].y + (q[1].y - q[0].y) * fx + (q[3].y - q[0].y) * fy};
}

// Draws the outline as a fan of triangles round the mean of its points, one triangle for each
// edge. The outline must be convex, or at least wholly visible from that mean, or triangles would
// spill over its edge.
void SdlGraphicsDevice::FillMask(const Quad& q, const Placement& p, const std::vector<Vector2>& local, Color color) {
  if (local.size() < 3) return;
  Vector2 centre;
  for (const Vector2& v : local) centre += v;
  centre /= static_cast<float>(local.size());
  const SDL_Color white = ToSdl(color);
  const Vector2 oc = MapLocal(q, p, centre);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(local.size() * 3);
  for (size_t i = 0; i < local.size(); ++i) {
    const Vector2 a = MapLocal(q, p, local[i]);
    const Vector2 b = MapLocal(q, p, local[(i + 1) % local.size()]);
    vertices.push_back({{oc.x, oc.y}, white, {0, 0}});
    vertices.push_back({{a.x, a.y}, white, {0, 0}});
    vertices.push_back({{b.x, b.y}, white, {0, 0}});
  }
  DrawTriangles(vertices, nullptr);
}

// Shows a kept raster, making it first on a miss: through `straight` if that is given and the
// device has an output surface, else by running `paint` into a target texture. The caller has
// already put into `key` what names the picture; the centre is not part of it, so one raster
// serves wherever the picture moves.
void SdlGraphicsDevice::DrawCached(std::string& key, const Placement& placement, Color tint, const Painter& paint,
                                   const Straight* straight) {
  const float a = placement.rotation * Mathf::Deg2Rad;
  const float c = std::fabs(std::cos(a));
  const float s = std::fabs(std::sin(a));
  // The box round the turned picture. Taking off 0.01 absorbs rounding: at 90 degrees the cosine
  // comes out near 4e-8 instead of zero, so a 200x100 picture gives a width slightly over 100,
  // which ceil alone would make 101.
  const int tw = static_cast<int>(std::ceil(placement.width * c + placement.height * s - 0.01f));
  const int th = static_cast<int>(std::ceil(placement.width * s + placement.height * c - 0.01f));
  if (tw <= 0 || th <= 0) return;
  // The tint is part of the raster: a plain blended copy is much the fastest the software renderer
  // does, far ahead of one that also modulates.
  const Color32 t = tint;
  for (const uint8_t channel : {t.r, t.g, t.b, t.a}) key += static_cast<char>(channel);
  const SdlTextureCache::Entry* entry = rasters_.Find(key);
  // If this way yields null or another size, `entry` stays null and the painting below takes over.
  if (entry == nullptr && straight != nullptr && output_ != nullptr) {
    rasters_.MakeRoom(static_cast<int64_t>(tw) * th);
    if (SDL_Surface* pixels = (*straight)(); pixels != nullptr) {
      // The sizes must agree because the place on the output is worked out from tw and th, not
      // from the surface.
      if (pixels->w == tw && pixels->h == th) {
        entry = rasters_.Insert(key, pixels);
      } else {
        SDL_FreeSurface(pixels);
      }
    }
  }
  if (entry == nullptr) {
    rasters_.MakeRoom(static_cast<int64_t>(tw) * th);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, tw, th);
    SDL_Surface* pixels = nullptr;
    if (texture != nullptr && SDL_SetRenderTarget(renderer_, texture) == 0) {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      // The raster outlives this frame, so the frame's clip must not cut it; ApplyClip brings the
      // clip back after painting.
      SDL_RenderSetClipRect(renderer_, nullptr);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      // A new target texture has undefined content. Clearing it to zero alpha keeps the corners
      // left round a turned picture from showing.
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
      SDL_RenderClear(renderer_);
      Placement local = placement;
      // Size and turn stay, but the picture now sits in the middle of the raster, wherever it goes
      // on the output.
      local.centre = {static_cast<float>(tw) / 2.0f, static_cast<float>(th) / 2.0f};
      Quad q;
      Corners(local, q);
      paint(q, tint);
      if (output_ != nullptr) {
        // Kept as pixels, which the device blends itself.
        pixels = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
        // The read has to happen while the texture is still the render target.
        if (pixels != nullptr &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels, pixels->pitch) != 0) {
          SDL_FreeSurface(pixels);
          pixels = nullptr;
        }
      }
      // Later drawing counts on the frame as target, on blending and on the clip, so all three are
      // put back, the clip after the switch so that it applies to the frame.
      SDL_SetRenderTarget(renderer_, frame_ ? frame_.get() : nullptr);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      ApplyClip();
    } else if (texture != nullptr) {
      SDL_DestroyTexture(texture);
      texture = nullptr;
    }
    if (output_ != nullptr) {
      // With an output surface the texture was just a place to paint in; what is kept is the
      // surface read from it.
      if (texture != nullptr) SDL_DestroyTexture(texture);
      entry = rasters_.Insert(key, pixels);
    } else {
      entry = rasters_.Insert(key, texture, tw, th);
    }
  }
  if (entry == nullptr) return;
  // Whole pixels keep the copy one to one: a centre at 100.3 and a raster 41 wide give 79.8, so
  // the left edge is 80.
  const SDL_Rect dst{static_cast<int>(std::lround(placement.centre.x - static_cast<float>(tw) / 2.0f)),
                     static_cast<int>(std::lround(placement.centre.y - static_cast<float>(th) / 2.0f)), tw, th};
  if (entry->pixels != nullptr) {
    // SDL queues its render commands. The flush puts the earlier ones into the surface first, or
    // they would land on top of this raster later. BlendCopy bypasses SDL, so it is handed the
    // clip itself.
    SDL_RenderFlush(renderer_);
    BlendCopy(*entry->pixels, *output_, dst.x, dst.y, {outputClip_.x, outputClip_.y, outputClip_.w, outputClip_.h});
  } else if (entry->texture != nullptr) {
    SDL_RenderCopy(renderer_, entry->texture, nullptr, &dst);
  }
}


void SdlGraphicsDevice::DrawTexturedQuad(SDL_Texture* texture, const Quad& q, float u0, float vTop, float u1,
                                         float vBottom, Color tint) {
  // Listed in the order of Corners, so the lower-left corner takes the bottom of the texture part.
  const SDL_FPoint uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
  const SDL_Color c = ToSdl(tint);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(6);
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    const Vector2 p = q[static_cast<size_t>(i)];
    vertices.push_back({{p.x, p.y}, c, uvs[i]});
  }
  DrawTriangles(vertices, texture);
}

// Flips swap texture coordinates and leave the quad alone, so a mirrored picture keeps its place.
// The top quarter of a picture, uv (0, 0.75, 1, 0.25), becomes vTop 0 and vBottom 0.25.
void SdlGraphicsDevice::DrawPicturePart(SDL_Texture* texture, const Quad& q, const Rect& uv, bool flipX, bool flipY,
                                        Color tint) {
  float u0 = uv.x;
  float u1 = uv.x + uv.width;
  // Texture rows run top-down; the picture's uv origin is its lower-left corner.
  float vTop = 1.0f - (uv.y + uv.height);
  float vBottom = 1.0f - uv.y;
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(vTop, vBottom);
  DrawTexturedQuad(texture, q, u0, vTop, u1, vBottom, tint);
}

// False means the picture could not be had. One that is clipped away, fully transparent or under
// half a pixel in size counts as drawn and returns true.
bool SdlGraphicsDevice::DrawPicture(const std::string& file, const Rect& rect, const Rect& uv, Color tint,
                                    float rotation, Vector2 pivot, bool flipX, bool flipY) {
  const auto natural = pictures_.Size(file);
  if (!natural) return false;
  if (clipEmpty_ || tint.a <= 0.0f || uv.width <= 0.0f || uv.height <= 0.0f) return true;
  // A negative size mirrors the picture.
  if (rect.width < 0.0f) flipX = !flipX;
  if (rect.height < 0.0f) flipY = !flipY;
  // The rotation is part of the raster's key, so on the software renderer it goes through
  // QuantiseTurn first; each distinct value needs a raster of its own.
  Placement placement = Place(rect, software_ ? QuantiseTurn(rotation) : rotation, pivot);
  // Checked before the rounding below: 0.5 rounds to 1, so a raster is at least one pixel each
  // way.
  if (placement.width < 0.5f || placement.height < 0.5f) return true;
  // The size the whole picture needs for the shown part to fill the placement: half its width
  // drawn 200 pixels wide asks for 400.
  const int wantW = static_cast<int>(std::ceil(placement.width / uv.width));
  const int wantH = static_cast<int>(std::ceil(placement.height / uv.height));
  if (!software_) {
    SDL_Texture* texture = pictures_.At(file, wantW, wantH);
    if (texture == nullptr) return false;
    Quad q;
    Corners(placement, q);
    DrawPicturePart(texture, q, uv, flipX, flipY, tint);
    return true;
  }
  placement.width = std::round(placement.width);
  placement.height = std::round(placement.height);
  // The 'P' here and the 'S' in DrawPictureSliced keep the two kinds of raster apart. The flips go
  // in after negative sizes have been folded into them.
  RasterKey(key_, 'P') << file << uv.x << uv.y << uv.width << uv.height << placement.width << placement.height
                       << placement.rotation << flipX << flipY;
  // The whole picture unturned and untinted at the size it is drawn at is the raster itself.
  const Color32 t = tint;
  const bool plain = placement.rotation == 0.0f && !flipX && !flipY && uv.x == 0.0f && uv.y == 0.0f &&
                     uv.width == 1.0f && uv.height == 1.0f && t.r == 255 && t.g == 255 && t.b == 255 && t.a == 255;
  const auto pixels = [&]() -> SDL_Surface* {
    const int w = static_cast<int>(placement.width);
    const int h = static_cast<int>(placement.height);
    return pictures_.PixelsAt(file, wantW, wantH, w, h);
  };
  // DrawCached calls this and the painter before it returns, so capturing locals by reference
  // holds.
  const Straight straight(pixels);
  DrawCached(key_, placement, tint, [&](const Quad& q, Color baked) {
    int texW = 0;
    int texH = 0;
    SDL_Texture* texture = pictures_.At(file, wantW, wantH, &texW, &texH);
    if (texture == nullptr) return;
    // Colour and alpha are copied unchanged. Blended onto the empty raster, half-transparent white
    // would be stored as grey at half alpha and then weakened by its alpha again when shown.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    // Quarter turns are copied too: the software renderer draws some axis-aligned triangle pairs
    // (a three-quarter turn) unturned or half a turn off.
    const bool quarter = std::fmod(placement.rotation, 90.0f) == 0.0f;
    if (quarter) {
      const Color32 b = baked;
      SDL_SetTextureColorMod(texture, b.r, b.g, b.b);
      SDL_SetTextureAlphaMod(texture, b.a);
      // Straight: a scaled copy, which filters better than triangles do.
      const SDL_Rect src{static_cast<int>(std::lround(uv.x * static_cast<float>(texW))),
                         static_cast<int>(std::lround((1.0f - uv.y - uv.height) * static_cast<float>(texH))),
                         std::max(1, static_cast<int>(std::lround(uv.width * static_cast<float>(texW)))),
                         std::max(1, static_cast<int>(std::lround(uv.height * static_cast<float>(texH))))};
      // The unturned frame about the raster's centre; SDL turns clockwise on its y-down output.
      const float cx = (q[0].x + q[2].x) / 2.0f;
      const float cy = (q[0].y + q[2].y) / 2.0f;
      const SDL_FRect dst{cx - placement.width / 2.0f, cy - placement.height / 2.0f, placement.width, placement.height};
      const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
      // The null point makes SDL turn about the middle of dst, which is why dst is the unturned
      // frame. The sign is reversed to keep positive angles counter-clockwise.
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, -static_cast<double>(placement.rotation), nullptr,
                        static_cast<SDL_RendererFlip>(flip));
    } else {
      DrawPicturePart(texture, q, uv, flipX, flipY, baked);
    }
    // The texture comes from pictures_ and is used again, so its state is put back; a tint left on
    // it would multiply with the one DrawPicturePart puts in the vertices.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }, plain ? &straight : nullptr);
  return true;
}

bool SdlGraphicsDevice::DrawPictureSliced(const std::string& file, const Rect& rect, const Rect& uv,
                                          const PictureBorder& border, float screenPerPicturePixel, Color tint,
                                          float rotation, Vector2 pivot) {
  const auto natural = pictures_.Size(file);
  if (!natural) return false;
  if (clipEmpty_ || tint.a <= 0.0f || uv.width <= 0.0f || uv.height <= 0.0f) return true;
  Placement placement = Place(rect, software_ ? QuantiseTurn(rotation) : rotation, pivot);
  if (software_) {
    // Rounded before the size check here, so a side under half a pixel becomes 0 and is turned
    // away.
    placement.width = std::round(placement.width);
    placement.height = std::round(placement.height);
  }
  if (placement.width < 0.5f || placement.height < 0.5f) return true;
  // The picture is drawn at the size where its borders land pixel for pixel.
  const float k = screenPerPicturePixel * scale_;
  // k is output pixels per picture pixel. At 2 logical pixels per picture pixel and a scale_ of
  // 0.5, k is 1 and a 60x40 picture is asked for at 60x40, however large the frame.
  const int wantW = static_cast<int>(std::ceil(natural->x * k));
  const int wantH = static_cast<int>(std::ceil(natural->y * k));
  // The parts are measured from the placement's lower-left corner with y up, as MapLocal expects.
  const NineSliceLayout layout =
      LayoutNineSlice(Rect(0.0f, 0.0f, placement.width, placement.height), uv, *natural, border, k);
  const auto paint = [&](const Quad& q, Color partTint) {
    int texW = 0;
    int texH = 0;
    SDL_Texture* texture = pictures_.At(file, wantW, wantH, &texW, &texH);
    if (texture == nullptr) return;
    // Copies take the tint from the texture, triangles from their corners.
    const Color32 pt = partTint;
    SDL_SetTextureColorMod(texture, pt.r, pt.g, pt.b);
    SDL_SetTextureAlphaMod(texture, pt.a);
    const bool copies = placement.rotation == 0.0f && software_;
    // Left on the texture as well as in the vertices, a half-grey tint would come out quarter
    // grey.
    if (!copies) {
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
    for (int i = 0; i < layout.count; ++i) {
      const NineSlicePart& part = layout.parts[static_cast<size_t>(i)];
      if (copies) {
        const Rect& u = part.uv;
        const SDL_Rect src{static_cast<int>(std::lround(u.x * static_cast<float>(texW))),
                           static_cast<int>(std::lround((1.0f - u.y - u.height) * static_cast<float>(texH))),
                           std::max(1, static_cast<int>(std::lround(u.width * static_cast<float>(texW)))),
                           std::max(1, static_cast<int>(std::lround(u.height * static_cast<float>(texH))))};
        // Whole pixels at each edge: parts meeting at a fraction would leave a seam between them.
        const float left = std::round(q[3].x + part.rect.x);
        const float right = std::round(q[3].x + part.rect.x + part.rect.width);
        // Layout y runs up, so it is taken back from the height: in a frame 100 high with q[3].y
        // at 0, a part at y 90 and 10 high covers rows 0 to 10.
        const float top = std::round(q[3].y + placement.height - part.rect.y - part.rect.height);
        const float bottom = std::round(q[3].y + placement.height - part.rect.y);
        const SDL_FRect dst{left, top, right - left, bottom - top};
        SDL_RenderCopyF(renderer_, texture, &src, &dst);
        continue;
      }
      const Quad partQuad = {MapLocal(q, placement, {part.rect.xMin(), part.rect.yMin()}),
                             MapLocal(q, placement, {part.rect.xMax(), part.rect.yMin()}),
                             MapLocal(q, placement, {part.rect.xMax(), part.rect.yMax()}),
                             MapLocal(q, placement, {part.rect.xMin(), part.rect.yMax()})};
      DrawPicturePart(texture, partQuad, part.uv, false, false, partTint);
    }
  };
  if (!software_) {
    Quad q;
    Corners(placement, q);
    paint(q, tint);
    return true;
  }
  // The border and k belong in the key because they move the inner edges even when the frame keeps
  // its size.
  RasterKey(key_, 'S') << file << uv.x << uv.y << uv.width << uv.height << border.left << border.bottom << border.right
                       << border.top << k << placement.width << placement.height << placement.rotation;
  DrawCached(key_, placement, tint, [&](const Quad& q, Color baked) {
    // Parts are copied as they are into the raster, which is blended once when it is shown.
    SDL_Texture* texture = pictures_.At(file, wantW, wantH);
    // Asked for at the same size as in `paint`, so that the blend mode is set on the texture
    // `paint` draws from.
    if (texture == nullptr) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    paint(q, baked);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  });
  return true;
}

std::optional<Vector2> SdlGraphicsDevice::PictureSize(const std::string& file) { return pictures_.Size(file); }

}  // namespace Engine::Sdl
