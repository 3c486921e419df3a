#pragma once
// The scene's template manager: searches its template groups in order for a label and spawns the
// first group's template for it (see PrefabGroup). Reached as PrefabManager::Instance().
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/core/PrefabGroup.h"
#include "foundation/core/SingletonMono.h"
#include "foundation/core/SpawnOption.h"

namespace Harrowind::Utilities {

class PrefabManager : public SingletonMono<PrefabManager> {
 public:
  // Set in the scene; searched in this order.
  std::vector<std::shared_ptr<const PrefabGroup>> m_Groups;

  // The first group that holds the label, or null.
  const PrefabGroup* FindGroup(std::string_view label) const;
  const Engine::Template* FindGameObject(std::string_view label) const;

  // Null when no group holds the label.
  Engine::GameObject* Spawn(std::string_view label, Engine::Transform* parant, SpawnOption options) const {
    const PrefabGroup* group = FindGroup(label);
    return group != nullptr ? group->Spawn(label, parant, options) : nullptr;
  }
  template <typename T>
  T* Spawn(std::string_view label, Engine::Transform* parant, SpawnOption options) const {
    const PrefabGroup* group = FindGroup(label);
    return group != nullptr ? group->Spawn<T>(label, parant, options) : nullptr;
  }
};

}  // namespace Harrowind::Utilities
