/*
 * Keeps the list of enabled colliders and runs ray and point queries over it. Each query filters
 * the list with Selected, lets the collider test its own shape and sorts what remains; the
 * single-result forms take the front of the full result. The list holds raw pointers it does not
 * own, so colliders must unregister before they are destroyed.
 */
#include "platform/engine/scene2d/Physics2D.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/scene2d/Collider2D.h"

namespace Engine {

Vector2 Physics2D::gravity{0.0f, -9.81f};

namespace {
// The first call also hooks the runtime reset, which empties the list and restores gravity.
std::vector<Collider2D*>& Colliders() {
  static std::vector<Collider2D*> colliders;
  static const bool hooked = [] {
    Runtime::AddResetHandler([] {
      colliders.clear();
      Physics2D::gravity = {0.0f, -9.81f};
    });
    return true;
  }();
  (void)hooked;
  return colliders;
}

bool Selected(const Collider2D* collider, int32_t layerMask, float minDepth, float maxDepth) {
  if (!collider->isActiveAndEnabled()) return false;
  const int32_t layer = collider->gameObject()->layer;
  // The range check comes first because a shift by 32 or more, or by a negative count, is
  // undefined.
  if (layer < 0 || layer >= 32 || (static_cast<uint32_t>(layerMask) & (1u << layer)) == 0) return false;
  const float z = collider->depth();
  // Both depth limits are inclusive.
  return z >= minDepth && z <= maxDepth;
}
}  // namespace

Transform* RaycastHit2D::transform() const { return collider != nullptr ? collider->transform() : nullptr; }

void Physics2D::Register(Collider2D* collider) {
  auto& colliders = Colliders();
  // A second entry would make one collider show up twice in every query.
  if (std::find(colliders.begin(), colliders.end(), collider) == colliders.end()) colliders.push_back(collider);
}

void Physics2D::Unregister(Collider2D* collider) {
  auto& colliders = Colliders();
  // Erasing keeps the order of the others, which decides ties; an unlisted collider changes
  // nothing.
  colliders.erase(std::remove(colliders.begin(), colliders.end(), collider), colliders.end());
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int32_t layerMask,
                                                float minDepth, float maxDepth) {
  std::vector<RaycastHit2D> hits;
  for (const Collider2D* collider : Colliders()) {
    if (!Selected(collider, layerMask, minDepth, maxDepth)) continue;
    if (auto hit = collider->Raycast(origin, direction, distance)) hits.push_back(*hit);
  }
  // The sort must be stable, or hits at equal distance would lose their registration order.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask, float minDepth,
                                float maxDepth) {
  const auto hits = RaycastAll(origin, direction, distance, layerMask, minDepth, maxDepth);
  // With no hit, the default value has a null collider and so tests false.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask, float minDepth, float maxDepth) {
  std::vector<Collider2D*> found;
  for (Collider2D* collider : Colliders()) {
    if (Selected(collider, layerMask, minDepth, maxDepth) && collider->OverlapPoint(point)) found.push_back(collider);
  }
  // Lower z is nearer, so the front collider comes first.
  std::stable_sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->depth() < b->depth(); });
  return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask, float minDepth, float maxDepth) {
  const auto found = OverlapPointAll(point, layerMask, minDepth, maxDepth);
  return found.empty() ? nullptr : found.front();
}

}  // namespace Engine
