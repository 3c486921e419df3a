#pragma once
// The progress of a scene load or unload that runs over frames. progress climbs to 0.9 while the
// load prepares; with allowSceneActivation false it holds there. The scene is then built, progress
// reaches 1, isDone turns true and `completed` is raised.
#include <memory>

#include "platform/system/Event.h"

namespace Engine {

class AsyncOperation {
 public:
  float progress = 0.0f;
  bool isDone = false;
  bool allowSceneActivation = true;
  // Lower loads first among loads queued in the same frame; kept for the engine's signature.
  int priority = 0;
  System::Event<AsyncOperation&> completed;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace Engine
