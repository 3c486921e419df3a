#pragma once
// The crash reporter's stand-in: breadcrumb lines, custom keys, the user id and non-fatal
// exceptions, each appended as one JSON line to "crashreports.jsonl" in the data folder. It
// reaches no network.
#include <string>

namespace Vendors {

class CrashReporter {
 public:
  static void Log(const std::string& line);
  static void SetCustomKey(const std::string& key, const std::string& value);
  static void SetUserId(const std::string& id);
  static void LogException(const std::string& message);

  // The file the reports go to.
  static std::string FilePath();
};

}  // namespace Vendors
