#pragma once
// Scene-tree helpers: clearing a transform's active children and depth-first searches below a
// transform (each child before its own subtree).
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Harrowind::module::extension {

class TransformExtention {
 public:
  using Query = std::function<bool(Engine::Transform*)>;

  // Destroys the objects of the direct children that are themselves active; returns `transform`.
  static Engine::Transform* Clear(Engine::Transform* transform);
  // The first descendant for which `query` holds; null when none.
  static Engine::Transform* FirstChildOrDefault(Engine::Transform* parent, const Query& query);
  // Every such descendant; nothing (not an empty list) when there is none.
  static std::optional<std::vector<Engine::Transform*>> FindChildrenRecursively(Engine::Transform* parent,
                                                                                 const Query& query);
};

}  // namespace Harrowind::module::extension

namespace Harrowind {
using module::extension::TransformExtention;
}  // namespace Harrowind
