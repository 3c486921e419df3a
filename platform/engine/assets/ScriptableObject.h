#pragma once
// The base of data assets: records authored in JSON files of the built-in content that the
// addressable-asset system (or code) creates by class name; see DataAssets.
#include <string>

namespace Engine {

class ScriptableObject {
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
