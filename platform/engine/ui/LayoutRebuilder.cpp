#include "platform/engine/ui/LayoutRebuilder.h"

#include <typeinfo>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
namespace {

// What a component's class takes part in, found once per class: most components are neither, and
// the layout runs every frame over every one of them.
struct Roles {
  bool element = false;
  bool controller = false;
};

Roles RolesOf(Component* c) {
  static std::unordered_map<const std::type_info*, Roles> known;
  const std::type_info* type = &typeid(*c);
  const auto found = known.find(type);
  if (found != known.end()) return found->second;
  const Roles roles{dynamic_cast<ILayoutElement*>(c) != nullptr, dynamic_cast<ILayoutController*>(c) != nullptr};
  known.emplace(type, roles);
  return roles;
}

void CalculateInputs(Transform* t, int axis) {
  if (!t->gameObject()->activeSelf()) return;
  for (Transform* child : t->children()) CalculateInputs(child, axis);
  for (Component* c : t->gameObject()->components()) {
    if (!RolesOf(c).element) continue;
    auto* e = dynamic_cast<ILayoutElement*>(c);
    if (e == nullptr || !c->isActiveAndEnabled()) continue;
    if (axis == 0) {
      e->CalculateLayoutInputHorizontal();
    } else {
      e->CalculateLayoutInputVertical();
    }
  }
}

void SetLayout(Transform* t, int axis) {
  if (!t->gameObject()->activeSelf()) return;
  const auto components = t->gameObject()->components();
  for (int pass = 0; pass < 2; ++pass) {
    for (Component* c : components) {
      if (!RolesOf(c).controller) continue;
      auto* controller = dynamic_cast<ILayoutController*>(c);
      if (controller == nullptr || !c->isActiveAndEnabled()) continue;
      const bool self = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
      if (self != (pass == 0)) continue;
      if (axis == 0) {
        controller->SetLayoutHorizontal();
      } else {
        controller->SetLayoutVertical();
      }
    }
  }
  for (Transform* child : t->children()) SetLayout(child, axis);
}

}  // namespace

void LayoutRebuilder::RebuildTree(RectTransform* root) {
  if (root == nullptr) return;
  for (int axis = 0; axis < 2; ++axis) {
    CalculateInputs(root, axis);
    SetLayout(root, axis);
  }
}

}  // namespace Engine
