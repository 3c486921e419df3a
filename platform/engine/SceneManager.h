#pragma once
// Scenes by name. Each scene is registered with a builder that creates its objects and sets their
// fields; the objects' Awake and OnEnable run once the builder returns, as after a scene load.
//
// LoadScene takes effect at the end of the current frame (after the destroys; a call between
// frames: at the end of the next frame). LoadSceneAsync takes at least one more frame: its
// operation reaches 0.9 at the end of the frame in which the load would have run, and the scene is
// built at the end of the next frame that allows activation. Loads and unloads run in call order;
// one still waiting holds back those behind it. A Single load first destroys every object of every
// loaded scene except the kept-across-scenes one and raises sceneUnloaded for each; every load
// raises sceneLoaded once its builder has run and its objects have woken.
#include <functional>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Scene.h"
#include "platform/system/Event.h"

namespace Engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // Registers (or replaces) the builder of a scene name.
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // An unknown name logs an error and loads nothing.
  static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null (and an error logged) for an unknown name.
  static AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Destroys the scene's objects at the end of the frame and raises sceneUnloaded. Null when the
  // scene is not loaded, or is the only loaded one.
  static AsyncOperationPtr UnloadSceneAsync(const std::string& name);
  static AsyncOperationPtr UnloadSceneAsync(const Scene& scene);

  // New objects without a parent are placed in the active scene.
  static Scene GetActiveScene();
  static bool SetActiveScene(const Scene& scene);
  static Scene GetSceneByName(const std::string& name);
  // Loaded scenes in load order, without the kept-across-scenes scene.
  static int sceneCount();
  static Scene GetSceneAt(int index);

  static System::Event<Scene, LoadSceneMode> sceneLoaded;
  static System::Event<Scene> sceneUnloaded;
  static System::Event<Scene, Scene> activeSceneChanged;
};

}  // namespace Engine
