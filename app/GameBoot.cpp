#include "app/GameBoot.h"

#include <iostream>

#include "app/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"

namespace Dwimbles {

void BootGame(const AppOptions& options) {
  Engine::Application::SetPersistentDataPath(options.dataDir);
  if (options.seed) Engine::Random::InitState(*options.seed);

  // Straight to stdout: the game turns engine logging off, and these lines are how runs are read.
  Engine::SceneManager::sceneLoaded.Add([](Engine::Scene scene, Engine::LoadSceneMode mode) {
    std::cout << "scene loaded: " << scene.name()
              << (mode == Engine::LoadSceneMode::Single ? " (single)" : " (additive)") << std::endl;
  });

  RegisterGameScenes();
  Engine::SceneManager::LoadScene(FirstScene());
}

}  // namespace Dwimbles
