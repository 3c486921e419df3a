#include "platform/system/AtomicFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/system/FolderLock.h"

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "dw-atomic-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override { fs::remove_all(folder); }

  size_t EntriesIn() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++n;
    return n;
  }

  fs::path folder;
};

// Two writers of one file each use their own temporary file: every read sees one whole text.
TEST_F(AtomicFileTest, ConcurrentWritersNeverTearTheFile) {
  const std::string path = (folder / "settings.json").string();
  const std::string a(64 * 1024, 'a');
  const std::string b(48 * 1024, 'b');
  System::AtomicFile::Write(path, a);
  std::vector<std::thread> writers;
  for (const std::string* text : {&a, &b}) {
    writers.emplace_back([&path, text] {
      for (int i = 0; i < 150; ++i) System::AtomicFile::Write(path, *text);
    });
  }
  int torn = 0;
  for (int i = 0; i < 300; ++i) {
    std::string read;
    ASSERT_TRUE(System::AtomicFile::Read(path, read));
    torn += read != a && read != b;
  }
  for (auto& w : writers) w.join();
  EXPECT_EQ(torn, 0);
  // No temporary file is left beside the target.
  EXPECT_EQ(EntriesIn(), 1u);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
  const std::string path = (folder / "a.txt").string();
  System::AtomicFile::Write(path, "old");
  fs::create_directory(folder / "dir");
  // A folder stands where the file should go.
  EXPECT_THROW(System::AtomicFile::Write((folder / "dir").string(), "new"), std::runtime_error);
  std::string read;
  ASSERT_TRUE(System::AtomicFile::Read(path, read));
  EXPECT_EQ(read, "old");
  EXPECT_EQ(EntriesIn(), 2u);
}

TEST_F(AtomicFileTest, FolderLockIsHeldByOneHolderAtATime) {
  {
    const System::FolderLock first(folder.string());
    ASSERT_TRUE(first.held()) << first.error();
    const System::FolderLock second(folder.string());
    EXPECT_FALSE(second.held());
    EXPECT_NE(second.error().find("another copy"), std::string::npos) << second.error();
  }
  const System::FolderLock again(folder.string());
  EXPECT_TRUE(again.held()) << again.error();
  const System::FolderLock missing((folder / "no" / "such").string());
  EXPECT_FALSE(missing.held());
}

}  // namespace
