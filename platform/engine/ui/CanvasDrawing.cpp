/*
 * Walks a canvas's transforms recursively, with one walk for drawing or listing graphics and
 * another for raycasts. Both pass their Walk state by value, so what a node changes reaches its
 * descendants but not its siblings. The entry points skip a canvas that is not active and enabled
 * and seed the state with StartOf. Drawing and listing differ only in the callbacks they hand to
 * WalkNode.
 */
#include "platform/engine/ui/CanvasDrawing.h"

#include <algorithm>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/GraphicRaycaster.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine::Detail {
namespace {

// State inherited down the branch. An empty clip means no mask applies yet, which is different
// from an empty rectangle.
struct Walk {
  const CameraView* camera = nullptr;
  float alpha = 1.0f;
  bool blocks = true;
  std::optional<Rect> clip;
};

// A disabled canvas, or one that does not override sorting, stays part of the current batch.
bool IsOtherSortingRoot(const GameObject* go, const Canvas& batch) {
  if (!go->HasRole(Role::Canvas)) return false;
  for (const Canvas* c : go->GetComponents<Canvas>()) {
    if (c != &batch && c->enabled() && c->overrideSorting) return true;
  }
  return false;
}

void ApplyGroups(const GameObject* go, Walk& w) {
  if (!go->HasRole(Role::CanvasGroup)) return;
  for (const CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // Replaces what was inherited instead of combining with it: a group at 0.5 under 0.8 gives 0.5
    // here and 0.4 in the other branch.
    if (g->ignoreParentGroups) {
      w.alpha = g->alpha;
      w.blocks = g->blocksRaycasts;
    } else {
      w.alpha *= g->alpha;
      w.blocks = w.blocks && g->blocksRaycasts;
    }
  }
}

// The clip rectangle of a masking object, or nothing when it does not mask.
std::optional<Rect> MaskRect(const GameObject* go, const CameraView* camera, bool& hideGraphic) {
  hideGraphic = false;
  if (!go->HasRole(Role::Mask) || !go->HasRole(Role::RectTransform)) return std::nullopt;
  const auto* rt = static_cast<const RectTransform*>(go->transform());
  bool masks = false;
  for (const Mask* m : go->GetComponents<Mask>()) {
    if (m->enabled()) {
      masks = true;
      // Among several enabled masks the last one decides. A RectMask2D clips without hiding the
      // graphic.
      hideGraphic = !m->showMaskGraphic;
    }
  }
  for (const RectMask2D* m : go->GetComponents<RectMask2D>()) masks = masks || m->enabled();
  if (!masks) return std::nullopt;
  return RectTransformUtility::ScreenRect(rt, camera);
}

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Keeps disjoint inputs from giving an inverted rectangle: x ranges 0 to 10 and 20 to 30 give x0
  // 20 and x1 10, and the far edge becomes 20, so the width is 0.
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// What lies wholly outside the clip of its masks would show nothing: it is culled.
bool Culled(const Graphic& g, const Walk& w) {
  const RectTransform* rt = w.clip ? g.rectTransform() : nullptr;
  if (rt == nullptr) return false;
  const Rect box = RectTransformUtility::ScreenRect(rt, w.camera);
  // Boxes that merely touch the clip's edge share no area with it and count as outside.
  return box.xMax() <= w.clip->xMin() || box.xMin() >= w.clip->xMax() || box.yMax() <= w.clip->yMin() ||
         box.yMin() >= w.clip->yMax();
}

// The drawing walk: `draw` takes each graphic drawn with its walk state, `push` and `pop` bracket
// the children of a masking object.
template <typename Draw, typename Push, typename Pop>
void WalkNode(const Transform* t, const Canvas& batch, Walk w, bool isRoot, Draw& draw, Push& push, Pop& pop) {
  const GameObject* go = t->gameObject();
  // The object's own flag is enough: the walk does not descend below an inactive object, and the
  // entry points have checked the canvas itself.
  if (!go->activeSelf()) return;
  if (!isRoot && IsOtherSortingRoot(go, batch)) return;
  ApplyGroups(go, w);
  bool hideGraphic = false;
  const std::optional<Rect> mask = MaskRect(go, w.camera, hideGraphic);
  // An object's own graphics are culled against the inherited clip, since its own mask takes
  // effect only for the children. Zero alpha skips the graphics but not the descent, because a
  // group further down may ignore its parents and be visible.
  if (!hideGraphic && w.alpha > 0.0f && go->HasRole(Role::Graphic)) {
    go->ForEachComponent([&](Component* c) {
      if ((c->roles() & Role::Graphic) == 0 || !c->enabled()) return;
      const auto& graphic = *static_cast<const Graphic*>(c);
      if (!Culled(graphic, w)) draw(graphic, w);
    });
  }
  if (mask) {
    // The running intersection serves culling and listing, while push receives this object's
    // rectangle alone.
    w.clip = w.clip ? Intersect(*w.clip, *mask) : *mask;
    push(*mask);
  }
  for (const Transform* child : t->children()) WalkNode(child, batch, w, false, draw, push, pop);
  // Must match the push above, or the clip would stay in force for later siblings.
  if (mask) pop();
}

void RaycastNode(const Transform* t, const Canvas& batch, Walk w, Vector2 point, int32_t& depth,
                 std::vector<RaycastResult>& hits, bool isRoot) {
  const GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  if (!isRoot && IsOtherSortingRoot(go, batch)) return;
  ApplyGroups(go, w);
  bool hideGraphic = false;
  if (const std::optional<Rect> mask = MaskRect(go, w.camera, hideGraphic)) {
    // Unlike in the drawing walk, the mask applies to the object's own graphics too, so a point
    // outside it drops the whole branch.
    w.clip = w.clip ? Intersect(*w.clip, *mask) : *mask;
  }
  const bool inside = !w.clip || (point.x >= w.clip->xMin() && point.x <= w.clip->xMax() &&
                                  point.y >= w.clip->yMin() && point.y <= w.clip->yMax());
  if (!inside) return;
  if (!go->HasRole(Role::Graphic)) {
    for (const Transform* child : t->children()) RaycastNode(child, batch, w, point, depth, hits, false);
    return;
  }
  for (const Graphic* g : go->GetComponents<Graphic>()) {
    // A group that lets raycasts through skips these graphics, yet the children are still visited,
    // as a group below may ignore its parents and block again.
    if (!g->enabled() || !g->raycastTarget || !w.blocks) continue;
    if (!g->Raycast(point, w.camera)) continue;
    RaycastResult r;
    r.gameObject = const_cast<GameObject*>(go);
    r.screenPosition = point;
    r.camera = w.camera;
    r.sortingOrder = batch.renderOrder();
    // Counts up before use, so a counter starting at 0 gives the first hit 1, and later-drawn
    // graphics in the canvas get higher numbers.
    r.depth = ++depth;
    hits.push_back(r);
  }
  for (const Transform* child : t->children()) RaycastNode(child, batch, w, point, depth, hits, false);
}

Walk StartOf(const Canvas& canvas) {
  Walk w;
  w.camera = canvas.renderCamera();
  // Starts at the parent because the walk applies the canvas object's own groups at its first
  // node; counting them here as well would turn an alpha of 0.5 into 0.25.
  const Transform* parent = canvas.transform()->parent();
  w.alpha = CanvasGroup::CombinedAlpha(parent);
  w.blocks = CanvasGroup::AllowsRaycasts(parent);
  return w;
}

}  // namespace

void DrawCanvas(const Canvas& canvas, GraphicsDevice& device) {
  if (!canvas.isActiveAndEnabled()) return;
  auto draw = [&device](const Graphic& g, const Walk& w) { g.Render(UiDrawContext{device, w.camera, w.alpha}); };
  auto push = [&device](const Rect& clip) { device.PushClip(clip); };
  auto pop = [&device] { device.PopClip(); };
  WalkNode(canvas.transform(), canvas, StartOf(canvas), true, draw, push, pop);
}

void ListCanvas(const Canvas& canvas, std::vector<DrawnGraphic>& drawn) {
  if (!canvas.isActiveAndEnabled()) return;
  auto draw = [&drawn, &canvas](const Graphic& g, const Walk& w) {
    drawn.push_back({&g, &canvas, w.camera, w.alpha, w.clip});
  };
  // Nothing is pushed to a device when listing; each record carries its clip instead.
  auto none = [](const Rect&) {};
  auto noneOut = [] {};
  WalkNode(canvas.transform(), canvas, StartOf(canvas), true, draw, none, noneOut);
}

void RaycastCanvas(const Canvas& canvas, Vector2 screenPoint, int32_t& depth, std::vector<RaycastResult>& hits) {
  if (!canvas.isActiveAndEnabled()) return;
  // One disabled raycaster switches the whole canvas off for raycasts, while a canvas without a
  // raycaster is still walked.
  for (const GraphicRaycaster* r : canvas.GetComponents<GraphicRaycaster>()) {
    if (!r->enabled()) return;
  }
  RaycastNode(canvas.transform(), canvas, StartOf(canvas), screenPoint, depth, hits, true);
}

}  // namespace Engine::Detail
