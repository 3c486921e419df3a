/*
 * Resolves a label across several groups, where the earliest group holding it wins.
 */
#include "foundation/core/PrefabManager.h"

namespace Harrowind::Utilities {

const PrefabGroup* PrefabManager::FindGroup(std::string_view label) const {
  for (const auto& group : m_Groups) {
    // Empty slots are skipped; the group returned stays owned by m_Groups.
    if (group && group->Find(label) != nullptr) return group.get();
  }
  return nullptr;
}

const Engine::Template* PrefabManager::FindGameObject(std::string_view label) const {
  const PrefabGroup* group = FindGroup(label);
  return group != nullptr ? group->Find(label) : nullptr;
}

}  // namespace Harrowind::Utilities
