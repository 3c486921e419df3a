#pragma once
// A data asset that maps labels to object templates. Popups, reward panels, event widgets and the
// tutorial's pointer spawn their objects through it (or through PrefabManager, which searches
// several groups): the copy is made under the given parent, activated and named
// "<group name>:<label>".
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/core/SpawnOption.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Templates.h"
#include "platform/engine/Transform.h"

class PrefabGroup {
 public:
  struct Chunk {
    std::string label;
    Engine::Template prefab;
  };

  // The asset's name, the first half of every copy's name.
  std::string name;
  // Filled in the asset; labels are expected to be unique within a group.
  std::vector<Chunk> m_Prefabs;

  const std::vector<Chunk>& List() const { return m_Prefabs; }
  // The template of the first chunk with exactly this label (case-sensitive), or null.
  const Engine::Template* Find(std::string_view label) const;

  // A copy of the labelled template under `parant` (the scene's top without one), active and
  // named "<name>:<label>"; null when no chunk has the label. The typed form answers the copy's
  // component of class T (null when it has none; the copy stays in the scene all the same).
  Engine::GameObject* Spawn(std::string_view label, Engine::Transform* parant,
                            Harrowind::Utilities::SpawnOption options) const;
  template <typename T>
  T* Spawn(std::string_view label, Engine::Transform* parant, Harrowind::Utilities::SpawnOption options) const {
    Engine::GameObject* copy = Spawn(label, parant, options);
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
      return copy;
    } else {
      return copy != nullptr ? copy->GetComponent<T>() : nullptr;
    }
  }
};
