#pragma once
// Leaf actions on scene objects: activate, deactivate, flip, destroy or keep them across scene
// loads, hand a pooled copy back to its pool, push a 2D body. Missing array entries are skipped.
#include <memory>
#include <vector>

#include "foundation/actions/InstantAction.h"
#include "foundation/actions/Vars.h"
#include "foundation/core/UtilObjectPool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/scene2d/Rigidbody2D.h"

namespace ActionBehaviour {

using GameObjectArray = std::vector<Engine::Ref<Engine::GameObject>>;

class ActiveGameObject : public InstantAction {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ActiveGameObject>(*this); }

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

class InactiveGameObject : public InstantAction {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<InactiveGameObject>(*this); }

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

class ToggleGameObject : public InstantAction {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ToggleGameObject>(*this); }

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

  // Flips each object's own active flag.
  void Toggle();

 protected:
  void Work() override { Toggle(); }
};

// The engine removes the objects at the end of the frame.
class DestroyGameObject : public InstantAction {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DestroyGameObject>(*this); }

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

class DestroyGameObjectVars : public InstantAction {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DestroyGameObjectVars>(*this); }

  std::vector<Engine::Ref<GameObjectVar>> objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

class DontDestroyObject : public InstantAction {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<DontDestroyObject>(*this); }

  GameObjectArray objects;
  void RemapReferences(const Engine::CloneMap& map) override { RemapAll(map, objects); }

 protected:
  void Work() override;
};

// Works in every state: Error without a target, else the target goes back to its pool.
class ObjectPoolReturnToPool : public ActionNode {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ObjectPoolReturnToPool>(*this); }

  Engine::Ref<Harrowind::Utilities::PooledObject> target;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(target); }

 protected:
  ActionState OnUpdate() override;
};

class Rigidbody2dAddForce : public InstantAction {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Rigidbody2dAddForce>(*this); }

  Engine::Vector2 force;
  // Looked up on the node's own object when missing.
  Engine::Ref<Engine::Rigidbody2D> rigidbody;
  void RemapReferences(const Engine::CloneMap& map) override { map.Remap(rigidbody); }

 protected:
  void Work() override;
};

}  // namespace ActionBehaviour
