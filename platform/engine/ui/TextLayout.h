#pragma once
// Lays out a text for drawing: reads its rich-text tags (<b>, <i>, <color=#RRGGBB[AA]> or
// <color=name>, <size=N>, <sprite=N>, <sprite name="x">), breaks it into lines that fit a width
// at word boundaries, and measures every piece on the graphics device. Unknown tags stay as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/render/GraphicsDevice.h"

namespace Engine {

struct TextLayoutSettings {
  float fontSize = 36.0f;
  bool bold = false;
  bool italic = false;
  bool richText = true;
  float lineSpacing = 1.0f;
  // Lines break to fit this width; 0 or less: no breaking.
  float wrapWidth = 0.0f;
  // Multiplies the sizes given by <size> tags (best fit scales them with the text).
  float sizeScale = 1.0f;
};

struct TextPiece {
  std::string text;
  float x = 0.0f;  // from the line's left edge
  float width = 0.0f;
  float size = 36.0f;
  float height = 0.0f;  // the font's line height at this size
  bool bold = false;
  bool italic = false;
  std::optional<Color> color;
  // An inline sprite instead of text: its index (<sprite=N>) or name.
  int spriteIndex = -1;
  std::string spriteName;
  bool isSprite() const { return spriteIndex >= 0 || !spriteName.empty(); }
};

struct TextLine {
  std::vector<TextPiece> pieces;
  float width = 0.0f;
  float height = 0.0f;  // with line spacing
  float fontHeight = 0.0f;  // the tallest piece's line height
};

struct TextLayoutResult {
  std::vector<TextLine> lines;
  float width = 0.0f;   // the widest line
  float height = 0.0f;  // all lines
};

class TextLayout {
 public:
  static TextLayoutResult Build(GraphicsDevice& device, std::string_view text, const TextLayoutSettings& settings);
  // "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, orange,
  // grey/gray, cyan, magenta, purple, brown, lime, pink, ...).
  static std::optional<Color> ParseColor(std::string_view value);
  // The text without its rich-text tags.
  static std::string StripTags(std::string_view text);
};

}  // namespace Engine
