/*
 * Puts part of two scenes' start-up behind a wait of SceneInitializerDelay in a routine, while the
 * garden does its work on waking.
 */
#include "ui/framework/scenes/SceneInitializers.h"

#include "platform/rx/MessageBroker.h"

void SceneInitializeGame::Start() {
  StartRoutine(Initialize());
  CommonUIPopups_SetCamera();
}

Engine::Routine SceneInitializeGame::Initialize() {
  co_await Engine::Wait::Seconds(SceneInitializerDelay);
  uiGOList.clear();
}

void SceneInitializerWorldMap::Start() {
  StartRoutine(Initialize());
  CommonUIPopups_SetCamera();
}

Engine::Routine SceneInitializerWorldMap::Initialize() {
  co_await Engine::Wait::Seconds(SceneInitializerDelay);
  Rx::MessageBroker::Default().Publish(SceneInitializerWorldMapComplete{});
}

void SceneInitializerGarden::Awake() {
  // This override replaces the base Awake, so without this call the garden would not register with
  // the popup manager.
  SceneInitializerBase::Awake();
  isDummyFirstTime = false;
}
