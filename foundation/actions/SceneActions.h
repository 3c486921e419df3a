#pragma once
// Leaf actions on scenes: make a loaded scene the active one, load a scene (at once, or over
// frames: Running until the load completes, then Success, carried on by the flow node above),
// and unload one. Scenes are named by build index (registration order) when `isIndex` is set.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/actions/InstantAction.h"
#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneManager.h"
#include "platform/system/Event.h"

namespace ActionBehaviour {

enum class LOAD_SCENE_METHOD : int32_t { Sync = 0, Async = 1 };

class ActiveScene : public ActionNode {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ActiveScene>(*this); }

  std::string SceneName;

 protected:
  ActionState OnUpdate() override;
};

class LoadScene : public ActionNode {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<LoadScene>(*this); }

  bool isIndex = true;
  std::string LevelName;
  int32_t LeveIndex = 0;
  LOAD_SCENE_METHOD loadMethod = LOAD_SCENE_METHOD::Sync;
  Engine::LoadSceneMode loadMode = Engine::LoadSceneMode::Single;
  // Run with reset when a load starts, and when an asynchronous load completes.
  Engine::Ref<ActionNode> NodeOnStartLoad;
  Engine::Ref<ActionNode> NodeOnSceneLoaded;

  LoadScene() = default;
  // A copy holds no load.
  LoadScene(const LoadScene& other)
      : ActionNode(other), isIndex(other.isIndex), LevelName(other.LevelName), LeveIndex(other.LeveIndex),
        loadMethod(other.loadMethod), loadMode(other.loadMode), NodeOnStartLoad(other.NodeOnStartLoad),
        NodeOnSceneLoaded(other.NodeOnSceneLoaded) {}
  void RemapReferences(const Engine::CloneMap& map) override {
    map.Remap(NodeOnStartLoad, NodeOnSceneLoaded);
  }

  // The asynchronous load this node started, while held.
  const Engine::AsyncOperationPtr& operation() const { return operation_; }

 protected:
  ActionState OnUpdate() override;
  void OnReset() override { DropOperation(); }
  void OnDestroy() override { DropOperation(); }

 private:
  void OnComplete();
  void DropOperation();

  Engine::AsyncOperationPtr operation_;
  System::Event<Engine::AsyncOperation&>::Token completion_ = 0;
};

class UnloadScene : public ActionNode {
 public:
  std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<UnloadScene>(*this); }

  bool isIndex = true;
  std::string LevelName;
  int32_t LeveIndex = 0;
  LOAD_SCENE_METHOD Method = LOAD_SCENE_METHOD::Sync;

  UnloadScene() = default;
  UnloadScene(const UnloadScene& other)
      : ActionNode(other), isIndex(other.isIndex), LevelName(other.LevelName), LeveIndex(other.LeveIndex),
        Method(other.Method) {}

  const Engine::AsyncOperationPtr& operation() const { return operation_; }

 protected:
  // Works in None only: starts the unload; answers None when the scene is not loaded.
  ActionState OnUpdate() override;
  void OnDestroy() override;

 private:
  Engine::AsyncOperationPtr operation_;
  System::Event<Engine::AsyncOperation&>::Token completion_ = 0;
};

}  // namespace ActionBehaviour
