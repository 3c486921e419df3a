// Remote content through the whole game, from a content server on 127.0.0.1: start-up waits for
// the server's catalogue, sizes and fetches the level bundle it names, and the level is read from
// the kept bundle; a kept bundle that was torn is fetched again at the next start.
#include <gtest/gtest.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameBoot.h"
#include "app/testing/ConsentGiven.h"
#include "app/testing/GameStarts.h"
#include "app/testing/TempDataFolder.h"
#include "backend/loader/SystemLoader.h"
#include "matchthree/board/level/LevelData.h"
#include "matchthree/play/MatchThreeGame.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/SceneManager.h"
#include "session/hub/GameData.h"
#include "session/player/LevelInfo.h"
#include "testing/backend/ContentTestServer.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/LevelList.h"
#include "ui/mainmenu/MainMenuPopup.h"
#include "tutorial/data/TutorialManager.h"

namespace Dwimbles {
namespace {

namespace M3 = Harrowind::TQV::MatchThree;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Crc(const std::string& body) {
  return static_cast<uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
}

class RemoteContentStartup : public Testing::TempDataFolderTest {
 protected:
  RemoteContentStartup() : TempDataFolderTest("dwimbles-remote") {
    // Level 1 comes from the server with level 2's board, so that a level read from the bundle shows.
    bundle = ReadFile(Engine::Application::dataPath() + "/Levels/Episodes/Level0002.bytes");
    server.Put("catalog.json", R"({ "entries": [ { "key": "Levels/Level0001", "type": "TextAsset",
        "source": "Levels/Episodes/Level0001.bytes", "labels": ["Levels"], "downloadSize": )" +
                                   std::to_string(bundle.size()) + R"(, "bundle": "Level0001.bundle", "crc": )" +
                                   std::to_string(Crc(bundle)) + " } ] }");
    server.Put("Level0001.bundle", bundle);
  }

  // HTTP answers take real time: frames run with a short sleep between them.
  static bool RunUntil(Engine::HeadlessRuntime& runtime, const std::function<bool()>& condition, double seconds = 120.0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > end) return false;
      runtime.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // One process's life up to the menu, with the content server's address set.
  bool StartToMenu(Engine::HeadlessRuntime& runtime) {
    Engine::Application::SetPersistentDataPath(dataDir);
    Engine::PlayerPrefs::SetString("content-address", server.BaseAddress());
    Engine::PlayerPrefs::Save();
    Testing::StartTheGame(dataDir, true);  // to the map, not into the first level
    return RunUntil(runtime, [] {
      const auto* menu = Harrowind::TQV::MainMenuPopup::Instance();
      return SystemLoader::IsCompleted() && Testing::SceneLoaded("WorldMap") && menu != nullptr && menu->isEntered;
    });
  }

  // Level 1 from the server: until it is on the scene, the wait gives up after two minutes.
  bool PlayLevelOne(Engine::HeadlessRuntime& runtime) {
    if (!Testing::LoadLevelAsFromTheMap(0)) return false;
    return RunUntil(runtime, [] {
      const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
      return Testing::SceneLoaded("MatchThree") && game != nullptr && game->IsLoadCompleted;
    });
  }

  // The one bundle kept in the data folder.
  std::filesystem::path Kept() const {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(dataDir) / "ContentCache"))
      if (entry.path().extension() != ".part") return entry.path();
    return {};
  }

  ::Testing::ContentTestServer server;
  std::string bundle;
};

TEST_F(RemoteContentStartup, TheLevelBundleIsFetchedAtStartUpAndTheLevelIsReadFromIt) {
  {
    Engine::HeadlessRuntime runtime;
    ASSERT_TRUE(StartToMenu(runtime));
    EXPECT_EQ(server.Requests("catalog.json"), 1);
    EXPECT_EQ(server.Requests("Level0001.bundle"), 1);
    EXPECT_EQ(ReadFile(Kept()), bundle);

    ASSERT_TRUE(Testing::LoadLevelAsFromTheMap(0));
    ASSERT_TRUE(RunUntil(runtime, [] {
      const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
      return Testing::SceneLoaded("MatchThree") && game != nullptr && game->IsLoadCompleted;
    }));
    const M3::MatchThreeGame* game = M3::MatchThreeGame::Instance();
    ASSERT_TRUE(game->activeLevel);
    EXPECT_EQ(game->activeLevel->gridY(), 8);  // level 2's board, not the built-in 7 rows
    EXPECT_EQ(server.Requests("Level0001.bundle"), 1);
  }

  // Torn on the device: the next start fetches it again.
  const std::filesystem::path kept = Kept();
  std::filesystem::resize_file(kept, bundle.size() / 2);
  Engine::HeadlessRuntime runtime;
  ASSERT_TRUE(StartToMenu(runtime));
  EXPECT_EQ(server.Requests("Level0001.bundle"), 2);
  EXPECT_EQ(ReadFile(Kept()), bundle);
}

// Entries whose bundle names lead out of the content address are left out, each with one line;
// the good entry beside them loads, start-up goes on and the level plays from its bundle.
TEST_F(RemoteContentStartup, ACatalogueEntryWithARefusedBundleNameIsLeftOutAndStartUpGoesOn) {
  const std::string good = R"({ "key": "Levels/Level0001", "type": "TextAsset", "source": "Levels/Episodes/Level0001.bytes",
      "labels": ["Levels"], "downloadSize": )" + std::to_string(bundle.size()) +
                           R"(, "bundle": "Level0001.bundle", "crc": )" + std::to_string(Crc(bundle)) + " }";
  const std::vector<std::string> refused = {"../outside.bundle", "//other.host/x.bundle", "http://other.host/x.bundle",
                                            "Levels/../../x.bundle", "x.bundle?at=other.host"};
  std::string entries = good;
  for (size_t i = 0; i < refused.size(); ++i)
    entries += R"(, { "key": "Levels/Refused)" + std::to_string(i) + R"(", "type": "TextAsset", "source": "x", "labels": ["Levels"],
        "downloadSize": 10, "bundle": ")" + refused[i] + R"(" })";
  server.Put("catalog.json", R"({ "entries": [ )" + entries + " ] }");

  // The game's own log filter keeps warnings from the listeners: they are read where they are written.
  std::vector<std::string> warnings;
  Engine::Debug::SetConsoleSink([&](Engine::LogType type, std::string_view message) {
    if (type == Engine::LogType::Warning && message.find("is no plain name below the content address") != std::string::npos)
      warnings.emplace_back(message);
  });
  Engine::HeadlessRuntime runtime;
  const bool started = StartToMenu(runtime);
  Engine::Debug::SetConsoleSink(nullptr);
  ASSERT_TRUE(started);
  EXPECT_EQ(warnings.size(), refused.size());
  EXPECT_EQ(server.Requests("Level0001.bundle"), 1);
  EXPECT_EQ(server.Requests("catalog.json"), 1);
  ASSERT_TRUE(PlayLevelOne(runtime));
  EXPECT_EQ(M3::MatchThreeGame::Instance()->activeLevel->gridY(), 8);  // read from the server's bundle
}

}  // namespace
}  // namespace Dwimbles
