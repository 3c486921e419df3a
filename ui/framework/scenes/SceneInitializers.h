#pragma once
// The scene initialisers the screen scenes carry: the start-up scene's, the world map's (which
// tells the main menu, a tenth of a second after it is active, that the scene is ready), the level
// scene's and the garden's.
//
//   Rx::MessageBroker::Default().Receive<SceneInitializerWorldMap::SceneInitializerWorldMapComplete>()
//       .Subscribe([menu](const auto&) { menu->OnSceneReady(); }).AddTo(menu);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "ui/framework/scenes/SceneInitializerBase.h"

// The wait before the scene counts as initialised, in seconds of game time.
inline constexpr float SceneInitializerDelay = 0.1f;

class SceneInitializeGame : public Engine::Cloneable<SceneInitializeGame, SceneInitializerBase> {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> uiGOList;
  Engine::Ref<Engine::GameObject> MainMenuCanvas;  // placed, not read

  void onUIPrefabLoaded(Engine::GameObject* object) { uiGOList.emplace_back(object); }
  void CommonUIPopups_SetCamera() override {}

 protected:
  void Start() override;
  std::string ClassName() const override { return "SceneInitializeGame"; }

 private:
  Engine::Routine Initialize();
};

class SceneInitializerWorldMap : public SceneInitializerBase {
 public:
  // Published once, SceneInitializerDelay after the world map's initialiser is active.
  struct SceneInitializerWorldMapComplete {};

  std::vector<Engine::Ref<Engine::GameObject>> uiGOList;
  Engine::Ref<Engine::GameObject> MainMenuCanvas;  // placed, not read

  void onUIPrefabLoaded(Engine::GameObject* object) { uiGOList.emplace_back(object); }
  void CommonUIPopups_SetCamera() override {}
  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<SceneInitializerWorldMap>(*this);
  }

 protected:
  void Start() override;
  std::string ClassName() const override { return "SceneInitializerWorldMap"; }

 private:
  Engine::Routine Initialize();
};

class SceneInitializerScenePlay : public SceneInitializerBase {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> uiGOList;

  void onUIPrefabLoaded(Engine::GameObject* object) { uiGOList.emplace_back(object); }
  void CommonUIPopups_SetCamera() override {}
  std::unique_ptr<Engine::Component> Clone() const override {
    return std::make_unique<SceneInitializerScenePlay>(*this);
  }

 protected:
  void Start() override { CommonUIPopups_SetCamera(); }
  std::string ClassName() const override { return "SceneInitializerScenePlay"; }
};

class SceneInitializerGarden : public Engine::Cloneable<SceneInitializerGarden, SceneInitializerBase> {
 public:
  std::vector<Engine::Ref<Engine::GameObject>> uiGOList;
  // Cleared once the first garden initialiser has woken.
  static inline bool isDummyFirstTime = true;

  void onUIPrefabLoaded(Engine::GameObject* object) { uiGOList.emplace_back(object); }
  void onSceneUnloaded(const std::string& /*scene*/) { CommonUIPopups_SetCamera(); }
  void Dummy_DirectScenePlay() { isDummyFirstTime = false; }
  void CommonUIPopups_SetCamera() override {}

 protected:
  void Awake() override;
  std::string ClassName() const override { return "SceneInitializerGarden"; }
};
