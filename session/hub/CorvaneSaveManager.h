#pragma once
// The reader of the older save files, which are only read, to migrate them to the stored-settings
// save. Until the older file reader lands no older save is ever found; a reader can be handed over
// (the migration's tests do) that gives the saved game object of those files.
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class CorvaneSaveManager {
 public:
  // The saved game object of the older files, or nothing when none is readable.
  using Reader = std::function<std::optional<nlohmann::ordered_json>(bool backup, bool decryptAndCheck)>;
  // Empty restores the stand-in that finds nothing.
  static void SetReader(Reader reader);

  static bool InitializeSaveManager() { return true; }
  // Reads and keeps the older save; false when none is readable, and always in the level editor.
  static bool StartCorvaneLoad(bool backup, bool decryptAndCheck);
  // The member of the kept older save, or nothing (also when nothing is kept).
  static std::optional<nlohmann::ordered_json> ReadJSONObject(const std::string& member);
  static void FinishCorvaneLoad();
};
