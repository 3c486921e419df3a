/*
 * Carries the parts of a game object that need the transform tree or the world. Creation,
 * activation and attaching are handed to the world, while searches walk its object list or the
 * tree from here. Objects and components marked as destroying can still be in those lists, so the
 * walks skip them.
 */
#include "platform/engine/GameObject.h"

#include "platform/engine/Transform.h"
#include "platform/engine/detail/World.h"

namespace Engine {

GameObject::GameObject(Key, std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Detail::World::Get().NewObject(std::move(name), parent);
}

bool GameObject::WorkOutActiveInHierarchy() const {
  // The parent first, even for an inactive object: it keeps a known object's parents known.
  const GameObject* parent = ParentObject();
  // Climbs until it meets a known ancestor or a root, then fills in each object on the way back
  // down.
  const bool parentActive = parent == nullptr || parent->activeInHierarchy();
  hierarchyActive_ = parentActive && activeSelf_;
  hierarchyKnown_ = true;
  return hierarchyActive_;
}

void GameObject::ForgetActiveInHierarchy() {
  if (!hierarchyKnown_) return;
  hierarchyKnown_ = false;
  for (Transform* child : transform_->children_) child->gameObject_->ForgetActiveInHierarchy();
}

void GameObject::SetActive(bool value) { Detail::World::Get().SetActive(this, value); }

Scene GameObject::scene() const { return Scene(transform_->root()->gameObject_->sceneHandle_); }

void GameObject::Attach(std::unique_ptr<Component> component) {
  Detail::World::Get().AttachComponent(this, std::move(component));
}

// Rebuilt from zero because two components can share a role, so clearing the bits of one that goes
// could lose the other's. GetComponent trusts a missing bit and returns null without searching.
void GameObject::RefreshRoles() {
  roles_ = 0;
  for (const auto& c : components_) {
    if (!c->destroying_) roles_ |= c->roles_;
  }
}

GameObject* GameObject::ParentObject() const {
  return transform_->parent_ ? transform_->parent_->gameObject_ : nullptr;
}

// A snapshot of unowned pointers: components attached later are not in it.
std::vector<Component*> GameObject::components() const {
  std::vector<Component*> live;
  live.reserve(components_.size());
  for (const auto& c : components_) {
    if (!c->destroying_) live.push_back(c.get());
  }
  return live;
}

void GameObject::VisitTree(bool includeInactive, Detail::ComponentVisitor visit, void* context) const {
  if (!includeInactive && !activeInHierarchy()) return;
  // Most trees fit the small stack; only deeper ones take the heap.
  constexpr size_t kSmall = 64;
  const GameObject* small[kSmall];
  size_t smallCount = 0;
  std::vector<const GameObject*> large;
  // Pending objects spill to the heap once the 64 slots are full, and those are popped first, so
  // both act as one stack: the 65th goes to large and comes off before the 64th.
  const auto push = [&](const GameObject* go) {
    if (large.empty() && smallCount < kSmall)
      small[smallCount++] = go;
    else
      large.push_back(go);
  };
  push(this);
  while (smallCount > 0 || !large.empty()) {
    const GameObject* go = nullptr;
    if (!large.empty()) {
      go = large.back();
      large.pop_back();
    } else {
      go = small[--smallCount];
    }
    // The start was active in its hierarchy and whatever is pushed has an active parent, so the
    // object's own flag decides here. Skipping it drops its whole subtree.
    if (!includeInactive && !go->activeSelf_) continue;
    // The visitor must not add or remove components on this object, as that could invalidate the
    // loop's iterators.
    for (const auto& c : go->components_) {
      if (!c->destroying_ && visit(c.get(), context)) return;
    }
    const auto& kids = go->transform_->children_;
    // Pushed in reverse so that children A, B come off the stack as A, B.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) push((*it)->gameObject_);
  }
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
  auto& w = Detail::World::Get();
  const auto slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    // "Root/Child/Leaf" becomes "Root" and "Child/Leaf"; a leading slash leaves an empty first
    // part, which matches only a root with an empty name.
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest = nameOrPath.substr(slash + 1);
    std::vector<Detail::SceneData*> all;
    for (auto& s : w.scenes) all.push_back(s.get());
    all.push_back(&w.keptScene);
    for (Detail::SceneData* s : all) {
      for (GameObject* root : s->roots) {
        if (root->destroying_ || root->name != first || !root->activeSelf_) continue;
        // A root that lacks the path, or whose match is inactive, does not end the search: a later
        // root of the same name may still have it.
        if (Transform* t = root->transform_->Find(rest)) {
          if (t->gameObject_->activeInHierarchy()) return t->gameObject_;
        }
      }
    }
    return nullptr;
  }
  for (const auto& o : w.objects()) {
    // Entries can be empty, so the pointer is tested first; among equal names the earliest in the
    // list wins.
    if (o && !o->destroying_ && o->name == nameOrPath && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  for (const auto& o : Detail::World::Get().objects()) {
    if (o && !o->destroying_ && o->tag == tag && o->activeInHierarchy()) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> found;
  for (const auto& o : Detail::World::Get().objects()) {
    if (o && !o->destroying_ && o->tag == tag && o->activeInHierarchy()) found.push_back(o.get());
  }
  return found;
}

}  // namespace Engine
