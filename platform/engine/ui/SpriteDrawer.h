#pragma once
// Draws sprites on the graphics device: the picture when it loads, otherwise the stand-in shape in
// the sprite's colour, with its name written on it only in the debug mode that shows stand-in
// names. Shared by UI images and world sprite renderers.
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/ui/Sprite.h"

namespace Engine {

// A rectangle in screen pixels turned by `rotation` degrees about `pivot`.
struct ScreenQuad {
  Rect rect;
  float rotation = 0.0f;
  Vector2 pivot;
};

enum class StandInLabel { None, Centre, TopLeft };

class SpriteDrawer {
 public:
  // The part `uv` (0..1 of the sprite) of the sprite stretched over `part`, a rectangle inside
  // the quad's unturned frame (the whole quad when part is the quad's rect).
  static void Draw(GraphicsDevice& device, const Sprite& sprite, const ScreenQuad& quad, const Rect& part,
                   const Rect& uv, Color tint, StandInLabel label);
  // Nine-slice drawing; `screenPerSpritePixel` converts the sprite's border to screen pixels.
  static void DrawSliced(GraphicsDevice& device, const Sprite& sprite, const ScreenQuad& quad, Color tint,
                         float screenPerSpritePixel);
  // The name written centred (or at the top-left corner) inside `rect`, in a colour that reads on
  // `background`.
  static void DrawLabel(GraphicsDevice& device, std::string_view text, const Rect& rect, Color background,
                        StandInLabel placement);
  // The debug mode that writes each stand-in's name on it; off by default (DW_SPRITE_NAMES=1 turns
  // it on for a run).
  static bool ShowStandInNames();
  static void SetShowStandInNames(bool show);
  // Whether the sprite's picture loads on this device.
  static bool HasPicture(GraphicsDevice& device, const Sprite& sprite);
  static std::string PicturePath(const Sprite& sprite);
};

}  // namespace Engine
