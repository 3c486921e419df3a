/*
 * Builds copies of one template ahead of need, parks them inactive on a vector used as a stack,
 * and hands the last one stored out first. The constructor and New share MakeCopy, whose first
 * copy also supplies the pose that New later restores on reused copies.
 */
#include "foundation/core/ObjectPool.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

ObjectPool::ObjectPool(Engine::Template obj, int32_t initialBufferSize, Engine::GameObject* objParent)
    : prefabObject_(std::move(obj)), objectParent_(objParent) {
  for (int32_t i = 0; i < initialBufferSize; ++i) {
    Engine::GameObject* copy = MakeCopy();
    if (copy == nullptr) continue;
    copy->SetActive(false);
    objectStack_.emplace_back(copy);
  }
  // Failed copies were skipped, so this can be less than initialBufferSize.
  poolSize_ = static_cast<int32_t>(objectStack_.size());
}

Engine::GameObject* ObjectPool::MakeCopy() {
  Engine::GameObject* copy = Engine::Object::Instantiate(prefabObject_);
  if (copy == nullptr) return nullptr;
  // The pose must be read before SetParent: under a parent at x = 100, a copy at world x = 5 would
  // have local x = -95.
  if (!hasPose_) {
    Engine::Transform* t = copy->transform();
    templatePosition_ = t->localPosition();
    templateRotation_ = t->localRotation();
    templateScale_ = t->localScale();
    hasPose_ = true;
  }
  if (Engine::GameObject* parent = objectParent_.get()) copy->transform()->SetParent(parent->transform(), true);
  return copy;
}

Engine::GameObject* ObjectPool::New() {
  // A stored copy destroyed since (with its scene, or by its user) is skipped, never handed out.
  while (!objectStack_.empty()) {
    Engine::GameObject* stored = objectStack_.back().get();
    objectStack_.pop_back();
    if (stored == nullptr) continue;
    stored->SetActive(true);
    Engine::Transform* t = stored->transform();
    t->SetPosition(templatePosition_);
    t->SetRotation(templateRotation_);
    t->SetLocalScale(templateScale_);
    return stored;
  }
  Engine::GameObject* copy = MakeCopy();
  if (copy != nullptr) ++poolSize_;
  return copy;
}

void ObjectPool::Store(Engine::GameObject* obj) {
  if (obj == nullptr) return;
  obj->SetActive(false);
  objectStack_.emplace_back(obj);
}
