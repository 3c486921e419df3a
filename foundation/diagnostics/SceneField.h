#pragma once
// A reference to a scene kept as the scene's name; it converts to that name wherever a scene name
// is asked for.
#include <string>

namespace Harrowind::Utilities {

class SceneField {
 public:
  SceneField() = default;
  explicit SceneField(std::string name) : sceneName(std::move(name)) {}

  const std::string& SceneName() const { return sceneName; }
  operator const std::string&() const { return sceneName; }  // NOLINT: converts as a scene name does

  // The editor's asset reference; nothing reads it at run time.
  std::string sceneAsset;
  std::string sceneName;
};

}  // namespace Harrowind::Utilities
