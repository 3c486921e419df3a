#include "session/hub/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "foundation/core/TestLogCapture.h"
#include "platform/engine/Application.h"
#include "platform/engine/HeadlessRuntime.h"

namespace {

namespace fs = std::filesystem;

class ResourceManagerTest : public ::testing::Test {
 protected:
  ResourceManagerTest() : previousData(Engine::Application::dataPath()) {
    // A sibling of the persistent folder, such as /tmp/run-content for /tmp/run, so that neither
    // place contains the other.
    data = fs::path(Engine::Application::persistentDataPath()).parent_path() /
           (fs::path(Engine::Application::persistentDataPath()).filename().string() + "-content");
    fs::create_directories(data);
    Engine::Application::SetDataPath(data.string());
  }
  // The members are destroyed after this body, so the runtime still exists while the path is put
  // back. The error code keeps a failed removal from throwing out of a destructor.
  ~ResourceManagerTest() override {
    Engine::Application::SetDataPath(previousData);
    std::error_code ignored;
    fs::remove_all(data, ignored);
  }

  static void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  static std::string Read(const std::unique_ptr<std::istream>& stream) {
    if (!stream) return "<none>";
    return std::string(std::istreambuf_iterator<char>(*stream), std::istreambuf_iterator<char>());
  }
  fs::path Persistent() const { return Engine::Application::persistentDataPath(); }

  Engine::HeadlessRuntime runtime;
  Harrowind::Utilities::Testing::TestLogCapture log;
  std::string previousData;
  fs::path data;
};

TEST_F(ResourceManagerTest, SearchPathsKeepOneEntryEach) {
  ResourceManager::AddSearchPath("data");
  ResourceManager::AddSearchPath("Sheets");
  ResourceManager::AddSearchPath("data");
  const auto& paths = ResourceManager::SearchPaths();
  // Counts one name and not the list's size, because other tests may have added to the same static
  // list.
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "data"), 1);
  EXPECT_EQ(std::count(paths.begin(), paths.end(), "Sheets"), 1);
}

TEST_F(ResourceManagerTest, APersistentFileWinsOverTheBuiltInOne) {
  Write(data / "Tiles.bytes", "built-in");
  EXPECT_EQ(Read(ResourceManager::LoadBinaryStream("Tiles.bytes")), "built-in");
  // Both files exist from here on, so the new text proves the order.
  Write(Persistent() / "Tiles.bytes", "downloaded");
  EXPECT_EQ(Read(ResourceManager::LoadBinaryStream("Tiles.bytes")), "downloaded");
}

TEST_F(ResourceManagerTest, NamesOutsideThePersistentFolderAreNotOpenedThere) {
  // A file the name would reach when taken as a path.
  Write(Persistent().parent_path() / "outside.bytes", "outside");
  Write(Persistent() / "sub" / "inner.bytes", "inner");
  for (const std::string& name : {std::string("../outside.bytes"), std::string("sub/inner.bytes"),
                                  std::string("sub\\inner.bytes"), std::string("..")}) {
    EXPECT_EQ(Read(ResourceManager::LoadBinaryStream(name)), "<none>") << name;
  }
  // Lies outside the folder that the fixture removes, so it is deleted by hand.
  fs::remove(Persistent().parent_path() / "outside.bytes");
  // The built-in content still answers a path below its folder.
  Write(data / "sub" / "inner.bytes", "built-in inner");
  EXPECT_EQ(Read(ResourceManager::LoadBinaryStream("sub/inner.bytes")), "built-in inner");
}

TEST_F(ResourceManagerTest, ExtensionsAreCutOneByOneAndEachSearchFolderTried) {
  ResourceManager::AddSearchPath("data");
  Write(data / "data" / "Tiles.txt", "in the search folder");
  // "Tiles.bytes.txt" and "Tiles.bytes" find nothing; "Tiles" finds the file of any extension.
  EXPECT_EQ(Read(ResourceManager::LoadBinaryStream("Tiles.bytes.txt")), "in the search folder");
  EXPECT_EQ(Read(ResourceManager::LoadBinaryStream("Missing")), "<none>");
  // The only dot is the first character, so the loop stops after one round.
  EXPECT_EQ(Read(ResourceManager::LoadBinaryStream(".hidden")), "<none>");
  Write(data / "Plain", "plain");
  EXPECT_EQ(Read(ResourceManager::loadBinaryStreamFromResources("Plain")), "plain");
}

}  // namespace
