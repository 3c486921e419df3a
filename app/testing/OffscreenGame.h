#pragma once
// Test support for the offscreen window tests that start the whole game: a fresh data folder under
// the temporary directory (empty when none could be made; removed afterwards), the console quiet,
// and the game drawn on a 540x960 canvas of the 1080x1920 reference screen by a headless runtime.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/HeadlessRuntime.h"
#include "platform/sdl/OffscreenCanvas.h"

namespace Dwimbles::Testing {

class OffscreenGame : public ::testing::Test {
 protected:
  // The folder is named from `prefix`; `restoreConsole` turns the console on again afterwards.
  explicit OffscreenGame(const std::string& prefix = "dwimbles-window", bool restoreConsole = true)
      : restoreConsole_(restoreConsole) {
    Engine::Debug::SetConsoleOutput(false);
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    dataDir = mkdtemp(pattern.data()) ? pattern : std::string();
    Engine::SetGraphicsDevice(canvas.device());
  }
  ~OffscreenGame() override {
    Engine::SetGraphicsDevice(nullptr);
    if (restoreConsole_) Engine::Debug::SetConsoleOutput(true);
    if (!dataDir.empty()) std::filesystem::remove_all(dataDir);
  }

  std::string dataDir;
  Engine::Sdl::OffscreenCanvas canvas{540, 960};
  Engine::HeadlessRuntime runtime;

 private:
  bool restoreConsole_;
};

}  // namespace Dwimbles::Testing
