/*
 * Each node reads its references at the moment it executes and hands the objects it finds to an
 * engine or pool call. Most share one loop that filters out empty entries, so their lambdas can
 * use the pointer unchecked.
 */
#include "foundation/actions/ObjectActions.h"

#include "platform/engine/Object.h"

namespace ActionBehaviour {
namespace {

template <typename F>
void ForEachObject(const GameObjectArray& objects, F&& work) {
  for (const auto& entry : objects) {
    if (Engine::GameObject* object = entry.get()) work(object);
  }
}

}  // namespace

void ActiveGameObject::Work() {
  ForEachObject(objects, [](Engine::GameObject* o) { o->SetActive(true); });
}

void InactiveGameObject::Work() {
  ForEachObject(objects, [](Engine::GameObject* o) { o->SetActive(false); });
}

void ToggleGameObject::Toggle() {
  ForEachObject(objects, [](Engine::GameObject* o) { o->SetActive(!o->activeSelf()); });
}

void DestroyGameObject::Work() {
  ForEachObject(objects, [](Engine::GameObject* o) { Engine::Object::Destroy(o); });
}

void DestroyGameObjectVars::Work() {
  for (const auto& entry : objects) {
    // Two references are followed, the entry and then the variable's value, so the object
    // destroyed is whichever one the variable holds at execution.
    if (const GameObjectVar* variable = entry.get()) Engine::Object::Destroy(variable->Value.get());
  }
}

void DontDestroyObject::Work() {
  ForEachObject(objects, [](Engine::GameObject* o) { Engine::Object::DontDestroyOnLoad(o); });
}

ActionState ObjectPoolReturnToPool::OnUpdate() {
  Harrowind::Utilities::PooledObject* pooled = target.get();
  if (pooled == nullptr) return ActionState::Error;
  pooled->ReturnToPool();
  return ActionState::Success;
}

void Rigidbody2dAddForce::Work() {
  // A body found here stays in the field, so later executions skip the lookup. If none is found,
  // nothing is pushed and the next execution looks again.
  if (!rigidbody) rigidbody = GetComponent<Engine::Rigidbody2D>();
  if (Engine::Rigidbody2D* body = rigidbody.get()) body->AddForce(force);
}

}  // namespace ActionBehaviour
