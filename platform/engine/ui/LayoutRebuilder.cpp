#include "platform/engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
namespace {

// An enabled layout component, with its interfaces found once.
struct Tracked {
  Component* component = nullptr;
  ILayoutElement* element = nullptr;
  ILayoutController* controller = nullptr;
};

// The branches waiting for a pass, in the order marked, and a look-up of them by rectangle. A
// look-up whose reference reads absent is a destroyed rectangle's (its address may be reused).
struct Marks {
  std::vector<Ref<RectTransform>> order;
  std::unordered_map<const Transform*, Ref<RectTransform>> index;
  size_t keptAfterSweep = 0;

  bool Has(const Transform* t) const {
    const auto it = index.find(t);
    return it != index.end() && it->second.get() == t;
  }
  void Add(RectTransform* rect) {
    if (Has(rect)) return;
    index.insert_or_assign(rect, Ref<RectTransform>(rect));
    order.emplace_back(rect);
    // Without passes (no device) destroyed rectangles would pile up: they are swept out now and then.
    if (order.size() > 2 * keptAfterSweep + 64) {
      std::erase_if(order, [](const Ref<RectTransform>& r) { return r.get() == nullptr; });
      std::erase_if(index, [](const auto& entry) { return entry.second.get() == nullptr; });
      keptAfterSweep = order.size();
    }
  }
  void Clear() {
    order.clear();
    index.clear();
    keptAfterSweep = 0;
  }
};

struct State {
  Marks marked;
  std::vector<Tracked> tracked;
  Marks batch;  // kept between passes for its room
  int64_t laidOut = 0;
  bool rebuilding = false;
};

State& S() {
  static State state;
  static const bool hooked = [] {
    Runtime::AddResetHandler([] {
      state.marked.Clear();
      state.tracked.clear();
      state.batch.Clear();
      state.rebuilding = false;
    });
    return true;
  }();
  (void)hooked;
  return state;
}

bool HasController(const Transform* t) { return t != nullptr && t->gameObject()->HasRole(Role::LayoutController); }

RectTransform* AsRect(Transform* t) {
  return t != nullptr && t->gameObject()->HasRole(Role::RectTransform) ? static_cast<RectTransform*>(t) : nullptr;
}

void CalculateInputs(Transform* t, int axis) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  for (Transform* child : t->children()) CalculateInputs(child, axis);
  if (!go->HasRole(Role::LayoutElement)) return;
  go->ForEachComponent([axis](Component* c) {
    if ((c->roles() & Role::LayoutElement) == 0 || !c->isActiveAndEnabled()) return;
    auto* e = dynamic_cast<ILayoutElement*>(c);
    if (axis == 0) {
      e->CalculateLayoutInputHorizontal();
    } else {
      e->CalculateLayoutInputVertical();
    }
  });
}

void SetLayout(Transform* t, int axis) {
  GameObject* go = t->gameObject();
  if (!go->activeSelf()) return;
  if (axis == 0) ++S().laidOut;
  if (go->HasRole(Role::LayoutController)) {
    // Size fitters first, then the groups.
    for (int pass = 0; pass < 2; ++pass) {
      go->ForEachComponent([axis, pass](Component* c) {
        const uint16_t roles = c->roles();
        if ((roles & Role::LayoutController) == 0 || !c->isActiveAndEnabled()) return;
        const bool self = (roles & Role::LayoutSelfController) != 0;
        if (self != (pass == 0)) return;
        auto* controller = dynamic_cast<ILayoutController*>(c);
        if (axis == 0) {
          controller->SetLayoutHorizontal();
        } else {
          controller->SetLayoutVertical();
        }
      });
    }
  }
  for (Transform* child : t->children()) SetLayout(child, axis);
}

// The canvas a branch is laid out under, if any: an enabled one at or above it.
bool UnderEnabledCanvas(const Transform* t) {
  for (; t != nullptr; t = t->parent()) {
    const GameObject* go = t->gameObject();
    if (!go->HasRole(Role::Canvas)) continue;
    for (const Canvas* c : go->GetComponents<Canvas>()) {
      if (c->isActiveAndEnabled()) return true;
    }
  }
  return false;
}

// Element inputs matter where a controller reads them: one on the element's object, or a layout
// group on its parent.
bool Consumed(const Component* c) {
  const Transform* t = c->transform();
  return HasController(t) || HasController(t->parent());
}

}  // namespace

void LayoutRebuilder::RebuildTree(RectTransform* root) {
  if (root == nullptr) return;
  State& s = S();
  const bool outer = !s.rebuilding;
  s.rebuilding = true;
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(root, axis);
    SetLayout(root, axis);
  }
  if (outer) s.rebuilding = false;
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
  State& s = S();
  if (rect == nullptr || s.rebuilding) return;
  // A layout controller above reads this branch's sizes: the branch is the controller's.
  RectTransform* root = rect;
  while (HasController(root->parent())) {
    RectTransform* up = AsRect(root->parent());
    if (up == nullptr) break;
    root = up;
  }
  s.marked.Add(root);
}

void LayoutRebuilder::RebuildMarked() {
  State& s = S();
  if (s.rebuilding) return;
  for (const Tracked& t : s.tracked) {
    const bool changed = t.element != nullptr ? t.element->LayoutInputsChanged() : t.controller->LayoutInputsChanged();
    if (changed && Consumed(t.component)) MarkLayoutForRebuild(AsRect(t.component->transform()));
  }
  if (s.marked.order.empty()) return;
  std::swap(s.batch, s.marked);
  // A branch inside another marked one is laid out with it.
  for (const Ref<RectTransform>& ref : s.batch.order) {
    RectTransform* root = ref.get();
    if (root == nullptr || !root->gameObject()->activeInHierarchy() || !UnderEnabledCanvas(root)) continue;
    bool inner = false;
    for (const Transform* up = root->parent(); up != nullptr && !inner; up = up->parent()) inner = s.batch.Has(up);
    if (!inner) RebuildTree(root);
  }
  s.batch.Clear();
}

int64_t LayoutRebuilder::laidOutCount() { return S().laidOut; }

int32_t LayoutRebuilder::markedCount() { return static_cast<int32_t>(S().marked.order.size()); }

void LayoutRebuilder::OnLayoutComponentEnabled(Component* component, bool enabled) {
  State& s = S();
  if (enabled) {
    Tracked t{component, nullptr, nullptr};
    if ((component->roles() & Role::LayoutElement) != 0) t.element = dynamic_cast<ILayoutElement*>(component);
    if (t.element == nullptr) t.controller = dynamic_cast<ILayoutController*>(component);
    if (t.element != nullptr || t.controller != nullptr) s.tracked.push_back(t);
  } else {
    const auto it = std::find_if(s.tracked.begin(), s.tracked.end(),
                                 [component](const Tracked& t) { return t.component == component; });
    if (it != s.tracked.end()) {
      *it = s.tracked.back();
      s.tracked.pop_back();
    }
  }
  MarkLayoutForRebuild(AsRect(component->transform()));
}

void LayoutRebuilder::OnActiveChanged(GameObject* go) {
  // Shown, its branch is laid out; hidden, it leaves its parent's layout.
  if (RectTransform* rect = AsRect(go->transform())) MarkLayoutForRebuild(rect);
}

void LayoutRebuilder::OnChildrenChanged(Transform* parent) {
  if (HasController(parent)) MarkLayoutForRebuild(AsRect(parent));
}

void LayoutRebuilder::OnParentChanged(Transform* child) { MarkLayoutForRebuild(AsRect(child)); }

void LayoutRebuilder::OnRectChanged(RectTransform* rect, bool sizeChanged) {
  // A place matters only where a layout group sets it: the group puts it back.
  if (sizeChanged || HasController(rect->parent())) MarkLayoutForRebuild(rect);
}

}  // namespace Engine
