#pragma once
// What the device says about itself: its model text and its memory. The desktop build reports a
// fixed model text (no phone's resolution class matches it) and the machine's memory.
#include <cstdint>
#include <string>

namespace Engine {

class SystemInfo {
 public:
  static const std::string& deviceModel();
  // The operating system's name and release ("Linux 6.1.0").
  static const std::string& operatingSystem();
  // 32 lower-case hex digits that stay the same on this machine: the machine's id mixed with the
  // game's name (so the raw machine id never leaves), else an id made for this run.
  static const std::string& deviceUniqueIdentifier();
  // Megabytes of main memory; 0 when the system does not say.
  static int32_t systemMemorySize();
};

}  // namespace Engine
