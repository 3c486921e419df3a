#include "platform/engine/ui/LayoutRebuilder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/ILayoutElement.h"
#include "platform/engine/ui/RectTransform.h"

namespace Engine {
namespace {

void CalculateInputs(Transform* t, int axis) {
  if (!t->gameObject()->activeSelf()) return;
  for (Transform* child : t->children()) CalculateInputs(child, axis);
  for (Component* c : t->gameObject()->components()) {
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
