#include "app/GameBoot.h"

#include <iostream>

#include "app/AppServices.h"
#include "app/GameScenes.h"
#include "backend/AccountServiceRegistration.h"
#include "foundation/assets/AssetDataTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameData.h"
#include "session/hub/LocalizationHooks.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"

namespace Dwimbles {

void BootGame(const AppOptions& options) {
  Engine::Application::SetPersistentDataPath(options.dataDir);
  if (options.seed) Engine::Random::InitState(*options.seed);

  // Straight to stdout: the game turns engine logging off, and these lines are how runs are read.
  Engine::SceneManager::sceneLoaded.Add([](Engine::Scene scene, Engine::LoadSceneMode mode) {
    std::cout << "scene loaded: " << scene.name()
              << (mode == Engine::LoadSceneMode::Single ? " (single)" : " (additive)") << std::endl;
    // The hub says so in the engine's log, which is off by the time it wakes.
    static bool sessionReported = false;
    const GameData* hub = GameData::Instance();
    if (!sessionReported && hub != nullptr && hub->sessionStarted) {
      sessionReported = true;
      std::cout << "session started" << std::endl;
      // Start-up is done: the first screen opens.
      GameData::Instance()->LoadSceneFromScaleform(FirstScreen);
    }
  });

  Harrowind::TQV::AssetDataTypes::Register();
  InstallSessionServices();
  TQV::PlayFabService::RegisterAccountServices();
  ConnectLocalizationHooks();
  Harrowind::TQV::RegisterLocalization(Harrowind::TQV::TuningData::Instance());
  Harrowind::TQV::RegisterContentLists(Harrowind::TQV::TuningData::Instance());
  RegisterGameScenes();
  Engine::SceneManager::LoadScene(FirstScene());
}

}  // namespace Dwimbles
