#pragma once
// The game's crash-reporting facade: caught exceptions, log lines and context keys go to the crash
// reporter ("env", "TuningRevision", "RetryCount", "DownloadProgress", "TransactionFailReason",
// "LevelName").
#include <exception>
#include <string>

namespace Harrowind::FirebaseService {

class FirebaseService {
 public:
  static void LogException(const std::exception& ex);
  static void Log(const std::string& msg);
  static void SetUserId(const std::string& userId);
  static void SetCmsEnvironment(const std::string& env);
  static void SetCustomKey(const std::string& key, const std::string& value);
};

}  // namespace Harrowind::FirebaseService
