/*
 * Looks up templates by label and spawns configured copies of them, with null passed back whenever
 * the lookup or the copying yields nothing.
 */
#include "foundation/core/PrefabGroup.h"

#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"

const Engine::Template* PrefabGroup::Find(std::string_view label) const {
  for (const Chunk& chunk : m_Prefabs) {
    // The pointer leads into m_Prefabs itself, so it holds only while that list is left unchanged.
    if (chunk.label == label) return &chunk.prefab;
  }
  return nullptr;
}

Engine::GameObject* PrefabGroup::Spawn(std::string_view label, Engine::Transform* parant,
                                       Harrowind::Utilities::SpawnOption options) const {
  using Harrowind::Utilities::HasOption;
  using Harrowind::Utilities::SpawnOption;
  const Engine::Template* found = Find(label);
  if (found == nullptr) return nullptr;
  Engine::GameObject* copy = Engine::Object::Instantiate(*found, parant);
  if (copy == nullptr) return nullptr;
  copy->SetActive(true);
  copy->name = name + ":" + std::string(label);
  // Both resets are local, so they are relative to the parent given to Instantiate.
  if (HasOption(options, SpawnOption::LocalPosZero)) copy->transform()->SetLocalPosition(Engine::Vector3::zero());
  if (HasOption(options, SpawnOption::LocalScaleOne)) copy->transform()->SetLocalScale(Engine::Vector3::one());
  return copy;
}
