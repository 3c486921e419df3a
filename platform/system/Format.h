#pragma once
// Composite formatting as the game's texts use it: System::Format("{0} of {1}", a, b), with
// alignment ("{0,5}", "{0,-5}"), format strings ("{0:N0}", "{0:0,0}", "{0:#.#}k", "{0:X2}") and
// "{{" / "}}" for braces. Numbers follow the invariant culture (see Number.h); flags print as
// "True"/"False"; date-times, time spans and any type with a ToString(format) or ToString()
// member format themselves; enumerations with declared names print their member name.
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/system/EnumNames.h"
#include "platform/system/Number.h"

namespace System {

// One argument of a composite format, converted at the call.
class FormatArg {
 public:
  template <typename T>
  FormatArg(const T& value) : text_(MakeFormatter(value)) {}  // NOLINT: implicit on purpose
  std::string ToString(std::string_view format) const { return text_(format); }

 private:
  using Formatter = std::function<std::string(std::string_view)>;

  template <typename T>
  static Formatter MakeFormatter(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return [value](std::string_view) { return std::string(value ? "True" : "False"); };
    } else if constexpr (std::is_same_v<T, char>) {
      return [value](std::string_view) { return std::string(1, value); };
    } else if constexpr (std::is_arithmetic_v<T>) {
      return [value](std::string_view f) { return Number::ToString(value, f); };
    } else if constexpr (std::is_enum_v<T>) {
      return [value](std::string_view f) {
        if (f.empty() || f == "G" || f == "g") return Enum::ToString(value);
        return Number::ToString(static_cast<std::underlying_type_t<T>>(value), f);
      };
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      std::string s{std::string_view(value)};
      return [s](std::string_view) { return s; };
    } else if constexpr (requires(const T& v, std::string_view f) { { v.ToString(f) } -> std::convertible_to<std::string>; }) {
      return [value](std::string_view f) { return std::string(value.ToString(f)); };
    } else {
      static_assert(requires(const T& v) { { v.ToString() } -> std::convertible_to<std::string>; },
                    "System::Format: the argument type has no text form");
      return [value](std::string_view) { return std::string(value.ToString()); };
    }
  }

  Formatter text_;
};

// Raises FormatException for a malformed format or an index past the arguments.
std::string FormatList(std::string_view format, const std::vector<FormatArg>& args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  return FormatList(format, std::vector<FormatArg>{FormatArg(args)...});
}

}  // namespace System
