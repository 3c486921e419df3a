#include "app/GameBoot.h"

#include <charconv>
#include <iostream>
#include <system_error>
#include <memory>

#include "app/AppServices.h"
#include "app/GameScenes.h"
#include "app/StartupScene.h"
#include "backend/loader/AccountSteps.h"
#include "backend/loader/RemoteContentFetch.h"
#include "backend/AccountServiceRegistration.h"
#include "backend/offline/SaveFile.h"
#include "foundation/assets/AssetDataTypes.h"
#include "foundation/diagnostics/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/net/Ping.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "foundation/data/TimestampHelper.h"
#include "platform/system/Clock.h"
#include "platform/engine/SceneManager.h"
#include "platform/vendors/AnalyticsSink.h"
#include "platform/vendors/GamesSignIn.h"
#include "platform/vendors/TestAdverts.h"
#include "platform/vendors/TestConsent.h"
#include "platform/vendors/TestNotifications.h"
#include "platform/vendors/TestSocialNetwork.h"
#include "platform/vendors/StoreReview.h"
#include "platform/vendors/TestStore.h"
#include "session/hub/EncryptedPlayerPrefs.h"
#include "session/hub/QuenlowSaveManager.h"
#include "session/player/RandomData.h"
#include "session/hub/GameData.h"
#include "session/hub/LocalizationHooks.h"
#include "backend/online/PlayFabService.h"
#include "tuning/localization/LocalizationRegistration.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/ContentListRegistration.h"
#include "tools/debug/ConsoleLine.h"
#include "tools/debug/DebugCommands.h"
#include "tools/debug/DebugSaveAccount.h"
#include "tools/leveleditor/LevelDesigner.h"
#include "tutorial/presentation/TutorialHighligher.h"

namespace Dwimbles {

namespace {

// --clock, else the stored setting of that name: the device clock starts there and runs on; the
// offline account takes its login time from it, so the backend clock follows.
void StartClock(const AppOptions& options) {
  System::Clock::SetShiftTicks(0);
  const std::string value = options.clock.empty() ? Engine::PlayerPrefs::GetString("clock", "") : options.clock;
  if (value.empty()) return;
  const bool backendTitle = !options.titleId.empty() || !Engine::PlayerPrefs::GetString("title-id", "").empty();
  if (backendTitle) {
    std::cerr << "dwimbles: the clock " << value << " is ignored: a backend title keeps its own clock\n";
    return;
  }
  const int64_t now = System::Clock::UtcNowTicks();
  const std::optional<int64_t> start = ClockStartTicks(value, now);
  if (!start) {
    std::cerr << "dwimbles: the stored clock " << value << " does not read and is ignored\n";
    return;
  }
  System::Clock::SetShiftTicks(*start - now);
}

}  // namespace

// The console's input line over the game (the back-quote key), once per process.
static void InstallConsoleLine() {
  if (Engine::Object::FindObjectOfType<Harrowind::TQV::ConsoleLine>() != nullptr) return;
  Engine::GameObject* holder = Engine::GameObject::Create("Console Line");
  Engine::Object::DontDestroyOnLoad(holder);
  holder->AddComponent<Harrowind::TQV::ConsoleLine>();
}

void InstallLogConsole() {
  if (Harrowind::Utilities::Log::Instance() != nullptr) return;
  Engine::GameObject* holder = Engine::GameObject::Create("Log Console");
  Engine::Object::DontDestroyOnLoad(holder);
  holder->AddComponent<Harrowind::Utilities::Log>();
}

std::optional<int64_t> ClockStartTicks(const std::string& text, int64_t nowTicks) {
  if (text.size() >= 3 && (text[0] == '+' || text[0] == '-')) {
    int64_t amount = 0;
    const char* first = text.data() + 1;
    const char* last = text.data() + text.size() - 1;
    const auto [end, error] = std::from_chars(first, last, amount);
    const char unit = text.back();
    const int64_t seconds = unit == 's' ? 1 : unit == 'm' ? 60 : unit == 'h' ? 3600 : unit == 'd' ? 86400 : 0;
    // Within a thousand years either way, so the sum cannot overflow.
    if (error != std::errc() || end != last || seconds == 0 || amount < 0 || amount > int64_t{365000} * 86400 / seconds)
      return std::nullopt;
    const int64_t shift = amount * seconds * System::Clock::TicksPerSecond;
    return text[0] == '+' ? nowTicks + shift : nowTicks - shift;
  }
  const auto date = TimestampHelper::ToDateTimeUTC(text);
  if (!date) return std::nullopt;
  return date->Ticks();
}

void BootGame(const AppOptions& options) {
  Engine::Application::SetPersistentDataPath(options.dataDir);
  // The keys of the account file and of the local save's checks, before either is read.
  Harrowind::LocalFileService::SaveFile::ReadSettings();
  EncryptedPlayerPrefs::ReadSettings();
  // The key table and vector of the older save files, before they are read to migrate them.
  RandomData::ReadSettings();
  QuenlowSaveManager::ReadSettings();
  StartClock(options);
  if (options.seed) Engine::Random::InitState(*options.seed);
  Vendors::TestAdverts::SetMode(options.ads == "none"   ? Vendors::TestAdverts::Mode::None
                                : options.ads == "fail" ? Vendors::TestAdverts::Mode::Fail
                                                        : Vendors::TestAdverts::Mode::Normal);
  Vendors::TestConsent::SetMode(options.consent == "required" ? Vendors::TestConsent::Mode::Required
                                : options.consent == "fail"   ? Vendors::TestConsent::Mode::Fail
                                                              : Vendors::TestConsent::Mode::None);
  Vendors::TestNotifications::SetMode(options.notifications == "fail" ? Vendors::TestNotifications::Mode::Fail
                                                                      : Vendors::TestNotifications::Mode::Normal);
  Vendors::AnalyticsSink::SetMode(options.analytics == "none"   ? Vendors::AnalyticsSink::Mode::None
                                  : options.analytics == "fail" ? Vendors::AnalyticsSink::Mode::Fail
                                                                : Vendors::AnalyticsSink::Mode::Normal);
  Vendors::TestSocialNetwork::SetMode(Vendors::TestSocialNetwork::ParseMode(
      options.socialNetwork.empty() ? Engine::PlayerPrefs::GetString("social-network", "normal") : options.socialNetwork));
  Vendors::GamesSignIn::SetMode(Vendors::GamesSignIn::ParseMode(options.signIn));
  Vendors::TestStore::SetMode(options.iap == "none"           ? Vendors::TestStore::Mode::None
                              : options.iap == "disconnected" ? Vendors::TestStore::Mode::Disconnected
                                                              : Vendors::TestStore::Mode::Normal);
  Vendors::StoreReview::SetMode(options.review == "fail" ? Vendors::StoreReview::Mode::Fail : Vendors::StoreReview::Mode::Normal);

  Engine::Ping::SetNetworkEnabled((options.network.empty() ? Engine::PlayerPrefs::GetString("network", "on") : options.network) != "off");
  if (options.links == "off") {
    // Replaces the window's opener too: the run never leaves the game for a browser or store.
    Engine::Application::SetURLOpener([](const std::string& url) {
      std::cout << "dwimbles: links are off, " << url << " was not opened" << std::endl;
      Engine::Debug::LogWarning("Links are off: " + url + " was not opened.");
    });
  }
  if (options.logConsole) InstallLogConsole();
  GameData::IsDebugMode = options.debug;
  DebugSaveAccount::debugRun = options.debug;
  Harrowind::TQV::DebugCommands::Register();
  InstallConsoleLine();

  // Straight to stdout: the game turns engine logging off, and these lines are how runs are read.
  // One handler per boot: a test or benchmark that boots again replaces the last one.
  static System::Event<Engine::Scene, Engine::LoadSceneMode>::Token bootHandler = 0;
  if (bootHandler != 0) Engine::SceneManager::sceneLoaded.Remove(bootHandler);
  auto sessionReported = std::make_shared<bool>(false);
  const bool keepLogOn = options.logConsole;
  bootHandler = Engine::SceneManager::sceneLoaded.Add([sessionReported, keepLogOn](Engine::Scene scene, Engine::LoadSceneMode mode) {
    // The application scene turns the engine log off; the console needs it.
    if (keepLogOn) {
      Engine::Debug::unityLogger.logEnabled = true;
      Engine::Debug::unityLogger.filterLogType = Engine::LogType::Log;
    }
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
  Harrowind::TQV::TutorialHighligher::NameTutorialLayer();
  InstallSessionServices();
  TQV::PlayFabService::RegisterAccountServices();
  ConnectLocalizationHooks();
  Harrowind::TQV::RegisterLocalization(Harrowind::TQV::TuningData::Instance());
  Harrowind::TQV::RegisterContentLists(Harrowind::TQV::TuningData::Instance());
  RegisterGameScenes();
  RegisterStartupScene();
  AccountServiceLoader::commandLineTitleId = options.titleId;
  TQV::PlayFabService::PlayFabService::commandLineBackendAddress = options.backendAddress;
  Harrowind::TQV::Loader::InstallRemoteContent(Engine::PlayerPrefs::GetString("content-address", ""));
  if (options.editor) {
    Engine::Application::SetEditor(true);
    Engine::SceneManager::LoadScene(Harrowind::TQV::LevelDesigner::EditorSceneName);
    return;
  }
  Engine::SceneManager::LoadScene(FirstScene());
}

}  // namespace Dwimbles
