/*
 * Checks the listing against a real temporary folder and the name splitting against
 * std::filesystem itself.
 */
#include "platform/system/FolderFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(FolderFiles, ListsThePlainFilesAndWhatLinksLeadToByName) {
  std::string pattern = (fs::temp_directory_path() / "dw-folder-XXXXXX").string();
  // mkdtemp writes the final name over the X's in place, so pattern holds the folder's path
  // afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path folder = pattern;
  for (const char* name : {"b.json", "a.json", "B.json", ".hidden", "a.b.txt"}) std::ofstream(folder / name) << name;
  fs::create_directory(folder / "sub.json");
  fs::create_symlink(folder / "a.json", folder / "link.json");
  fs::create_symlink(folder / "sub.json", folder / "folderlink.json");
  // The target is never created, so this link must be missing from the result, as must the link to
  // a folder.
  fs::create_symlink(folder / "gone.json", folder / "dangling.json");

  // Byte order puts "." before capitals and capitals before small letters, and "a.b.txt" before
  // "a.json".
  EXPECT_EQ(System::FolderFiles::Names(folder.string()),
            (std::vector<std::string>{".hidden", "B.json", "a.b.txt", "a.json", "b.json", "link.json"}));
  EXPECT_TRUE(System::FolderFiles::Names((folder / "missing").string()).empty());
  // A plain file cannot be opened as a folder, so it gives an empty list too.
  EXPECT_TRUE(System::FolderFiles::Names((folder / "a.json").string()).empty());
  fs::remove_all(folder);
}

TEST(FolderFiles, StemAndExtensionAreThoseOfTheStandardPath) {
  // The edge cases are the dots: "trailing." has the extension ".", and "..x" splits into "." and
  // ".x".
  for (const std::string name : {"a.json", "a.b.json", ".hidden", ".hidden.json", "plain", "trailing.", "..", ".", "..x"}) {
    EXPECT_EQ(System::FolderFiles::Stem(name), fs::path(name).stem().string()) << name;
    EXPECT_EQ(System::FolderFiles::Extension(name), fs::path(name).extension().string()) << name;
  }
}

}  // namespace
