/*
 * An immediate-mode GUI. GuiContext::Run calls the draw function, whose GUI and GUILayout calls
 * append controls to building_ as a tree linked by index; the finished list is then swapped into
 * controls_ and laid out in units, widths before heights. Pointer calls made between passes are
 * tested against controls_, the layout of the last finished pass. What they find is kept as an
 * index, and the control made at that same index in the next pass answers it. So a draw function
 * has to make the same controls in the same order from one pass to the next for a click or drag to
 * reach its target.
 */
#include "platform/engine/gui/GUI.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "platform/engine/Debug.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/ui/TextLayout.h"

namespace Engine {

// Add copies color and enabled into the control it makes, so a change affects only controls made
// after it. Run sets all three back before it calls draw.
Color GUI::color = Color::white();
bool GUI::enabled = true;
bool GUI::changed = false;

namespace {

// The context whose draw function is being called, null outside a pass. Run puts the previous
// value back, so a pass may run inside another.
GuiContext* running = nullptr;

constexpr float kUnitsWide = 720.0f;

bool IsGroup(GuiControlType type) {
  return type == GuiControlType::Area || type == GuiControlType::Vertical || type == GuiControlType::Horizontal ||
         type == GuiControlType::ScrollView;
}

// Only box and button styles have padding; with another style the content reaches the control's
// edges.
float Pad(const GuiControl& c) {
  return c.style.kind == GUIStyle::Kind::Box || c.style.kind == GUIStyle::Kind::Button ? GuiSkin::padding : 0.0f;
}

// The size stops at zero but the origin still moves: a rectangle 10 wide inset by 8 starts 8
// further in and is 0 wide.
Rect Inset(const Rect& r, float by) { return {r.x + by, r.y + by, std::max(0.0f, r.width - 2 * by), std::max(0.0f, r.height - 2 * by)}; }

// The rectangle a scroll view shows its content in.
Rect Viewport(const GuiControl& view) { return Inset(view.rect, Pad(view)); }

// The GUI and GUILayout calls get their context here, so one made outside a pass throws and names
// itself instead of following a null pointer.
GuiContext& Running(const char* call) {
  if (running == nullptr) throw std::logic_error(std::string("GUI: ") + call + " outside a GUI pass");
  return *running;
}


}  // namespace

GuiContext::GuiContext() = default;
GuiContext::~GuiContext() {
  // Keeps current() and Running from handing out a destroyed context.
  if (running == this) running = nullptr;
}

GuiContext* GuiContext::current() { return running; }

// Fixes the width at 720 units and lets the height follow: a 360 by 640 screen gives 0.5 pixels
// per unit and 1280 units of height. An empty size is ignored, which keeps the last scale and
// avoids a division by zero in the conversions.
void GuiContext::SetScreen(Vector2 logicalSize) {
  if (logicalSize.x <= 0.0f || logicalSize.y <= 0.0f) return;
  pixelsPerUnit_ = logicalSize.x / kUnitsWide;
  screenUnits_ = {kUnitsWide, logicalSize.y / pixelsPerUnit_};
}

// Scales and turns y over, as units count down from the top. On a 360 by 640 screen the point (90,
// 640) becomes (180, 0).
Vector2 GuiContext::FromScreen(Vector2 logical) const {
  return {logical.x / pixelsPerUnit_, screenUnits_.y - logical.y / pixelsPerUnit_};
}

// The inverse of FromScreen for a rectangle. Turning y over makes the far edge, y plus height, the
// new origin: with 1280 units of height at 0.5 pixels per unit, y 100 and height 50 give y 565 and
// height 25.
Rect GuiContext::ToScreen(const Rect& u) const {
  return {u.x * pixelsPerUnit_, (screenUnits_.y - u.y - u.height) * pixelsPerUnit_, u.width * pixelsPerUnit_,
          u.height * pixelsPerUnit_};
}

// Searches the last finished pass and returns the first match in creation order. The pointer is
// good only until the next Run, which swaps the lists and reuses their storage.
const GuiControl* GuiContext::Find(GuiControlType type, std::string_view text) const {
  for (const GuiControl& c : controls_)
    if (c.type == type && c.text == text) return &c;
  return nullptr;
}

// clip is the index of the nearest scroll view around the control, or -1 for none. A control that
// is partly inside the viewport counts as visible.
bool GuiContext::Visible(const GuiControl& control) const {
  if (control.clip < 0 || control.clip >= static_cast<int32_t>(controls_.size())) return true;
  return Viewport(controls_[static_cast<size_t>(control.clip)]).Overlaps(control.rect);
}

// Takes a point in units, like the rectangles it is tested against. A press picks at most one drag
// target, and a scroll view goes before a window, so dragging a list inside a window scrolls the
// list.
void GuiContext::PointerDown(Vector2 point) {
  pressed_ = true;
  dragging_ = false;
  pressAt_ = lastAt_ = point;
  dragView_ = -1;
  dragWindow_ = -1;
  windowDelta_ = {};
  // Children are made after their parents, so walking backwards finds the innermost scroll view
  // first.
  for (int32_t i = static_cast<int32_t>(controls_.size()) - 1; i >= 0; --i) {
    const GuiControl& c = controls_[static_cast<size_t>(i)];
    if (c.type == GuiControlType::ScrollView && Viewport(c).Contains(point)) {
      dragView_ = i;
      return;
    }
  }
  // The topmost window under the press: the one made last.
  for (int32_t i = static_cast<int32_t>(controls_.size()) - 1; i >= 0; --i) {
    const GuiControl& c = controls_[static_cast<size_t>(i)];
    if (c.window && c.rect.Contains(point)) {
      dragWindow_ = i;
      return;
    }
  }
}

void GuiContext::PointerMove(Vector2 point) {
  if (!pressed_) return;
  // Once past the threshold a press stays a drag until the next press, even if the pointer comes
  // back.
  if (!dragging_ && (point - pressAt_).magnitude() > GuiSkin::dragThreshold) dragging_ = true;
  // Moving up, to a smaller y, scrolls further down the content. Movement adds up here until a
  // pass uses it. With a threshold of 10, a press at y 100 moved to 95 and then 88 adds only the
  // second step, 7.
  if (dragging_ && dragView_ >= 0) dragDelta_.y += lastAt_.y - point.y;
  if (dragging_ && dragWindow_ >= 0) windowDelta_ = windowDelta_ + (point - lastAt_);
  lastAt_ = point;
}

void GuiContext::PointerUp(Vector2 point) {
  // Applies the final position first, so a release far from the press counts as a drag and not as
  // a click.
  PointerMove(point);
  if (pressed_ && !dragging_) {
    pendingClick_ = true;
    // The click belongs where the press began, not where the pointer slid to within the threshold.
    clickAt_ = pressAt_;
  }
  pressed_ = false;
}

// Turns a waiting click into the index of the control it hit. clicked_ is reset first, so a click
// is answered in one pass only.
void GuiContext::ResolveClick() {
  clicked_ = -1;
  if (!pendingClick_) return;
  pendingClick_ = false;
  for (int32_t i = static_cast<int32_t>(controls_.size()) - 1; i >= 0; --i) {
    const GuiControl& c = controls_[static_cast<size_t>(i)];
    if (c.type != GuiControlType::Button && c.type != GuiControlType::Toggle) continue;
    if (!c.rect.Contains(clickAt_)) continue;
    // The part of a control scrolled out of its view still has a rectangle there, but must not
    // take clicks.
    if (c.clip >= 0 && !Viewport(controls_[static_cast<size_t>(c.clip)]).Contains(clickAt_)) continue;
    // A disabled control still ends the search, so the click does not fall through to a control
    // beneath it.
    if (c.enabled) clicked_ = i;
    return;
  }
}

void GuiContext::Run(const std::function<void()>& draw) {
  // Must come before draw and the swap: the click was aimed at the layout still held in controls_.
  ResolveClick();
  built_ = 0;
  open_.clear();
  GUI::color = Color::white();
  GUI::enabled = true;
  GUI::changed = false;
  GuiContext* outer = running;
  running = this;
  try {
    draw();
  } catch (...) {
    // After an exception controls_ still holds the last finished pass, and the next Run starts
    // building again from slot 0.
    running = outer;
    throw;
  }
  running = outer;
  // Only logged: the children were linked as they were added, so the layout below still works.
  if (!open_.empty()) Debug::LogError("GUILayout: a group was begun and not ended in this pass");
  // Drops slots left from a longer earlier pass. After the swap the old list becomes the storage
  // for the next pass.
  building_.resize(built_);
  controls_.swap(building_);
  // Scroll movement that no BeginScrollView took is dropped here. windowDelta_ is not: it waits
  // for its window or the next press.
  dragDelta_ = {};
  // Lay out the roots: areas at their rectangles, anything else as a column over the screen.
  float y = 0.0f;
  for (int32_t i = 0; i < static_cast<int32_t>(controls_.size()); ++i) {
    GuiControl& c = controls_[static_cast<size_t>(i)];
    // Children are placed by their parent's Place.
    if (c.parent >= 0) continue;
    if (c.type == GuiControlType::Area || c.type == GuiControlType::Box) {
      Rect rect = c.rect;
      // A window grows to fit its content but never shrinks below the rectangle asked for. The
      // width is settled first because the height of wrapped text depends on it.
      if (c.window) {
        rect.width = std::max(rect.width, PreferredWidth(i));
        rect.height = std::max(rect.height, Height(i, rect.width, true));
      }
      Place(i, rect, -1);
    } else {
      const float width = Stretches(i) ? screenUnits_.x : PreferredWidth(i);
      const float height = Height(i, width, true);
      Place(i, {0.0f, y, width, height}, -1);
      y += height + GuiSkin::spacing;
    }
  }
}

// Takes the next slot and links it under the innermost open group. Growing building_ can move its
// elements, so callers keep the index and not a reference across calls.
int32_t GuiContext::Add(GuiControlType type, std::string_view text, const GUIStyle& style) {
  const auto index = static_cast<int32_t>(built_++);
  if (building_.size() < built_) building_.emplace_back();
  // The slot keeps its text's storage from earlier passes.
  GuiControl& c = building_[static_cast<size_t>(index)];
  // Moving the string out before the reset and back afterwards saves its buffer, which assigning a
  // fresh GuiControl would drop.
  std::string kept = std::move(c.text);
  c = GuiControl{};
  c.text = std::move(kept);
  c.text.assign(text);
  c.type = type;
  c.style = style;
  c.color = GUI::color;
  c.enabled = GUI::enabled;
  c.parent = open_.empty() ? -1 : open_.back();
  if (c.parent >= 0) {
    GuiControl& parent = building_[static_cast<size_t>(c.parent)];
    // lastChild lets a child be appended without walking its siblings.
    if (parent.lastChild >= 0) building_[static_cast<size_t>(parent.lastChild)].next = index;
    else parent.firstChild = index;
    parent.lastChild = index;
  }
  return index;
}

int32_t GuiContext::Open(GuiControlType type, const GUIStyle& style) {
  const int32_t index = Add(type, {}, style);
  open_.push_back(index);
  return index;
}

// An End call that does not match leaves the open group open, so controls made afterwards still go
// into it.
void GuiContext::Close(GuiControlType type) {
  if (open_.empty() || building_[static_cast<size_t>(open_.back())].type != type) {
    Debug::LogError("GUILayout: an End call does not match the group begun last");
    return;
  }
  open_.pop_back();
}

float GuiContext::LineHeight(float fontSize) {
  GraphicsDevice& device = CurrentGraphicsDevice();
  if (lineHeightFor_ != fontSize || measuredOn_ != &device) {
    // TextSize detects a new device through the same measuredOn_, so the old device's sizes must
    // go before that field is updated.
    if (measuredOn_ != &device) textSizes_.clear();
    measuredOn_ = &device;
    lineHeightFor_ = fontSize;
    lineHeight_ = device.MeasureText("Ag", FontStyle{PixelFontSize(fontSize)}).y / pixelsPerUnit_;
  }
  return lineHeight_;
}

// Measures text in units, with a wrapWidth of 0 meaning no wrapping. Results are kept per text and
// matched on font size, wrap width and scale, since layout asks for the same text several times in
// a pass.
Vector2 GuiContext::TextSize(const std::string& text, float fontSize, float wrapWidth) {
  GraphicsDevice& device = CurrentGraphicsDevice();
  if (measuredOn_ != &device) {
    textSizes_.clear();
    measuredOn_ = &device;
    // Forces LineHeight to measure again; with measuredOn_ already updated it would not notice the
    // new device.
    lineHeightFor_ = -1.0f;
  }
  auto found = textSizes_.find(text);
  if (found != textSizes_.end()) {
    for (const Measured& m : found->second)
      if (m.fontSize == fontSize && m.wrapWidth == wrapWidth && m.pixelsPerUnit == pixelsPerUnit_) return m.size;
  }
  TextLayoutSettings settings;
  settings.fontSize = PixelFontSize(fontSize);
  settings.richText = false;
  // The layout works in pixels: at 0.5 pixels per unit a wrap of 200 units is 100 pixels, and a
  // result 90 pixels wide is 180 units.
  settings.wrapWidth = wrapWidth > 0.0f ? wrapWidth * pixelsPerUnit_ : 0.0f;
  const TextLayoutResult layout = TextLayout::Build(device, text, settings);
  // Text is at least one line high, even when empty. LineHeight cannot clear textSizes_ here, as
  // measuredOn_ is already this device, so found stays valid.
  const Vector2 size{layout.width / pixelsPerUnit_, std::max(layout.height / pixelsPerUnit_, LineHeight(fontSize))};
  if (found == textSizes_.end()) {
    // Bounds the cache when texts keep changing, such as counters. It is cleared only when the
    // text was not found, so no iterator in use is lost.
    if (textSizes_.size() > 8192) textSizes_.clear();
    found = textSizes_.emplace(text, std::vector<Measured>{}).first;
  }
  found->second.push_back({fontSize, wrapWidth, pixelsPerUnit_, size});
  return size;
}

// Whether a control takes the width it is offered instead of its preferred one. Rows divide their
// spare width among the controls that do; columns give them the full width.
bool GuiContext::Stretches(int32_t index) const {
  const GuiControl& c = controls_[static_cast<size_t>(index)];
  switch (c.type) {
    case GuiControlType::Space: return false;
    case GuiControlType::Button:
    case GuiControlType::Label: return c.fixedWidth <= 0.0f && c.expandWidth;
    case GuiControlType::Toggle: return c.expandWidth;
    default: return true;
  }
}

// The width a control needs with its text on one line, worked out from its children for groups. A
// row of 100, 50 and 30 with a spacing of 8 and no padding needs 196; a column of the same needs
// 100.
float GuiContext::PreferredWidth(int32_t index) {
  GuiControl& c = controls_[static_cast<size_t>(index)];
  const float font = FontOf(c);
  switch (c.type) {
    // A fixed width is the least a button or label takes: its text is never cut.
    case GuiControlType::Button:
      return std::max(c.fixedWidth, TextSize(c.text, font, 0.0f).x + 2 * GuiSkin::padding);
    case GuiControlType::Toggle: return GuiSkin::toggleBox + GuiSkin::toggleGap + TextSize(c.text, font, 0.0f).x;
    case GuiControlType::Label:
      return c.text.empty() ? c.fixedWidth : std::max(c.fixedWidth, TextSize(c.text, font, 0.0f).x + 2 * Pad(c));
    case GuiControlType::Space: return c.space;
    case GuiControlType::FlexibleSpace: return 0.0f;
    case GuiControlType::Horizontal: {
      float sum = 0.0f;
      int32_t n = 0;
      for (int32_t k = c.firstChild; k >= 0; k = controls_[static_cast<size_t>(k)].next, ++n) sum += PreferredWidth(k);
      // The gaps number one less than the children; the max keeps an empty row from getting a
      // negative gap.
      return sum + GuiSkin::spacing * static_cast<float>(std::max(0, n - 1)) + 2 * Pad(c);
    }
    default: {
      // Children of a column stand one under another: the widest decides.
      float widest = 0.0f;
      for (int32_t k = c.firstChild; k >= 0; k = controls_[static_cast<size_t>(k)].next)
        widest = std::max(widest, PreferredWidth(k));
      const float bar = c.type == GuiControlType::ScrollView ? GuiSkin::scrollbarWidth : 0.0f;
      return widest + bar + 2 * Pad(c);
    }
  }
}

// Widths of a row's children in order. Fixed ones are measured first and the rest is split evenly:
// in 400 units with a spacing of 10, a child of 100 and two stretching ones leave 280, so 140
// each. If nothing is left the stretching ones get 0 and the fixed ones keep their width.
std::vector<float> GuiContext::RowWidths(int32_t index, float width) {
  std::vector<float> widths;
  float fixed = 0.0f;
  int32_t stretchers = 0;
  for (int32_t k = controls_[static_cast<size_t>(index)].firstChild; k >= 0; k = controls_[static_cast<size_t>(k)].next) {
    if (!widths.empty()) fixed += GuiSkin::spacing;
    if (Stretches(k)) {
      ++stretchers;
      // A mark for a stretching child, replaced once the share is known.
      widths.push_back(-1.0f);
    } else {
      widths.push_back(PreferredWidth(k));
      fixed += widths.back();
    }
  }
  const float share = stretchers > 0 ? std::max(0.0f, width - fixed) / static_cast<float>(stretchers) : 0.0f;
  for (float& w : widths)
    if (w < 0.0f) w = share;
  return widths;
}

// The height a control needs at a given width. vertical tells whether it stands in a column, which
// matters only to a Space: there it is height, in a row it is width.
float GuiContext::Height(int32_t index, float width, bool vertical) {
  GuiControl& c = controls_[static_cast<size_t>(index)];
  const float font = FontOf(c);
  switch (c.type) {
    case GuiControlType::Button: return LineHeight(font) + 2 * GuiSkin::padding;
    case GuiControlType::Toggle: {
      // At least 1, because a wrap width of 0 would turn wrapping off. A toggle that does not
      // stretch stays on one line.
      const float wrap = c.expandWidth ? std::max(1.0f, width - GuiSkin::toggleBox - GuiSkin::toggleGap) : 0.0f;
      return std::max(GuiSkin::toggleBox, TextSize(c.text, font, wrap).y) + 2 * GuiSkin::spacing;
    }
    case GuiControlType::Label: return TextSize(c.text, font, std::max(1.0f, width - 2 * Pad(c))).y + 2 * Pad(c);
    case GuiControlType::Space: return vertical ? c.space : 0.0f;
    case GuiControlType::FlexibleSpace: return 0.0f;
    case GuiControlType::ScrollView:
      // Does not depend on the content, which scrolls. PlaceVertical may add a share of the spare
      // height.
      return c.fixedHeight > 0.0f ? c.fixedHeight : 2 * (LineHeight(GuiSkin::fontSize) + GuiSkin::padding);
    case GuiControlType::Horizontal: {
      const float pad = Pad(c);
      // Wrapped text must be measured at the width the child will really get, so this uses the
      // same split as PlaceHorizontal.
      const std::vector<float> widths = RowWidths(index, width - 2 * pad);
      float tallest = 0.0f;
      size_t n = 0;
      for (int32_t k = c.firstChild; k >= 0; k = controls_[static_cast<size_t>(k)].next, ++n)
        tallest = std::max(tallest, Height(k, widths[n], false));
      return tallest + 2 * pad;
    }
    default: {
      const float pad = Pad(c);
      float sum = 0.0f;
      int32_t n = 0;
      for (int32_t k = c.firstChild; k >= 0; k = controls_[static_cast<size_t>(k)].next, ++n) {
        const float w = Stretches(k) ? width - 2 * pad : PreferredWidth(k);
        sum += Height(k, w, true);
      }
      return sum + GuiSkin::spacing * static_cast<float>(std::max(0, n - 1)) + 2 * pad;
    }
  }
}

// Sets a control's final rectangle and then places its children inside it, down the tree. clip
// passes on unchanged except below a scroll view, which becomes the clip of its own content.
void GuiContext::Place(int32_t index, Rect rect, int32_t clip) {
  GuiControl& c = controls_[static_cast<size_t>(index)];
  c.rect = rect;
  c.clip = clip;
  if (!IsGroup(c.type)) return;
  const Rect inner = Inset(rect, Pad(c));
  if (c.type == GuiControlType::Horizontal) {
    PlaceHorizontal(index, inner, clip);
    return;
  }
  if (c.type != GuiControlType::ScrollView) {
    PlaceVertical(index, inner, clip);
    return;
  }
  // The content takes the view's width less the bar and scrolls vertically.
  const float contentWidth = std::max(0.0f, inner.width - GuiSkin::scrollbarWidth - GuiSkin::spacing);
  float contentHeight = 0.0f;
  int32_t n = 0;
  for (int32_t k = c.firstChild; k >= 0; k = controls_[static_cast<size_t>(k)].next, ++n) {
    const float w = Stretches(k) ? contentWidth : PreferredWidth(k);
    contentHeight += Height(k, w, true);
  }
  contentHeight += GuiSkin::spacing * static_cast<float>(std::max(0, n - 1));
  GuiControl& view = controls_[static_cast<size_t>(index)];
  view.contentSize = {contentWidth, contentHeight};
  // The furthest the content can scroll: 900 units in a view of 600 gives 300, and a position of
  // 350 is pulled back to 300. This changes the control only, not the position the caller holds.
  const float most = std::max(0.0f, contentHeight - inner.height);
  view.scroll.x = 0.0f;
  // NaN has to be caught first, as clamp would return it unchanged.
  view.scroll.y = std::isnan(view.scroll.y) ? 0.0f : std::clamp(view.scroll.y, 0.0f, most);
  // Scrolling shifts the content's origin up. The height passed is exactly what the content needs,
  // so nothing inside gets a share of spare height.
  PlaceVertical(index, {inner.x, inner.y - view.scroll.y, contentWidth, contentHeight}, index);
}

// Measures the children, then places them from the top. With 500 units, a spacing of 10, a label
// of 100 and a scroll view of 90, 200 are taken and the scroll view gets the other 300, ending at
// 390.
void GuiContext::PlaceVertical(int32_t index, Rect inner, int32_t clip) {
  // Each child takes its own height; groups, scroll views and flexible spaces share what is left.
  float taken = 0.0f;
  int32_t sharers = 0;
  int32_t n = 0;
  std::vector<std::pair<float, float>> sizes;  // width, height
  for (int32_t k = controls_[static_cast<size_t>(index)].firstChild; k >= 0; k = controls_[static_cast<size_t>(k)].next, ++n) {
    const GuiControl& child = controls_[static_cast<size_t>(k)];
    const float w = Stretches(k) ? inner.width : std::min(inner.width, PreferredWidth(k));
    sizes.emplace_back(w, Height(k, w, true));
    taken += sizes.back().second;
    if (child.type == GuiControlType::ScrollView || child.type == GuiControlType::FlexibleSpace ||
        child.type == GuiControlType::Vertical)
      ++sharers;
  }
  taken += GuiSkin::spacing * static_cast<float>(std::max(0, n - 1));
  const float share = sharers > 0 ? std::max(0.0f, inner.height - taken) / static_cast<float>(sharers) : 0.0f;
  float y = inner.y;
  size_t i = 0;
  for (int32_t k = controls_[static_cast<size_t>(index)].firstChild; k >= 0; k = controls_[static_cast<size_t>(k)].next, ++i) {
    const GuiControlType type = controls_[static_cast<size_t>(k)].type;
    // Must name the same types as the count above, or the shares would not add up to the spare
    // height.
    const bool shares = type == GuiControlType::ScrollView || type == GuiControlType::FlexibleSpace || type == GuiControlType::Vertical;
    const float h = sizes[i].second + (shares ? share : 0.0f);
    Place(k, {inner.x, y, sizes[i].first, h}, clip);
    y += h + GuiSkin::spacing;
  }
}

void GuiContext::PlaceHorizontal(int32_t index, Rect inner, int32_t clip) {
  const std::vector<float> widths = RowWidths(index, inner.width);
  float x = inner.x;
  size_t i = 0;
  for (int32_t k = controls_[static_cast<size_t>(index)].firstChild; k >= 0; k = controls_[static_cast<size_t>(k)].next, ++i) {
    const GuiControl& child = controls_[static_cast<size_t>(k)];
    // Groups and spaces fill the row's height; other controls keep their own, from the top and no
    // taller than the row.
    const float h = IsGroup(child.type) || child.type == GuiControlType::Space || child.type == GuiControlType::FlexibleSpace
                        ? inner.height
                        : std::min(inner.height, Height(k, widths[i], false));
    Place(k, {x, inner.y, widths[i], h}, clip);
    x += widths[i] + GuiSkin::spacing;
  }
}

void GUI::Box(Rect screenRect) {
  GuiContext& context = Running("Box");
  // Add may move the elements of building_, but the slot is looked up only after it returns.
  context.building_[static_cast<size_t>(context.Add(GuiControlType::Box, {}, GUIStyle::box()))].rect = screenRect;
}

// GUILayout: each call adds its control to the running pass.

void GUILayout::BeginArea(Rect screenRect, const GUIStyle& style) {
  GuiContext& context = Running("BeginArea");
  context.building_[static_cast<size_t>(context.Open(GuiControlType::Area, style))].rect = screenRect;
}
void GUILayout::EndArea() { Running("EndArea").Close(GuiControlType::Area); }
void GUILayout::BeginVertical(const GUIStyle& style) {
  Running("BeginVertical").Open(GuiControlType::Vertical, style);
}
void GUILayout::EndVertical() { Running("EndVertical").Close(GuiControlType::Vertical); }
void GUILayout::BeginHorizontal(const GUIStyle& style) {
  Running("BeginHorizontal").Open(GuiControlType::Horizontal, style);
}
void GUILayout::EndHorizontal() { Running("EndHorizontal").Close(GuiControlType::Horizontal); }

// Returns true in the pass after the click, when the button is made at the clicked index.
// ResolveClick checked whether it was enabled in the last pass; here it must be enabled now too. A
// positive width is a minimum and stops the button from stretching.
bool GUILayout::Button(std::string_view text, float width) {
  GuiContext& context = Running("Button");
  const int32_t index = context.Add(GuiControlType::Button, text, GUIStyle::button());
  context.building_[static_cast<size_t>(index)].fixedWidth = width;
  return index == context.clicked_ && GUI::enabled;
}

// Returns the value after any click; the caller must store it and pass it in next time, as nothing
// is remembered between passes.
bool GUILayout::Toggle(bool value, std::string_view text, bool expandWidth) {
  GuiContext& context = Running("Toggle");
  const int32_t index = context.Add(GuiControlType::Toggle, text, GUIStyle::toggle());
  if (index == context.clicked_ && GUI::enabled) {
    value = !value;
    GUI::changed = true;
  }
  GuiControl& c = context.building_[static_cast<size_t>(index)];
  c.expandWidth = expandWidth;
  // Stores the flipped value, so the toggle shows its new state in the pass that answers the
  // click.
  c.on = value;
  return value;
}

void GUILayout::Label(std::string_view text, const GUIStyle& style) {
  GUIStyle s = style;
  if (s.kind == GUIStyle::Kind::None) s.kind = GUIStyle::Kind::Label;
  Running("Label").Add(GuiControlType::Label, text, s);
}

void GUILayout::Label(std::string_view text, float width, const GUIStyle& style) {
  GUIStyle s = style;
  if (s.kind == GUIStyle::Kind::None) s.kind = GUIStyle::Kind::Label;
  GuiContext& context = Running("Label");
  context.building_[static_cast<size_t>(context.Add(GuiControlType::Label, text, s))].fixedWidth = width;
}

// Returns the chosen index, or selected if nothing else was clicked. A selected outside the list,
// such as -1, highlights none.
int32_t GUILayout::Toolbar(int32_t selected, const std::vector<std::string>& names) {
  int32_t chosen = selected;
  const Color tint = GUI::color;
  BeginHorizontal();
  for (int32_t i = 0; i < static_cast<int32_t>(names.size()); ++i) {
    // The button copies GUI::color as it is made, so the highlight has to be set before the call.
    GUI::color = i == selected ? GuiSkin::selected : tint;
    const bool clicked = Button(names[static_cast<size_t>(i)]);
    // Each name keeps its own width, so a long one is not cut to an even share.
    GuiContext& context = Running("Toolbar");
    // The button just made is the last slot built.
    context.building_[context.built_ - 1].expandWidth = false;
    // Clicking the name already selected is not a change.
    if (clicked && i != selected) {
      chosen = i;
      GUI::changed = true;
    }
  }
  GUI::color = tint;
  EndHorizontal();
  return chosen;
}

// Returns the rectangle moved by any drag; the caller must pass it back in the next pass or the
// window jumps back.
Rect GUILayout::BeginWindow(Rect screenRect, std::string_view title) {
  GuiContext& context = Running("BeginWindow");
  const auto index = static_cast<int32_t>(context.built_);
  // built_ is the slot Open will take below. The check against controls_ makes sure that the index
  // still meant a window in the last pass.
  if (context.dragWindow_ == index && index < static_cast<int32_t>(context.controls_.size()) &&
      context.controls_[static_cast<size_t>(index)].window &&
      (context.windowDelta_.x != 0.0f || context.windowDelta_.y != 0.0f)) {
    screenRect.x += context.windowDelta_.x;
    screenRect.y += context.windowDelta_.y;
    // Cleared so that a movement is applied once.
    context.windowDelta_ = {};
    GUI::changed = true;
  }
  GuiControl& area = context.building_[static_cast<size_t>(context.Open(GuiControlType::Area, GUIStyle::box()))];
  area.rect = screenRect;
  area.window = true;
  GUIStyle heading = GUIStyle::label();
  heading.alignment = TextAnchor::UpperCenter;
  Label(title, heading);
  return screenRect;
}

void GUILayout::EndWindow() { Running("EndWindow").Close(GuiControlType::Area); }

// The units are height in a column and width in a row.
void GUILayout::Space(float units) {
  GuiContext& context = Running("Space");
  context.building_[static_cast<size_t>(context.Add(GuiControlType::Space, {}, GUIStyle::none()))].space = units;
}

void GUILayout::FlexibleSpace() { Running("FlexibleSpace").Add(GuiControlType::FlexibleSpace, {}, GUIStyle::none()); }

// Returns the position for the caller to keep and pass back, moved by any drag of this view since
// the last pass. The limits come from the last pass's content, as this pass's is not built yet.
Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, const GUIStyle& style, float height) {
  GuiContext& context = Running("BeginScrollView");
  const auto index = static_cast<int32_t>(context.built_);
  if (context.dragView_ == index && context.dragDelta_.y != 0.0f && index < static_cast<int32_t>(context.controls_.size()) &&
      context.controls_[static_cast<size_t>(index)].type == GuiControlType::ScrollView) {
    const GuiControl& last = context.controls_[static_cast<size_t>(index)];
    const float most = std::max(0.0f, last.contentSize.y - Viewport(last).height);
    // Clamped before the drag is added, so a position past the end reacts at once: 1000 with a
    // limit of 300 and a drag of -20 gives 280, not 300.
    const float from = std::isnan(scrollPosition.y) ? 0.0f : std::clamp(scrollPosition.y, 0.0f, most);
    scrollPosition.y = std::clamp(from + context.dragDelta_.y, 0.0f, most);
    context.dragDelta_ = {};
    GUI::changed = true;
  }
  GuiControl& view = context.building_[static_cast<size_t>(context.Open(GuiControlType::ScrollView, style))];
  view.scroll = scrollPosition;
  view.fixedHeight = height;
  return scrollPosition;
}

void GUILayout::EndScrollView() { Running("EndScrollView").Close(GuiControlType::ScrollView); }

}  // namespace Engine
