#pragma once
// Test support for the tests that start the game on a data folder of their own: a fresh folder
// under the temporary directory (empty when none could be made; removed afterwards), with the
// console quiet while the game runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Debug.h"

namespace Dwimbles::Testing {

class TempDataFolderTest : public ::testing::Test {
 protected:
  // The folder is named from `prefix`.
  explicit TempDataFolderTest(const std::string& prefix) {
    Engine::Debug::SetConsoleOutput(false);
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    dataDir = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDataFolderTest() override {
    std::error_code ignored;
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir, ignored);
  }

  std::string dataDir;
};

}  // namespace Dwimbles::Testing
