// Feeds arbitrary duration texts and custom duration formats to TimeSpan. A duration that reads
// must write in the constant form and read back as itself.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/system/Exceptions.h"
#include "platform/system/TimeSpan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using System::TimeSpan;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TimeSpan t;
  if (TimeSpan::TryParse(text, t)) {
    TimeSpan again;
    if (!TimeSpan::TryParse(t.ToString(), again) || again != t) __builtin_trap();
  }
  // The same bytes as a format, applied to a duration taken from the input.
  int64_t ticks = 0;
  std::memcpy(&ticks, data, size < sizeof ticks ? size : sizeof ticks);
  if (ticks == INT64_MIN) ticks = INT64_MAX;
  try {
    (void)TimeSpan(ticks).ToString(text);
  } catch (const System::FormatException&) {
  }
  return 0;
}
