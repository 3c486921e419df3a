/*
 * Combines group settings by climbing from a transform through its parents, multiplying alphas and
 * joining the flags with a logical and. A null transform visits nothing and yields the neutral 1
 * or true.
 */
#include "platform/engine/ui/CanvasGroup.h"

#include "platform/engine/GameObject.h"

namespace Engine {
namespace {

template <typename F>
void VisitGroups(const Transform* t, F&& visit) {
  for (; t != nullptr; t = t->parent()) {
    if (!t->gameObject()->HasRole(Role::CanvasGroup)) continue;
    // Asked by every control each frame: the groups are visited in place, not gathered.
    bool stop = false;
    t->gameObject()->ForEachComponent([&](Component* c) {
      if ((c->roles() & Role::CanvasGroup) == 0 || !c->enabled()) return;
      const auto* g = static_cast<const CanvasGroup*>(c);
      visit(*g);
      // Set after the visit, so the ignoring group itself still counts. Other groups on the same
      // object are visited too; only the parents are cut off.
      if (g->ignoreParentGroups) stop = true;
    });
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::CombinedAlpha(const Transform* transform) {
  float a = 1.0f;
  VisitGroups(transform, [&](const CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::AllowsInteraction(const Transform* transform) {
  bool ok = true;
  VisitGroups(transform, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const Transform* transform) {
  bool ok = true;
  VisitGroups(transform, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
  return ok;
}

}  // namespace Engine
