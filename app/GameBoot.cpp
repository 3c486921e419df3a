#include "app/GameBoot.h"

#include <iostream>
#include <memory>

#include "app/AppServices.h"
#include "app/GameScenes.h"
#include "app/StartupScene.h"
#include "backend/loader/AccountSteps.h"
#include "backend/loader/RemoteContentFetch.h"
#include "backend/AccountServiceRegistration.h"
#include "backend/offline/SaveFile.h"
#include "foundation/assets/AssetDataTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneManager.h"
#include "platform/vendors/TestAdverts.h"
#include "session/hub/EncryptedPlayerPrefs.h"
#include "session/hub/GameData.h"
#include "session/hub/LocalizationHooks.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/store/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"

namespace Dwimbles {

void BootGame(const AppOptions& options) {
  Engine::Application::SetPersistentDataPath(options.dataDir);
  // The keys of the account file and of the local save's checks, before either is read.
  Harrowind::LocalFileService::SaveFile::ReadSettings();
  EncryptedPlayerPrefs::ReadSettings();
  if (options.seed) Engine::Random::InitState(*options.seed);
  Vendors::TestAdverts::SetMode(options.ads == "none"   ? Vendors::TestAdverts::Mode::None
                                : options.ads == "fail" ? Vendors::TestAdverts::Mode::Fail
                                                        : Vendors::TestAdverts::Mode::Normal);

  // Straight to stdout: the game turns engine logging off, and these lines are how runs are read.
  // One handler per boot: a test or benchmark that boots again replaces the last one.
  static System::Event<Engine::Scene, Engine::LoadSceneMode>::Token bootHandler = 0;
  if (bootHandler != 0) Engine::SceneManager::sceneLoaded.Remove(bootHandler);
  auto sessionReported = std::make_shared<bool>(false);
  bootHandler = Engine::SceneManager::sceneLoaded.Add([sessionReported](Engine::Scene scene, Engine::LoadSceneMode mode) {
    std::cout << "scene loaded: " << scene.name()
              << (mode == Engine::LoadSceneMode::Single ? " (single)" : " (additive)") << std::endl;
    // The hub says so in the engine's log, which is off by the time it wakes.
    const GameData* hub = GameData::Instance();
    if (!*sessionReported && hub != nullptr && hub->sessionStarted) {
      *sessionReported = true;
      std::cout << "session started" << std::endl;
      // The start-up steps run beside the application scene; they open the first screen.
      Engine::SceneManager::LoadScene(StartupSceneName, Engine::LoadSceneMode::Additive);
    }
  });

  Harrowind::TQV::AssetDataTypes::Register();
  InstallSessionServices();
  TQV::PlayFabService::RegisterAccountServices();
  ConnectLocalizationHooks();
  Harrowind::TQV::RegisterLocalization(Harrowind::TQV::TuningData::Instance());
  Harrowind::TQV::RegisterContentLists(Harrowind::TQV::TuningData::Instance());
  RegisterGameScenes();
  RegisterStartupScene();
  AccountServiceLoader::commandLineTitleId = options.titleId;
  Harrowind::TQV::Loader::InstallRemoteContent(Engine::PlayerPrefs::GetString("content-address", ""));
  Engine::SceneManager::LoadScene(FirstScene());
}

}  // namespace Dwimbles
