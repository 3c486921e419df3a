/*
 * Hands out copies of a template and takes them back for reuse. Spawn on the template finds or
 * makes its pool, and GetObject wakes a waiting copy or instantiates one and links it to the pool
 * through poolHandler. ReturnToPool and OnDestroy follow that link back, to queue the copy or to
 * drop its entry. The links are Refs that read absent once their target is destroyed, so each is
 * tested before use.
 */
#include "foundation/core/UtilObjectPool.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Harrowind::Utilities {

ObjectPool* ObjectPool::CreateObjectPool(PooledObject* prefab) {
  const std::string name = prefab != nullptr ? prefab->name() : std::string();
  auto* holder = Engine::GameObject::Create(name + " Pool");
  auto* pool = holder->AddComponent<ObjectPool>();
  pool->prefab = prefab;
  return pool;
}

PooledObject* ObjectPool::GetObject(PooledObject* arg) {
  // Null is kept out of the search because an entry whose copy was destroyed also reads null and
  // would match it.
  const int32_t preferred = arg != nullptr ? FindIndex(arg) : -1;
  if (preferred >= 0) {
    availableObjects_.erase(availableObjects_.begin() + preferred);
    arg->gameObject()->SetActive(true);
    return arg;
  }
  // The copy given back last; copies destroyed while they waited read absent and are passed over.
  while (!availableObjects_.empty()) {
    PooledObject* copy = availableObjects_.back().get();
    availableObjects_.pop_back();
    if (copy == nullptr) continue;
    copy->gameObject()->SetActive(true);
    return copy;
  }
  PooledObject* original = prefab.get();
  // Without a template the pool can still hand out copies that wait in it, but makes no new ones.
  if (original == nullptr) return nullptr;
  PooledObject* copy = Engine::Object::Instantiate(original, transform());
  if (copy == nullptr) return nullptr;
  // The copy constructor leaves this link empty; without it ReturnToPool would destroy the copy
  // instead of queueing it.
  copy->poolHandler = this;
  copy->gameObject()->SetActive(true);
  return copy;
}

int32_t ObjectPool::FindIndex(const PooledObject* obj) const {
  for (size_t i = 0; i < availableObjects_.size(); ++i) {
    if (availableObjects_[i].get() == obj) return static_cast<int32_t>(i);
  }
  return -1;
}

void ObjectPool::AddObject(PooledObject* obj) {
  if (obj == nullptr) return;
  obj->gameObject()->SetActive(false);
  availableObjects_.emplace_back(obj);
}

void ObjectPool::RemoveObject(const PooledObject* obj) {
  const auto it = std::find_if(availableObjects_.begin(), availableObjects_.end(),
                               [obj](const Engine::Ref<PooledObject>& r) { return r.get() == obj; });
  if (it != availableObjects_.end()) availableObjects_.erase(it);
}

PooledObject* PooledObject::Spawn() {
  // The Ref also tests false after the pool was destroyed, so the next Spawn makes a new one.
  if (!poolInstanceForPrefab) poolInstanceForPrefab = ObjectPool::CreateObjectPool(this);
  return poolInstanceForPrefab->GetObject(nullptr);
}

void PooledObject::ReturnToPool() {
  if (ObjectPool* pool = poolHandler.get()) {
    pool->AddObject(this);
  } else {
    Engine::Object::Destroy(gameObject());
  }
}

void PooledObject::OnDestroy() {
  if (ObjectPool* pool = poolHandler.get()) pool->RemoveObject(this);
}

}  // namespace Harrowind::Utilities
