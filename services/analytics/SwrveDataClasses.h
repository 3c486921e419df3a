#pragma once
// The data tables that engagement resources may change, found by class name. Only these tables,
// their row operations and the fields of their rows can be reached by name; any other class or
// field is refused. Texts become field values through convertToType.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/ContainerTraits.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"
#include "platform/system/Record.h"

struct SwrveDataClass {
  using LoadHandler =
      std::function<void(const std::string& className, const std::string& fileTag, const std::string& languageId)>;
  // Sets one field of its target from a text; raises for an unknown field or a text that does not convert.
  using FieldSetter = std::function<void(const std::string& field, const std::string& value)>;

  std::string name;
  std::string typeName;  // of the rows ("<class>+Data"), or the class itself without rows
  bool hasRows = false;
  // Each empty where the class lacks it.
  std::function<std::string()> fileLoaded;
  std::function<std::string()> languageLoaded;
  std::function<void(LoadHandler)> AddOnLoadHandler;
  std::function<void(int32_t)> deleteData;
  std::function<std::optional<FieldSetter>(int32_t)> getData;  // none for a missing row
  FieldSetter staticFields;                                     // a class without rows
};

// The registered class of that name; none for any other.
const SwrveDataClass* FindSwrveDataClass(const std::string& className);

// A list splits at "," and converts each piece; an enumeration takes a member name or number;
// decimals read as decimal numbers; every other number as a signed 64-bit whole number that must
// fit the field.
template <typename T>
T convertToType(const std::string& value) {
  if constexpr (System::IsVector<T>::value) {
    T items;
    size_t start = 0;
    for (;;) {
      const size_t comma = value.find(',', start);
      items.push_back(convertToType<typename T::value_type>(value.substr(start, comma - start)));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    return items;
  } else if constexpr (std::is_enum_v<T>) {
    return System::Enum::Parse<T>(value);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (std::is_floating_point_v<T>) {
    double number = 0;
    if (!System::Number::TryParse(value, number))
      throw System::FormatException("Input string '" + value + "' was not in a correct format.");
    return static_cast<T>(number);
  } else {
    static_assert(std::is_integral_v<T>, "no conversion for this field type");
    int64_t number = 0;
    if (!System::Number::TryParse(value, number))
      throw System::FormatException("Input string '" + value + "' was not in a correct format.");
    if constexpr (std::is_same_v<T, bool>) {
      return number != 0;
    } else {
      if (!std::in_range<T>(number))
        throw System::OverflowException("Value " + value + " was either too large or too small for its field.");
      return static_cast<T>(number);
    }
  }
}
