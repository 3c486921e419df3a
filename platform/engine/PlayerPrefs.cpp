/*
 * Keeps the settings in one in-memory JSON object, read from disk on first use and written back by
 * Save. Getters, setters and deletes reach that object through Values(), which does the loading,
 * so none of them needs an explicit open call. A change sets the dirty flag, and Save writes only
 * when that flag is set, clearing it after a successful write. UnloadPlayerPrefs forgets the
 * memory copy, unsaved changes included, so the next access loads again from whatever FilePath()
 * then gives.
 */
#include "platform/engine/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/detail/AppState.h"
#include "platform/system/AtomicFile.h"

namespace Engine {

namespace {
struct Store {
  bool loaded = false;
  bool dirty = false;
  // The ordered JSON type keeps keys in insertion order, so a file that is read and saved again
  // keeps the order of its entries.
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
};
Store& S() {
  // Never destroyed: the process's end frees the settings' document at once.
  static Store& store = *new Store;
  return store;
}

// "<file>.unreadable-20261227-194501" beside the file, with a number added when that is taken.
std::string AsideName(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  const std::string base = path + ".unreadable-" + stamp;
  std::string name = base;
  std::error_code error;
  // The first candidate has no number, then come "-2", "-3" and so on. With the error_code
  // overload a failing lookup counts as not existing, so the loop ends instead of throwing.
  for (int n = 2; std::filesystem::exists(name, error); ++n) name = base + "-" + std::to_string(n);
  return name;
}

// An unreadable file is kept under another name, so that the next save does not destroy what
// could still be recovered from it.
void MoveAside(const std::string& path) {
  const std::string aside = AsideName(path);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) {
    Debug::LogWarning("Stored settings in '" + path + "' are unreadable and could not be moved aside (" +
                      error.message() + "); starting with empty settings.");
  } else {
    Debug::LogWarning("Stored settings in '" + path + "' are unreadable; moved aside to '" + aside +
                      "'; starting with empty settings.");
  }
}

nlohmann::ordered_json& Values() {
  Store& s = S();
  if (!s.loaded) {
    // Set before the read, so a log handler that asks for a setting during one of the warnings
    // below gets the empty store instead of starting a second load.
    s.loaded = true;
    s.dirty = false;
    s.values = nlohmann::ordered_json::object();
    std::string bytes;
    const std::string path = PlayerPrefs::FilePath();
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error)) {
      nlohmann::ordered_json parsed;
      // Parsing runs with exceptions off, so bad text gives a discarded value. That value, the
      // null left by a failed read, and valid JSON of another shape such as [1] all fail
      // is_object() and are moved aside.
      if (System::AtomicFile::Read(path, bytes)) parsed = nlohmann::ordered_json::parse(bytes, nullptr, false);
      if (parsed.is_object()) {
        s.values = std::move(parsed);
      } else {
        MoveAside(path);
      }
    } else if (std::filesystem::exists(path, error)) {
      Debug::LogWarning("Stored settings in '" + path + "' are not a file; starting with empty settings.");
    }
  }
  return s.values;
}

void Set(const std::string& key, nlohmann::ordered_json value) {
  auto& v = Values();
  auto it = v.find(key);
  // The type is compared too because the JSON library finds 2 and 2.0 equal: without it, SetFloat
  // of 2.0 over a stored whole 2 would be dropped and GetFloat would keep giving its default.
  if (it != v.end() && *it == value && it->type() == value.type()) return;
  v[key] = std::move(value);
  S().dirty = true;
}
}  // namespace

void Detail::UnloadPlayerPrefs() {
  S().loaded = false;
  S().dirty = false;
  S().values = nlohmann::ordered_json::object();
}

std::string PlayerPrefs::FilePath() {
  return (std::filesystem::path(Application::persistentDataPath()) / "PlayerPrefs.json").string();
}

void PlayerPrefs::SetInt(const std::string& key, int32_t value) { Set(key, value); }

int32_t PlayerPrefs::GetInt(const std::string& key, int32_t defaultValue) {
  const auto& v = Values();
  const auto it = v.find(key);
  if (it == v.end() || !it->is_number_integer()) return defaultValue;
  const int64_t n = it->get<int64_t>();
  // A stored 3000000000 fits 64 bits but not 32, so it reads as the default rather than being cut
  // to another number.
  if (n < INT32_MIN || n > INT32_MAX) return defaultValue;
  return static_cast<int32_t>(n);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, static_cast<double>(value)); }

// Whole numbers are not converted: a 2 in the file reads as the default, while a saved 2.0f is
// written as 2.0 and stays a decimal.
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
  const auto& v = Values();
  const auto it = v.find(key);
  if (it == v.end() || !it->is_number_float()) return defaultValue;
  return static_cast<float>(it->get<double>());
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const auto& v = Values();
  const auto it = v.find(key);
  if (it == v.end() || !it->is_string()) return defaultValue;
  return it->get<std::string>();
}

bool PlayerPrefs::HasKey(const std::string& key) { return Values().contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
  if (Values().erase(key) > 0) S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  // Values() also forces the load. Without it, a DeleteAll before any other access would leave
  // loaded false, Save would do nothing and the old file's values would come back.
  if (!Values().empty()) {
    S().values = nlohmann::ordered_json::object();
  }
  // Set even when the store was already empty, so a following Save still writes an empty object.
  S().dirty = true;
}

void PlayerPrefs::Save() {
  if (!S().loaded || !S().dirty) return;
  // Invalid UTF-8 in a text is replaced while dumping rather than raising an exception, so one bad
  // string does not block the whole save.
  try {
    // A non-finite decimal has no JSON form: it is written as null and reads back as absent. The
    // file holds the device login's credential, so only its owner may read it.
    System::AtomicFile::Write(FilePath(), S().values.dump(1, '\t', false, nlohmann::ordered_json::error_handler_t::replace),
                              0600);
    // Reached only when the write did not throw; after a failure the flag stays set and the next
    // Save tries again.
    S().dirty = false;
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Stored settings could not be saved: ") + e.what());
  }
}

}  // namespace Engine
