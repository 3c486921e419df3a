#pragma once
// Static device operations of the older code: the application's version text and its fixed
// number, the device's identifier, and whether another application can be launched.
#include <cstdint>
#include <string>

class SystemShell {
 public:
  static std::string GetAppVersion();
  static int32_t GetAppVersionIntValue() { return 150; }
  static std::string getDeviceID();
  static bool canLaunchApplication(const std::string&) { return true; }
};
