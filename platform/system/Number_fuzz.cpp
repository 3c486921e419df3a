// Feeds arbitrary text to the number readers with every style, as each whole-number width and as
// decimals. None may crash; a whole number read back from its own text must be the same number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/Number.h"

namespace {

template <typename T>
void ReadAs(std::string_view text, System::NumberStyles styles) {
  T value{};
  if (!System::Number::TryParse(text, styles, value)) return;
  if constexpr (std::is_integral_v<T>) {
    T again{};
    if (!System::Number::TryParse(System::Number::ToString(value), again) || again != value) __builtin_trap();
  } else {
    (void)System::Number::ToString(value);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first two bytes choose the styles, the rest is the text.
  const auto styles = static_cast<System::NumberStyles>((data[0] | (data[1] << 8)) & 1023);
  const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);
  ReadAs<int64_t>(text, styles);
  ReadAs<uint64_t>(text, styles);
  ReadAs<int32_t>(text, styles);
  ReadAs<uint32_t>(text, styles);
  ReadAs<int16_t>(text, styles);
  ReadAs<uint16_t>(text, styles);
  ReadAs<int8_t>(text, styles);
  ReadAs<uint8_t>(text, styles);
  ReadAs<double>(text, styles);
  ReadAs<float>(text, styles);
  return 0;
}
