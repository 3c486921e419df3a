#include "platform/engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {
namespace {

constexpr Rect kWholeUv{0.0f, 0.0f, 1.0f, 1.0f};

Vector2 RotateAbout(Vector2 p, Vector2 centre, float degrees) {
  if (degrees == 0.0f) return p;
  const float r = degrees * Mathf::Deg2Rad;
  const float c = std::cos(r), s = std::sin(r);
  const Vector2 d = p - centre;
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

// Distance from p (inside r) along the unit direction d to r's edge.
float RayToEdge(const Rect& r, Vector2 p, Vector2 d) {
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (r.xMax() - p.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, (r.xMin() - p.x) / d.x);
  if (d.y > 1e-6f) t = std::min(t, (r.yMax() - p.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, (r.yMin() - p.y) / d.y);
  return std::max(0.0f, t);
}

}  // namespace

void Image::SetSprite(std::string_view name) {
  sprite = name.empty() ? nullptr : SpriteCatalog::Find(name);
}

void Image::SetFillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

float Image::PixelsPerUnit() const {
  float reference = UiStyle::referencePixelsPerUnit;
  if (const Canvas* c = canvas()) reference = c->referencePixelsPerUnit;
  const float ppu = sprite ? sprite->pixelsPerUnit : UiStyle::referencePixelsPerUnit;
  return reference > 0.0f ? ppu / reference : 1.0f;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (rt == nullptr || sprite == nullptr) return;
  const float ppu = PixelsPerUnit();
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({sprite->rect.width / ppu, sprite->rect.height / ppu});
}

float Image::preferredWidth() const {
  if (sprite == nullptr) return 0.0f;
  if (type == Type::Sliced || type == Type::Tiled) return (sprite->border.left + sprite->border.right) / PixelsPerUnit();
  return sprite->rect.width / PixelsPerUnit();
}

float Image::preferredHeight() const {
  if (sprite == nullptr) return 0.0f;
  if (type == Type::Sliced || type == Type::Tiled) return (sprite->border.bottom + sprite->border.top) / PixelsPerUnit();
  return sprite->rect.height / PixelsPerUnit();
}

void Image::DrawGraphic(const UiDrawContext& context, Vector2 offset, const Color* shadow) const {
  ScreenQuad quad = ComputeQuad(context.camera);
  quad.rect.x += offset.x;
  quad.rect.y += offset.y;
  quad.pivot += offset;
  Color tint = shadow != nullptr ? *shadow : color * currentTint();
  if (shadow == nullptr) tint.a *= context.alpha;
  if (tint.a <= 0.0f || quad.rect.width <= 0.0f || quad.rect.height <= 0.0f) return;

  if (preserveAspect && sprite != nullptr && (type == Type::Simple || type == Type::Filled) &&
      sprite->rect.width > 0.0f && sprite->rect.height > 0.0f) {
    const float aspect = sprite->rect.width / sprite->rect.height;
    Rect& r = quad.rect;
    if (r.width / r.height > aspect) {
      const float w = r.height * aspect;
      r.x += (r.width - w) / 2.0f;
      r.width = w;
    } else {
      const float h = r.width / aspect;
      r.y += (r.height - h) / 2.0f;
      r.height = h;
    }
  }

  if (type == Type::Filled) {
    DrawFilled(context, quad, tint);
    return;
  }
  if (sprite == nullptr) {
    context.device.FillRect(quad.rect, tint, 0.0f, quad.rotation, quad.pivot);
    return;
  }
  // Held down, a button shows its pressed picture where the catalogue gives one.
  const std::shared_ptr<const Sprite> drawn =
      pressedLook_ && !sprite->pressed.empty() ? SpriteCatalog::Find(sprite->pressed) : sprite;
  if (type == Type::Sliced || type == Type::Tiled) {
    SpriteDrawer::DrawSliced(context.device, *drawn, quad, tint, ScreenScale(context.camera) / PixelsPerUnit());
    return;
  }
  SpriteDrawer::Draw(context.device, *drawn, quad, quad.rect, kWholeUv, tint,
                     shadow != nullptr ? StandInLabel::None : StandInLabel::Centre);
}

void Image::DrawFilled(const UiDrawContext& context, const ScreenQuad& quad, Color tint) const {
  if (fillAmount_ <= 0.0f) return;
  if (fillMethod != FillMethod::Horizontal && fillMethod != FillMethod::Vertical) {
    DrawRadial(context, quad, tint);
    return;
  }
  const Rect& r = quad.rect;
  Rect part = r;
  Rect uv = kWholeUv;
  const float f = fillAmount_;
  if (fillMethod == FillMethod::Horizontal) {
    part.width = r.width * f;
    uv.width = f;
    if (fillOrigin == static_cast<int>(OriginHorizontal::Right)) {
      part.x = r.x + r.width - part.width;
      uv.x = 1.0f - f;
    }
  } else {
    part.height = r.height * f;
    uv.height = f;
    if (fillOrigin == static_cast<int>(OriginVertical::Top)) {
      part.y = r.y + r.height - part.height;
      uv.y = 1.0f - f;
    }
  }
  if (sprite == nullptr) {
    context.device.FillRect(part, tint, 0.0f, quad.rotation, quad.pivot);
  } else {
    SpriteDrawer::Draw(context.device, *sprite, quad, part, uv, tint, StandInLabel::None);
  }
}

// Drawn as spokes from the fill's centre: the device has no wedge shape, and a timer ring only
// needs to read as "this much is left".
void Image::DrawRadial(const UiDrawContext& context, const ScreenQuad& quad, Color tint) const {
  const Rect& r = quad.rect;
  Vector2 centre = r.center();
  float start = 0.0f;  // degrees, counter-clockwise from +x
  float total = 360.0f;
  if (fillMethod == FillMethod::Radial360) {
    static constexpr float starts[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    start = starts[std::clamp(fillOrigin, 0, 3)];
  } else if (fillMethod == FillMethod::Radial180) {
    total = 180.0f;
    const Vector2 pivots[4] = {{r.center().x, r.yMin()}, {r.xMin(), r.center().y}, {r.center().x, r.yMax()},
                               {r.xMax(), r.center().y}};
    static constexpr float starts[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    centre = pivots[std::clamp(fillOrigin, 0, 3)];
    start = starts[std::clamp(fillOrigin, 0, 3)];
  } else {
    total = 90.0f;
    const Vector2 pivots[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    static constexpr float starts[4] = {90.0f, 0.0f, 270.0f, 180.0f};
    centre = pivots[std::clamp(fillOrigin, 0, 3)];
    start = starts[std::clamp(fillOrigin, 0, 3)];
  }
  const float sweep = total * fillAmount_;
  const float from = fillClockwise ? start - sweep : start - total;
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 3.0f)));
  const float step = sweep / static_cast<float>(steps);
  Color fill = tint;
  if (sprite != nullptr) fill = sprite->color * tint;
  const Vector2 pivot = RotateAbout(centre, quad.pivot, quad.rotation);
  for (int i = 0; i < steps; ++i) {
    const float angle = from + step * (static_cast<float>(i) + 0.5f);
    const float rad = angle * Mathf::Deg2Rad;
    const float length = RayToEdge(r, centre, {std::cos(rad), std::sin(rad)});
    if (length <= 0.0f) continue;
    const float width = length * step * Mathf::Deg2Rad * 1.15f + 1.0f;
    context.device.FillRect({pivot.x, pivot.y - width / 2.0f, length, width}, fill, 0.0f, angle + quad.rotation, pivot);
  }
}

}  // namespace Engine
