#pragma once
// What the device says about itself: its model text and its memory. The desktop build reports a
// fixed model text (no phone's resolution class matches it) and the machine's memory.
#include <cstdint>
#include <string>

namespace Engine {

class SystemInfo {
 public:
  static const std::string& deviceModel();
  // Megabytes of main memory; 0 when the system does not say.
  static int32_t systemMemorySize();
};

}  // namespace Engine
