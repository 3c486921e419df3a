#pragma once
// Composite formatting as the game's texts use it: System::Format("{0} of {1}", a, b), with
// alignment ("{0,5}", "{0,-5}"), format strings ("{0:N0}", "{0:0,0}", "{0:#.#}k", "{0:X2}") and
// "{{" / "}}" for braces. Numbers follow the invariant culture (see Number.h); flags print as
// "True"/"False"; date-times, time spans and any type with a ToString(format) or ToString()
// member format themselves; enumerations with declared names print their member name.
#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/system/EnumNames.h"
#include "platform/system/Number.h"

namespace System {

// One argument of a composite format. It refers to the caller's value, so it lives only as long
// as the call that formats it: the log lines built every frame then cost no copies.
class FormatArg {
 public:
  template <typename T>
  FormatArg(const T& value) : value_(&value), append_(&Append<T>) {}  // NOLINT: implicit on purpose
  void AppendTo(std::string& out, std::string_view format) const { append_(value_, format, out); }
  std::string ToString(std::string_view format) const {
    std::string text;
    AppendTo(text, format);
    return text;
  }

 private:
  template <typename T>
  static void Append(const void* raw, std::string_view f, std::string& out) {
    const T& value = *static_cast<const T*>(raw);
    if constexpr (std::is_same_v<T, bool>) {
      out += value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
      out += value;
    } else if constexpr (std::is_arithmetic_v<T>) {
      out += Number::ToString(value, f);
    } else if constexpr (std::is_enum_v<T>) {
      if (f.empty() || f == "G" || f == "g") {
        out += Enum::ToString(value);
      } else {
        out += Number::ToString(static_cast<std::underlying_type_t<T>>(value), f);
      }
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      out += std::string_view(value);
    } else if constexpr (requires(const T& v, std::string_view g) { { v.ToString(g) } -> std::convertible_to<std::string>; }) {
      out += std::string(value.ToString(f));
    } else {
      static_assert(requires(const T& v) { { v.ToString() } -> std::convertible_to<std::string>; },
                    "System::Format: the argument type has no text form");
      out += std::string(value.ToString());
    }
  }

  const void* value_;
  void (*append_)(const void*, std::string_view, std::string&);
};

// Raises FormatException for a malformed format or an index past the arguments.
std::string FormatList(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatList(format, list);
}

}  // namespace System
