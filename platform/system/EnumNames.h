#pragma once
// Enumeration names: the one way enumerations turn into text and back (member name to value and
// back, case-insensitive parse, a value without a member prints as its decimal number, flag sets
// print as "A, B"), like the game's language does it.
//
// Declaring names, once per enumeration, in the enumeration's own namespace:
//
//   DW_ENUM(EColorType, int32_t, Red, Green, Blue = 5, Mixed = Red | Blue)
//       declares `enum class EColorType : int32_t { ... }` and its names in one go. Values may be
//       literals (decimal, hex), earlier member names, and | + - << ~ ( ) of those.
//   DW_FLAGS_ENUM(...)       the same for a flag set: ToString joins the member names of the bits.
//   DW_NESTED_ENUM(...), DW_NESTED_FLAGS_ENUM(...)   the same inside a class body.
//   DW_ENUM_NAMES(EExisting, {EExisting::A, "A"}, {EExisting::B, "B"})
//       names for an enumeration declared elsewhere (at namespace scope, beside it).
//
// Using them:  System::Enum::ToString(EColorType::Blue) == "Blue";  ToString(EColorType(7)) == "7";
//   System::Enum::Parse<EColorType>("blue", true);  TryParse("Green", out);  "3" parses as 3;
//   GetValues<E>() (ascending value order), GetNames<E>(), IsDefined(v), HasFlag(v, flag).
// A name lookup is found through the argument-dependent function DwEnumTable(E), which the macros
// define; System::NamedEnum<E> tells whether an enumeration has names.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/system/Exceptions.h"

namespace System {

class EnumTable {
 public:
  struct Entry {
    int64_t value;
    std::string name;
  };

  EnumTable(std::vector<Entry> entries, bool flags);
  // Reads the member list text of DW_ENUM ("Red, Green, Blue = 5").
  static EnumTable FromDeclaration(std::string_view declaration, bool flags);
  template <typename E>
  static EnumTable Of(std::initializer_list<std::pair<E, const char*>> entries, bool flags = false) {
    std::vector<Entry> out;
    for (const auto& [v, n] : entries) out.push_back({static_cast<int64_t>(v), n});
    return EnumTable(std::move(out), flags);
  }

  const std::vector<Entry>& Entries() const { return entries_; }  // declaration order
  bool IsFlags() const { return flags_; }
  const std::string* NameOf(int64_t value) const;
  std::string ToString(int64_t value) const;
  bool TryParse(std::string_view text, bool ignoreCase, int64_t& value) const;

 private:
  std::vector<Entry> entries_;
  bool flags_;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { DwEnumTable(e) } -> std::same_as<const EnumTable&>;
};

namespace Enum {

template <typename E>
int64_t ToInt64(E v) {
  return static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(v));
}

template <typename E>
std::string ToString(E v) {
  static_assert(std::is_enum_v<E>);
  if constexpr (NamedEnum<E>) {
    return DwEnumTable(E{}).ToString(ToInt64(v));
  } else if constexpr (std::is_signed_v<std::underlying_type_t<E>>) {
    return std::to_string(ToInt64(v));
  } else {
    return std::to_string(static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(v)));
  }
}

template <typename E>
bool TryParse(std::string_view text, E& result, bool ignoreCase = false) {
  int64_t v = 0;
  bool ok;
  if constexpr (NamedEnum<E>) {
    ok = DwEnumTable(E{}).TryParse(text, ignoreCase, v);
  } else {
    ok = EnumTable({}, false).TryParse(text, ignoreCase, v);
  }
  if (ok) result = static_cast<E>(static_cast<std::underlying_type_t<E>>(v));
  return ok;
}

// Raises ArgumentException for a text that names no member and is no number.
template <typename E>
E Parse(std::string_view text, bool ignoreCase = false) {
  E result{};
  if (!TryParse(text, result, ignoreCase))
    throw ArgumentException("Requested value '" + std::string(text) + "' was not found.");
  return result;
}

template <NamedEnum E>
std::vector<E> GetValues() {
  std::vector<int64_t> values;
  for (const auto& e : DwEnumTable(E{}).Entries()) values.push_back(e.value);
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  std::vector<E> out;
  for (int64_t v : values) out.push_back(static_cast<E>(static_cast<std::underlying_type_t<E>>(v)));
  return out;
}

template <NamedEnum E>
std::vector<std::string> GetNames() {
  std::vector<std::pair<int64_t, std::string>> byValue;
  for (const auto& e : DwEnumTable(E{}).Entries()) byValue.emplace_back(e.value, e.name);
  std::stable_sort(byValue.begin(), byValue.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (auto& [v, n] : byValue) out.push_back(std::move(n));
  return out;
}

template <NamedEnum E>
bool IsDefined(E v) {
  return DwEnumTable(E{}).NameOf(ToInt64(v)) != nullptr;
}

template <typename E>
bool HasFlag(E value, E flag) {
  return (ToInt64(value) & ToInt64(flag)) == ToInt64(flag);
}

}  // namespace Enum
}  // namespace System

#define DW_ENUM_DETAIL_TABLE(Name, Flags, Decl)                                             \
  const ::System::EnumTable& DwEnumTable(Name) {                                            \
    static const ::System::EnumTable table = ::System::EnumTable::FromDeclaration(Decl, Flags); \
    return table;                                                                           \
  }

#define DW_ENUM(Name, Underlying, ...)       \
  enum class Name : Underlying { __VA_ARGS__ }; \
  inline DW_ENUM_DETAIL_TABLE(Name, false, #__VA_ARGS__)

#define DW_FLAGS_ENUM(Name, Underlying, ...) \
  enum class Name : Underlying { __VA_ARGS__ }; \
  inline DW_ENUM_DETAIL_TABLE(Name, true, #__VA_ARGS__)

#define DW_NESTED_ENUM(Name, Underlying, ...) \
  enum class Name : Underlying { __VA_ARGS__ }; \
  friend DW_ENUM_DETAIL_TABLE(Name, false, #__VA_ARGS__)

#define DW_NESTED_FLAGS_ENUM(Name, Underlying, ...) \
  enum class Name : Underlying { __VA_ARGS__ };      \
  friend DW_ENUM_DETAIL_TABLE(Name, true, #__VA_ARGS__)

#define DW_ENUM_NAMES(Name, ...)                                                        \
  inline const ::System::EnumTable& DwEnumTable(Name) {                                 \
    static const ::System::EnumTable table = ::System::EnumTable::Of<Name>({__VA_ARGS__}); \
    return table;                                                                       \
  }
