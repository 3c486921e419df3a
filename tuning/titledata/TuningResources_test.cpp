/*
 * Checks that a stem lookup follows the folder as it stands, by walking one temporary data folder
 * through creating, renaming and rewriting files. Between those steps the folder's modification
 * time is pushed an hour back, so each answer is asked for both just after a change and when the
 * folder looks long untouched. The steps build on each other and their order matters.
 */
#include "tuning/titledata/TuningResources.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Application.h"

namespace {

namespace fs = std::filesystem;

// A resource asked for by its stem is found as its folder stands at each ask, in a folder long
// unchanged as in one just written.
TEST(TuningResources, AStemIsLookedUpInTheFolderAsItStands) {
  // The data path is shared by the whole process, so the old one is kept and put back at the end.
  const std::string before = Engine::Application::dataPath();
  const fs::path root = fs::temp_directory_path() / ("tuning-resources-" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Tuning");
  Engine::Application::SetDataPath(root.string());
  const auto age = [&] {
    const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    // Only the folder's own time is set back; the files inside keep theirs.
    ASSERT_EQ(::utimensat(AT_FDCWD, (root / "Tuning").c_str(), hourAgo, 0), 0);
  };
  std::ofstream(root / "Tuning" / "A.json") << "a";
  EXPECT_EQ(Harrowind::TQV::TuningResources::LoadText("Tuning/A"), "a");
  EXPECT_FALSE(Harrowind::TQV::TuningResources::LoadText("Tuning/B"));
  age();
  EXPECT_EQ(Harrowind::TQV::TuningResources::LoadText("Tuning/A"), "a");
  EXPECT_EQ(Harrowind::TQV::TuningResources::LoadText("Tuning/A"), "a");
  std::ofstream(root / "Tuning" / "B.txt") << "b";
  EXPECT_EQ(Harrowind::TQV::TuningResources::LoadText("Tuning/B"), "b");
  age();
  EXPECT_EQ(Harrowind::TQV::TuningResources::LoadText("Tuning/B"), "b");
  fs::rename(root / "Tuning" / "B.txt", root / "Tuning" / "C.txt");
  EXPECT_FALSE(Harrowind::TQV::TuningResources::LoadText("Tuning/B"));
  EXPECT_EQ(Harrowind::TQV::TuningResources::LoadText("Tuning/C"), "b");
  // Rewriting an existing file leaves the folder's modification time alone, so this passes only if
  // the text itself is read afresh.
  std::ofstream(root / "Tuning" / "C.txt") << "changed";
  EXPECT_EQ(Harrowind::TQV::TuningResources::LoadText("Tuning/C"), "changed");
  Engine::Application::SetDataPath(before);
  fs::remove_all(root);
}

}  // namespace
