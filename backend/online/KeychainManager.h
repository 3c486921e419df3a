#pragma once
// A small text store over the stored settings, for values that must outlast a reinstall on a
// phone (the device identifier of the device login). A missing key reads as empty text.
#include <string>

class KeychainManager {
 public:
  static std::string GetValue(const std::string& key);
  // Stores and saves the settings at once.
  static void SetValue(const std::string& key, const std::string& value);
};
