#pragma once
// The reader of the older save files, which are only read, to migrate them to the stored-settings
// save. Until that reader lands no older save is ever found.
#include <optional>
#include <string>

class CorvaneSaveManager {
 public:
  static bool InitializeSaveManager() { return true; }
  // False when no readable older save exists.
  static bool StartCorvaneLoad(bool /*backup*/, bool /*decryptAndCheck*/) { return false; }
  // The member of the kept older-save object as JSON text, or none.
  static std::optional<std::string> ReadJSONObject(const std::string& /*member*/) { return std::nullopt; }
  static void FinishCorvaneLoad() {}
};
