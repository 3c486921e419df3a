#pragma once
// Test support: what a test of the level scene starts from: the engine's log quiet, its random
// numbers seeded, the placeholder scenes and the level scene registered, and (when one is given)
// the drawing device in place for the test's life. A fixture declares it after the canvas and
// runtime it draws with.
#include <cstdint>

#include "app/LevelScene.h"
#include "app/PlaceholderScenes.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"
#include "platform/engine/render/GraphicsDevice.h"

namespace Dwimbles {

class LevelSceneStart {
 public:
  explicit LevelSceneStart(Engine::GraphicsDevice* device, int32_t seed = 5) : device_(device) {
    Engine::Debug::SetConsoleOutput(false);
    Engine::Random::InitState(seed);
    RegisterPlaceholderScenes();
    RegisterLevelScene();
    if (device_ != nullptr) Engine::SetGraphicsDevice(device_);
  }
  ~LevelSceneStart() {
    if (device_ != nullptr) Engine::SetGraphicsDevice(nullptr);
  }
  LevelSceneStart(const LevelSceneStart&) = delete;
  LevelSceneStart& operator=(const LevelSceneStart&) = delete;

 private:
  Engine::GraphicsDevice* device_;
};

}  // namespace Dwimbles
