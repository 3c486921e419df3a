#include "platform/system/AtomicFile.h"

#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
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

  std::vector<std::string> TemporariesIn(const fs::path& where) const {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(where))
      if (System::AtomicFile::IsTemporaryName(entry.path().filename().string())) found.push_back(entry.path().string());
    return found;
  }

  // A child process that writes the file again and again, killed while a write is in flight: the
  // temporary it leaves.
  std::string KillAWriteHalfWay(const std::string& path) {
    const std::string bytes(16 * 1024 * 1024, 'k');
    for (int attempt = 0; attempt < 20; ++attempt) {
      const pid_t child = fork();
      if (child == 0) {
        for (;;) System::AtomicFile::Write(path, bytes);
      }
      const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
      while (TemporariesIn(folder).empty() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
      kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      const auto left = TemporariesIn(folder);
      if (left.size() == 1) return left.front();
    }
    return {};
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

// A write killed half-way leaves its temporary; the next write of that file removes it and leaves
// the whole new text.
TEST_F(AtomicFileTest, TheNextWriteRemovesWhatAKilledWriteLeft) {
  const std::string path = (folder / "PlayerPrefs.json").string();
  System::AtomicFile::Write(path, "before");
  const std::string left = KillAWriteHalfWay(path);
  ASSERT_FALSE(left.empty()) << "no write was caught in flight";
  System::AtomicFile::Write(path, "after");
  EXPECT_TRUE(TemporariesIn(folder).empty());
  std::string read;
  ASSERT_TRUE(System::AtomicFile::Read(path, read));
  EXPECT_EQ(read, "after");
}

// At a program's start, under the folder's lock: every temporary of the folder and its sub-folders
// goes, and nothing else.
TEST_F(AtomicFileTest, TheStartSweepRemovesOnlyTemporaries) {
  fs::create_directories(folder / "cache");
  const std::vector<std::string> stale = {"PlayerPrefs.json.new-a1B2c3", "userdata.dat.new-ZZZZZZ", "cache/x.bin.new-000000"};
  const std::vector<std::string> kept = {"userdata.dat", "PlayerPrefs.json.new-12345", "a.new-1234567", "b.new-12_456",
                                         ".new-abcdef", "userdata.dat.1234.old"};
  for (const auto& names : {stale, kept})
    for (const auto& name : names) std::ofstream(folder / name) << "x";
  fs::create_directory(folder / "folder.new-abcdef");
  EXPECT_EQ(System::AtomicFile::RemoveStaleTemporariesIn(folder.string()), stale.size());
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const auto& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_TRUE(fs::is_directory(folder / "folder.new-abcdef"));
  // A file's own sweep takes only that file's temporaries.
  std::ofstream(folder / "a.json.new-abcdef") << "x";
  std::ofstream(folder / "ab.json.new-abcdef") << "x";
  EXPECT_EQ(System::AtomicFile::RemoveStaleTemporaries((folder / "a.json").string()), 1u);
  EXPECT_TRUE(fs::exists(folder / "ab.json.new-abcdef"));
}

// A read gives the whole file, however long, an empty one as empty, and a missing one not at all.
TEST_F(AtomicFileTest, ReadGivesTheWholeFile) {
  namespace A = System::AtomicFile;
  std::string longText;
  for (int i = 0; longText.size() < 200 * 1024; ++i) longText += std::to_string(i) + ",";
  const std::string path = (folder / "long.txt").string();
  A::Write(path, longText);
  std::string read = "left over";
  ASSERT_TRUE(A::Read(path, read));
  EXPECT_EQ(read, longText);
  A::Write(path, "");
  ASSERT_TRUE(A::Read(path, read));
  EXPECT_EQ(read, "");
  read = "kept";
  EXPECT_FALSE(A::Read((folder / "missing.txt").string(), read));
  EXPECT_EQ(read, "kept");
}

// While flushes are deferred a write is whole at once but flushed later, together with the other
// writes of its file; a save that must last is flushed at once even then.
TEST_F(AtomicFileTest, DeferredWritesAreFlushedOnceTogether) {
  namespace A = System::AtomicFile;
  const std::string a = (folder / "a.json").string();
  const std::string b = (folder / "sub" / "b.json").string();
  const auto read = [](const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(A::Read(path, bytes)) << path;
    return bytes;
  };
  int64_t before = A::Flushes();
  A::Write(a, "plain");
  EXPECT_EQ(A::Flushes() - before, 2);  // the file and its folder

  A::DeferFlushes();
  before = A::Flushes();
  for (int i = 0; i < 3; ++i) A::Write(a, "a" + std::to_string(i));
  A::Write(b, "b");
  A::Write((folder / "gone.json").string(), "gone");
  fs::remove(folder / "gone.json");
  EXPECT_EQ(A::Flushes() - before, 0);
  EXPECT_EQ(read(a), "a2");
  EXPECT_EQ(read(b), "b");
  EXPECT_TRUE(TemporariesIn(folder).empty());
  A::Write(a, "bought", 0644, A::Flush::Now);
  EXPECT_EQ(A::Flushes() - before, 2);
  EXPECT_EQ(read(a), "bought");

  before = A::Flushes();
  EXPECT_EQ(A::FlushDeferred(), 2u);      // a and b; the removed file needs none
  EXPECT_EQ(A::Flushes() - before, 4);    // and the two folders
  EXPECT_EQ(A::FlushDeferred(), 0u);
  before = A::Flushes();
  A::Write(b, "after");
  EXPECT_EQ(A::Flushes() - before, 2);
}

TEST_F(AtomicFileTest, WritesInAThrowawayFolderAreNotFlushed) {
  namespace A = System::AtomicFile;
  const fs::path scratch = folder / "run";
  A::SkipFlushesIn((scratch / ".." / "run").string());
  int64_t before = A::Flushes();
  A::Write((scratch / "data" / "a.json").string(), "a");
  A::Write((scratch / "b.json").string(), "b");
  EXPECT_EQ(A::Flushes() - before, 0);
  std::string bytes;
  EXPECT_TRUE(A::Read((scratch / "data" / "a.json").string(), bytes));
  EXPECT_EQ(bytes, "a");
  // Written over in place, shorter, with no temporary beside it.
  struct stat first {}, second {};
  ASSERT_EQ(::stat((scratch / "b.json").c_str(), &first), 0);
  A::Write((scratch / "b.json").string(), "");
  A::Write((scratch / "b.json").string(), "x");
  ASSERT_EQ(::stat((scratch / "b.json").c_str(), &second), 0);
  EXPECT_EQ(first.st_ino, second.st_ino);
  EXPECT_TRUE(A::Read((scratch / "b.json").string(), bytes));
  EXPECT_EQ(bytes, "x");
  A::Write((scratch / "b.json").string(), "a longer text");
  A::Write((scratch / "b.json").string(), "short");
  EXPECT_TRUE(A::Read((scratch / "b.json").string(), bytes));
  EXPECT_EQ(bytes, "short");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch), std::filesystem::directory_iterator()), 2);

  // Outside it, a folder whose name only begins the same, and a write that asks: flushed.
  before = A::Flushes();
  A::Write((folder / "c.json").string(), "c");
  A::Write((folder / "runs" / "d.json").string(), "d");
  A::Write((scratch / "e.json").string(), "e", 0644, A::Flush::Now);
  EXPECT_EQ(A::Flushes() - before, 6);

  A::SkipFlushesIn("");
  before = A::Flushes();
  A::Write((scratch / "b.json").string(), "b2");
  EXPECT_EQ(A::Flushes() - before, 2);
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
