#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/detail/Borrowed.h"
#include "platform/engine/detail/World.h"
#include "platform/engine/ui/LayoutRebuilder.h"

namespace Engine {
namespace {

// The transform as a rectangle: its object's roles say so without a cast; an object whose roles
// do not (one being destroyed) is asked by a cast.
template <typename T>
auto AsRect(T* t) -> std::conditional_t<std::is_const_v<T>, const RectTransform*, RectTransform*> {
  using Target = std::conditional_t<std::is_const_v<T>, const RectTransform, RectTransform>;
  if (t == nullptr) return nullptr;
  const GameObject* go = t->gameObject();
  if (go != nullptr && go->HasRole(Role::RectTransform)) return static_cast<Target*>(t);
  return dynamic_cast<Target*>(t);
}

// The rectangle of `rt` inside a parent rectangle of the given size, and the point its anchored
// position is measured from inside a parent rectangle: rect() and AnchorReference() are these with
// the parent's rectangle found by climbing to the root.
Rect RectWithin(const RectTransform& rt, Vector2 parentSize) {
  const Vector2 min = rt.anchorMin(), max = rt.anchorMax(), pivot = rt.pivot(), size = rt.sizeDelta();
  const float w = parentSize.x * (max.x - min.x) + size.x;
  const float h = parentSize.y * (max.y - min.y) + size.y;
  return {-pivot.x * w, -pivot.y * h, w, h};
}

Vector2 AnchorPointIn(const RectTransform& rt, const Rect& parentRect) {
  const Vector2 min = rt.anchorMin(), max = rt.anchorMax(), pivot = rt.pivot();
  const Vector2 point(min.x + (max.x - min.x) * pivot.x, min.y + (max.y - min.y) * pivot.y);
  return {parentRect.x + parentRect.width * point.x, parentRect.y + parentRect.height * point.y};
}

// Moves `rt` so that its anchored position from `ref` is `anchored`; a place it already holds is
// left untouched.
void PlaceAt(RectTransform& rt, Vector2 ref, Vector2 anchored) {
  const Vector3 lp = rt.localPosition();
  const Vector3 target(ref.x + anchored.x, ref.y + anchored.y, lp.z);
  if (target != lp) rt.SetLocalPosition(target);
}

Rect ParentRectOf(const RectTransform& rt) {
  if (const auto* p = AsRect(rt.parent())) return p->rect();
  return {};
}

// A rectangle of a reshaped branch: its anchored position before the change, and where its parent
// stands in the list (the root's parent is not in it). Parents come before their children, so the
// branch's rectangles are worked out once each, top down, instead of each climbing to the root.
struct KeptPlace {
  RectTransform* rect = nullptr;
  Vector2 anchored;
  int32_t parent = -1;
  Rect shape;
};

// The branch's anchored positions, for putting them back once `rt` changes shape. A child whose
// anchors meet at one point keeps its size whatever its parent's, so what lies below it keeps its
// place by itself.
void CollectRects(RectTransform* rt, const Rect& parentRect, int32_t parent, std::vector<KeptPlace>& out,
                  bool withChildren = true) {
  const Vector3 lp = rt->localPosition();
  const Vector2 ref = AnchorPointIn(*rt, parentRect);
  const auto index = static_cast<int32_t>(out.size());
  out.push_back({rt, Vector2(lp.x - ref.x, lp.y - ref.y), parent, Rect()});
  if (!withChildren) return;
  const Rect shape = RectWithin(*rt, parentRect.size());
  for (Transform* child : rt->children()) {
    if (RectTransform* c = AsRect(child)) CollectRects(c, shape, index, out, c->anchorMin() != c->anchorMax());
  }
}

}  // namespace

std::unique_ptr<Component> RectTransform::Clone() const { return std::make_unique<RectTransform>(*this); }

Vector2 RectTransform::ParentSize() const {
  if (const auto* p = AsRect(parent())) return p->rect().size();
  return {};
}

Vector2 RectTransform::AnchorReference() const { return AnchorPointIn(*this, ParentRectOf(*this)); }

Vector2 RectTransform::anchoredPosition() const {
  const Vector3 lp = localPosition();
  const Vector2 ref = AnchorReference();
  return {lp.x - ref.x, lp.y - ref.y};
}

void RectTransform::PlaceAnchored(Vector2 anchored) { PlaceAt(*this, AnchorReference(), anchored); }

void RectTransform::SetAnchoredPosition(Vector2 value) { PlaceAnchored(value); }

Vector3 RectTransform::anchoredPosition3D() const {
  const Vector2 a = anchoredPosition();
  return {a.x, a.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  const Vector2 ref = AnchorReference();
  SetLocalPosition({ref.x + value.x, ref.y + value.y, value.z});
}

void RectTransform::Reshape(const std::function<void()>& change) {
  // Building a screen reshapes thousands of rectangles: the list of places to keep is a kept one.
  static std::vector<KeptPlace> spare;
  Detail::Borrowed<KeptPlace> savedBuffer(spare);
  std::vector<KeptPlace>& saved = savedBuffer.items;
  // The change is this rectangle's own: the parent's rectangle stays as it is.
  const Rect parentRect = ParentRectOf(*this);
  CollectRects(this, parentRect, -1, saved);
  change();
  for (KeptPlace& kept : saved) {
    const Rect& within = kept.parent < 0 ? parentRect : saved[static_cast<size_t>(kept.parent)].shape;
    kept.shape = RectWithin(*kept.rect, within.size());
    PlaceAt(*kept.rect, AnchorPointIn(*kept.rect, within), kept.anchored);
  }
  LayoutRebuilder::OnRectChanged(this, true);
}

void RectTransform::OnLocalChanged() { LayoutRebuilder::OnRectChanged(this, false); }

void RectTransform::SetAnchorMin(Vector2 value) {
  if (value != anchorMin_) Reshape([&] { anchorMin_ = value; });
}
void RectTransform::SetAnchorMax(Vector2 value) {
  if (value != anchorMax_) Reshape([&] { anchorMax_ = value; });
}
void RectTransform::SetPivot(Vector2 value) {
  if (value != pivot_) Reshape([&] { pivot_ = value; });
}
void RectTransform::SetSizeDelta(Vector2 value) {
  if (value != sizeDelta_) Reshape([&] { sizeDelta_ = value; });
}

Vector2 RectTransform::offsetMin() const {
  const Vector2 a = anchoredPosition();
  return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
  const Vector2 a = anchoredPosition();
  return {a.x + sizeDelta_.x * (1.0f - pivot_.x), a.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 value) {
  const Vector2 offset = value - offsetMin();
  const Vector2 anchored = anchoredPosition();
  Reshape([&] { sizeDelta_ -= offset; });
  PlaceAnchored({anchored.x + offset.x * (1.0f - pivot_.x), anchored.y + offset.y * (1.0f - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - offsetMax();
  const Vector2 anchored = anchoredPosition();
  Reshape([&] { sizeDelta_ += offset; });
  PlaceAnchored({anchored.x + offset.x * pivot_.x, anchored.y + offset.y * pivot_.y});
}

Rect RectTransform::rect() const { return RectWithin(*this, ParentSize()); }

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
  const Rect r = rect();
  corners[0] = {r.xMin(), r.yMin(), 0.0f};
  corners[1] = {r.xMin(), r.yMax(), 0.0f};
  corners[2] = {r.xMax(), r.yMax(), 0.0f};
  corners[3] = {r.xMax(), r.yMin(), 0.0f};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
  GetLocalCorners(corners);
  for (auto& c : corners) c = TransformPoint(c);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const Vector2 parentSize = ParentSize();
  Vector2 delta = sizeDelta_;
  if (i == 0) {
    delta.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
  const bool end = edge == Edge::Top || edge == Edge::Right;
  const float anchor = end ? 1.0f : 0.0f;
  Vector2 min = anchorMin_, max = anchorMax_, delta = sizeDelta_;
  Vector2 anchored = anchoredPosition();
  if (vertical) {
    min.y = max.y = anchor;
    delta.y = size;
    anchored.y = end ? -inset - size * (1.0f - pivot_.y) : inset + size * pivot_.y;
  } else {
    min.x = max.x = anchor;
    delta.x = size;
    anchored.x = end ? -inset - size * (1.0f - pivot_.x) : inset + size * pivot_.x;
  }
  if (min != anchorMin_ || max != anchorMax_ || delta != sizeDelta_) {
    Reshape([&] {
      anchorMin_ = min;
      anchorMax_ = max;
      sizeDelta_ = delta;
    });
  }
  PlaceAnchored(anchored);
}

void RectTransform::Stretch() {
  Reshape([&] {
    anchorMin_ = Vector2::zero();
    anchorMax_ = Vector2::one();
    sizeDelta_ = Vector2::zero();
  });
  PlaceAnchored(Vector2::zero());
}

RectTransform* CreateUiObject(std::string name, Transform* parent) {
  // Made with its RectTransform, as Create and then AddComponent<RectTransform> would leave it.
  GameObject* go = Detail::World::Get().NewObjectWithTransform<RectTransform>(std::move(name), parent);
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->SetLocalPosition(Vector3::zero());
  return rt;
}

}  // namespace Engine
