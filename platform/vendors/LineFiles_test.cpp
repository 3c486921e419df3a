#include "platform/vendors/LineFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each line is in the file when the call returns, and a file taken away meanwhile, or a folder
// that was never there, is made anew.
TEST(LineFiles, EachLineIsInTheFileAtOnceWhateverHappenedToIt) {
  const fs::path folder = fs::temp_directory_path() / ("line-files-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  const fs::path file = folder / "sub" / "lines.jsonl";
  ASSERT_TRUE(Vendors::LineFiles::Append(file.string(), "one"));
  ASSERT_TRUE(Vendors::LineFiles::Append(file.string(), "two"));
  EXPECT_EQ(Read(file), "one\ntwo\n");
  fs::remove(file);
  ASSERT_TRUE(Vendors::LineFiles::Append(file.string(), "three"));
  EXPECT_EQ(Read(file), "three\n");
  // Renamed over by another writer: the lines go to the file now at the path.
  std::ofstream(folder / "other") << "other\n";
  fs::rename(folder / "other", file);
  ASSERT_TRUE(Vendors::LineFiles::Append(file.string(), "four"));
  EXPECT_EQ(Read(file), "other\nfour\n");
  fs::remove_all(folder);
  ASSERT_TRUE(Vendors::LineFiles::Append(file.string(), "five"));
  EXPECT_EQ(Read(file), "five\n");
  // Two files at once, and more than are kept open.
  for (int i = 0; i < 12; ++i) ASSERT_TRUE(Vendors::LineFiles::Append((folder / std::to_string(i)).string(), std::to_string(i)));
  ASSERT_TRUE(Vendors::LineFiles::Append(file.string(), "six"));
  EXPECT_EQ(Read(file), "five\nsix\n");
  EXPECT_EQ(Read(folder / "3"), "3\n");
  EXPECT_FALSE(Vendors::LineFiles::Append((folder / "5" / "inside a file").string(), "no"));
  fs::remove_all(folder);
}

}  // namespace
