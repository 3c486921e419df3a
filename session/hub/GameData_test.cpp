/*
 * Starts the session hub on fake ports and checks how it builds its parts, counts sessions, reacts
 * to background and pause, and passes calls on to the user interface, sound and analytics.
 * GameDataTest leaves the start to each test, because flags and recording callbacks must be in
 * place before StartHub runs, while GameDataRunningTest has the hub and its facade running before
 * the test body. Several tests delete the version key and look for it later: if it is back, the
 * hub has written a save. TuningData and the environment belong to the whole process, so tests
 * that change them clean up at their end.
 */
#include "session/hub/GameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <string_view>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/audio/AudioSource.h"
#include "session/hub/EncryptedPlayerPrefs.h"
#include "session/hub/ResourceManager.h"
#include "session/hub/SessionTestSupport.h"
#include "session/ports/testing/FakeAnalytics.h"
#include "session/ports/testing/FakeSocial.h"
#include "session/ports/testing/FakeTutorial.h"
#include "session/ports/testing/ScopedPort.h"
#include "tuning/titledata/TuningData.h"
#include "session/ports/testing/FakeApplication.h"
#include "session/ports/testing/FakeStore.h"
#include "session/ports/testing/ScopedFake.h"
#include "session/ports/testing/ScopedPort.h"

namespace {

class GameDataTest : public SessionTest {
 protected:
  std::shared_ptr<Ports::Testing::FakeStore> store = std::make_shared<Ports::Testing::FakeStore>();
  Ports::Testing::ScopedPort<Ports::IStore> storePort{store};
  // Records the order in which the hub asks for the parts above it.
  void RecordBuildOrder() {
    // The fake application adds its own entries to the same list, which is how UrlConnection,
    // CustomerSupportManager, TitleNewsManager and CinematicInfo get in between the names pushed
    // here. Call this before StartHub, or the build goes unrecorded.
    application->made = &order;
    store->createStoreManager = [this](Engine::GameObject&) { order.push_back("StoreManager"); return nullptr; };
    levelPlay->onAddLevelHistoryManager = [this](Engine::GameObject&) { order.push_back("LevelHistoryManager"); };
    popups->onAddBackbuttonController = [this](Engine::GameObject&) { order.push_back("BackbuttonController"); };
    social->onCreateSocialManager = [this] { order.push_back("VantorSocialManager"); };
    application->startupCompleted = true;
  }

  // Declared before application, which holds the address of this list in made. Members are
  // destroyed in reverse order, so the list outlives that pointer.
  std::vector<std::string> order;
  Ports::Testing::ScopedFake<Ports::Testing::FakeApplication, Ports::IApplication> application;
  std::shared_ptr<Ports::Testing::FakeSocial> social = std::make_shared<Ports::Testing::FakeSocial>();
  Ports::Testing::ScopedPort<ISocial> socialPort{social};
};

TEST_F(GameDataTest, FirstRunBuildsTheSessionInOrderAndCreatesTheSave) {
  RecordBuildOrder();
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);

  EXPECT_EQ(order, (std::vector<std::string>{"UrlConnection", "StoreManager", "CustomerSupportManager",
                                             "TitleNewsManager", "LevelHistoryManager", "BackbuttonController",
                                             "VantorSocialManager", "CinematicInfo"}));
  EXPECT_NE(hub->load(), nullptr);
  EXPECT_NE(hub->AudioClips.get(), nullptr);
  EXPECT_EQ(hub->AudioClips->transform()->parent(), hub->transform());
  const auto& paths = ResourceManager::SearchPaths();
  EXPECT_NE(std::find(paths.begin(), paths.end(), "data"), paths.end());
  for (const auto* record : {static_cast<const void*>(hub->levelInfo.get()), static_cast<const void*>(hub->boosterInfo.get()),
                             static_cast<const void*>(hub->playerData.get()), static_cast<const void*>(hub->preferences.get()),
                             static_cast<const void*>(hub->dwimbletteData.get()), static_cast<const void*>(hub->socialData.get()),
                             static_cast<const void*>(hub->messageCenterData.get())}) {
    EXPECT_NE(record, nullptr);
  }

  EXPECT_TRUE(hub->NewSaveFileCreated);
  EXPECT_EQ(Engine::PlayerPrefs::GetInt(GameData::ID_VER, -1), GameData::FileVersion);
  EXPECT_TRUE(hub->ShowWhatsNewPopUps());
  EXPECT_TRUE(hub->sessionStarted);
  // Start-up itself opens the first session, which is why tests that come back to the foreground
  // once expect 2.
  EXPECT_EQ(hub->playerData->numSessions, 1);
  const auto initializing = std::find_if(log.lines.begin(), log.lines.end(),
                                         [](const auto& l) { return l.message == "GameData Initializing"; });
  const auto started = std::find_if(log.lines.begin(), log.lines.end(),
                                    [](const auto& l) { return l.message == "--- Session Started ---"; });
  ASSERT_NE(started, log.lines.end());
  // Positions in the log give the order. If the first message were missing, initializing would be
  // the end of the log, which is not below started, so that case fails as well.
  EXPECT_LT(initializing, started);
}

TEST_F(GameDataTest, ALaterRunFindsTheSave) {
  // The version key with its check entries is all it takes for a save to count as present; no
  // other key is stored here.
  EncryptedPlayerPrefs::SaveInt(GameData::ID_VER, GameData::FileVersion);
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->NewSaveFileCreated);
  EXPECT_TRUE(hub->sessionStarted);
}

TEST_F(GameDataTest, AFailingSoundTableIsLoggedAndStartUpGoesOn) {
  RecordBuildOrder();
  // The sound table is loaded before the store manager is made, so an exception here skips that
  // manager too, while the session still starts.
  Engine::Templates::Register("Prefabs/AudioClips", []() -> Engine::GameObject* {
    throw std::runtime_error("no clips");
  });
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_TRUE(Logged("Error loading data: no clips"));
  EXPECT_EQ(std::count(order.begin(), order.end(), "StoreManager"), 0);
  EXPECT_EQ(hub->AudioClips.get(), nullptr);
  EXPECT_TRUE(hub->sessionStarted);
}

TEST_F(GameDataTest, AnOverFreeLivesPeriodStartsANewDay) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  // The first run had no period: the one read is now, which counts as over.
  const double hours = (hub->preferences->FreeLivePeriodLocalTime() - System::DateTime::Now()).TotalHours();
  EXPECT_NEAR(hours, 24.0, 0.01);
  EXPECT_EQ(hub->preferences->FreeLiveCounter(), 0);
}

TEST_F(GameDataTest, BackgroundWithoutTheWarningShownKeepsTheSession) {
  RecordBuildOrder();
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  // Removed so that a save would show by putting it back. Without the warning shown, going to the
  // background neither saves nor ends the session.
  Engine::PlayerPrefs::DeleteKey(GameData::ID_VER);

  hub->EnteredBackground("Pause");
  EXPECT_TRUE(Logged("Entered Background : Pause"));
  EXPECT_TRUE(Logged("EULA not shown kill app"));
  EXPECT_TRUE(hub->sessionStarted);
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameData::ID_VER));
  hub->EnteredForeground("Not Paused");
  EXPECT_EQ(hub->playerData->numSessions, 2);
}

TEST_F(GameDataTest, EndSessionCountsWholeSecondsAndSavesOnce) {
  RecordBuildOrder();
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  hub->SetIAPWarningDisplayed(true);
  // Begins the session again right before the clock moves, so that its length is counted from
  // here. The 59.9 seconds then give 59: the fraction is dropped, not rounded.
  hub->StartSession();
  runtime.AdvanceTime(59.9);
  Engine::PlayerPrefs::DeleteKey(GameData::ID_VER);
  hub->EnteredBackground("Pause");
  EXPECT_TRUE(Logged("--- Session Ended ---"));
  EXPECT_EQ(hub->playerData->lastSessionLength, 59);
  EXPECT_EQ(hub->playerData->totalPlayTime, 59);
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey(GameData::ID_VER));

  // Removed once more to see that a second end does not save. It adds no time either: the total
  // stays 59 instead of growing to 118.
  Engine::PlayerPrefs::DeleteKey(GameData::ID_VER);
  hub->EndSession();
  EXPECT_TRUE(Logged("--- Session Ended Without Begin---"));
  EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameData::ID_VER));
  EXPECT_EQ(hub->playerData->totalPlayTime, 59);
}

TEST_F(GameDataTest, NothingRunsBeforeStartUpHasCompleted) {
  RecordBuildOrder();
  // Must follow RecordBuildOrder, which sets the flag to true. The warning is marked as shown
  // below, so this flag is what is left to hold EnteredBackground back.
  application->startupCompleted = false;
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  hub->SetIAPWarningDisplayed(true);
  hub->EnteredBackground("Pause");
  EXPECT_TRUE(hub->sessionStarted);
  EXPECT_FALSE(Logged("Entered Background : Pause"));
}

TEST_F(GameDataTest, TheLevelEditorStartsNoSession) {
  application->levelEditor = true;
  social->onCreateSocialManager = [this] { order.push_back("VantorSocialManager"); };
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->sessionStarted);
  EXPECT_TRUE(order.empty());
  EXPECT_NE(hub->preferences, nullptr);
  // A normal start finds the period over and moves it about 24 hours ahead. Staying within one
  // hour from now shows that no new day was begun for the editor.
  EXPECT_FALSE(hub->preferences->FreeLivePeriodLocalTime() > System::DateTime::Now().AddHours(1));
}

TEST_F(GameDataTest, QueriesOfTheHub) {
  GameData* hub = StartHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->GetEpisode(-5), 1);
  EXPECT_FALSE(hub->PromoRunning(TimedTriggerType::starterpacks));
  hub->triggers.push_back({});
  EXPECT_TRUE(hub->PromoRunning(TimedTriggerType::starterpacks));
  hub->boosterInfo->pendingBoosterId = 3;
  hub->SetNewPendingPurchase(5);
  // A new purchase does not displace one that is already pending, so 3 stays and not 5. Setting
  // the number directly does replace it, and the new purchase then reads -1.
  EXPECT_EQ(hub->PendingPurchaseID(), 3);
  hub->SetPendingPurchaseID(4);
  EXPECT_EQ(hub->PendingPurchaseID(), 4);
  EXPECT_EQ(hub->NewPendingPurchase(), -1);
  hub->SetSessionStartTime(2.0f);
  EXPECT_TRUE(hub->sessionStarted);
}

// Starts the hub together with its interface facade before each test. When an ASSERT in SetUp
// fails, the framework skips the test body, so the bodies can use facade without checking it. Both
// pointers are borrowed: the fixture never deletes them.
class GameDataRunningTest : public SessionTest {
 protected:
  void SetUp() override {
    application->startupCompleted = true;
    facade = StartHubWithFacade();
    ASSERT_NE(facade, nullptr);
    hub = GameData::Instance();
  }
  Ports::Testing::ScopedFake<Ports::Testing::FakeApplication, Ports::IApplication> application;
  FakeScaleformUI* facade = nullptr;
  GameData* hub = nullptr;
};

TEST_F(GameDataRunningTest, TheLifeTimerIsRefreshedWhileALifeScreenShows) {
  // Empties the record, so that calls made during start-up cannot satisfy the checks below.
  facade->calls.clear();
  facade->activeScreens.insert(static_cast<int32_t>(IScaleformUI::UIScreen::MapHUD));
  runtime.RunFrames(3);
  EXPECT_FALSE(facade->Called("UpdateLifeTimer 0"));
  // Three frames with the map screen up have not refreshed the timer, but the call with true does
  // so at once. With the popup showing, the single frame below is enough.
  hub->UpdateLives(true);
  EXPECT_TRUE(facade->Called("UpdateLifeTimer 0"));

  facade->calls.clear();
  facade->activeScreens.clear();
  facade->activePopups.insert(static_cast<int32_t>(IScaleformUI::Popup::StarterPack));
  runtime.RunFrames(1);
  EXPECT_TRUE(facade->Called("UpdateLifeTimer 0"));
}

TEST_F(GameDataRunningTest, ASkipRequestLoadsTheLevel) {
  facade->shouldSkip = true;
  runtime.RunFrames(1);
  EXPECT_FALSE(facade->shouldSkip);
  EXPECT_TRUE(hub->lastLoadedCinematic.skipped);
  EXPECT_TRUE(facade->Called("ShowSkipButton 01"));
  EXPECT_TRUE(facade->Called("HidePopup"));
  // The name is there one frame after the request, but the scene itself may become active later.
  // The test therefore runs on until it does, with a bound so that it cannot hang.
  EXPECT_EQ(hub->load()->CurrentScene, "MatchThree");
  EXPECT_TRUE(runtime.RunUntil([] { return Engine::SceneManager::GetActiveScene().name() == "MatchThree"; }, 600));
}

TEST_F(GameDataRunningTest, SoundTogglesReachTheTaggedAudioSources) {
  auto* effect = Engine::GameObject::Create("Effect");
  // Sources are found by the tag of their object: SoundFX follows the effects setting and Music
  // the music setting, each leaving the other alone. A change has taken effect after one frame,
  // and sfxToggled is false again by then.
  effect->tag = "SoundFX";
  auto* source = effect->AddComponent<Engine::AudioSource>();
  auto* music = Engine::GameObject::Create("Music");
  music->tag = "Music";
  auto* musicSource = music->AddComponent<Engine::AudioSource>();
  hub->preferences->SetIsSFXEnabled(false);
  runtime.RunFrames(1);
  EXPECT_FALSE(source->enabled());
  EXPECT_TRUE(musicSource->enabled());
  EXPECT_FALSE(hub->preferences->sfxToggled);
  hub->preferences->SetIsMusicEnabled(false);
  runtime.RunFrames(1);
  EXPECT_FALSE(musicSource->enabled());
}

TEST_F(GameDataRunningTest, DeletePlayerDataResetsTheLocalState) {
  const auto oldLevels = hub->levelInfo;
  const auto oldPlayer = hub->playerData;
  int hintsCleared = 0;
  // Starts at -1, so that a reset to level 0 can be told from no call at all.
  int scoreLevel = -1;
  levelPlay->onClearAllHints = [&] { ++hintsCleared; };
  levelPlay->onResetScoreSystem = [&](int32_t level) { scoreLevel = level; };
  auto tutorial = std::make_shared<Ports::Testing::FakeTutorial>();
  Ports::Testing::ScopedPort<ITutorial> bound(tutorial);
  // A reference, so that it shows the count after the deletion; a copy taken here would keep the
  // value from before.
  const int32_t& tutorialReset = tutorial->saveResets;
  for (const char* key : {"policy", "KidsSafeEnabled", "language"}) Engine::PlayerPrefs::SetInt(key, 1);
  hub->hasShownRatingPrompt = true;
  hub->lastLevelShown = 12;
  hub->lastLoadedCinematic.cinematicId = 4;
  Engine::PlayerPrefs::DeleteKey(GameData::ID_VER);

  hub->DeletePlayerData();
  // The records are replaced by new ones, not emptied in place, so code that kept a pointer from
  // before the deletion does not see the new state.
  EXPECT_NE(hub->levelInfo, oldLevels);
  EXPECT_NE(hub->playerData, oldPlayer);
  for (const char* key : {"policy", "KidsSafeEnabled", "language"}) EXPECT_FALSE(Engine::PlayerPrefs::HasKey(key)) << key;
  EXPECT_EQ(hintsCleared, 1);
  EXPECT_EQ(scoreLevel, 0);
  EXPECT_EQ(tutorialReset, 1);
  EXPECT_FALSE(hub->hasShownRatingPrompt);
  EXPECT_EQ(hub->lastLevelShown, -1);
  EXPECT_EQ(hub->lastLoadedCinematic.cinematicId, 0);
  EXPECT_TRUE(Engine::PlayerPrefs::HasKey(GameData::ID_VER));
}

TEST_F(GameDataRunningTest, LegacyCallsReachTheFacade) {
  hub->SetMessageCenterNumMessages(3);
  EXPECT_TRUE(facade->Called("SetNumberMessages 3"));
  hub->AddPregameBoostersToSFUI();
  using Harrowind::TQV::BoosterType;
  EXPECT_EQ(facade->boosters[0].BoosterType, BoosterType::Fizzlit);
  EXPECT_EQ(facade->boosters[1].BoosterType, BoosterType::Eldermoss);
  EXPECT_EQ(facade->boosters[2].BoosterType, BoosterType::Delvick);
}

TEST_F(GameDataRunningTest, PauseActsOnlyOnceTitleDataIsLoaded) {
  // Without the warning shown, going to the background keeps the session in any case, and the
  // effect of the title data flag could not be seen.
  hub->SetIAPWarningDisplayed(true);
  auto& store = Harrowind::TQV::TuningData::Instance();
  store.SetIsTitleDataLoaded(false);
  runtime.SetPaused(true);
  runtime.RunFrames(1);
  EXPECT_TRUE(hub->sessionStarted);
  runtime.SetPaused(false);
  runtime.RunFrames(1);

  store.SetIsTitleDataLoaded(true);
  runtime.SetPaused(true);
  runtime.RunFrames(1);
  EXPECT_FALSE(hub->sessionStarted);
  EXPECT_TRUE(Logged("Entered Background : Pause"));
  runtime.SetPaused(false);
  runtime.RunFrames(1);
  EXPECT_TRUE(hub->sessionStarted);
  // Start-up counted one session and the second resume another. Had the first resume counted too,
  // while title data was not loaded, this would be 3.
  EXPECT_EQ(hub->playerData->numSessions, 2);
  store.SetIsTitleDataLoaded(false);
}

TEST_F(GameDataRunningTest, JsonDumpsGoToTheSaveFolder) {
  hub->SaveJsonData(nlohmann::ordered_json{{"a", 1}}, "dump");
  std::ifstream in(GameData::GetJsonDataSavePath() + "dump.json");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(nlohmann::ordered_json::parse(text.str()), (nlohmann::ordered_json{{"a", 1}}));
  // The same name again replaces the file: the key of the first dump must be gone, not merged with
  // the new one.
  hub->SaveJsonData(nlohmann::ordered_json{{"b", 2}}, "dump");
  std::ifstream again(GameData::GetJsonDataSavePath() + "dump.json");
  std::stringstream second;
  second << again.rdbuf();
  EXPECT_EQ(nlohmann::ordered_json::parse(second.str()), (nlohmann::ordered_json{{"b", 2}}));
}

// A dump is replaced whole: a reader at any moment finds the previous dump or the new one, never
// a missing, empty or cut-off file.
TEST_F(GameDataRunningTest, JsonDumpsAreNeverSeenHalfWritten) {
  // The text of this object runs to about 65,000 characters or more, long enough that a file
  // written in place could be caught unfinished.
  nlohmann::ordered_json big = nlohmann::ordered_json::object();
  for (int i = 0; i < 2000; ++i) big["key" + std::to_string(i)] = std::string(20, 'x');
  // Saved once before the reader starts, so that a missing file is a failure from its first look
  // on.
  hub->SaveJsonData(big, "dump");
  const std::string path = GameData::GetJsonDataSavePath() + "dump.json";
  std::atomic<bool> done{false};
  // A plain int is enough, because only the reader touches it while it runs and the test looks at
  // it after join.
  int bad = 0;
  std::thread reader([&] {
    while (!done) {
      std::ifstream in(path);
      std::stringstream text;
      text << in.rdbuf();
      // The stream test catches a file that could not be opened. An empty or cut-off one does not
      // parse, and since the parser is told not to throw, it yields a value that is not an object
      // and is counted as well.
      bad += !in || !nlohmann::ordered_json::parse(text.str(), nullptr, false).is_object();
    }
  });
  for (int i = 0; i < 100; ++i) hub->SaveJsonData(big, "dump");
  done = true;
  reader.join();
  EXPECT_EQ(bad, 0);
  // A folder where the file should be is logged as an error, not silently skipped.
  std::filesystem::create_directories(GameData::GetJsonDataSavePath() + "blocked.json/inside");
  // The inner folder keeps blocked.json from being empty, so it cannot be removed as an empty
  // folder could. The call must come back normally and leave its complaint in the log.
  hub->SaveJsonData(big, "blocked");
  bool reported = false;
  for (const auto& line : log.lines)
    reported |= line.type == Engine::LogType::Error && line.message.rfind("Json data could not be saved: ", 0) == 0;
  EXPECT_TRUE(reported);
}

TEST_F(GameDataRunningTest, ALevelLoadIsReportedWithItsLevel) {
  using Harrowind::TQV::LevelList;
  using Harrowind::TQV::TuningData;
  auto& store = TuningData::Instance();
  store.Register(Harrowind::TQV::TuningTable<LevelList>("LevelList", [](std::string_view json) {
    return LevelList::Create(json, nullptr, nullptr, nullptr);
  }));
  const auto loaded = store.Load(Harrowind::TQV::TitleDataMap{{"LevelList", R"([
      {"lvName": "Level0001", "lvType": "Normal", "lvDiff": "Easy", "category": 0},
      {"lvName": "Level0002", "lvType": "Normal", "lvDiff": "Hard", "category": 0}])"}},
                                 false);
  ASSERT_TRUE(loaded) << loaded.error;

  std::string eventName;
  std::map<std::string, std::string> sent;
  Ports::Testing::BoundFakeAnalytics analyticsPort;
  analyticsPort->onEvent = [&](const std::string& name, const std::map<std::string, std::string>& p) {
    eventName = name;
    sent = p;
  };
  analyticsPort->difficultyLog = {{"dda", "on"}};
  // The index counts from 0, so 1 selects Level0002, which is reported with level_id 2.
  hub->levelInfo->SetSelectedLevelIndex(1);
  hub->LoadSceneFromScaleform("MatchThree");
  EXPECT_EQ(eventName, "Load_Level");
  // Comparing the whole map also rules out extra entries. dda comes from the port's difficultyLog
  // and is sent along with the level's own values, and the numeric category goes out as text.
  EXPECT_EQ(sent, (std::map<std::string, std::string>{{"LevelType", "Normal"}, {"LevelName", "Level0002"},
                                                       {"LevelDifficulty", "Hard"}, {"Category", "0"},
                                                       {"level_id", "2"}, {"dda", "on"}}));
  ASSERT_NE(hub->CurrentActiveLevel(), nullptr);
  EXPECT_EQ(hub->CurrentActiveLevel()->lvName, "Level0002");
  // Drops the shared tables, so that later tests do not find these two levels. store refers to the
  // shared instance and must not be used after this.
  TuningData::Destroy();
}

TEST(GameDataLanguage, TwoLetterCodes) {
  struct Case {
    const char* device;
    const char* code;
  };
  const char* old = std::getenv("LANGUAGE");
  // Copied because setenv may invalidate the text that getenv returned. After the loop, old serves
  // only to tell a variable that was set from one that was not.
  const std::string saved = old ? old : "";
  // The codes are not ISO throughout, whatever the method's name says: Spanish gives SP and German
  // GE. Russian gets no code of its own and comes out as EN.
  for (const Case c : {Case{"ru_RU", "EN"}, Case{"es_ES", "SP"}, Case{"de_DE", "GE"}, Case{"zh_CN", "ZH"},
                       Case{"fr_FR", "FR"}, Case{"it_IT", "IT"}, Case{"pt_BR", "PT"}, Case{"en_US", "EN"}}) {
    ::setenv("LANGUAGE", c.device, 1);
    EXPECT_EQ(GameData::GetTwoLetterISOSystemLanauge(), c.code) << c.device;
  }
  // A variable that was not set is removed again, since setting it to an empty text would leave a
  // different state behind.
  if (old) ::setenv("LANGUAGE", saved.c_str(), 1);
  else ::unsetenv("LANGUAGE");
}

}  // namespace
