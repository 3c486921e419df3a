#pragma once
// Templates (prefabs): named functions that each build a fresh object tree. Instantiate runs the
// builder, places the new root under the given parent, and then runs the tree's Awake and
// OnEnable, so fields the builder sets are in place before Awake.
//
//   Templates::Register("Gem", [] {
//     auto* go = GameObject::Create("Gem");
//     go->AddComponent<Gem>()->points = 10;
//     return go;
//   });
//   GameObject* gem = Object::Instantiate("Gem", boardTransform);
#include <functional>
#include <string>

namespace Engine {

class GameObject;

struct Template {
  std::string name;
  std::function<GameObject*()> build;
};

class Templates {
 public:
  static void Register(const std::string& name, std::function<GameObject*()> build);
  static bool Has(const std::string& name);
  // Null when the name is not registered.
  static const Template* Get(const std::string& name);
};

}  // namespace Engine
