#pragma once
// A loaded scene, as a small value handle: copies name the same scene, and a handle to a scene
// that has been unloaded reads !IsValid(). The kept-across-scenes scene is named
// "DontDestroyOnLoad" and is not counted by SceneManager::sceneCount().
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
 public:
  Scene() = default;
  explicit Scene(int32_t handle) : handle_(handle) {}

  bool IsValid() const;
  // Loaded and its builder has run.
  bool isLoaded() const;
  // Empty for an invalid handle.
  const std::string& name() const;
  // Index in the order scenes were registered; -1 when not registered.
  int32_t buildIndex() const;
  int32_t handle() const { return handle_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int32_t rootCount() const;

  bool operator==(const Scene& o) const { return handle_ == o.handle_; }
  bool operator!=(const Scene& o) const { return handle_ != o.handle_; }

 private:
  int32_t handle_ = 0;
};

}  // namespace Engine
