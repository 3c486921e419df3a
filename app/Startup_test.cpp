// End to end on one data folder: the game starts offline from the splash to the main menu with the
// start-up progress on the loading screen, level 1 is won through the session's level result, the
// process is dropped without a clean shutdown, and the next start-up finds level 1 complete,
// level 2 next and the coins and star kept. The window shows it, drawn offscreen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/testing/WatchingDevice.h"
#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/ConsentGiven.h"
#include "app/testing/GameStarts.h"
#include "app/testing/TempDataFolder.h"
#include "app/testing/WindowPixels.h"
#include "app/testing/WindowTaps.h"
#include "backend/loader/SystemLoader.h"
#include "events/engine/TQVEventManager.h"
#include "events/engine/testing/EventTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/SceneManager.h"
#include "platform/rx/MessageBroker.h"
#include "platform/sdl/OffscreenCanvas.h"
#include "platform/system/Clock.h"
#include "session/account/FunctionModels.h"
#include "session/hub/GameData.h"
#include "session/hub/ISocialManager.h"
#include "session/hub/ISocialNetworkLogin.h"
#include "session/account/AccountService.h"
#include "testing/backend/SocialTestServer.h"
#include "matchthree/play/MatchThreeGame.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/level/start/LevelStartPopup.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Image.h"
#include "platform/vendors/TestConsent.h"
#include "session/hub/GameManager.h"
#include "tuning/localization/LanguageChange.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "tutorial/data/TutorialManager.h"
#include "ui/mainmenu/gates/PrivacyGates.h"
#include "ui/mainmenu/settings/LanguagePopup.h"
#include "ui/mainmenu/settings/MainMenuSettings.h"
#include "ui/mainmenu/popups/GenericConfirmPopup.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "ui/legacy/LegacyScreens.h"

namespace Dwimbles {
namespace {

using TextWatchingDevice = Testing::WatchingDevice;

// The loading screen's dusk veil over the map.
bool Dusk(Engine::Color32 c) { return c.b > c.r && c.r + c.g + c.b < 260; }

class StartupEndToEnd : public Testing::TempDataFolderTest {
 protected:
  StartupEndToEnd() : TempDataFolderTest("dwimbles-startup") {}
  ~StartupEndToEnd() override {
    System::Clock::SetShiftTicks(0);
    Engine::SetGraphicsDevice(nullptr);
  }

  void Boot(const std::string& clock = "") {
    AppOptions options;
    options.dataDir = dataDir;
    options.seed = 7;
    options.clock = clock;
    Testing::GiveConsent(options.dataDir);
    if (!socialAddress.empty()) {
      Engine::PlayerPrefs::SetString(GameData::SocialAddressSetting, socialAddress);
      Engine::PlayerPrefs::Save();
    }
    BootGame(options);
  }
  std::string socialAddress;

  // Runs until the menu is up and settled.
  static bool RunToMenu(Engine::HeadlessRuntime& runtime, const std::function<void()>& eachFrame = {}) {
    const GameData* hub = nullptr;
    return runtime.RunUntil(
        [&] {
          if (eachFrame) eachFrame();
          hub = GameData::Instance();
          return SystemLoader::IsCompleted() && Engine::SceneManager::GetActiveScene().name() == "WorldMap" && hub &&
                 hub->load() && !hub->load()->LoadingNewScene() &&
                 Harrowind::TQV::MainMenuPopup::Instance() != nullptr && Harrowind::TQV::MainMenuPopup::Instance()->isEntered;
        },
        4000);
  }

  // The menu is on screen once its play button is drawn in its own orange over the map.
  bool MenuShown() const {
    const Harrowind::TQV::MainMenuPopup* menu = Harrowind::TQV::MainMenuPopup::Instance();
    return menu != nullptr && menu->playButton && Dwimbles::Near(canvas.PixelAt(LeftOf(menu->playButton.get())), 0xE67E22);
  }

  // One process's life: boots on the data folder and runs until the menu is up and settled. A
  // player who has not yet won the opening level meets it first (metLevelOne): it is left for the
  // map as if won, with "intro_story" set as the win sets it.
  bool StartToMenu(Engine::HeadlessRuntime& runtime, const std::function<void()>& eachFrame = {},
                   const std::string& clock = "") {
    Boot(clock);
    return ToMenuPastLevelOne(runtime, eachFrame);
  }
  bool ToMenuPastLevelOne(Engine::HeadlessRuntime& runtime, const std::function<void()>& eachFrame = {}) {
    metLevelOne = false;
    const bool arrived = runtime.RunUntil(
        [&] {
          if (eachFrame) eachFrame();
          const GameData* hub = GameData::Instance();
          if (!SystemLoader::IsCompleted() || !hub || !hub->load() || hub->load()->LoadingNewScene()) return false;
          const std::string scene = Engine::SceneManager::GetActiveScene().name();
          const auto* game = Harrowind::TQV::MatchThree::MatchThreeGame::Instance();
          return scene == "WorldMap" || (scene == "MatchThree" && game != nullptr && game->IsLoadCompleted);
        },
        4000);
    if (!arrived) return false;
    if (Engine::SceneManager::GetActiveScene().name() == "MatchThree") {
      metLevelOne = true;
      levelOneIndex = GameData::Instance()->levelInfo->SelectedLevelIndex();
      runtime.RunFrames(60);
      if (onLevelOne) onLevelOne();
      GameData::Instance()->playerData->SetTutorialVariable("intro_story", "1");
      GameData::Instance()->LoadSceneFromScaleform("WorldMap");
    }
    return RunToMenu(runtime, eachFrame);
  }
  bool metLevelOne = false;
  int32_t levelOneIndex = -1;
  std::function<void()> onLevelOne;

  // The first levels won through the session's level result, each with its coins.
  static void WinLevels(Engine::HeadlessRuntime& runtime, int32_t count) {
    GameData* hub = GameData::Instance();
    const auto levels = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>();
    ASSERT_TRUE(hub && levels && static_cast<int32_t>(levels->episodes.size()) > count);
    for (int32_t i = 0; i < count; ++i) {
      hub->levelInfo->SetSelectedLevelIndex(i);
      TQV::PlayFabService::Api::Models::LevelCompleteRequest won;
      won.LevelName = levels->episodes[static_cast<size_t>(i)]->lvName;
      won.Level = i + 1;
      won.LevelCompleted = true;
      won.CoinsEarned = 25;
      hub->RequestLevelCompleteWin(won);
      runtime.RunFrames(5);
    }
  }

  struct Progress {
    int32_t highest = -2;
    int32_t coins = -1;
    int32_t stars = -1;
    bool operator==(const Progress&) const = default;
  };
  static Progress Current() {
    const GameData* hub = GameData::Instance();
    if (!hub || !hub->playerData || !hub->levelInfo) return {};
    return {hub->levelInfo->GetHighestLevelComplete(), hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO),
            hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST)};
  }

  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  TextWatchingDevice device{*canvas.device()};
};

TEST_F(StartupEndToEnd, OfflineStartWinLevelOneKillAndTheNextStartFindsItKept) {
  ASSERT_FALSE(dataDir.empty());
  ASSERT_TRUE(canvas.ok());
  int32_t coinsBefore = 0;
  int32_t starsBefore = 0;
  {
    Engine::HeadlessRuntime runtime;
    Engine::SetGraphicsDevice(&device);
    std::vector<std::string> progress;
    Rx::Disposable listen = Rx::MessageBroker::Default().Receive<SystemLoader::LoadingEvent>().Subscribe(
        [&](const SystemLoader::LoadingEvent& e) { progress.push_back(e.EventInfo); });
    bool progressShown = false;
    const auto watch = [&] {
      // The loading screen carries the step text while the steps run.
      if (progressShown || progress.empty() || !device.Drew(progress.back())) return;
      progressShown = true;
      EXPECT_TRUE(Dusk(canvas.PixelAt({60.0f, 60.0f})));
      EXPECT_TRUE(device.SaveScreenshot(dataDir + "/startup-progress.png"));
    };
    // A new player goes from the loading screen straight into level 1: its board, not the menu.
    onLevelOne = [&] {
      EXPECT_NE(Harrowind::TQV::MatchThree::MatchThreeGame::Instance(), nullptr);
      EXPECT_FALSE(MenuShown());
      EXPECT_TRUE(device.SaveScreenshot(dataDir + "/level-one.png"));
    };
    ASSERT_TRUE(StartToMenu(runtime, watch));
    EXPECT_TRUE(metLevelOne);
    EXPECT_EQ(levelOneIndex, 0);
    onLevelOne = nullptr;
    listen.Dispose();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), "1/" + std::to_string(progress.size()));
    EXPECT_EQ(progress.back(), std::to_string(progress.size()) + "/" + std::to_string(progress.size()));
    EXPECT_TRUE(progressShown) << "no frame showed the step text";
    // The loading screen slides its bar full and hides.
    EXPECT_TRUE(runtime.RunUntil([&] { return MenuShown(); }, 120));
    EXPECT_TRUE(device.SaveScreenshot(dataDir + "/main-menu.png"));
    EXPECT_TRUE(std::filesystem::file_size(dataDir + "/main-menu.png") > 0);

    GameData* hub = GameData::Instance();
    ASSERT_TRUE(hub && hub->playerData && hub->levelInfo);
    EXPECT_EQ(hub->levelInfo->GetHighestLevelComplete(), -1);
    coinsBefore = hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO);
    starsBefore = hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST);
    const auto levels = Harrowind::TQV::TuningData::Instance().Get<Harrowind::TQV::LevelList>();
    ASSERT_TRUE(levels && levels->episodes.size() >= 2);

    hub->levelInfo->SetSelectedLevelIndex(0);
    TQV::PlayFabService::Api::Models::LevelCompleteRequest won;
    won.LevelName = levels->episodes[0]->lvName;
    won.Level = 1;
    won.LevelCompleted = true;
    won.CoinsEarned = 25;
    hub->RequestLevelCompleteWin(won);
    runtime.RunFrames(5);
    EXPECT_EQ(hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO), coinsBefore + 25);
    EXPECT_EQ(hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST), starsBefore + 1);
    Engine::SetGraphicsDevice(nullptr);
  }  // killed: no quit, no pause, nothing saved on the way out

  Engine::HeadlessRuntime runtime;
  ASSERT_TRUE(StartToMenu(runtime));
  EXPECT_FALSE(metLevelOne) << "the opening level is behind the player: the start goes to the map";
  GameData* hub = GameData::Instance();
  ASSERT_TRUE(hub && hub->playerData && hub->levelInfo);
  EXPECT_EQ(hub->levelInfo->GetHighestLevelComplete(), 0);  // level 1, by index
  EXPECT_EQ(hub->levelInfo->SelectedLevelIndex(), 1);       // level 2 next
  EXPECT_EQ(hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_CO), coinsBefore + 25);
  EXPECT_EQ(hub->playerData->GetCurrencyValue(PlayerData::CURRENCY_ST), starsBefore + 1);
}

// A time-based kind on the event system's object before the events step creates the events, in
// place of the game's own of its type: the built-in schedule's row of its type binds it, its
// record is renewed and written, and it reads back in the next start. The window shows it: the
// menu is drawn, and its Play button, clicked with the mouse (touched with a finger in the second
// start), leads into level 1 while the events tick.
TEST_F(StartupEndToEnd, OfflineStartWithAClockLoadsTheEventsAndKeepsTheirRecords) {
  using namespace Harrowind::TQV::EventSystem;
  ASSERT_FALSE(dataDir.empty());
  ASSERT_TRUE(canvas.ok());
  Harrowind::TQV::EventSystem::Testing::TestTimeEvent* event = nullptr;
  const auto addKind = [&event] {
    TQVEventManager* manager = TQVEventManager::Instance();
    if (event || !manager || !manager->Handler() || manager->Handler()->isInitialized) return;
    event = manager->gameObject()->AddComponent<Harrowind::TQV::EventSystem::Testing::TestTimeEvent>();
    event->eventType = TQVEventType::TrophyRoomClimb;
    // In place of the game's own climb of that type.
    auto& loaders = manager->Handler()->Loaders;
    std::erase_if(loaders, [](const Engine::Ref<TQVBaseEvent>& kind) { return kind && kind->eventType == TQVEventType::TrophyRoomClimb; });
    loaders.push_back(event);
  };
  const auto intoLevelOne = [&](Engine::HeadlessRuntime& runtime, const std::function<void(Engine::Vector2)>& tap) {
    using Harrowind::TQV::MainMenuPopup;
    EXPECT_TRUE(runtime.RunUntil([&] { return MenuShown(); }, 240));
    ASSERT_TRUE(runtime.RunUntil([] {
      const MainMenuPopup* menu = MainMenuPopup::Instance();
      return menu && menu->IsInitialized && menu->IsPlayButtonInputEnabled() && menu->IsMainMenuInputEnabled();
    }, 1800));
    tap(CentreOf(MainMenuPopup::Instance()->playButton.get()));
    Harrowind::TQV::LevelStartPopup* start = nullptr;
    ASSERT_TRUE(runtime.RunUntil([&] {
      UISystem::UIPopupManager* popups = UISystem::UIPopupManager::Instance();
      start = popups ? dynamic_cast<Harrowind::TQV::LevelStartPopup*>(popups->getTopMostPopup(false)) : nullptr;
      return start != nullptr;
    }, 120));
    runtime.AdvanceTime(1.0);
    event->calls.clear();
    tap(CentreOf(start->playButton.get()));
    ASSERT_TRUE(runtime.RunUntil([] { return Harrowind::TQV::MatchThree::MatchThreeGame::Instance() != nullptr; }, 900));
    runtime.RunFrames(2);
    EXPECT_EQ(GameData::Instance()->levelInfo->selectedLevelIndex, 0);
    EXPECT_NE(std::find(event->calls.begin(), event->calls.end(), "Tick"), event->calls.end());
  };
  const std::string clock = "2027-01-05T12:00:00Z";  // the first climb's window is open
  {
    Engine::HeadlessRuntime runtime;
    Engine::SetGraphicsDevice(&device);
    ASSERT_TRUE(StartToMenu(runtime, addKind, clock));
    ASSERT_NE(event, nullptr);
    EXPECT_TRUE(TQVEventManager::IsLoaded);
    EXPECT_TRUE(TQVEventManager::IsEnabled(TQVEventType::TrophyRoomClimb));
    EXPECT_EQ(event->InfoRow()->Id, 103);
    EXPECT_EQ((*event->SaveData())["id"].asInt(), 103);
    EXPECT_FALSE(event->IsInvalidPeriod());
    EXPECT_FALSE(event->IsDirty);
    event->ToggleMark();
    runtime.RunFrames(1);
    EXPECT_FALSE(event->IsDirty);
    intoLevelOne(runtime, [&](Engine::Vector2 p) { ClickAt(canvas, runtime, p); });
    Engine::SetGraphicsDevice(nullptr);
  }  // dropped without a clean shutdown

  event = nullptr;
  TQVEventManager::IsLoaded = false;
  Engine::HeadlessRuntime runtime;
  Engine::SetGraphicsDevice(&device);
  ASSERT_TRUE(StartToMenu(runtime, addKind, clock));
  ASSERT_NE(event, nullptr);
  EXPECT_EQ((*event->SaveData())["mark"].asString(), "1");
  EXPECT_FALSE(event->IsInvalidPeriod());
  intoLevelOne(runtime, [&](Engine::Vector2 p) { TouchAt(canvas, runtime, p); });
  Engine::SetGraphicsDevice(nullptr);
}

// Three levels won, then the stored settings lost in five ways: each next start finds the
// levels, coins and stars of the account file as they were.
TEST_F(StartupEndToEnd, ALostSettingsFileNeverCostsTheProgress) {
  ASSERT_FALSE(dataDir.empty());
  Progress won;
  {
    Engine::HeadlessRuntime runtime;
    ASSERT_TRUE(StartToMenu(runtime));
    WinLevels(runtime, 3);
    won = Current();
    ASSERT_EQ(won.highest, 2);
  }
  const std::filesystem::path saved = dataDir + "-won";
  std::filesystem::copy(dataDir, saved, std::filesystem::copy_options::recursive);
  const std::string prefs = dataDir + "/PlayerPrefs.json";
  const auto rewrite = [&prefs](const std::function<std::string(const std::string&)>& change) {
    std::ifstream in(prefs, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::ofstream(prefs, std::ios::binary | std::ios::trunc) << change(bytes);
  };
  struct Case {
    const char* name;
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"cut", [&] { rewrite([](const std::string& b) { return b.substr(0, b.size() / 2); }); }},
      {"empty", [&] { rewrite([](const std::string&) { return std::string(); }); }},
      {"garbage", [&] { rewrite([](const std::string& b) { return std::string(b.size(), '\x9c'); }); }},
      {"the id key removed",
       [&] {
         rewrite([](const std::string& b) {
           auto values = nlohmann::ordered_json::parse(b);
           EXPECT_EQ(values.erase("Offline_AccountId"), 1u);
           return values.dump();
         });
       }},
      {"the file removed", [&] { std::filesystem::remove(prefs); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(dataDir);
    std::filesystem::copy(saved, dataDir, std::filesystem::copy_options::recursive);
    c.spoil();
    Engine::HeadlessRuntime runtime;
    ASSERT_TRUE(StartToMenu(runtime));
    EXPECT_EQ(Current(), won);
    for (const auto& entry : std::filesystem::directory_iterator(dataDir))
      EXPECT_EQ(entry.path().string().find("userdata.dat."), std::string::npos) << entry.path();
  }
  std::filesystem::remove_all(saved);
}

// An account file that cannot be read stops start-up at the login error popup, drawn over the
// loading screen; its new game goes on to the menu with the old file kept aside.
TEST_F(StartupEndToEnd, AnUnreadableAccountFileOffersANewGame) {
  ASSERT_FALSE(dataDir.empty());
  ASSERT_TRUE(canvas.ok());
  {
    Engine::HeadlessRuntime runtime;
    ASSERT_TRUE(StartToMenu(runtime));
    WinLevels(runtime, 1);
  }
  const std::string account = dataDir + "/userdata.dat";
  std::filesystem::resize_file(account, std::filesystem::file_size(account) - 1);

  Engine::HeadlessRuntime runtime;
  Engine::SetGraphicsDevice(&device);
  Boot();
  Harrowind::TQV::GenericConfirmPopup* popup = nullptr;
  ASSERT_TRUE(runtime.RunUntil(
      [&] {
        UISystem::UIPopupManager* manager = UISystem::UIPopupManager::Current();
        popup = manager ? dynamic_cast<Harrowind::TQV::GenericConfirmPopup*>(manager->getTopMostPopup(false)) : nullptr;
        return popup != nullptr && device.DrewWords("New game");
      },
      4000));
  runtime.RunFrames(60);  // opened and settled
  EXPECT_TRUE(device.SaveScreenshot(dataDir + "/account-unreadable.png"));
  // Over the loading screen, not under it.
  EXPECT_FALSE(Dusk(canvas.PixelAt({540.0f, 700.0f})));
  for (const char* text : {"Data request could not be processed", "New game", "Quit", "Support"})
    EXPECT_TRUE(device.DrewWords(text)) << text;
  EXPECT_FALSE(SystemLoader::IsCompleted());
  EXPECT_FALSE(std::filesystem::exists(account));

  ASSERT_TRUE(popup->YesButton);
  popup->YesButton->onClick.Invoke();
  ASSERT_TRUE(ToMenuPastLevelOne(runtime));
  EXPECT_TRUE(metLevelOne) << "a new game is a new player's: level 1 comes first";
  EXPECT_EQ(Current().highest, -1);
  size_t kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir))
    kept += entry.path().extension() == ".old" ? 1 : 0;
  EXPECT_EQ(kept, 1u);
  Engine::SetGraphicsDevice(nullptr);
}

// On a German device the very first screen, the consent, reads in German: the texts packed with
// the game are loaded before it asks.
TEST_F(StartupEndToEnd, AFirstStartOnAGermanDeviceAsksForConsentInGerman) {
  ASSERT_FALSE(dataDir.empty());
  struct GermanDevice {
    std::optional<std::string> before;
    GermanDevice() {
      if (const char* old = std::getenv("LANGUAGE")) before = old;
      ::setenv("LANGUAGE", "de", 1);
    }
    ~GermanDevice() {
      if (before) ::setenv("LANGUAGE", before->c_str(), 1);
      else ::unsetenv("LANGUAGE");
    }
  } german;
  Engine::HeadlessRuntime runtime;
  Engine::SetGraphicsDevice(&device);
  Testing::StartTheGame(dataDir, false);
  ASSERT_TRUE(runtime.RunUntil([] {
    const GameManager* app = GameManager::Instance();
    return app != nullptr && app->GDPRPopup && app->GDPRPopup->activeInHierarchy();
  }, 2000));
  runtime.AdvanceTime(1.0);
  runtime.RunFrames(3);
  for (const char* words : {"Willkommen!", "Nutzungsbedingungen", "Datenschutz", "Akzeptieren"}) EXPECT_TRUE(device.DrewWords(words)) << words;
  for (const char* words : {"Terms of Service", "Privacy Policy", "Accept"}) EXPECT_FALSE(device.DrewWords(words)) << words;
  Engine::SetGraphicsDevice(nullptr);
}

// A first start holds in the privacy step until the consent popup is accepted; accepted by mouse it
// goes on to the menu, and from the settings tab the language popup takes Japanese by touch: the
// menu's labels change.
TEST_F(StartupEndToEnd, AFreshStartWaitsForConsentThenJapaneseIsChosenFromTheSettings) {
  ASSERT_FALSE(dataDir.empty());
  ASSERT_TRUE(canvas.ok());
  Engine::HeadlessRuntime runtime;
  Engine::SetGraphicsDevice(&device);
  // Past the consent to the map, without the first level's tutorial.
  Testing::StartTheGame(dataDir, false);
  const auto consent = [] {
    const GameManager* app = GameManager::Instance();
    return app != nullptr && app->GDPRPopup && app->GDPRPopup->activeInHierarchy() ? app->GDPRPopup->GetComponent<Harrowind::TQV::GDPRPopup>()
                                                                                   : nullptr;
  };
  ASSERT_TRUE(runtime.RunUntil([&] { return consent() != nullptr; }, 2000));
  runtime.AdvanceTime(1.0);  // the open animation
  runtime.RunFrames(120);
  EXPECT_FALSE(SystemLoader::IsCompleted()) << "start-up went on without the consent";
  EXPECT_NE(Engine::SceneManager::GetActiveScene().name(), "WorldMap");
  const Harrowind::TQV::GDPRPopup* popup = consent();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(device.DrewWords("Please read and accept our Terms of Service and Privacy Policy to play."));
  // The accept button's green face over the dimmed loading screen.
  const Engine::Color32 accept = canvas.PixelAt(LeftOf(popup->acceptButton.get()) + Engine::Vector2{40.0f, 0.0f});
  EXPECT_TRUE(accept.g > accept.r + 40 && accept.g > accept.b + 40) << int(accept.r) << "," << int(accept.g) << "," << int(accept.b);
  KeepShot(canvas, "consent-first-start.png");

  ClickAt(canvas, runtime, CentreOf(popup->acceptButton.get()));
  EXPECT_EQ(Engine::PlayerPrefs::GetInt("policy", 0), 1);
  ASSERT_TRUE(RunToMenu(runtime));
  EXPECT_FALSE(GameManager::Instance()->GDPRPopup->activeSelf());

  using Harrowind::TQV::MainMenuPopup;
  MainMenuPopup* menu = MainMenuPopup::Instance();
  ASSERT_TRUE(runtime.RunUntil([&] { return menu->IsMainMenuInputEnabled() && menu->IsInitialized; }, 600));
  runtime.AdvanceTime(3.0);  // the loading screen slides out
  TouchAt(canvas, runtime, CentreOf(menu->settingsButton.get()));
  runtime.AdvanceTime(1.0);
  ASSERT_TRUE(menu->isSettingShown);
  TouchAt(canvas, runtime, CentreOf(menu->mainMenuSettings->languageChangeButton.get()));
  Harrowind::TQV::LanguagePopup* languages = nullptr;
  ASSERT_TRUE(runtime.RunUntil([&] {
    languages = dynamic_cast<Harrowind::TQV::LanguagePopup*>(UISystem::UIPopupManager::Current()->getTopMostPopup(false));
    return languages != nullptr;
  }, 120));
  runtime.AdvanceTime(1.0);
  Engine::Button* japanese = nullptr;
  for (int i = 0; i < languages->buttonHolder->childCount(); ++i)
    if (auto* change = languages->buttonHolder->GetChild(i)->GetComponent<Harrowind::TQV::LanguageChange>();
        change != nullptr && change->title->text == "日本語")
      japanese = change->languageButton.get();
  ASSERT_NE(japanese, nullptr);
  TouchAt(canvas, runtime, CentreOf(japanese));
  runtime.RunFrames(2);
  EXPECT_EQ(Engine::PlayerPrefs::GetString("language", ""), "Japanese");
  TouchAt(canvas, runtime, CentreOf(languages->continueButton.get()));
  runtime.AdvanceTime(1.5);
  const auto* settings = menu->mainMenuSettings.get();
  EXPECT_EQ(settings->getSupportText->text, "サポート");
  EXPECT_EQ(settings->languageChangeButton->transform()->Find("Label")->gameObject()->GetComponent<Engine::Text>()->text, "言語");
  EXPECT_EQ(menu->settingsButton->transform()->Find("Label")->gameObject()->GetComponent<Engine::Text>()->text, "設定");
  KeepShot(canvas, "settings-in-japanese.png");
  Engine::SetGraphicsDevice(nullptr);
}

// The older social server's client is built and stays idle: a start-up and the opening level send
// the server it is pointed at nothing.
TEST_F(StartupEndToEnd, TheOlderSocialServerHearsNothingFromAStartAndALevel) {
  ASSERT_FALSE(dataDir.empty());
  ::Testing::SocialTestServer server;
  socialAddress = server.BaseAddress();
  Harrowind::TQV::TutorialManager::isEnabled = true;  // a new player meets the opening level
  Engine::HeadlessRuntime runtime;
  ASSERT_TRUE(StartToMenu(runtime));
  EXPECT_TRUE(metLevelOne);
  const GameData* hub = GameData::Instance();
  ASSERT_TRUE(hub && hub->socialManager);
  EXPECT_FALSE(hub->socialManager->isLoggedIn(SocialServiceType_Facebook));
  runtime.RunFrames(120);
  EXPECT_TRUE(server.Requests().empty());

  // The social-network login of the stand-in; the offline account cannot link it and says so.
  ISocialNetworkLogin* login = ISocialNetworkLogin::Current();
  ASSERT_NE(login, nullptr);
  login->Login();
  runtime.RunFrames(2);
  ASSERT_TRUE(login->IsLoggedIn());
  std::optional<bool> linked;
  AccountService::Instance().LinkFacebook(login->AccessToken().value_or(""),
                                          [&](const auto& response) { linked = response.IsSuccess(); });
  EXPECT_EQ(linked, std::optional<bool>(false));
  login->Logout();
  EXPECT_FALSE(login->IsLoggedIn());
}

// In a consent region the advertising consent form stands over a first start until answered;
// answered by mouse (by touch in a second run), the terms popup and then the menu follow.
TEST_F(StartupEndToEnd, TheAdvertisingConsentFormIsAnsweredThenTheMenuFollows) {
  ASSERT_FALSE(dataDir.empty());
  ASSERT_TRUE(canvas.ok());
  for (const bool byTouch : {false, true}) {
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Engine::HeadlessRuntime runtime;
    Engine::SetGraphicsDevice(&device);
    Testing::StartTheGame(dataDir, false, [](AppOptions& options) { options.consent = "required"; });
    ASSERT_TRUE(runtime.RunUntil([] { return Vendors::TestConsent::IsFormShowing(); }, 2000));
    runtime.RunFrames(10);
    Engine::GameObject* button = Engine::GameObject::Find("ConsentButton");
    ASSERT_NE(button, nullptr);
    const auto* face = button->GetComponent<Engine::Image>();
    // The consent button's green face over the dimmed start.
    const Engine::Color32 green = canvas.PixelAt(LeftOf(face) + Engine::Vector2{40.0f, 0.0f});
    EXPECT_TRUE(green.g > green.r + 40 && green.g > green.b + 40) << int(green.r) << "," << int(green.g) << "," << int(green.b);
    if (!byTouch) KeepShot(canvas, "advert-consent-form.png");
    if (byTouch)
      TouchAt(canvas, runtime, CentreOf(face));
    else
      ClickAt(canvas, runtime, CentreOf(face));
    EXPECT_FALSE(Vendors::TestConsent::IsFormShowing());
    EXPECT_EQ(Vendors::TestConsent::StoredAnswer(), std::optional<bool>(true));

    const auto terms = [] {
      const GameManager* app = GameManager::Instance();
      return app != nullptr && app->GDPRPopup && app->GDPRPopup->activeInHierarchy()
                 ? app->GDPRPopup->GetComponent<Harrowind::TQV::GDPRPopup>()
                 : nullptr;
    };
    ASSERT_TRUE(runtime.RunUntil([&] { return terms() != nullptr; }, 2000));
    runtime.AdvanceTime(1.0);
    runtime.RunFrames(60);
    ClickAt(canvas, runtime, CentreOf(terms()->acceptButton.get()));
    EXPECT_TRUE(RunToMenu(runtime)) << (byTouch ? "touch" : "mouse");
    Engine::SetGraphicsDevice(nullptr);
    Vendors::TestConsent::SetMode(Vendors::TestConsent::Mode::None);
  }
}

}  // namespace
}  // namespace Dwimbles
