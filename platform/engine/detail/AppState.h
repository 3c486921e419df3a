#pragma once
// Engine-internal state of Application and PlayerPrefs that the runtime resets.
#include <cstdint>
#include <string>

namespace Engine::Detail {

struct AppState {
  std::string persistentDataPath;
  bool persistentDataPathSet = false;
  std::string dataPath;
  bool dataPathSet = false;
  std::string temporaryCachePath;
  bool playing = false;
  bool focused = true;
  bool paused = false;
  bool quitRequested = false;
  int32_t exitCode = 0;
  bool batchMode = false;
  bool editor = false;
  std::string version = "1.0.0";
};
AppState& App();

// Drops the loaded settings (unsaved changes too); the next read loads the file again.
void UnloadPlayerPrefs();

}  // namespace Engine::Detail
