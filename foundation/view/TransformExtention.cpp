/*
 * Clears a transform's active children and searches its descendants. Both searches share one
 * recursive walk that collects matches in depth-first order, and a flag makes it stop after the
 * first.
 */
#include "foundation/view/TransformExtention.h"

namespace Harrowind::module::extension {

namespace {
void Walk(Engine::Transform* node, const TransformExtention::Query& query, std::vector<Engine::Transform*>& found,
          bool firstOnly) {
  for (Engine::Transform* child : node->children()) {
    // Tested before each child, so once a match is stored every open level of the recursion
    // returns without calling the query again.
    if (firstOnly && !found.empty()) return;
    if (query(child)) found.push_back(child);
    Walk(child, query, found, firstOnly);
  }
}
}  // namespace

Engine::Transform* TransformExtention::Clear(Engine::Transform* transform) {
  if (transform == nullptr) return transform;
  // Loops over a copy, so destroying children cannot disturb the list being walked.
  const std::vector<Engine::Transform*> children = transform->children();
  for (Engine::Transform* child : children) {
    if (child->gameObject()->activeSelf()) Engine::Object::Destroy(child->gameObject());
  }
  return transform;
}

Engine::Transform* TransformExtention::FirstChildOrDefault(Engine::Transform* parent, const Query& query) {
  // An empty query counts as no match; calling an empty std::function would throw.
  if (parent == nullptr || !query) return nullptr;
  std::vector<Engine::Transform*> found;
  Walk(parent, query, found, true);
  return found.empty() ? nullptr : found.front();
}

std::optional<std::vector<Engine::Transform*>> TransformExtention::FindChildrenRecursively(Engine::Transform* parent,
                                                                                           const Query& query) {
  if (parent == nullptr || !query) return std::nullopt;
  std::vector<Engine::Transform*> found;
  Walk(parent, query, found, false);
  if (found.empty()) return std::nullopt;
  return found;
}

}  // namespace Harrowind::module::extension
