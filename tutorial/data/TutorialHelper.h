#pragma once
// The player's tutorial variables (completion marks "TUT_<name>" and the switches), read and
// written through the session's player data, which saves every change.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Harrowind::TQV {

class TutorialHelper {
 public:
  // "TUT_" + the name in lower case: Level3 and LEVEL3 share one mark.
  static std::string CompletionKey(const std::string& name);
  static bool IsCompleted(const std::string& name);
  static void SaveComplete(const std::string& name, int32_t version);
  // "all" (any case) clears every variable and writes "reset" = "1"; else removes the name's mark.
  static void Reset(const std::string& name);

  static std::string LoadValueString(const std::string& key, const std::string& defaultValue);
  static bool SaveValueString(const std::string& key, const std::string& value);
  // The variable as a whole number (a decimal is cut toward zero); missing, empty or not a number
  // gives the default, the last logged.
  static int32_t LoadValueInt(const std::string& key, int32_t defaultValue);
  static bool SaveValueInt(const std::string& key, int32_t value) { return SaveValueString(key, std::to_string(value)); }

  static std::pair<std::optional<std::string>, std::optional<std::string>> SplitKeyValue(const std::string& text);
  static std::optional<std::vector<std::string>> FetchTutorialKeys();
  static void SyncData() {}
};

}  // namespace Harrowind::TQV
