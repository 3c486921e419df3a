/*
 * Sizes, places and draws a text component. Sizing questions and drawing both go through LayoutAt,
 * which turns the current fields into layout settings and keeps recent results, so repeated
 * questions do not measure the text again. Layout picks the fitted size and then drops lines that
 * do not fit; inkRect and DrawGraphic place the remaining lines downwards from the same aligned
 * top edge, with local y growing upwards. The preferred sizes use the plain fontSize, so they do
 * not depend on best fit.
 */
#include "platform/engine/ui/Text.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/SpriteCatalog.h"
#include "platform/engine/ui/UiStyle.h"

namespace Engine {

Text::Text() {
  color = UiStyle::textColor;
  fontSize = static_cast<int32_t>(UiStyle::fontSize);
}

// Returns a copy, so a caller may trim the lines without touching the cache. Colour, alignment and
// spriteNames are not part of the key because Build never sees them; they take effect when
// drawing.
TextLayoutResult Text::LayoutAt(float size, float wrapWidth) const {
  TextLayoutSettings s;
  s.fontSize = size;
  s.bold = fontStyle == TextFontStyle::Bold || fontStyle == TextFontStyle::BoldAndItalic;
  s.italic = fontStyle == TextFontStyle::Italic || fontStyle == TextFontStyle::BoldAndItalic;
  s.richText = supportRichText;
  s.lineSpacing = lineSpacing;
  s.wrapWidth = wrapWidth;
  // Keeps size tags in proportion to the size being tried: with fontSize 40 and a trial size of 20
  // the scale is 0.5, so a size tag of 30 is laid out at 15. A fontSize of 0 or less gives 1
  // instead of a division.
  s.sizeScale = fontSize > 0 ? size / static_cast<float>(fontSize) : 1.0f;
  GraphicsDevice& device = CurrentGraphicsDevice();
  for (const CachedLayout& c : cache_) {
    if (c.device == &device && c.size == s.fontSize && c.wrapWidth == s.wrapWidth && c.lineSpacing == s.lineSpacing &&
        c.sizeScale == s.sizeScale && c.bold == s.bold && c.italic == s.italic && c.richText == s.richText &&
        c.text == text) {
      return c.result;
    }
  }
  CachedLayout entry{text, &device, s.fontSize, s.wrapWidth, s.lineSpacing, s.sizeScale, s.bold, s.italic,
                     s.richText, TextLayout::Build(device, text, s)};
  constexpr size_t kSlots = 12;
  if (cache_.size() < kSlots) {
    cache_.push_back(std::move(entry));
    return cache_.back().result;
  }
  // With all slots taken, entries are replaced in turn, however recently they were used. A
  // best-fit search from 10 to 200 tries at most nine sizes, so it fits in the twelve slots.
  nextSlot_ = (nextSlot_ + 1) % kSlots;
  cache_[nextSlot_] = std::move(entry);
  return cache_[nextSlot_].result;
}

// Binary search for the largest size that fits, which relies on a text that fits at one size also
// fitting at smaller ones.
int32_t Text::fittedFontSize() const {
  if (!resizeTextForBestFit) return fontSize;
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return fontSize;
  const Rect r = rt->rect();
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  auto fits = [&](int32_t size) {
    const TextLayoutResult l = LayoutAt(static_cast<float>(size), wrap ? r.width : 0.0f);
    // The width matters even when wrapping, because a single word wider than the rectangle is not
    // split.
    return l.width <= r.width + 0.01f && l.height <= r.height + 0.01f;
  };
  // Keeps the range valid: a minimum below 1 becomes 1, and a maximum below the minimum is raised
  // to it.
  int32_t lo = std::max<int32_t>(1, resizeTextMinSize);
  int32_t hi = std::max(lo, resizeTextMaxSize);
  // When even the smallest size is too big it is used anyway, and overflow or truncation deals
  // with the rest.
  if (!fits(lo)) return lo;
  while (lo < hi) {
    // Rounds up so that the range always shrinks. With lo 10 and hi 11, rounding down would give
    // 10, and a fit there would leave lo unchanged for ever.
    const int32_t mid = lo + (hi - lo + 1) / 2;
    if (fits(mid)) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

TextLayoutResult Text::Layout() const {
  const RectTransform* rt = rectTransform();
  const Rect r = rt != nullptr ? rt->rect() : Rect{};
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  TextLayoutResult l = LayoutAt(static_cast<float>(fittedFontSize()), wrap ? r.width : 0.0f);
  if (verticalOverflow == VerticalWrapMode::Truncate) {
    float height = 0.0f;
    size_t keep = 0;
    while (keep < l.lines.size() && height + l.lines[keep].height <= r.height + 0.01f) height += l.lines[keep++].height;
    // Width and height are worked out again for the kept lines, since alignment uses them. Lines
    // of 43.2 in a rectangle 60 high keep one line and a height of 43.2; a rectangle lower than
    // the first line keeps none.
    if (keep < l.lines.size()) {
      l.lines.resize(keep);
      l.height = height;
      l.width = 0.0f;
      for (const TextLine& line : l.lines) l.width = std::max(l.width, line.width);
    }
  }
  return l;
}

bool Text::fitsRect() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr || text.empty()) return true;
  const Rect r = rt->rect();
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
  // Asks LayoutAt and not Layout, whose result has already lost the lines that this test has to
  // notice.
  const TextLayoutResult l = LayoutAt(static_cast<float>(fittedFontSize()), wrap ? r.width : 0.0f);
  if (verticalOverflow == VerticalWrapMode::Truncate && l.height > r.height + 0.5f) return false;
  return !wrap || l.width <= r.width + 0.5f;
}

Rect Text::inkRect() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return {};
  const Rect r = rt->rect();
  const TextLayoutResult layout = Layout();
  const float h = HorizontalShare(alignment);
  // The free height above the text is shared out by the alignment: 86.4 of text in a height of 100
  // leaves 13.6, so the top moves down by 0, 6.8 or 13.6.
  const float top = r.yMax() - (r.height - layout.height) * VerticalShare(alignment);
  // Starts inside out, so the first line sets both edges. Lines wider than the rectangle push the
  // edges beyond it.
  float left = r.xMax(), right = r.xMin();
  for (const TextLine& line : layout.lines) {
    left = std::min(left, r.xMin() + (r.width - line.width) * h);
    right = std::max(right, r.xMin() + (r.width - line.width) * h + line.width);
  }
  if (layout.lines.empty()) return {r.center().x, top, 0.0f, 0.0f};
  return Rect::MinMaxRect(left, top - layout.height, right, top);
}

// Wrap width 0 turns wrapping off, so only line breaks written in the text split it, and the
// widest line counts.
float Text::preferredWidth() const { return LayoutAt(static_cast<float>(fontSize), 0.0f).width; }

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && rt != nullptr;
  return LayoutAt(static_cast<float>(fontSize), wrap ? rt->rect().width : 0.0f).height;
}

bool Text::LayoutInputsChanged() {
  // Compared in place: a text is asked every pass and seldom changes, so nothing is copied then.
  SizeInputs& s = seen_;
  if (seenKnown_ && s.text == text && s.fontSize == fontSize && s.minSize == resizeTextMinSize &&
      s.maxSize == resizeTextMaxSize && s.style == fontStyle && s.lineSpacing == lineSpacing &&
      s.richText == supportRichText && s.bestFit == resizeTextForBestFit && s.wrap == horizontalOverflow)
    return false;
  // Remembers the new values, so one change is reported once and the next call returns false
  // unless something changed again.
  s = {text, fontSize, resizeTextMinSize, resizeTextMaxSize, fontStyle, lineSpacing, supportRichText,
       resizeTextForBestFit, horizontalOverflow};
  seenKnown_ = true;
  return true;
}

void Text::DrawGraphic(const UiDrawContext& context, Vector2 offset, const Color* shadow) const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr || text.empty()) return;
  Color base = color * currentTint();
  base.a *= context.alpha;
  // A shadow brings its own colour, so a transparent text does not end its drawing here.
  if (shadow == nullptr && base.a <= 0.0f) return;
  const Rect r = rt->rect();
  const TextLayoutResult layout = Layout();
  const float scale = ScreenScale(context.camera);
  const float h = HorizontalShare(alignment);
  const float v = VerticalShare(alignment);
  float top = r.yMax() - (r.height - layout.height) * v;
  for (const TextLine& line : layout.lines) {
    const float left = r.xMin() + (r.width - line.width) * h;
    for (const TextPiece& p : line.pieces) {
      // Pieces of a line share its bottom, so mixed sizes sit on one base line.
      const float pieceTop = top - (line.fontHeight - p.height);
      const Vector3 localTopLeft(left + p.x, pieceTop, 0.0f);
      // The offset is added after the projection, so it is in screen pixels and is not turned or
      // scaled with the transform.
      const Vector2 screen =
          RectTransformUtility::WorldToScreenPoint(context.camera, transform()->TransformPoint(localTopLeft)) + offset;
      Color c = shadow != nullptr ? *shadow : (p.color ? *p.color : base);
      // Tagged colours replace the text's colour but still fade with it: a tag alpha of 0.5 under
      // a text alpha of 0.5 draws at 0.25.
      if (shadow == nullptr && p.color) c.a *= base.a;
      if (c.a <= 0.0f) continue;
      if (p.isSprite()) {
        std::string name = p.spriteName;
        // A name in the tag comes first. Without one the index is at least 0, as isSprite
        // requires, and an index past the end of the list falls through to a made-up name.
        if (name.empty() && p.spriteIndex < static_cast<int>(spriteNames.size())) name = spriteNames[p.spriteIndex];
        if (name.empty()) name = "sprite " + std::to_string(p.spriteIndex);
        const float side = p.size * scale;
        ScreenQuad q;
        // The point is the sprite's top-left corner and y grows upwards, so the rectangle starts
        // one side lower.
        q.rect = {screen.x, screen.y - side, side, side};
        q.pivot = q.rect.center();
        Color tint = shadow != nullptr ? *shadow : Color(1.0f, 1.0f, 1.0f, base.a);
        SpriteDrawer::Draw(context.device, *SpriteCatalog::Find(name), q, q.rect, {0.0f, 0.0f, 1.0f, 1.0f}, tint,
                           StandInLabel::None);
        continue;
      }
      FontStyle f;
      f.size = p.size * scale;
      f.bold = p.bold;
      f.italic = p.italic;
      context.device.DrawText(p.text, screen, f, c);
    }
    // Uses the height with line spacing, while pieces are placed by fontHeight, so extra spacing
    // opens below a line and not above the first.
    top -= line.height;
  }
}

}  // namespace Engine
