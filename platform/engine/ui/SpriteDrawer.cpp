/*
 * Draws a sprite into a screen rectangle, from its picture when the device can draw it and
 * otherwise as a plain shape in the sprite's colour. DrawSliced tries the bordered form first and
 * falls back to Draw for the whole rectangle, and Draw falls back to the shape. Names are written
 * on shapes only while a process-wide flag is on.
 */
#include "platform/engine/ui/SpriteDrawer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {
namespace {

// The sprite's rectangle as a part of its picture.
Rect PictureUv(GraphicsDevice& device, const Sprite& sprite, const std::string& file) {
  const auto size = device.PictureSize(file);
  // Without a usable size the whole picture is taken, which also avoids dividing by zero.
  if (!size || size->x <= 0.0f || size->y <= 0.0f) return {0.0f, 0.0f, 1.0f, 1.0f};
  // A sprite at (50, 0) of 100 x 100 in a 200 x 100 picture gives (0.25, 0, 0.5, 1).
  return {sprite.rect.x / size->x, sprite.rect.y / size->y, sprite.rect.width / size->x,
          sprite.rect.height / size->y};
}

// Places a fraction of the sprite inside the picture: the right half (0.5, 0, 0.5, 1) of (0.25, 0,
// 0.5, 1) becomes (0.5, 0, 0.25, 1).
Rect SubRect(const Rect& outer, const Rect& uv) {
  return {outer.x + outer.width * uv.x, outer.y + outer.height * uv.y, outer.width * uv.width,
          outer.height * uv.height};
}

float Luminance(Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Off unless DW_SPRITE_NAMES is set in the environment, or a test turns it on.
bool& StandInNames() {
  // The environment is read once, on the first call; after that only SetShowStandInNames changes
  // the flag, through the returned reference.
  static bool on = [] {
    const char* v = std::getenv("DW_SPRITE_NAMES");
    // Unset, empty and "0" mean off; any other text, even "false", means on.
    return v != nullptr && *v != '\0' && std::string(v) != "0";
  }();
  return on;
}

}  // namespace

bool SpriteDrawer::ShowStandInNames() { return StandInNames(); }
void SpriteDrawer::SetShowStandInNames(bool show) { StandInNames() = show; }

std::string SpriteDrawer::PicturePath(const Sprite& sprite) {
  // Stays empty instead of becoming the data folder itself; DrawSliced relies on this to detect a
  // sprite without a picture.
  if (sprite.texturePath.empty()) return {};
  const std::filesystem::path p(sprite.texturePath);
  if (p.is_absolute()) return sprite.texturePath;
  return (std::filesystem::path(Application::dataPath()) / p).string();
}

bool SpriteDrawer::HasPicture(GraphicsDevice& device, const Sprite& sprite) {
  return !sprite.texturePath.empty() && device.PictureSize(PicturePath(sprite)).has_value();
}

// part is the area to fill and uv the share of the sprite shown there, while rotation and pivot
// come from the whole quad, so that pieces of one quad turn together.
void SpriteDrawer::Draw(GraphicsDevice& device, const Sprite& sprite, const ScreenQuad& quad, const Rect& part,
                        const Rect& uv, Color tint, StandInLabel label) {
  if (part.width <= 0.0f || part.height <= 0.0f || tint.a <= 0.0f) return;
  if (!sprite.texturePath.empty()) {
    const std::string file = PicturePath(sprite);
    // When the device returns false, control falls through to the shape below.
    if (device.DrawPicture(file, part, SubRect(PictureUv(device, sprite, file), uv), tint, quad.rotation, quad.pivot)) {
      return;
    }
  }
  const Color fill = sprite.color * tint;
  // Sizes the circle and the rounded corners to fit the narrow side: a 320 x 120 part gets a
  // circle of radius 60.
  const float shorter = std::min(part.width, part.height);
  switch (sprite.shape) {
    case SpriteShape::Circle:
      device.FillCircle(part.center(), shorter / 2.0f, fill);
      break;
    case SpriteShape::Rect:
      device.FillRect(part, fill, 0.0f, quad.rotation, quad.pivot);
      break;
    case SpriteShape::RoundedRect:
      device.FillRect(part, fill, shorter * UiStyle::standInCornerShare, quad.rotation, quad.pivot);
      break;
  }
  if (label != StandInLabel::None && ShowStandInNames()) DrawLabel(device, sprite.name, part, fill, label);
}

void SpriteDrawer::DrawSliced(GraphicsDevice& device, const Sprite& sprite, const ScreenQuad& quad, Color tint,
                              float screenPerSpritePixel) {
  const Rect& r = quad.rect;
  if (r.width <= 0.0f || r.height <= 0.0f || tint.a <= 0.0f) return;
  const std::string file = PicturePath(sprite);
  // Slicing needs a border and a picture whose size the device can tell; otherwise the sprite is
  // stretched whole.
  if (!sprite.border.IsZero() && !file.empty() && device.PictureSize(file)) {
    const PictureBorder border{sprite.border.left, sprite.border.bottom, sprite.border.right, sprite.border.top};
    if (device.DrawPictureSliced(file, r, PictureUv(device, sprite, file), border, screenPerSpritePixel, tint,
                                 quad.rotation, quad.pivot)) {
      return;
    }
  }
  Draw(device, sprite, quad, r, {0.0f, 0.0f, 1.0f, 1.0f}, tint, StandInLabel::TopLeft);
}

void SpriteDrawer::DrawLabel(GraphicsDevice& device, std::string_view text, const Rect& rect, Color background,
                             StandInLabel placement) {
  if (text.empty() || placement == StandInLabel::None) return;
  FontStyle style;
  style.size = std::clamp(rect.height * UiStyle::standInLabelShare, UiStyle::standInMinLabelSize,
                          UiStyle::standInMaxLabelSize);
  if (placement == StandInLabel::TopLeft) style.size = std::min(style.size, UiStyle::standInMinLabelSize * 1.5f);
  Vector2 size = device.MeasureText(text, style);
  const float room = rect.width * 0.9f;
  if (size.x > room && size.x > 0.0f) {
    // Shrinks the text in proportion to fit 90% of the width: 240 wide in a 200 wide rectangle has
    // room for 180, so size 20 becomes 15. It is measured again because the placement uses the new
    // size.
    style.size *= room / size.x;
    size = device.MeasureText(text, style);
  }
  // A label that would be too small to read or taller than its rectangle is left out.
  if (style.size < UiStyle::standInMinLabelSize * 0.5f || size.y > rect.height) return;
  Color color = Luminance(background) > 0.55f ? UiStyle::labelDark : UiStyle::labelLight;
  // The label fades together with the shape beneath it.
  color.a *= background.a;
  // The y axis points up here, so the top edge is the centre plus half the text height.
  const Vector2 topLeft = placement == StandInLabel::Centre
                              ? Vector2(rect.center().x - size.x / 2.0f, rect.center().y + size.y / 2.0f)
                              : Vector2(rect.x + rect.width * 0.05f, rect.y + rect.height - rect.height * 0.02f);
  device.DrawText(text, topLeft, style, color);
}

}  // namespace Engine
