#pragma once
// A UI text: rich text (see TextLayout) laid out in the rectangle with one of nine alignments,
// wrapped at word boundaries or overflowing, truncated to whole lines or overflowing vertically,
// and optionally sized down (best fit) between a minimum and maximum size to fit. Inline
// <sprite=N> tags draw the N-th of spriteNames at the text's size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/TextAnchor.h"
#include "platform/engine/ui/TextLayout.h"

namespace Engine {

enum class TextFontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic, public ILayoutElement {
 public:
  Text();

  std::string text;
  int32_t fontSize = 36;
  TextFontStyle fontStyle = TextFontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  bool resizeTextForBestFit = false;
  int32_t resizeTextMinSize = 10;
  int32_t resizeTextMaxSize = 40;
  float lineSpacing = 1.0f;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  // Sprite names for inline <sprite=N> tags.
  std::vector<std::string> spriteNames;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

  // The size the text is drawn at: fontSize, or the best fit for the rectangle.
  int32_t fittedFontSize() const;
  // The laid-out lines as drawn (truncated lines left out), in local units.
  TextLayoutResult Layout() const;

  // False when the text does not fit its rectangle at the size it is drawn: lines left out by
  // truncation, or a word wider than a wrapping rectangle.
  bool fitsRect() const;
  // The rectangle the drawn lines cover, in local units, as aligned in the text's rectangle.
  Rect inkRect() const;

  // Width of the text on one line and height when wrapped to the current width, at fontSize.
  float preferredWidth() const override;
  float preferredHeight() const override;
  bool LayoutInputsChanged() override;

 protected:
  void DrawGraphic(const UiDrawContext& context, Vector2 offset, const Color* shadow) const override;

 private:
  TextLayoutResult LayoutAt(float size, float wrapWidth) const;

  // Layouts are asked for several times a frame (layout pass, best fit, drawing) with the same
  // inputs: the last few are kept.
  struct CachedLayout {
    std::string text;
    const void* device = nullptr;
    float size = 0.0f, wrapWidth = 0.0f, lineSpacing = 0.0f, sizeScale = 0.0f;
    bool bold = false, italic = false, richText = false;
    TextLayoutResult result;
  };
  mutable std::vector<CachedLayout> cache_;
  mutable size_t nextSlot_ = 0;

  struct SizeInputs {
    std::string text;
    int32_t fontSize = 0, minSize = 0, maxSize = 0;
    TextFontStyle style = TextFontStyle::Normal;
    float lineSpacing = 0.0f;
    bool richText = false, bestFit = false;
    HorizontalWrapMode wrap = HorizontalWrapMode::Wrap;
    bool operator==(const SizeInputs&) const = default;
  };
  SizeInputs seen_;
  bool seenKnown_ = false;
};

}  // namespace Engine
