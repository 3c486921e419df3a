/*
 * Runs the registered GUI drawers once a frame and shows the controls they made as pooled UI
 * images and texts on an overlay canvas. LateUpdate sets the screen size, passes on the pointer,
 * runs the drawers in one GuiContext pass and then calls Show. Show walks the laid-out controls in
 * order, takes pictures from the root pool or from the pool of the scroll view that clips them,
 * and hides the slots left over. One overlay is the live instance; it is made on the first
 * registration and kept across scene loads.
 */
#include "platform/engine/gui/GuiOverlay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/render/GraphicsDevice.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace Engine {

namespace {

Ref<GuiOverlay> instance;

// Halves the alpha and keeps the colour: a fill of alpha 0.94 becomes 0.47.
Color Dimmed(Color c, bool enabled) { return enabled ? c : Color{c.r, c.g, c.b, c.a * 0.5f}; }

// A child that covers its parent's rectangle.
RectTransform* Stretched(const char* name, Transform* parent) {
  RectTransform* rt = CreateUiObject(name, parent);
  // With the anchors on opposite corners of the parent, the size delta is the difference from the
  // parent's size, so zero covers it exactly and follows it when it resizes.
  rt->SetAnchorMin({0.0f, 0.0f});
  rt->SetAnchorMax({1.0f, 1.0f});
  rt->SetSizeDelta({0.0f, 0.0f});
  rt->SetAnchoredPosition({0.0f, 0.0f});
  return rt;
}

// On whole logical pixels, so that edges of neighbouring pictures meet exactly when clipped.
void PlaceAt(RectTransform* rt, const Rect& screen, Vector2 origin) {
  // Rounds both edges, not the size. With x 10.4 and width 10.3 the right edge 20.7 becomes 21,
  // the same pixel at which a neighbour starting at 20.7 begins; a rounded width of 10 would leave
  // a gap.
  const float x0 = std::round(screen.x - origin.x), y0 = std::round(screen.y - origin.y);
  const float x1 = std::round(screen.x + screen.width - origin.x), y1 = std::round(screen.y + screen.height - origin.y);
  rt->SetAnchoredPosition({x0, y0});
  rt->SetSizeDelta({x1 - x0, y1 - y0});
}

// Anchors and pivot at the bottom left make the anchored position the lower left corner and the
// size delta the plain size, which PlaceAt relies on.
RectTransform* Corner(const char* name, Transform* parent) {
  RectTransform* rt = CreateUiObject(name, parent);
  rt->SetAnchorMin({0.0f, 0.0f});
  rt->SetAnchorMax({0.0f, 0.0f});
  rt->SetPivot({0.0f, 0.0f});
  return rt;
}

bool IsBox(const GuiControl& c) { return c.style.kind == GUIStyle::Kind::Box; }

// Works in GUI units or pixels, as long as both arguments use the same. A rectangle narrower than
// twice the inset gets width 0, never a negative one.
Rect Inset(const Rect& r, float by) {
  return {r.x + by, r.y + by, std::max(0.0f, r.width - 2 * by), std::max(0.0f, r.height - 2 * by)};
}

}  // namespace

// Null when there is no overlay; unlike Instance it does not make one.
GuiOverlay* GuiOverlay::current() { return instance.get(); }

GuiOverlay* GuiOverlay::Instance() {
  if (instance) return instance.get();
  RectTransform* rt = CreateUiObject("GUI Overlay");
  auto* canvas = rt->gameObject()->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceOverlay;
  canvas->sortingOrder = sortingOrder;
  GuiOverlay* overlay = rt->gameObject()->AddComponent<GuiOverlay>();
  Object::DontDestroyOnLoad(rt->gameObject());
  // Awake sets this as well; assigning the same overlay again changes nothing.
  instance = overlay;
  return overlay;
}

// A null owner or an empty function is ignored. An owner may register several functions, which run
// in the order of registration.
void GuiOverlay::Register(const Component* owner, std::function<void()> onGui) {
  if (owner == nullptr || !onGui) return;
  // Held by shared pointer, so the copy made for a pass shares the function and keeps it alive if
  // the drawer leaves midway.
  Instance()->drawers_.push_back(
      {const_cast<Component*>(owner), std::make_shared<const std::function<void()>>(std::move(onGui))});
}

void GuiOverlay::Unregister(const Component* owner) {
  // Uses current, so that leaving never creates an overlay.
  GuiOverlay* overlay = current();
  if (overlay == nullptr) return;
  // Removes all of the owner's functions, and those of owners that are gone.
  std::erase_if(overlay->drawers_, [owner](const Drawer& d) { return d.owner.get() == owner || !d.owner; });
}

// The copy starts empty: no drawers, pools or pointer state are carried over.
std::unique_ptr<Component> GuiOverlay::Clone() const { return std::make_unique<GuiOverlay>(); }

void GuiOverlay::Awake() {
  // A second overlay stops here without building its pools; LateUpdate checks the same condition,
  // so it never uses them.
  if (instance && instance.get() != this) return;
  instance = this;
  // Controls is made before Views, so the scroll views' rows are drawn over the root pool's
  // pictures, including the back of their own view.
  root_ = MakePool(Stretched("Controls", transform()));
  viewsParent_ = Stretched("Views", transform());
}

void GuiOverlay::OnDestroy() {
  // Checked so that destroying a second overlay does not clear the live one.
  if (instance.get() == this) instance.reset();
}

GuiOverlay::Pool GuiOverlay::MakePool(RectTransform* parent) {
  Pool pool;
  // Images come before texts, so every text of a pool is drawn over every fill of it, whatever the
  // order of the calls.
  pool.images = Stretched("Images", parent);
  pool.texts = Stretched("Texts", parent);
  return pool;
}

void GuiOverlay::ReadPointer() {
  // The mouse, or the first finger driving it on a touch screen.
  const bool pressed = Input::GetMouseButton(0);
  const Vector2 at = context_.FromScreen(Input::mousePosition());
  // The second test starts a press when the button is found held without its down event. Over
  // frames up, held, held, up this sends nothing, then down, move and release.
  if (Input::GetMouseButtonDown(0) || (pressed && !wasPressed_)) context_.PointerDown(at);
  else if (pressed) context_.PointerMove(at);
  if (!pressed && wasPressed_) context_.PointerUp(at);
  wasPressed_ = pressed;
}

void GuiOverlay::LateUpdate() {
  if (instance.get() != this) return;
  std::erase_if(drawers_, [](const Drawer& d) { return !d.owner; });
  // Must come before ReadPointer, whose conversion to GUI units depends on the screen size.
  context_.SetScreen(CurrentGraphicsDevice().ScreenSize());
  ReadPointer();
  // A drawer may register or leave during the pass: run over a copy.
  pass_ = drawers_;
  context_.Run([this] {
    // The owner is checked again here because an earlier drawer may have destroyed or disabled it.
    // One that only unregistered during the pass still draws this once.
    for (const Drawer& d : pass_)
      if (d.owner && d.owner->isActiveAndEnabled()) (*d.onGui)();
  });
  pass_.clear();
  Show();
}

Image* GuiOverlay::Fill(Pool& pool, const Rect& screen, Vector2 origin, Color color) {
  // Slots are reused from the front each frame, and one is added only when all are taken. New ones
  // go last among the siblings, so a later fill covers an earlier one.
  if (pool.usedImages == pool.imageSlots.size()) {
    RectTransform* rt = Corner("Fill", pool.images.get());
    pool.imageSlots.emplace_back(rt->gameObject()->AddComponent<Image>());
  }
  Image* image = pool.imageSlots[pool.usedImages++].get();
  if (!image->gameObject()->activeSelf()) image->gameObject()->SetActive(true);
  PlaceAt(image->rectTransform(), screen, origin);
  image->color = color;
  return image;
}

void GuiOverlay::Frame(Pool& pool, const Rect& screen, Vector2 origin, Color edge, Color fill) {
  // Three quarters of a unit in whole pixels, at least one: at 1.5 pixels per unit 1.125 gives 1,
  // at 3 it is 2.25 and gives 2.
  const float line = std::max(1.0f, std::round(context_.pixelsPerUnit() * 0.75f));
  // The edge is a full rectangle with the smaller fill on top, so the order matters, and a
  // translucent fill lets a little of the edge colour through.
  Fill(pool, screen, origin, edge);
  Fill(pool, Inset(screen, line), origin, fill);
}

Text* GuiOverlay::Write(Pool& pool, const Rect& screen, Vector2 origin, const GuiControl& control, TextAnchor alignment,
                        bool wrap) {
  if (pool.usedTexts == pool.textSlots.size()) {
    RectTransform* rt = Corner("Text", pool.texts.get());
    Text* made = rt->gameObject()->AddComponent<Text>();
    made->raycastTarget = false;
    // Tags in a control's text are shown as they are written.
    made->supportRichText = false;
    made->verticalOverflow = VerticalWrapMode::Overflow;
    pool.textSlots.emplace_back(made);
  }
  Text* text = pool.textSlots[pool.usedTexts++].get();
  if (!text->gameObject()->activeSelf()) text->gameObject()->SetActive(true);
  PlaceAt(text->rectTransform(), screen, origin);
  // The same choice as GuiContext::FontOf; if the two differed, text would be drawn at another
  // size than it was measured for. The default 13 units at 1.5 pixels per unit is 19.5, drawn at
  // 20.
  const float font = control.style.fontSize > 0 ? static_cast<float>(control.style.fontSize) : GuiSkin::fontSize;
  text->text = control.text;
  text->fontSize = static_cast<int32_t>(context_.PixelFontSize(font));
  text->alignment = alignment;
  text->horizontalOverflow = wrap ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
  text->color = Dimmed(control.color, control.enabled);
  return text;
}

void GuiOverlay::ShowControl(const GuiControl& c, Pool& pool, Vector2 origin) {
  const float ppu = context_.pixelsPerUnit();
  const Rect screen = context_.ToScreen(c.rect);
  switch (c.type) {
    case GuiControlType::Box:
    case GuiControlType::Area:
    case GuiControlType::Vertical:
    case GuiControlType::Horizontal:
    case GuiControlType::ScrollView:
      if (IsBox(c)) Frame(pool, screen, origin, GuiSkin::boxEdge, GuiSkin::boxFill);
      break;
    case GuiControlType::Button:
      Frame(pool, screen, origin, Dimmed(GuiSkin::buttonEdge, c.enabled), Dimmed(GuiSkin::buttonFill, c.enabled));
      // Centred whatever the style's alignment says, and kept on one line.
      Write(pool, screen, origin, c, TextAnchor::MiddleCenter, false);
      break;
    case GuiControlType::Toggle: {
      const float box = GuiSkin::toggleBox;
      // A row of its own (expanding) puts the box by the first line; a toolbar toggle centres it.
      const float top = c.expandWidth ? GuiSkin::spacing : (c.rect.height - box) / 2.0f;
      // The offset is added before the conversion, because y runs down in GUI units and up on the
      // screen. A centred box in a toggle 19 units high sits (19 - 13) / 2 = 3 below its top.
      const Rect boxRect = context_.ToScreen({c.rect.x, c.rect.y + top, box, box});
      Frame(pool, boxRect, origin, Dimmed(c.color, c.enabled), GuiSkin::toggleFill);
      // boxRect is already in pixels, so the inset of 3 units is scaled first. The mark is 13 - 6
      // = 7 units wide.
      if (c.on) Fill(pool, Inset(boxRect, 3.0f * ppu), origin, Dimmed(c.color, c.enabled));
      const float left = box + GuiSkin::toggleGap;
      const Rect label = c.expandWidth ? Rect{c.rect.x + left, c.rect.y + GuiSkin::spacing, c.rect.width - left,
                                              c.rect.height - 2 * GuiSkin::spacing}
                                       : Rect{c.rect.x + left, c.rect.y, c.rect.width - left, c.rect.height};
      Write(pool, context_.ToScreen(label), origin, c, c.expandWidth ? TextAnchor::UpperLeft : TextAnchor::MiddleLeft,
            c.expandWidth);
      break;
    }
    case GuiControlType::Label: {
      if (IsBox(c)) Frame(pool, screen, origin, GuiSkin::boxEdge, GuiSkin::boxFill);
      const Rect inner = IsBox(c) ? Inset(c.rect, GuiSkin::padding) : c.rect;
      Write(pool, context_.ToScreen(inner), origin, c, c.style.alignment, true);
      break;
    }
    case GuiControlType::Space:
    case GuiControlType::FlexibleSpace:
      break;
  }
}

void GuiOverlay::Show() {
  // Only the counts go back to zero; the objects stay active and are refilled, which avoids
  // switching them off and on.
  root_.usedImages = root_.usedTexts = 0;
  for (View& v : views_) v.pool.usedImages = v.pool.usedTexts = 0;
  const std::vector<GuiControl>& controls = context_.controls();
  // Without a device the loop is skipped, and the calls to Finish below hide whatever was shown.
  const bool drawing = HasGraphicsDevice();
  // Maps a scroll view's index among the controls to its entry in views_; -1 means it has none
  // this frame.
  std::vector<int32_t> viewSlot(drawing ? controls.size() : 0, -1);
  size_t usedViews = 0;
  for (size_t i = 0; drawing && i < controls.size(); ++i) {
    const GuiControl& c = controls[i];
    Pool* pool = &root_;
    Vector2 origin;
    if (c.clip >= 0) {
      if (!context_.Visible(c)) continue;
      const int32_t slot = viewSlot[static_cast<size_t>(c.clip)];
      // Happens when the clipping view was itself scrolled out of an outer view and so never got a
      // viewport.
      if (slot < 0) continue;
      View& view = views_[static_cast<size_t>(slot)];
      pool = &view.pool;
      // Rows are children of the viewport, so their positions are taken relative to its corner.
      origin = view.viewport->anchoredPosition();
    }
    ShowControl(c, *pool, origin);
    if (c.type != GuiControlType::ScrollView) continue;
    // The view's rows go into a clipped viewport of their own, over the view's back.
    if (usedViews == views_.size()) {
      RectTransform* viewport = Corner("Viewport", viewsParent_.get());
      viewport->gameObject()->AddComponent<RectMask2D>();
      views_.push_back({viewport, MakePool(viewport)});
    }
    // Taken after the push above, which may move the entries of views_.
    View& view = views_[usedViews];
    viewSlot[i] = static_cast<int32_t>(usedViews++);
    if (!view.viewport->gameObject()->activeSelf()) view.viewport->gameObject()->SetActive(true);
    const Rect port = IsBox(c) ? Inset(c.rect, GuiSkin::padding) : c.rect;
    PlaceAt(view.viewport.get(), context_.ToScreen(port), {});
    // The bar is shown only when the content is taller than the port. With a port of 100 and
    // content of 400, the thumb is 25 and its travel 75; a scroll of 150 out of 300 puts it at
    // 37.5.
    if (c.contentSize.y > port.height && c.contentSize.y > 0.0f) {
      const float share = port.height / c.contentSize.y;
      // At least 8 units, so that it stays visible with long content. The travel is taken from
      // this final size, so the thumb still ends at the bottom of the port.
      const float thumb = std::max(port.height * share, 8.0f);
      const float travel = port.height - thumb;
      const float most = c.contentSize.y - port.height;
      const float at = most > 0.0f ? c.scroll.y / most * travel : 0.0f;
      const Rect bar{port.x + port.width - GuiSkin::scrollbarWidth, port.y + at, GuiSkin::scrollbarWidth, thumb};
      Fill(root_, context_.ToScreen(bar), {}, GuiSkin::scrollbar);
    }
  }
  Finish(root_);
  for (size_t v = 0; v < views_.size(); ++v) {
    Finish(views_[v].pool);
    // Views left from a frame with more of them are hidden whole, after their slots.
    if (v >= usedViews && views_[v].viewport->gameObject()->activeSelf()) views_[v].viewport->gameObject()->SetActive(false);
  }
}

// Hides the slots this frame did not take; otherwise pictures of controls that are gone would stay
// on screen. They are kept for later frames.
void GuiOverlay::Finish(Pool& pool) {
  for (size_t i = pool.usedImages; i < pool.imageSlots.size(); ++i)
    if (pool.imageSlots[i]->gameObject()->activeSelf()) pool.imageSlots[i]->gameObject()->SetActive(false);
  for (size_t i = pool.usedTexts; i < pool.textSlots.size(); ++i)
    if (pool.textSlots[i]->gameObject()->activeSelf()) pool.textSlots[i]->gameObject()->SetActive(false);
}

}  // namespace Engine
