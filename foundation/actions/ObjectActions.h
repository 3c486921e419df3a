#pragma once
// Leaf actions on scene objects: activate, deactivate, flip, destroy or keep them across scene
// loads, hand a pooled copy back to its pool, push a 2D body. Missing array entries are skipped.
#include <memory>
#include <vector>

#include "foundation/actions/InstantAction.h"
#include "foundation/actions/Vars.h"
#include "foundation/core/UtilObjectPool.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene2d/Rigidbody2D.h"

namespace ActionBehaviour {

using GameObjectArray = std::vector<Engine::Ref<Engine::GameObject>>;

class ActiveGameObject : public Engine::Cloneable<ActiveGameObject, InstantAction> {
 public:

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

class InactiveGameObject : public Engine::Cloneable<InactiveGameObject, InstantAction> {
 public:

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

class ToggleGameObject : public Engine::Cloneable<ToggleGameObject, InstantAction> {
 public:

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

  // Flips each object's own active flag.
  void Toggle();

 protected:
  void Work() override { Toggle(); }
};

// The engine removes the objects at the end of the frame.
class DestroyGameObject : public Engine::Cloneable<DestroyGameObject, InstantAction> {
 public:

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

class DestroyGameObjectVars : public Engine::Cloneable<DestroyGameObjectVars, InstantAction> {
 public:

  std::vector<Engine::Ref<GameObjectVar>> objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

class DontDestroyObject : public Engine::Cloneable<DontDestroyObject, InstantAction> {
 public:

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

// Works in every state: Error without a target, else the target goes back to its pool.
class ObjectPoolReturnToPool : public Engine::Cloneable<ObjectPoolReturnToPool, ActionNode> {
 public:

  Engine::Ref<Harrowind::Utilities::PooledObject> target;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(target); }

 protected:
  ActionState OnUpdate() override;
};

class Rigidbody2dAddForce : public Engine::Cloneable<Rigidbody2dAddForce, InstantAction> {
 public:

  Engine::Vector2 force;
  // Looked up on the node's own object when missing.
  Engine::Ref<Engine::Rigidbody2D> rigidbody;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(rigidbody); }

 protected:
  void Work() override;
};

}  // namespace ActionBehaviour
