#pragma once
// A pool component made for one object template whose copies carry a PooledObject and go back
// to their pool themselves (the action graph's return-to-pool node relies on it). The pool's
// object is made on the template's first Spawn; a copy that comes back after its pool is gone
// destroys itself, and a copy destroyed while it waits leaves the pool.
//
//   PooledObject* copy = templateObject->GetComponent<PooledObject>()->Spawn();
//   ...
//   copy->ReturnToPool();
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Harrowind::Utilities {

class PooledObject;

class ObjectPool : public Engine::MonoBehaviour {
 public:
  // A new object named the template's name + " Pool", carrying a pool for `prefab`.
  static ObjectPool* CreateObjectPool(PooledObject* prefab);

  // `arg` when it waits in this pool, else the copy given back last, else a fresh copy placed
  // under the pool's object. Reused copies keep their parent and place from before.
  PooledObject* GetObject(PooledObject* arg = nullptr);
  // -1 when `obj` is not waiting here.
  int32_t FindIndex(const PooledObject* obj) const;
  // Deactivates the copy and appends it (no test for duplicates).
  void AddObject(PooledObject* obj);
  void RemoveObject(const PooledObject* obj);

  Engine::Ref<PooledObject> prefab;
  const std::vector<Engine::Ref<PooledObject>>& availableObjects() const { return availableObjects_; }

 private:
  std::vector<Engine::Ref<PooledObject>> availableObjects_;
};

class PooledObject : public Engine::MonoBehaviour {
 public:
  PooledObject() = default;
  // A copy belongs to no pool until one hands it out.
  PooledObject(const PooledObject& other) : Engine::MonoBehaviour(other) {}
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<PooledObject>(*this); }

  // Called on the template: a copy from the template's pool (made on first use).
  PooledObject* Spawn();
  // Called on a copy: back to its pool, or destroyed when it has none.
  void ReturnToPool();

  // On the template: the pool made for it.
  Engine::Ref<ObjectPool> poolInstanceForPrefab;
  // On a copy: the pool it belongs to.
  Engine::Ref<ObjectPool> poolHandler;

 protected:
  void OnDestroy() override;
};

}  // namespace Harrowind::Utilities
