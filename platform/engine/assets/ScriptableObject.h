#pragma once
// The base of data assets: records authored in JSON files of the built-in content that the
// addressable-asset system (or code) creates by class name; see DataAssets. Data assets are held
// through shared pointers, so that work they start can tell whether they still exist.
#include <memory>
#include <string>

namespace Engine {

class ScriptableObject : public std::enable_shared_from_this<ScriptableObject> {
 public:
  virtual ~ScriptableObject() = default;
  // The asset's name (its file name without extension when loaded).
  std::string name;

 protected:
  ScriptableObject() = default;
  ScriptableObject(const ScriptableObject&) = default;
  ScriptableObject& operator=(const ScriptableObject&) = default;
};

}  // namespace Engine
