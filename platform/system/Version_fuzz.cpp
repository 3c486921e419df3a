// Feeds arbitrary texts to the version reader. A version that reads must write and read back as
// itself and compare equal to the copy.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/system/Version.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  System::Version v;
  if (!System::Version::TryParse(text, v)) return 0;
  System::Version again;
  if (!System::Version::TryParse(v.ToString(), again) || again != v || v.CompareTo(again) != 0) __builtin_trap();
  return 0;
}
