#pragma once
// Enumeration helpers over the enumeration names (System::EnumNames): member count and list,
// parse, a random member drawn by number, and the bit test of flag sets.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"

class EnumUtils {
 public:
  template <System::NamedEnum T>
  static int32_t GetLength() {
    return static_cast<int32_t>(DwEnumTable(T{}).Entries().size());
  }
  // In ascending order of value.
  template <System::NamedEnum T>
  static std::vector<T> GetElementArray() {
    return System::Enum::GetValues<T>();
  }
  // A member name (letter case ignored when asked) or a number; raises ArgumentException.
  template <typename T>
  static T Parse(std::string_view value, bool ignoreCase = false) {
    return System::Enum::Parse<T>(value, ignoreCase);
  }
  // The member whose value is a draw in [min, max); raises ArgumentException when none has it.
  template <System::NamedEnum T>
  static T RandomElement(int32_t min, int32_t max) {
    const int32_t n = Engine::Random::Range(min, max);
    const std::string* name = DwEnumTable(T{}).NameOf(n);
    if (!name) throw System::ArgumentException("Requested value '" + std::to_string(n) + "' was not found.");
    return System::Enum::Parse<T>(*name);
  }
  template <System::NamedEnum T>
  static T RandomElement(int32_t max) {
    return RandomElement<T>(0, max);
  }
  template <System::NamedEnum T>
  static T RandomElement() {
    return RandomElement<T>(0, GetLength<T>());
  }
  template <typename T>
  static bool HasFlag(T value, T flag) {
    const auto v = static_cast<int64_t>(value);
    const auto f = static_cast<int64_t>(flag);
    return (v & f) == f;
  }
};
