#pragma once
// Stored settings: whole numbers, decimals and texts by key, kept in one JSON file
// ("PlayerPrefs.json") in Application::persistentDataPath. Writes go to memory; Save (and the
// application's quit) writes the file atomically. A missing file reads as empty settings; an
// unreadable one too, after it is moved aside to a timestamped name beside it (a warning says where). A key holds one kind: a read of another kind gives the default.
#include <cstdint>
#include <string>

namespace Engine {

class PlayerPrefs {
 public:
  static void SetInt(const std::string& key, int32_t value);
  static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  // Writes the file when anything changed since the last write; a failed write is logged as an
  // error and leaves the previous file in place.
  static void Save();

  // The file the settings live in.
  static std::string FilePath();
};

}  // namespace Engine
