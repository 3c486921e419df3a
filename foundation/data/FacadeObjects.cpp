// The Facade helpers that walk scene objects and folders.
#include "foundation/data/Facade.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Harrowind::Utilities {
namespace {

// A path without a slash comes back whole.
std::string CutAtLastSlash(const std::string& path) {
  const size_t at = path.rfind('/');
  return at == std::string::npos ? path : path.substr(0, at);
}

// An inactive child is skipped with everything below it, so an active flag further down does not
// help. The starting object is compared by name without an activity test.
Engine::GameObject* FindIn(Engine::GameObject* object, const std::string& name) {
  if (object->name == name) return object;
  Engine::Transform* t = object->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    Engine::GameObject* child = t->GetChild(i)->gameObject();
    if (!child || !child->activeInHierarchy()) continue;
    if (Engine::GameObject* found = FindIn(child, name)) return found;
  }
  return nullptr;
}

}  // namespace

// Unlike the search, this also reaches inactive objects. A negative layer changes nothing, not
// even the root.
void Facade::SetLayerRecursively(Engine::GameObject* object, int32_t layer) {
  if (!object || layer < 0) return;
  object->layer = layer;
  Engine::Transform* t = object->transform();
  for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->gameObject(), layer);
}

// The last folder of the data path is replaced by the file name: "/games/app/Data" and "a.txt"
// give "/games/app/a.txt".
std::string Facade::pathForDocumentsFile(const std::string& fileName) {
  // Desktop builds: beside the data folder.
  return CutAtLastSlash(Engine::Application::dataPath()) + "/" + fileName;
}

Engine::GameObject* Facade::FindGameObjectInChildren(Engine::GameObject* topParentObj, const std::string& objName) {
  if (!topParentObj) return nullptr;
  return FindIn(topParentObj, objName);
}

}  // namespace Harrowind::Utilities
