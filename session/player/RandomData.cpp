/*
 * Serves one process-wide key table, read once and then kept. The first call to randomData, or a
 * call to ReadSettings, fills it from the file the setting names, or from the build's data file
 * when the setting is absent or refused.
 */
#include "session/player/RandomData.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/assets/Resources.h"
#include "platform/system/AtomicFile.h"

#ifndef DW_SOCIAL_RANDOM_DATA
#define DW_SOCIAL_RANDOM_DATA "Social/RandomData.bytes"
#endif

namespace {

// An empty optional means not read yet, while an optional holding an empty vector means the
// built-in file was missing. The difference keeps randomData from reading and logging again on
// later calls.
std::optional<std::vector<uint8_t>>& Table() {
  static std::optional<std::vector<uint8_t>> table;
  return table;
}

std::vector<uint8_t> BuiltIn() {
  const std::optional<std::string> file = Engine::Resources::ReadFile(DW_SOCIAL_RANDOM_DATA);
  if (!file) {
    Engine::Debug::LogError(std::string("The key table ") + DW_SOCIAL_RANDOM_DATA + " is missing");
    return {};
  }
  return std::vector<uint8_t>(file->begin(), file->end());
}

// Nothing comes back both for an absent setting and for a refused one; only the refusal is logged.
std::optional<std::vector<uint8_t>> FromSetting() {
  if (!Engine::PlayerPrefs::HasKey(RandomData::Setting_File)) return std::nullopt;
  const std::string path = Engine::PlayerPrefs::GetString(RandomData::Setting_File);
  std::error_code ec;
  std::string bytes;
  // The size is checked before reading, so a setting naming a huge file costs nothing.
  if (!path.empty() && std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == RandomData::Size &&
      System::AtomicFile::Read(path, bytes) && bytes.size() == RandomData::Size)
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
  Engine::Debug::LogError(std::string("Stored setting '") + RandomData::Setting_File +
                          "' does not name a key table of 4096 bytes; the built-in table is used");
  return std::nullopt;
}

}  // namespace

void RandomData::ReadSettings() {
  std::optional<std::vector<uint8_t>> table = FromSetting();
  Table() = table ? std::move(*table) : BuiltIn();
}

// The reference stays bound to the shared table, but ReadSettings replaces its contents, so
// pointers or iterators into it must not be kept across that call.
const std::vector<uint8_t>& RandomData::randomData() {
  if (!Table()) ReadSettings();
  return *Table();
}
