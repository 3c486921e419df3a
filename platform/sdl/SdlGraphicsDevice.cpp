/*
 * Turns drawing calls in logical units (y up) into pixels through an SDL renderer. BeginFrame
 * measures the output and resets the clips, EndFrame shows the result, and what is drawn in
 * between uses the scale and offsets set there. Without a software renderer shapes go out as
 * triangles; with one, rounded or turned fills and circles become masks found by key and tinted.
 * When `output_` is set, plain rectangles are blended straight into that surface. The clip state
 * must therefore hold both for SDL and for the device's own pixel writes.
 */
#include "platform/sdl/SdlGraphicsDevice.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Mathf.h"
#include "platform/engine/SceneManager.h"
#include "platform/sdl/SdlBlend.h"
#include "platform/sdl/SdlDrawHelpers.h"

namespace Engine::Sdl {
namespace {

using Detail::QuantiseTurn;
using Detail::RasterKey;
using Detail::RotateAbout;
using Detail::ToSdl;

// Positive degrees turn counter-clockwise, as y points up here. The early return leaves unturned
// points exactly as they were.
void Rotate(std::vector<Vector2>& points, float degrees, Vector2 pivot) {
  if (degrees == 0.0f) return;
  const float a = degrees * Mathf::Deg2Rad;
  const float c = std::cos(a);
  const float s = std::sin(a);
  for (Vector2& p : points) p = RotateAbout(p, pivot, c, s);
}

// The outline of a rectangle with rounded corners, counter-clockwise from the lower right corner,
// with `perCorner` points on each corner (all equal when the radius is 0).
std::vector<Vector2> RoundedRectPoints(const Rect& r, float radius, int perCorner) {
  const float x0 = r.xMin();
  const float x1 = r.xMax();
  const float y0 = r.yMin();
  const float y1 = r.yMax();
  // Half the shorter side is the most the arcs have room for: a 100 by 40 rectangle asked for
  // radius 30 gets 20, and its short ends become half circles.
  radius = std::clamp(radius, 0.0f, std::min(x1 - x0, y1 - y0) / 2.0f);
  const Vector2 centres[4] = {{x1 - radius, y0 + radius}, {x1 - radius, y1 - radius},
                              {x0 + radius, y1 - radius}, {x0 + radius, y0 + radius}};
  std::vector<Vector2> points;
  points.reserve(static_cast<size_t>(4 * perCorner));
  for (int corner = 0; corner < 4; ++corner) {
    // The start angles -90, 0, 90 and 180 go with the order of `centres`, so the two must be
    // changed together.
    const float start = -90.0f + 90.0f * static_cast<float>(corner);
    for (int k = 0; k < perCorner; ++k) {
      // Both ends of the arc are included: three points on the first corner lie at -90, -45 and 0
      // degrees. A single point would divide by zero, so it takes the start angle, which is the
      // exact corner when the radius is 0.
      const float t = perCorner > 1 ? static_cast<float>(k) / static_cast<float>(perCorner - 1) : 0.0f;
      const float a = (start + 90.0f * t) * Mathf::Deg2Rad;
      points.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
    }
  }
  return points;
}

// Rectangles that do not meet give a size of zero, never a negative one: spans 0 to 10 and 20 to
// 30 yield 20 to 20, which ApplyClip then treats as empty.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

}  // namespace

void SdlGraphicsDevice::TextureCloser::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlGraphicsDevice::SdlGraphicsDevice(SDL_Renderer* renderer, Vector2 logicalSize, FontFiles fonts, SDL_Surface* output)
    : renderer_(renderer), logicalSize_(logicalSize), text_(renderer, std::move(fonts)), pictures_(renderer) {
  SDL_RendererInfo info;
  // A renderer whose info cannot be read counts as not software, so it gets the triangle path.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Our own blend only where it is SDL's, into the plain kind of surface it writes.
  if (software_ && output != nullptr && output->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(output) &&
      BlendMatchesSdl()) {
    output_ = output;
    text_.BlendInto(output_);
  }
  // Done here too, so that ToOutput and ToLogical work before the first frame.
  UpdateViewport();
}

SdlGraphicsDevice::~SdlGraphicsDevice() {
  // Only the current device unregisters itself; destroying one that has been replaced leaves its
  // successor in place.
  if (&CurrentGraphicsDevice() == this) SetGraphicsDevice(nullptr);
}

void SdlGraphicsDevice::UpdateViewport() {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
    // An unreadable or empty output falls back to the logical size, giving scale 1 instead of 0,
    // by which ToLogical would divide.
    w = static_cast<int>(logicalSize_.x);
    h = static_cast<int>(logicalSize_.y);
  }
  outputW_ = w;
  outputH_ = h;
  // The smaller ratio makes the whole screen fit. For 1080x1920 in a 1920x1080 output it is
  // 0.5625, so the screen is 607.5 pixels wide with a bar of 656.25 on either side and none above
  // or below.
  scale_ = std::min(static_cast<float>(w) / logicalSize_.x, static_cast<float>(h) / logicalSize_.y);
  offsetX_ = (static_cast<float>(w) - logicalSize_.x * scale_) / 2.0f;
  offsetY_ = (static_cast<float>(h) - logicalSize_.y * scale_) / 2.0f;
}

Vector2 SdlGraphicsDevice::ToOutput(Vector2 logical) const {
  // Output y runs down, so y is flipped: with scale 0.5625 and offsets (656.25, 0), logical (0,
  // 1920) lands at (656.25, 0) and (0, 0) at (656.25, 1080).
  return {offsetX_ + logical.x * scale_, offsetY_ + (logicalSize_.y - logical.y) * scale_};
}

Vector2 SdlGraphicsDevice::ToLogical(Vector2 output) const {
  return {(output.x - offsetX_) / scale_, logicalSize_.y - (output.y - offsetY_) / scale_};
}

void SdlGraphicsDevice::BeginFrame(Color background) {
  // What a scene showed goes with it: a new scene rasterises what it shows, so the pictures of
  // levels played one after another do not pile up.
  if (const int32_t scene = SceneManager::GetActiveScene().handle(); scene != scene_) {
    scene_ = scene;
    rasters_.Clear();
    pictures_.ClearTextures();
    text_.ClearTextures();
    // The last scene's objects and small rasters leave holes all through the heap, which stay
    // resident and grow from level to level: their free pages go back to the system here.
    malloc_trim(0);
  }
  rasters_.NewFrame();
  pictures_.NewFrame();
  text_.NewFrame();
  // Back to the default target before measuring, since the size wanted is the output's and not
  // that of a texture left as target.
  SDL_SetRenderTarget(renderer_, nullptr);
  UpdateViewport();
  if (output_ != nullptr) {
    // Drawn straight into the output, which keeps the frame until the next one begins.
    frameW_ = outputW_;
    frameH_ = outputH_;
  } else if (!frame_ || frameW_ != outputW_ || frameH_ != outputH_) {
    frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, outputW_, outputH_));
    frameW_ = outputW_;
    frameH_ = outputH_;
    // The new texture holds no picture yet, so a screenshot is refused until EndFrame. If creation
    // failed, `frame_` stays null and the next frame tries again.
    frameFinished_ = false;
    if (!frame_) Debug::LogWarning(std::string("frames are drawn straight to the output: ") + SDL_GetError());
  }
  if (frame_) SDL_SetRenderTarget(renderer_, frame_.get());
  clips_.clear();
  // Has to follow UpdateViewport, because with no clips it sets `outputClip_` to the whole output
  // as just measured.
  ApplyClip();
  // The background replaces what is there instead of blending with it; blending is switched on
  // again below for the frame's drawing.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const SDL_FRect area{offsetX_, offsetY_, logicalSize_.x * scale_, logicalSize_.y * scale_};
  // The black bars, unless the screen fills the output: the software renderer fills whole
  // pixels from the rectangle's corner and size cut down.
  const bool filled = software_ && static_cast<int>(area.x) <= 0 && static_cast<int>(area.y) <= 0 &&
                      static_cast<int>(area.x) + static_cast<int>(area.w) >= outputW_ &&
                      static_cast<int>(area.y) + static_cast<int>(area.h) >= outputH_;
  // An area starting at x = 656.25 fails the test, as 656 is above 0, and the bars are cleared.
  // Other renderers always clear.
  if (!filled) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  const Color32 bg = Color(background.r, background.g, background.b, 1.0f);
  SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
  SDL_RenderFillRectF(renderer_, &area);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  inFrame_ = true;
}

void SdlGraphicsDevice::EndFrame() {
  if (!inFrame_) return;
  inFrame_ = false;
  // A clip pushed and never popped would otherwise cut the copy of the frame to the output.
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (frame_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
  frameFinished_ = true;
}

void SdlGraphicsDevice::DrawTriangles(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture) {
  if (vertices.empty()) return;
  // There is no index list, so every three vertices in a row form one triangle.
  SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void SdlGraphicsDevice::FillPolygon(const std::vector<Vector2>& points, Color color) {
  if (points.size() < 3) return;
  Vector2 centre;
  for (const Vector2& p : points) centre += p;
  centre /= static_cast<float>(points.size());
  const SDL_Color c = ToSdl(color);
  const Vector2 oc = ToOutput(centre);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(points.size() * 3);
  for (size_t i = 0; i < points.size(); ++i) {
    const Vector2 a = ToOutput(points[i]);
    // The modulo joins the last point to the first, so n points give n triangles. In a convex
    // outline these do not overlap, which matters for translucent colours: an overlap would be
    // blended twice.
    const Vector2 b = ToOutput(points[(i + 1) % points.size()]);
    vertices.push_back({{oc.x, oc.y}, c, {0, 0}});
    vertices.push_back({{a.x, a.y}, c, {0, 0}});
    vertices.push_back({{b.x, b.y}, c, {0, 0}});
  }
  DrawTriangles(vertices, nullptr);
}

void SdlGraphicsDevice::FillRect(const Rect& rect, Color color, float cornerRadius, float rotation, Vector2 pivot) {
  if (clipEmpty_ || color.a <= 0.0f || rect.width == 0.0f || rect.height == 0.0f) return;
  if (cornerRadius <= 0.0f && rotation == 0.0f) {
    // The upper edge is yMax in logical units, but the smallest y in the output.
    const Vector2 topLeft = ToOutput({rect.xMin(), rect.yMax()});
    const SDL_FRect r{topLeft.x, topLeft.y, std::fabs(rect.width) * scale_, std::fabs(rect.height) * scale_};
    const SDL_Color c = ToSdl(color);
    if (output_ != nullptr) {
      // Where the renderer fills it: corner and size cut to whole pixels, at least one pixel.
      const SDL_Rect at{static_cast<int>(r.x), static_cast<int>(r.y), std::max(static_cast<int>(r.w), 1),
                        std::max(static_cast<int>(r.h), 1)};
      // SDL may still hold earlier draws in its queue. They must reach the surface before
      // BlendFill writes to it, or they would land on top of this rectangle.
      SDL_RenderFlush(renderer_);
      BlendFill(*output_, at, {outputClip_.x, outputClip_.y, outputClip_.w, outputClip_.h}, c);
      return;
    }
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &r);
    return;
  }
  // The point count follows the radius on the output: 24 units at scale 0.5 are 12 pixels, giving
  // 6 points. A sharp corner needs only one.
  const int perCorner = cornerRadius > 0.0f ? std::clamp(static_cast<int>(cornerRadius * scale_ / 2.0f), 3, 16) : 1;
  if (!software_) {
    std::vector<Vector2> points = RoundedRectPoints(rect, cornerRadius, perCorner);
    Rotate(points, rotation, pivot);
    FillPolygon(points, color);
    return;
  }
  // A white mask of the shape, kept, and tinted when it is copied.
  Placement placement = Place(rect, QuantiseTurn(rotation), pivot);
  // Whole pixel sizes let nearly equal shapes share a mask: widths of 99.8 and 100.3 both become
  // 100.
  placement.width = std::round(placement.width);
  placement.height = std::round(placement.height);
  const float radius = std::round(cornerRadius * scale_);
  // Position and colour stay out of the key, so moving or recolouring a shape needs no new mask.
  // The leading letter keeps these keys apart from those of circles.
  RasterKey(key_, 'R') << placement.width << placement.height << radius << placement.rotation;
  DrawCached(key_, placement, color, [&](const Quad& q, Color fill) {
    FillMask(q, placement, RoundedRectPoints(Rect(0.0f, 0.0f, placement.width, placement.height), radius, perCorner),
             fill);
  });
}

void SdlGraphicsDevice::StrokeRect(const Rect& rect, Color color, float thickness, float cornerRadius) {
  if (clipEmpty_ || color.a <= 0.0f || thickness <= 0.0f) return;
  const float w = std::fabs(rect.width);
  const float h = std::fabs(rect.height);
  // Borders that meet in the middle leave no hole, and the inset rectangle would turn inside out:
  // a height of 10 with thickness 5 is simply filled.
  if (thickness * 2.0f >= std::min(w, h)) {
    FillRect(rect, color, cornerRadius);
    return;
  }
  const int perCorner = cornerRadius > 0.0f ? std::clamp(static_cast<int>(cornerRadius * scale_ / 2.0f), 3, 16) : 1;
  const std::vector<Vector2> outer = RoundedRectPoints(rect, cornerRadius, perCorner);
  const Rect insetRect = Rect::MinMaxRect(rect.xMin() + thickness, rect.yMin() + thickness, rect.xMax() - thickness,
                                          rect.yMax() - thickness);
  // Taking the thickness off the radius keeps both arcs about the same centre and the band evenly
  // wide: 20 with thickness 4 gives 16 inside. The same `perCorner` is needed so that the points
  // of the two outlines pair up by index.
  const std::vector<Vector2> inner = RoundedRectPoints(insetRect, std::max(cornerRadius - thickness, 0.0f), perCorner);
  const SDL_Color c = ToSdl(color);
  std::vector<SDL_Vertex> vertices;
  vertices.reserve(outer.size() * 6);
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t j = (i + 1) % outer.size();
    const Vector2 o0 = ToOutput(outer[i]);
    const Vector2 o1 = ToOutput(outer[j]);
    const Vector2 i0 = ToOutput(inner[i]);
    const Vector2 i1 = ToOutput(inner[j]);
    // Two triangles fill the piece of the band between neighbouring point pairs.
    for (const Vector2& p : {o0, o1, i1, o0, i1, i0}) vertices.push_back({{p.x, p.y}, c, {0, 0}});
  }
  DrawTriangles(vertices, nullptr);
}

void SdlGraphicsDevice::FillCircle(Vector2 centre, float radius, Color color) {
  if (clipEmpty_ || color.a <= 0.0f || radius <= 0.0f) return;
  // A radius of 100 at scale 0.5625 gives 28 segments; the limits keep tiny circles round and huge
  // ones affordable.
  const int segments = std::clamp(static_cast<int>(radius * scale_ / 2.0f), 12, 96);
  const auto outline = [segments](Vector2 c, float r) {
    std::vector<Vector2> points;
    points.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
      const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
      points.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return points;
  };
  if (!software_) {
    FillPolygon(outline(centre, radius), color);
    return;
  }
  Placement placement;
  placement.centre = ToOutput(centre);
  placement.width = placement.height = std::max(1.0f, std::round(2.0f * radius * scale_));
  RasterKey(key_, 'C') << placement.width;
  DrawCached(key_, placement, color, [&](const Quad& q, Color fill) {
    // Taken from the rounded width, not from `radius`, so the outline just touches the edges of
    // its square.
    const float r = placement.width / 2.0f;
    FillMask(q, placement, outline({r, r}, r), fill);
  });
}

void SdlGraphicsDevice::DrawText(std::string_view utf8, Vector2 topLeft, const FontStyle& style, Color color) {
  if (clipEmpty_ || utf8.empty() || color.a <= 0.0f) return;
  // Handed over explicitly because text may be blended into `output_`, where the renderer's own
  // clip has no effect.
  const SDL_Rect clip{outputClip_.x, outputClip_.y, outputClip_.w, outputClip_.h};
  text_.Draw(utf8, ToOutput(topLeft), style, scale_, color, clip);
}

Vector2 SdlGraphicsDevice::MeasureText(std::string_view utf8, const FontStyle& style) {
  return text_.Measure(utf8, style);
}

void SdlGraphicsDevice::PushClip(const Rect& rect) {
  const Rect normal = Rect::MinMaxRect(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
  // Each entry is already cut by those below it, so the top one alone is the clip in force and
  // popping restores the one before.
  clips_.push_back(clips_.empty() ? normal : Intersect(clips_.back(), normal));
  ApplyClip();
}

void SdlGraphicsDevice::PopClip() {
  // A pop without a push is ignored, and the whole output stays open.
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}

void SdlGraphicsDevice::ApplyClip() {
  clipEmpty_ = false;
  outputClip_ = {0, 0, outputW_, outputH_};
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const Rect& r = clips_.back();
  const Vector2 topLeft = ToOutput({r.xMin(), r.yMax()});
  const Vector2 bottomRight = ToOutput({r.xMax(), r.yMin()});
  // Edges are rounded, not the size, so clips sharing a logical edge meet on the same pixel: 10.4
  // to 20.6 becomes 10 to 21.
  const int x0 = static_cast<int>(std::lround(topLeft.x));
  const int y0 = static_cast<int>(std::lround(topLeft.y));
  const int x1 = static_cast<int>(std::lround(bottomRight.x));
  const int y1 = static_cast<int>(std::lround(bottomRight.y));
  if (x1 <= x0 || y1 <= y0) {
    // The renderer keeps its previous clip here, so drawing methods have to check `clipEmpty_`
    // before they draw.
    clipEmpty_ = true;
    return;
  }
  const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
  SDL_RenderSetClipRect(renderer_, &clip);
  // As the renderer keeps it: inside the output.
  const int left = std::max(x0, 0);
  const int top = std::max(y0, 0);
  // The size is measured from the trimmed corner: a clip from -20 to 50 becomes 0 with width 50.
  outputClip_ = {left, top, std::min(x1, outputW_) - left, std::min(y1, outputH_) - top};
}

bool SdlGraphicsDevice::SaveScreenshot(const std::string& pngPath) {
  if (!frameFinished_) {
    Debug::LogWarning("no finished frame to save as " + pngPath);
    return false;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  // SDL reads pixels from the current target, so the kept frame has to be selected first. Without
  // `frame_` they come from the target already set.
  if (frame_) SDL_SetRenderTarget(renderer_, frame_.get());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, frameW_, frameH_, 32, SDL_PIXELFORMAT_ARGB8888);
  bool saved = false;
  if (surface != nullptr &&
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0) {
    saved = IMG_SavePNG(surface, pngPath.c_str()) == 0;
  }
  if (!saved) Debug::LogWarning("screenshot " + pngPath + " could not be written: " + SDL_GetError());
  if (surface != nullptr) SDL_FreeSurface(surface);
  SDL_SetRenderTarget(renderer_, previous);
  // Changing targets can lose SDL's clip, so within a frame it is set again from the stack.
  if (inFrame_) ApplyClip();
  return saved;
}

}  // namespace Engine::Sdl
