#include "foundation/actions/SceneActions.h"

#include "platform/engine/Debug.h"
#include "platform/engine/Scene.h"

namespace ActionBehaviour {
namespace {

// A loaded scene by build index; the engine loads scenes by name only, so an index names a
// scene only once it is loaded.
Engine::Scene LoadedSceneAt(int32_t buildIndex) {
  for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
    const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
    if (scene.buildIndex() == buildIndex) return scene;
  }
  return Engine::Scene();
}

}  // namespace

ActionState ActiveScene::OnUpdate() {
  if (!ActsOnNoneOrSuccess(state())) return state();
  if (SceneName.empty()) return ActionState::Error;
  Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName(SceneName));
  return ActionState::Success;
}

ActionState LoadScene::OnUpdate() {
  if (!ActsOnNoneOrSuccess(state())) return state();
  if (operation_) return ActionState::Success;
  if (isIndex) {
    // No scene can be loaded by index here; a graph set up that way is wrong.
    Log(Engine::LogType::Error, "LoadScene by build index is not supported: " + std::to_string(LeveIndex));
    return ActionState::Error;
  }
  if (ActionNode* onStart = NodeOnStartLoad.get()) onStart->Execute(true);

  if (loadMethod == LOAD_SCENE_METHOD::Async) {
    Engine::AsyncOperationPtr started = Engine::SceneManager::LoadSceneAsync(LevelName, loadMode);
    if (!started) return ActionState::Error;  // an unknown scene; the engine has logged it
    SetState(ActionState::Running);
    operation_ = std::move(started);
    // The load may destroy this node's own scene before it completes.
    Engine::Ref<LoadScene> self(this);
    completion_ = operation_->completed.Add([self](Engine::AsyncOperation&) {
      if (LoadScene* node = self.get()) node->OnComplete();
    });
    return ActionState::Running;
  }

  Engine::SceneManager::LoadScene(LevelName, loadMode);
  SetState(ActionState::Success);
  return ActionState::Success;
}

void LoadScene::OnComplete() {
  SetState(ActionState::Success);
  if (ActionNode* onLoaded = NodeOnSceneLoaded.get()) onLoaded->Execute(true);
}

void LoadScene::DropOperation() {
  if (!operation_) return;
  operation_->completed.Remove(completion_);
  operation_.reset();
  completion_ = 0;
}

ActionState UnloadScene::OnUpdate() {
  if (!ActsOnNoneOrSuccess(state())) return state();
  if (state() == ActionState::None) {
    if (isIndex) {
      const Engine::Scene scene = LoadedSceneAt(LeveIndex);
      operation_ = scene.IsValid() ? Engine::SceneManager::UnloadSceneAsync(scene) : nullptr;
    } else {
      operation_ = Engine::SceneManager::UnloadSceneAsync(LevelName);
    }
    if (operation_) {
      if (Method == LOAD_SCENE_METHOD::Async) {
        SetState(ActionState::Running);
        Engine::Ref<UnloadScene> self(this);
        completion_ = operation_->completed.Add([self](Engine::AsyncOperation&) {
          if (UnloadScene* node = self.get()) node->SetState(ActionState::Success);
        });
      } else {
        SetState(ActionState::Success);
      }
    }
  }
  return state();
}

void UnloadScene::OnDestroy() {
  if (operation_) operation_->completed.Remove(completion_);
}

}  // namespace ActionBehaviour
