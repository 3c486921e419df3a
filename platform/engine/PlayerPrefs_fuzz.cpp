// Feeds arbitrary bytes as the stored-settings file: reading it may only give settings or empty
// settings (with the file moved aside); what reads must save and read back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"

namespace {

// A folder of its own for the run, removed when the run ends.
struct ScratchFolder {
  ScratchFolder() {
    Engine::Debug::SetConsoleOutput(false);
    path = (std::filesystem::temp_directory_path() / "dw-prefs-fuzz-XXXXXX").string();
    if (::mkdtemp(path.data()) == nullptr) std::abort();
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  std::string path;
};

const std::string& Folder() {
  static const ScratchFolder folder;
  return folder.path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Engine::PlayerPrefs;
  const std::string& folder = Folder();
  for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry.path());
  {
    std::ofstream out((std::filesystem::path(folder) / "PlayerPrefs.json").string(), std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  Engine::Application::SetPersistentDataPath(folder);
  const std::string keys[] = {"coins", "volume", "language", "GameDataVer", ""};
  for (const std::string& key : keys) {
    (void)PlayerPrefs::GetInt(key, 7);
    (void)PlayerPrefs::GetFloat(key, 0.5f);
    (void)PlayerPrefs::GetString(key, "none");
    (void)PlayerPrefs::HasKey(key);
  }
  // A change forces a write of everything that was read; reading it again gives the same values.
  // Writes are flushed to disk, so only one input in eight takes this path.
  if (size % 8 != 0) return 0;
  const std::string before = PlayerPrefs::GetString("language", "none") + "|" + std::to_string(PlayerPrefs::GetInt("coins", 7));
  PlayerPrefs::SetInt("fuzzWrite", 1);
  PlayerPrefs::Save();
  Engine::Application::SetPersistentDataPath(folder);
  const std::string after = PlayerPrefs::GetString("language", "none") + "|" + std::to_string(PlayerPrefs::GetInt("coins", 7));
  if (before != after || PlayerPrefs::GetInt("fuzzWrite") != 1) __builtin_trap();
  return 0;
}
