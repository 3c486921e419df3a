#pragma once
// What the device says about itself: its model, operating-system text, identifier and memory. The
// desktop build reports a fixed model text (no phone's resolution class matches it), the kernel's
// name and release, the machine's memory, and an identifier made afresh for each run: whoever
// needs one that lasts keeps the first it read.
#include <cstdint>
#include <string>

namespace Engine {

class SystemInfo {
 public:
  static const std::string& deviceModel();
  static const std::string& operatingSystem();
  // 32 lower-case hexadecimal digits, the same for the whole run.
  static const std::string& deviceUniqueIdentifier();
  // Megabytes of main memory; 0 when the system does not say.
  static int32_t systemMemorySize();
};

}  // namespace Engine
