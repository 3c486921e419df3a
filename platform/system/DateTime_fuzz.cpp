// Feeds arbitrary date-time texts and patterns to the readers and the writer: the input up to the
// first line break is a pattern, the rest a text. A bad pattern may only raise FormatException; a
// date written with the round-trip pattern must read back as itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/system/DateTime.h"
#include "platform/system/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using System::DateTime;
  using System::DateTimeStyles;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = input.find('\n');
  const std::string_view format = input.substr(0, split);
  const std::string_view text = split == std::string_view::npos ? input : input.substr(split + 1);
  DateTime d;
  for (const DateTimeStyles styles : {DateTimeStyles::None, DateTimeStyles::RoundtripKind,
                                      DateTimeStyles::AssumeUniversal | DateTimeStyles::AdjustToUniversal}) {
    if (DateTime::TryParse(text, d, styles)) {
      DateTime again;
      if (!DateTime::TryParseExact(d.ToString("o"), "o", DateTimeStyles::RoundtripKind, again) || again.Ticks() != d.Ticks())
        __builtin_trap();
    }
    try {
      (void)DateTime::TryParseExact(text, format, styles, d);
    } catch (const System::FormatException&) {
    }
  }
  try {
    (void)DateTime(2024, 3, 1, 14, 5, 9).AddTicks(1234567).ToString(format);
  } catch (const System::FormatException&) {
  }
  return 0;
}
