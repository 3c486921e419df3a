// Feeds arbitrary numeric format strings and composite formats to the formatters, with values
// taken from the input. A bad format may only raise FormatException.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"
#include "platform/system/Number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 8) return 0;
  // Eight bytes of value, then the format.
  uint64_t bits = 0;
  std::memcpy(&bits, data, sizeof bits);
  double real = 0;
  std::memcpy(&real, data, sizeof real);
  float single = 0;
  std::memcpy(&single, data, sizeof single);
  const std::string_view format(reinterpret_cast<const char*>(data) + 8, size - 8);
  namespace Number = System::Number;
  const auto attempt = [](auto&& call) {
    try {
      (void)call();
    } catch (const System::FormatException&) {
    }
  };
  attempt([&] { return Number::ToString(real, format); });
  attempt([&] { return Number::ToString(single, format); });
  attempt([&] { return Number::ToString(static_cast<int64_t>(bits), format); });
  attempt([&] { return Number::ToString(bits, format); });
  attempt([&] { return Number::ToString(static_cast<int32_t>(bits), format); });
  attempt([&] { return Number::ToString(static_cast<uint8_t>(bits), format); });
  attempt([&] { return System::Format(format, real, static_cast<int32_t>(bits), std::string("text")); });
  return 0;
}
