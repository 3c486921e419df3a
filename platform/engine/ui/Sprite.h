#pragma once
// A sprite: a named part of a picture file with its pivot, slicing border and pixels-per-unit, as
// listed in the sprite catalogues. A sprite without a picture (or whose picture cannot be loaded)
// is drawn as a stand-in shape in its colour (its name written on it only in a debug mode).
#include <cstdint>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace Engine {

enum class SpriteShape { RoundedRect = 0, Rect = 1, Circle = 2 };

// Slicing border in pixels of the sprite.
struct SpriteBorder {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
  bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
};

struct Sprite {
  std::string name;
  // The picture file below the data folder; empty when the sprite has none.
  std::string texturePath;
  // The sprite's part of the picture, in pixels from its lower-left corner.
  Rect rect{0.0f, 0.0f, 100.0f, 100.0f};
  // 0..1 of the rectangle.
  Vector2 pivot{0.5f, 0.5f};
  SpriteBorder border;
  float pixelsPerUnit = 100.0f;
  // How the stand-in looks.
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  SpriteShape shape = SpriteShape::RoundedRect;
  // The sprite a button shows while it is held down; empty when it only darkens.
  std::string pressed;
  // False for the grey stand-in given for a name no catalogue lists.
  bool known = true;

  // The size in world units, for sprite renderers.
  Vector2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

}  // namespace Engine
