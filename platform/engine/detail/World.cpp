/*
 * Owns the game objects and carries them through creation, waking, per-frame updates, copying and
 * destruction. New objects enter the registry and either a parent's child list or a scene's roots;
 * activation then runs Awake, OnEnable and, through a queue, Start, after which a component joins
 * the sorted updater list. Callbacks may create, disable or destroy nearly anything, so loops
 * gather Refs first and check again before each call, and lists get holes that are compacted
 * later. Destruction marks a whole tree as dying, runs its callbacks, kills the anchors that Refs
 * depend on, and only then frees memory.
 */
#include "platform/engine/detail/World.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/detail/Borrowed.h"
#include "platform/engine/ui/LayoutRebuilder.h"
#include "platform/system/Exceptions.h"

namespace Engine::Detail {

// Takes down the live roots with their normal callbacks, for at most eight rounds. Whatever is
// still registered after that is freed by clearing the list, without the DestroyObjectNow steps.
void World::DestroyEverything() {
  // Repeat: OnDestroy may create objects.
  for (int guard = 0; guard < 8; ++guard) {
    std::vector<GameObject*> roots;
    for (const auto& o : objects_) {
      if (o && !o->destroying_ && o->transform_->parent_ == nullptr) roots.push_back(o.get());
    }
    if (roots.empty()) break;
    // Held as Refs because destroying one root may run a callback that destroys another one in
    // this list.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs) {
      if (GameObject* go = r.get()) DestroyObjectNow(go);
    }
  }
  objects_.clear();
  objectHoles_ = 0;
  peakLiveObjects_ = 0;
  keptBlocks_.clear();
  keptLists_.clear();
  keepingStorage_.clear();
}

// Objects go first, while clock, scenes and queues still exist for their callbacks to use. The
// lists cleared afterwards hold pointers or Refs to those objects.
void World::Reset() {
  DestroyEverything();
  for (auto& slot : routines_) {
    if (slot && slot->handle) slot->handle.destroy();
  }
  routines_.clear();
  invokes_.clear();
  updaters_.clear();
  lateSlots_.clear();
  lateSlotsStale_ = true;
  pendingUpdaters_.clear();
  updaterHoles_ = 0;
  startQueue_.clear();
  destroys_.clear();
  deferred_.clear();
  deferDepth_ = 0;
  clock = Clock{};
  phase = Phase::None;
  inFrame = false;
  scenes.clear();
  sceneOps.clear();
  sceneRegistry.clear();
  templates.clear();
  keptScene = SceneData{};
  // The kept scene has the fixed handle 1, so the first ordinary scene gets 2. Handle 0 is left to
  // mean that no scene is being built.
  keptScene.handle = 1;
  keptScene.name = "DontDestroyOnLoad";
  keptScene.loaded = true;
  lastSceneHandle = 1;
  auto first = std::make_unique<SceneData>();
  first->handle = ++lastSceneHandle;
  first->name = "Untitled";
  first->loaded = true;
  activeScene = first->handle;
  buildingScene = 0;
  scenes.push_back(std::move(first));
}

// ---- scene roots ----

SceneData* World::FindScene(int32_t handle) {
  if (handle == keptScene.handle) return &keptScene;
  for (auto& s : scenes) {
    if (s->handle == handle) return s.get();
  }
  return nullptr;
}

// Picks where a new root goes: the scene being built, else the active one, else the first loaded,
// else the kept scene. It therefore always finds one.
SceneData* World::TargetScene() {
  if (buildingScene != 0) {
    if (SceneData* s = FindScene(buildingScene)) return s;
  }
  if (SceneData* s = FindScene(activeScene)) return s;
  return scenes.empty() ? &keptScene : scenes.front().get();
}

std::vector<GameObject*>* World::RootsOf(int32_t sceneHandle) {
  SceneData* s = FindScene(sceneHandle);
  return s ? &s->roots : nullptr;
}

void World::AddRoot(GameObject* go, int32_t sceneHandle) {
  SceneData* s = FindScene(sceneHandle);
  // A handle that no longer names a scene falls back to the target scene, and the object records
  // the scene it really went to, which RemoveRoot relies on.
  if (s == nullptr) s = TargetScene();
  go->sceneHandle_ = s->handle;
  s->roots.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
  if (auto* roots = RootsOf(go->sceneHandle_)) std::erase(*roots, go);
}

// ---- objects ----

GameObject* World::NewObject(std::string name, Transform* parent, bool keepStorage) {
  auto owned = keepStorage ? MakeKept<GameObject>(GameObject::Key{}, std::move(name))
                           : std::make_unique<GameObject>(GameObject::Key{}, std::move(name));
  GameObject* go = owned.get();
  auto transform = keepStorage ? MakeKept<Transform>() : std::make_unique<Transform>();
  if (keepStorage) {
    // Being on this list is what makes RemoveFromRegistry hand the object to KeepStorage instead
    // of deleting it.
    keepingStorage_.push_back(go);
    if (!keptLists_.empty()) {
      // A kept list comes back empty but with its capacity, so PlaceNewObject has no need to
      // reserve.
      go->components_ = std::move(keptLists_.back());
      keptLists_.pop_back();
    }
  }
  transform->roles_ = RolesOfClass<Transform>();
  return PlaceNewObject(std::move(owned), std::move(transform), parent);
}

GameObject* World::PlaceNewObject(std::unique_ptr<GameObject> owned, std::unique_ptr<Transform> transform, Transform* parent) {
  GameObject* go = owned.get();
  transform->gameObject_ = go;
  transform->awoken_ = true;
  go->transform_ = transform.get();
  go->roles_ = transform->roles_;
  // Most objects get a few components: room for them now saves the list growing one at a time.
  if (go->components_.capacity() == 0) go->components_.reserve(4);
  // The transform is always component 0. ReplaceTransform writes to that index, and the loops that
  // wake, copy or notify components start at 1.
  go->components_.push_back(std::move(transform));
  // Room for the holes the list may hold before it compacts (up to as many as the live objects,
  // or 64, and more while Update runs): it then grows only when the live count reaches a new peak.
  const size_t live = objects_.size() - objectHoles_ + 1;
  if (live > peakLiveObjects_) {
    peakLiveObjects_ = live;
    // With 10 live objects this asks for 148 entries. Taking at least twice the old capacity keeps
    // a slowly rising peak from reallocating each time.
    const size_t room = 2 * live + 128;
    if (objects_.capacity() < room) objects_.reserve(std::max(room, 2 * objects_.capacity()));
  }
  go->registryIndex_ = static_cast<int32_t>(objects_.size());
  objects_.push_back(std::move(owned));
  // A parent that is dead or dying is passed over and the object becomes a root, so it isn't swept
  // away with that parent.
  if (parent != nullptr && parent->IsAlive() && !parent->gameObject()->destroying_) {
    go->transform_->parent_ = parent;
    parent->children_.push_back(go->transform_);
  } else {
    AddRoot(go, TargetScene()->handle);
  }
  return go;
}

void World::RemoveFromRegistry(GameObject* go) {
  const int32_t index = go->registryIndex_;
  // The stored index counts only if that entry still holds this very object; otherwise there is
  // nothing to remove.
  if (index < 0 || index >= static_cast<int32_t>(objects_.size()) || objects_[index].get() != go) return;
  const auto kept = std::find(keepingStorage_.begin(), keepingStorage_.end(), go);
  if (kept != keepingStorage_.end()) {
    *kept = keepingStorage_.back();
    keepingStorage_.pop_back();
    KeepStorage(std::move(objects_[index]));
  } else {
    objects_[index].reset();
  }
  // The emptied entry stays as a hole so that the other objects keep their indices. Compaction
  // needs more than 64 holes making up over half the list: 65 holes in 129 entries are enough, in
  // 130 they are not. It renumbers every object left.
  ++objectHoles_;
  if (objectHoles_ > 64 && objectHoles_ * 2 > objects_.size() && phase != Phase::Update) {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o; });
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = static_cast<int32_t>(i);
    objectHoles_ = 0;
  }
}

// Runs the destructors by hand and keeps the raw memory, the anchors and the emptied component
// list for later objects. Takes over ownership, so the pointer must not be used afterwards.
void World::KeepStorage(std::unique_ptr<GameObject> owned) {
  // Freed as delete would (components first, in order), only the memory stays.
  GameObject* go = owned.release();
  std::vector<std::unique_ptr<Component>> list = std::move(go->components_);
  for (auto& component : list) {
    Component* c = component.release();
    // Type and full address have to be read while the component is alive, since its destructor
    // ends the dynamic type. The cast to void* gives the start of the whole object, which may
    // differ from its Component part and is the address the memory block begins at.
    const std::type_index type = typeid(*c);
    void* memory = dynamic_cast<void*>(c);
    // Moved out before the destructor runs, which would otherwise destroy the anchor along with
    // the component.
    AnchorPtr anchor = std::move(c->anchor_);
    c->~Component();
    KeepBlock(type, memory, std::move(anchor));
  }
  list.clear();
  if (keptLists_.size() < kKeptLists) keptLists_.push_back(std::move(list));
  AnchorPtr anchor = std::move(go->anchor_);
  go->~GameObject();
  KeepBlock(typeid(GameObject), go, std::move(anchor));
}

void World::KeepBlock(std::type_index type, void* memory, AnchorPtr anchor) {
  // With the store full, the memory is released without a destructor call, because the object in
  // it has already been destroyed. The anchor goes when this function returns.
  if (keptBlocks_.size() >= kKeptBlocks) {
    ::operator delete(memory);
    return;
  }
  keptBlocks_.push_back({type, std::unique_ptr<void, FreeMemory>(memory), std::move(anchor)});
}

bool World::TakeBlock(std::type_index type, KeptBlock& out) {
  // Searches from the newest block and fills the gap with the last one, so nothing shifts. The
  // check on i avoids moving the last block onto itself. The type must match exactly, and out is
  // left untouched when none does.
  for (size_t i = keptBlocks_.size(); i-- > 0;) {
    if (keptBlocks_[i].type != type) continue;
    out = std::move(keptBlocks_[i]);
    if (i + 1 != keptBlocks_.size()) keptBlocks_[i] = std::move(keptBlocks_.back());
    keptBlocks_.pop_back();
    return true;
  }
  return false;
}

void World::AttachComponent(GameObject* go, std::unique_ptr<Component> component) {
  // An object has exactly one transform, so adding another replaces it and keeps its local values.
  if ((component->roles_ & Role::Transform) != 0) {
    auto* t = static_cast<Transform*>(component.release());
    ReplaceTransform(go, std::unique_ptr<Transform>(t), true);
    return;
  }
  Component* c = component.get();
  c->gameObject_ = go;
  go->roles_ |= c->roles_;
  go->components_.push_back(std::move(component));
  // On an inactive object the component is only stored; ActivateTree wakes it when the object
  // becomes active.
  if (go->destroying_ || !go->activeInHierarchy()) return;
  if (deferring()) {
    DeferActivation(go);
  } else {
    AwakeAndEnable(c);
  }
}

// Swaps the object's transform while keeping its place in the hierarchy: same parent, same
// position among the siblings, same children. CloneTree passes false because its copy already
// carries the local values.
void World::ReplaceTransform(GameObject* go, std::unique_ptr<Transform> transform, bool keepLocalValues) {
  Transform* old = go->transform_;
  Transform* t = transform.get();
  t->gameObject_ = go;
  t->awoken_ = true;
  t->parent_ = old->parent_;
  t->children_ = std::move(old->children_);
  old->children_.clear();
  if (keepLocalValues) {
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
  }
  for (Transform* child : t->children_) {
    child->parent_ = t;
    // The children now hang from a different transform, so world values they have cached can't be
    // relied on.
    child->MarkWorldDirty();
  }
  if (t->parent_ != nullptr) {
    std::replace(t->parent_->children_.begin(), t->parent_->children_.end(), old, t);
  }
  go->transform_ = t;
  // Refs to the old transform must read as gone before its memory goes in the next statement.
  // After that, old may not be touched.
  old->anchor_.get()->Kill();
  go->components_[0] = std::move(transform);  // frees the old one
  go->RefreshRoles();
}

void World::DeferActivation(GameObject* go) {
  // The flag puts an object on the list only once, however many components are attached to it
  // during the defer.
  if (go->awakePending_) return;
  go->awakePending_ = true;
  deferred_.emplace_back(go);
}

void World::EndDefer() {
  // Only the outermost defer wakes anything; inner ones just lower the depth.
  if (--deferDepth_ > 0) return;
  // Objects woken here may defer nothing more (depth is 0), so one pass is enough.
  std::vector<Ref<GameObject>> batch;
  batch.swap(deferred_);
  for (auto& ref : batch) {
    // All flags are cleared before the first object wakes, so an Awake that opens a defer of its
    // own can queue objects of this batch again.
    if (GameObject* go = ref.get()) go->awakePending_ = false;
  }
  for (auto& ref : batch) {
    GameObject* go = ref.get();
    if (go != nullptr && !go->destroying_ && go->activeInHierarchy()) ActivateTree(go);
  }
}

void World::CollectTree(GameObject* go, std::vector<GameObject*>& out) const {
  out.push_back(go);
  for (Transform* child : go->transform_->children_) CollectTree(child->gameObject_, out);
}

// Wakes a tree parents first and siblings in order. The order is fixed up front and held as Refs,
// because each Awake or OnEnable may change the tree.
void World::ActivateTree(GameObject* root) {
  Borrowed<Ref<GameObject>> orderBuffer(spareOrder_);
  Borrowed<GameObject*> stackBuffer(spareStack_);
  std::vector<Ref<GameObject>>& order = orderBuffer.items;
  std::vector<GameObject*>& stack = stackBuffer.items;
  stack.push_back(root);
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    // An object switched off itself hides its whole subtree, so its children aren't visited
    // either.
    if (!go->activeSelf_) continue;
    order.emplace_back(go);
    const auto& kids = go->transform_->children_;
    // Pushed in reverse because the stack gives back the last one first: children A, B, C are
    // pushed C, B, A and visited A, B, C.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->gameObject_);
  }
  for (auto& ref : order) {
    GameObject* go = ref.get();
    if (go == nullptr || go->destroying_ || !go->activeInHierarchy()) continue;
    // The size is read again each round, so a component that an Awake adds to this object is
    // reached too; the flags in AwakeAndEnable keep it from waking twice.
    for (size_t i = 1; i < go->components_.size(); ++i) {
      Component* c = go->components_[i].get();
      if (!c->destroying_) AwakeAndEnable(c);
      // The call just made may have destroyed or switched off this object, and then the remaining
      // components must not wake. The Ref is tested first, since go may already be freed.
      if (!ref.get() || go->destroying_ || !go->activeInHierarchy()) break;
    }
  }
}

void World::AwakeAndEnable(Component* c) {
  Ref<Component> self(c);
  if (!c->awoken_) {
    // Set before the call, so that an Awake leading back here doesn't run a second time.
    c->awoken_ = true;
    Guard([c] { c->Awake(); });
    // Awake may have destroyed the component; its fields can't be read after that.
    if (!self) return;
  }
  if (c->enabled_ && !c->enabledCalled_ && !c->destroying_ && c->gameObject_->activeInHierarchy()) {
    EnableComponent(c);
  }
}

void World::EnableComponent(Component* c) {
  // Set before OnEnable runs: if OnEnable disables the component, DisableComponent sees the flag
  // and still pairs it with an OnDisable.
  c->enabledCalled_ = true;
  c->updateOrder_ = c->UpdateOrder();
  // Breaks ties between equal update orders: the component enabled earlier updates earlier.
  // Enabling again moves it behind its equals.
  c->enableSeq_ = ++enableSeq_;
  RegisterUpdater(c);
  if ((c->roles_ & Role::Layout) != 0) LayoutRebuilder::OnLayoutComponentEnabled(c, true);
  // Start runs once in a component's life, so a later enabling queues nothing.
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
  }
  Guard([c] { c->OnEnable(); });
}

void World::DisableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  UnregisterUpdater(c);
  // Routines and scheduled calls end with the disabling and aren't taken up again by a later
  // enabling.
  StopAllRoutines(c);
  if (c->invokeCount_ > 0) CancelInvoke(c, 0);
  if ((c->roles_ & Role::Layout) != 0) LayoutRebuilder::OnLayoutComponentEnabled(c, false);
  Guard([c] { c->OnDisable(); });
}

void World::SetActive(GameObject* go, bool value) {
  if (go->activeSelf_ == value || go->destroying_) {
    go->activeSelf_ = go->destroying_ ? go->activeSelf_ : value;
    return;
  }
  const bool was = go->activeInHierarchy();
  go->SetActiveFlag(value);
  const bool now = go->activeInHierarchy();
  // Under an inactive parent only the object's own flag changes; nothing wakes or goes to sleep.
  if (was == now) return;
  LayoutRebuilder::OnActiveChanged(go);
  if (now) {
    if (deferring()) {
      DeferActivation(go);
    } else {
      ActivateTree(go);
    }
    return;
  }
  Borrowed<GameObject*> treeBuffer(spareTree_);
  Borrowed<GameObject*> stackBuffer(spareStack_);
  Borrowed<Ref<Component>> disableBuffer(spareComponents_);
  std::vector<GameObject*>& tree = treeBuffer.items;
  std::vector<GameObject*>& stack = stackBuffer.items;
  std::vector<Ref<Component>>& toDisable = disableBuffer.items;
  stack.push_back(go);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Objects below that were switched off themselves were inactive already, so only the part that
    // has just gone dark is gathered.
    if (o != go && !o->activeSelf_) continue;
    tree.push_back(o);
    for (Transform* child : o->transform_->children_) stack.push_back(child->gameObject_);
  }
  for (GameObject* o : tree) {
    for (const auto& c : o->components_) {
      if (c->enabledCalled_) toDisable.emplace_back(c.get());
    }
  }
  for (auto& ref : toDisable) {
    Component* c = ref.get();
    // An earlier OnDisable may have destroyed this component or made its object active again, so
    // both are checked just before the call.
    if (c != nullptr && !c->gameObject_->activeInHierarchy()) DisableComponent(c);
  }
}

void World::SetEnabled(Component* c, bool value) {
  if ((c->roles_ & Role::Transform) != 0) return;
  if (c->enabled_ == value) return;
  c->enabled_ = value;
  // On an inactive object only the flag is kept; AwakeAndEnable reads it when the object wakes.
  if (c->destroying_ || !c->gameObject_->activeInHierarchy()) return;
  if (value) {
    if (deferring()) {
      DeferActivation(c->gameObject_);
    } else {
      AwakeAndEnable(c);
    }
  } else {
    DisableComponent(c);
  }
}

// ---- updaters ----

void World::RegisterUpdater(Component* c) {
  if (c->noUpdate_ && c->noLateUpdate_) return;
  if (c->updateIndex_ >= 0 || c->pendingIndex_ >= 0) return;
  // New updaters wait in the pending list. MergePendingUpdaters moves them over, so registering
  // one doesn't shift the list that UpdatePhase is walking.
  c->pendingIndex_ = static_cast<int32_t>(pendingUpdaters_.size());
  pendingUpdaters_.push_back(c);
}

void World::UnregisterUpdater(Component* c) {
  if (c->updateIndex_ >= 0) {
    // The slot is emptied but not erased, so loops in progress and the indices other components
    // hold stay valid.
    updaters_[c->updateIndex_] = nullptr;
    c->updateIndex_ = -1;
    ++updaterHoles_;
  }
  if (c->pendingIndex_ >= 0) {
    pendingUpdaters_[c->pendingIndex_] = nullptr;
    c->pendingIndex_ = -1;
  }
}

void World::CompactUpdaters() {
  if (updaterHoles_ == 0) return;
  std::erase(updaters_, nullptr);
  for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateIndex_ = static_cast<int32_t>(i);
  updaterHoles_ = 0;
  lateSlotsStale_ = true;
}

// Moves the pending components that have had their Start into the updater list, sorted by update
// order and then by time of enabling. Those not started yet stay pending, which is what keeps
// Update from running before Start.
void World::MergePendingUpdaters() {
  if (pendingUpdaters_.empty()) return;
  std::vector<Component*>& ready = readyUpdaters_;
  std::vector<Component*>& waiting = waitingUpdaters_;
  ready.clear();
  waiting.clear();
  for (Component* c : pendingUpdaters_) {
    if (c == nullptr) continue;
    (c->started_ ? ready : waiting).push_back(c);
  }
  pendingUpdaters_.swap(waiting);
  for (size_t i = 0; i < pendingUpdaters_.size(); ++i) pendingUpdaters_[i]->pendingIndex_ = static_cast<int32_t>(i);
  if (ready.empty()) return;
  for (Component* c : ready) c->pendingIndex_ = -1;
  // Holes must go before the searches below, since the comparison reads through each pointer.
  CompactUpdaters();
  auto less = [](const Component* a, const Component* b) {
    return a->updateOrder_ != b->updateOrder_ ? a->updateOrder_ < b->updateOrder_ : a->enableSeq_ < b->enableSeq_;
  };
  std::sort(ready.begin(), ready.end(), less);
  if (ready.size() <= 8) {
    // A few components at a time (a tile's view shown again): each goes in at its place, and
    // only the slots from the first of them on are numbered again.
    size_t first = updaters_.size();
    for (Component* c : ready) {
      const auto at = std::upper_bound(updaters_.begin(), updaters_.end(), c, less);
      // Inserting at the upper bound puts equals behind those already there. With update orders 0,
      // 0, 5 in the list, a newcomer of order 0 goes to index 2, and numbering restarts from
      // there.
      first = std::min(first, static_cast<size_t>(at - updaters_.begin()));
      updaters_.insert(at, c);
    }
    for (size_t i = first; i < updaters_.size(); ++i) updaters_[i]->updateIndex_ = static_cast<int32_t>(i);
    lateSlotsStale_ = true;
    return;
  }
  // Merged into kept storage: an in-place merge would take a fresh buffer each time.
  mergedUpdaters_.clear();
  std::merge(updaters_.begin(), updaters_.end(), ready.begin(), ready.end(), std::back_inserter(mergedUpdaters_), less);
  updaters_.swap(mergedUpdaters_);
  for (size_t i = 0; i < updaters_.size(); ++i) updaters_[i]->updateIndex_ = static_cast<int32_t>(i);
  lateSlotsStale_ = true;
}

void World::StartPhase() {
  if (!startQueue_.empty()) {
    // The queue keeps the kept batch's storage; a Start that starts this phase again finds none.
    std::vector<Ref<Component>> batch = std::move(startBatch_);
    batch.clear();
    batch.swap(startQueue_);
    // A component enabled by one of these Starts joins the fresh queue, not this batch, and gets
    // its Start in the next run of this phase.
    for (auto& ref : batch) {
      Component* c = ref.get();
      if (c == nullptr) continue;
      c->startQueued_ = false;
      // One disabled before its turn is dropped here. Its queued flag is already cleared, so
      // enabling it again queues it anew.
      if (c->started_ || c->destroying_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      Guard([c] { c->Start(); });
    }
    batch.clear();
    startBatch_ = std::move(batch);
  }
  MergePendingUpdaters();
}

void World::UpdatePhase() {
  const size_t count = updaters_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    // A component unregistered by an earlier Update in this pass has left a null here.
    if (c == nullptr || c->noUpdate_) continue;
    Guard([c] { c->Update(); });
  }
}

void World::LateUpdatePhase() {
  if (lateSlotsStale_) {
    // Only slots whose component has something to do below; a slot emptied since is skipped.
    lateSlots_.clear();
    for (size_t i = 0; i < updaters_.size(); ++i) {
      const Component* c = updaters_[i];
      // Components without an Update are listed too, since the check after LateUpdate takes out
      // those that turn out to need neither call.
      if (c != nullptr && (!c->noLateUpdate_ || c->noUpdate_)) lateSlots_.push_back(i);
    }
    lateSlotsStale_ = false;
  }
  for (const size_t i : lateSlots_) {
    if (i >= updaters_.size()) break;
    Component* c = updaters_[i];
    if (c == nullptr) continue;
    if (!c->noLateUpdate_) {
      Guard([c] { c->LateUpdate(); });
      // LateUpdate may have disabled or destroyed the component. If the slot no longer holds it,
      // the pointer must not be used.
      if (updaters_[i] != c) continue;
    }
    if (c->noUpdate_ && c->noLateUpdate_) UnregisterUpdater(c);
  }
  // Compacts when over 32 holes make up more than a quarter of the list: 33 holes in 131 slots are
  // enough, in 132 they are not.
  if (updaterHoles_ > 32 && updaterHoles_ * 4 > updaters_.size()) CompactUpdaters();
}

// ---- destroy ----

void World::RequestDestroy(Object* target, float delay) {
  if (target == nullptr || !target->IsAlive()) return;
  if (auto* t = dynamic_cast<Transform*>(target)) {
    (void)t;
    Debug::LogError("Destroying the Transform of an object is not allowed; destroy its game object instead.");
    return;
  }
  // The delay runs on scaled game time, so it stretches when the clock is slowed. Without a delay
  // the target is due at once but lives until the next DestroyPhase. The Ref lets it die earlier
  // by other means.
  destroys_.push_back({Ref<Object>(target), clock.time + std::max(0.0f, delay)});
}

void World::DestroyPhase() {
  Borrowed<Ref<Object>> dueBuffer(spareDue_);
  std::vector<Ref<Object>>& due = dueBuffer.items;
  // Callbacks may request more destroys, which are due at once if they have no delay; another pass
  // picks them up in the same phase. After 16 passes the rest wait for the next phase.
  for (int pass = 0; pass < 16; ++pass) {
    due.clear();
    for (auto it = destroys_.begin(); it != destroys_.end();) {
      if (!it->target) {
        it = destroys_.erase(it);
      } else if (it->time <= clock.time + 1e-9) {
        // Due targets leave the shared list before any is destroyed, because callbacks may add to
        // that list and invalidate the iterator.
        due.push_back(std::move(it->target));
        it = destroys_.erase(it);
      } else {
        ++it;
      }
    }
    if (due.empty()) break;
    for (auto& ref : due) {
      if (Object* o = ref.get()) DestroyNow(o);
    }
  }
}

void World::DestroyNow(Object* target) {
  if (target == nullptr || !target->IsAlive()) return;
  if (auto* go = dynamic_cast<GameObject*>(target)) {
    DestroyObjectNow(go);
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    DestroyComponentNow(c);
  }
}

void World::DestroyComponentNow(Component* c) {
  if (c->destroying_) return;
  if ((c->roles_ & Role::Transform) != 0) {
    Debug::LogError("Destroying the Transform of an object is not allowed; destroy its game object instead.");
    return;
  }
  GameObject* go = c->gameObject_;
  Ref<Component> self(c);
  DisableComponent(c);
  // OnDisable may itself have destroyed this component. The Ref is tested before the field, as the
  // memory may be gone.
  if (!self || c->destroying_) return;
  c->destroying_ = true;
  if (c->awoken_) Guard([c] { c->OnDestroy(); });
  // DisableComponent stopped these before calling OnDisable; this second sweep catches what
  // OnDisable or OnDestroy may have started since.
  StopAllRoutines(c);
  if (c->invokeCount_ > 0) CancelInvoke(c, 0);
  UnregisterUpdater(c);
  c->anchor_.get()->Kill();
  // Taken out first, so a callback that adds another doesn't disturb the loop. The anchor is dead
  // by now, so callbacks already see Refs to this component as gone.
  auto callbacks = std::move(c->destroyCallbacks_);
  for (auto& cb : callbacks) {
    if (cb) Guard(cb);
  }
  if (go->destroying_) return;  // freed with its object
  for (auto it = go->components_.begin(); it != go->components_.end(); ++it) {
    if (it->get() == c) {
      // Erasing the owning pointer frees the component, so c is not used past this point.
      go->components_.erase(it);
      break;
    }
  }
  go->RefreshRoles();
}

// Destroys an object with all its descendants. Everything is disabled first, then gets OnDestroy,
// then is detached and its Refs killed, then the destroy callbacks run, and memory goes last.
// Calling it on an object that is already dying does nothing.
void World::DestroyObjectNow(GameObject* root) {
  if (root->destroying_) return;
  // Kept buffers: a level destroys objects every frame. A destroy nested in a callback finds them
  // taken and makes its own.
  Borrowed<GameObject*> killedBuffer(spareKilled_);
  Borrowed<GameObject*> treeBuffer(spareDestroyTree_);
  Borrowed<GameObject*> freshBuffer(spareFresh_);
  Borrowed<Ref<Component>> compsBuffer(spareDestroyComponents_);
  std::vector<GameObject*>& killed = killedBuffer.items;
  std::vector<GameObject*>& tree = treeBuffer.items;
  std::vector<GameObject*>& fresh = freshBuffer.items;
  std::vector<Ref<Component>>& comps = compsBuffer.items;
  // Callbacks may add children to dying objects: gather again until nothing new turns up.
  for (int pass = 0; pass < 8; ++pass) {
    tree.clear();
    CollectTree(root, tree);
    fresh.clear();
    for (GameObject* o : tree) {
      if (!o->destroying_) fresh.push_back(o);
    }
    if (fresh.empty()) break;
    comps.clear();
    for (GameObject* o : fresh) {
      // The whole tree is marked before any callback runs, so a nested destroy of one of its
      // objects returns at once.
      o->destroying_ = true;
      killed.push_back(o);
      for (const auto& c : o->components_) comps.emplace_back(c.get());
    }
    for (auto& ref : comps) {
      // Every component gathered in this pass is disabled before the first OnDestroy, so OnDestroy
      // never runs while a neighbour from the same pass still waits for its OnDisable.
      if (Component* c = ref.get()) DisableComponent(c);
    }
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (c == nullptr || c->destroying_) continue;
      c->destroying_ = true;
      if (c->awoken_ && (c->roles_ & Role::Transform) == 0) Guard([c] { c->OnDestroy(); });
      StopAllRoutines(c);
      if (c->invokeCount_ > 0) CancelInvoke(c, 0);
      UnregisterUpdater(c);
    }
    comps.clear();
  }
  // Detach every dying object whose parent lives on (or that is a root).
  for (GameObject* o : killed) {
    Transform* t = o->transform_;
    if (t->parent_ == nullptr) {
      RemoveRoot(o);
    } else if (!t->parent_->gameObject_->destroying_) {
      Transform* p = t->parent_;
      LayoutRebuilder::OnChildrenChanged(p);
      std::erase(p->children_, t);
      t->parent_ = nullptr;
      t->MarkWorldDirty();
      o->ForgetActiveInHierarchy();
      for (const auto& c : p->gameObject_->components_) {
        Component* pc = c.get();
        if (!pc->destroying_ && pc->awoken_) Guard([pc] { pc->OnTransformChildrenChanged(); });
      }
    }
  }
  Borrowed<std::function<void()>> callbacksBuffer(spareDestroyCallbacks_);
  std::vector<std::function<void()>>& callbacks = callbacksBuffer.items;
  for (GameObject* o : killed) {
    for (const auto& c : o->components_) {
      c->anchor_.get()->Kill();
      // Callbacks are collected from the entire tree and run only after every anchor is dead, so
      // none of them sees half of the tree as still alive.
      for (auto& cb : c->destroyCallbacks_) callbacks.push_back(std::move(cb));
      c->destroyCallbacks_.clear();
    }
    o->anchor_.get()->Kill();
    for (auto& cb : o->destroyCallbacks_) callbacks.push_back(std::move(cb));
    o->destroyCallbacks_.clear();
  }
  for (auto& cb : callbacks) {
    if (cb) Guard(cb);
  }
  // Parents stand before their children in killed, so going backwards frees children first.
  for (auto it = killed.rbegin(); it != killed.rend(); ++it) RemoveFromRegistry(*it);
}

void World::DontDestroyOnLoad(Object* target) {
  if (target == nullptr || !target->IsAlive()) return;
  GameObject* go = dynamic_cast<GameObject*>(target);
  if (go == nullptr) {
    auto* c = dynamic_cast<Component*>(target);
    if (c == nullptr) return;
    go = c->gameObject_;
  }
  // Only roots belong to a scene, so asking this for a child or a component moves the whole tree
  // it stands in.
  GameObject* root = go->transform_->root()->gameObject_;
  if (root->sceneHandle_ == keptScene.handle) return;
  RemoveRoot(root);
  AddRoot(root, keptScene.handle);
}

// ---- copies ----

GameObject* World::CloneTree(const GameObject* source, Transform* parent, bool isRoot, CloneMap& map,
                             std::vector<Component*>& copies) {
  // Every object of the copy is made here, but only the top one gets the suffix: copying Crate
  // with a child Lid gives Crate(Clone) and Lid.
  GameObject* go = NewObject(isRoot ? source->name + "(Clone)" : source->name, parent);
  go->tag = source->tag;
  go->layer = source->layer;
  go->SetActiveFlag(source->activeSelf_);
  map.Add(source, go);
  auto transformCopy = source->transform_->Clone();
  auto* t = dynamic_cast<Transform*>(transformCopy.get());
  if (t == nullptr) throw System::InvalidOperationException("a Transform copy must be a Transform");
  // Released only after the type check, so when that throws the unique_ptr still frees the copy.
  transformCopy.release();
  ReplaceTransform(go, std::unique_ptr<Transform>(t), false);
  // The map pairs each original with its copy. RemapReferences receives it once the tree is
  // complete, when the pairs for objects further down exist as well.
  map.Add(source->transform_, t);
  copies.push_back(t);
  for (size_t i = 1; i < source->components_.size(); ++i) {
    const Component* original = source->components_[i].get();
    if (original->destroying_) continue;
    std::unique_ptr<Component> copy = original->Clone();
    if (!copy) throw System::InvalidOperationException("Clone returned nothing");
    copy->enabled_ = original->enabled_;
    Component* raw = copy.get();
    map.Add(original, raw);
    copies.push_back(raw);
    AttachComponent(go, std::move(copy));
  }
  for (Transform* child : source->transform_->children_) {
    // Passing the new transform as parent appends each child in turn, which keeps the order of the
    // siblings.
    if (!child->gameObject_->destroying_) CloneTree(child->gameObject_, t, false, map, copies);
  }
  return go;
}

GameObject* World::Clone(const GameObject* original, Transform* parent) {
  if (original == nullptr || !original->IsAlive()) return nullptr;
  CloneMap map;
  std::vector<Component*> copies;
  BeginDefer();
  GameObject* root = nullptr;
  try {
    // Activation is deferred, so nothing wakes before the copy is whole and remapped.
    root = CloneTree(original, parent, true, map, copies);
    for (Component* c : copies) c->RemapReferences(map);
  } catch (...) {
    // When CloneTree throws, root was never assigned, but the map already holds the top object
    // because it is added before anything is copied. The partial copy is destroyed before the
    // defer ends, so it never wakes.
    if (root == nullptr) root = dynamic_cast<GameObject*>(map.Find(original));
    if (root != nullptr && root->IsAlive()) DestroyObjectNow(root);
    EndDefer();
    throw;
  }
  // AttachComponent queues only objects that get a component, so a root with nothing but its
  // transform has to be queued here for its children to wake in tree order.
  if (root->activeInHierarchy()) DeferActivation(root);
  EndDefer();
  return root;
}

GameObject* World::BuildTemplate(const Template& t, Transform* parent) {
  if (!t.build) return nullptr;
  // Building and reparenting share one defer, so components wake with the object already under its
  // final parent.
  BeginDefer();
  GameObject* go = nullptr;
  try {
    go = t.build();
  } catch (...) {
    EndDefer();
    throw;
  }
  if (go != nullptr && go->IsAlive() && parent != nullptr) go->transform_->SetParent(parent, false);
  EndDefer();
  return go;
}

void World::BroadcastPause(bool paused) {
  // Gathered before the first call, since a callback may create objects and make the registry
  // reallocate. Components added meanwhile don't get this notice.
  std::vector<Ref<Component>> all;
  for (const auto& o : objects_) {
    if (!o || o->destroying_) continue;
    for (size_t i = 1; i < o->components_.size(); ++i) all.emplace_back(o->components_[i].get());
  }
  for (auto& r : all) {
    if (Component* c = r.get()) Guard([c, paused] { c->OnApplicationPause(paused); });
  }
}

void World::BroadcastFocus(bool focused) {
  std::vector<Ref<Component>> all;
  for (const auto& o : objects_) {
    if (!o || o->destroying_) continue;
    for (size_t i = 1; i < o->components_.size(); ++i) all.emplace_back(o->components_[i].get());
  }
  for (auto& r : all) {
    // Reading the Ref just before the call leaves out components that an earlier callback
    // destroyed.
    if (Component* c = r.get()) Guard([c, focused] { c->OnApplicationFocus(focused); });
  }
}

void World::BroadcastQuit() {
  std::vector<Ref<Component>> all;
  for (const auto& o : objects_) {
    if (!o || o->destroying_) continue;
    // Inactive objects and disabled components are told as well; only dying objects and the
    // transform at index 0 are left out.
    for (size_t i = 1; i < o->components_.size(); ++i) all.emplace_back(o->components_[i].get());
  }
  for (auto& r : all) {
    if (Component* c = r.get()) Guard([c] { c->OnApplicationQuit(); });
  }
}

}  // namespace Engine::Detail
