#pragma once
// The JSON front of the older save files (QuenlowSaveManager): a save is a JSON object of named
// members, a load reads the newest readable file and keeps its object until FinishCorvaneLoad. The
// session hub reads an older save through it once, to take it over into the current save.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class CorvaneSaveManager {
 public:
  static bool InitializeSaveManager();

  // A new empty object to save; WriteJSONObject adds to it, FinishCorvaneSave writes it (false
  // when none was started, and always in the level editor).
  static bool StartCorvaneSave();
  static bool WriteJSONObject(const std::string& name, const nlohmann::ordered_json& value);
  static bool FinishCorvaneSave(bool shouldBackup, bool shouldHashAndEncrypt, bool shouldCompress, bool async);

  // Reads and keeps the older save; false when none is readable, and always in the level editor.
  static bool StartCorvaneLoad(bool shouldBackup, bool shouldDecryptAndCheckHash);
  // The member of the kept older save, or nothing (also when nothing is kept).
  static std::optional<nlohmann::ordered_json> ReadJSONObject(const std::string& name);
  static bool FinishCorvaneLoad();
};
