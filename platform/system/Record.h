#pragma once
// Record schemas: the one description of a plain data record's fields (name, optional short JSON
// name, member pointer, declaration order) that the JSON mapping (RecordJson.h), the CSV sheets
// and the serialisation helpers all read.
//
// Declaring a record:
//
//   struct MyRow {
//     int32_t id = 0;
//     std::string name;
//     std::vector<int32_t> tiers;
//     std::optional<EColorType> color;
//     static constexpr auto Schema = System::Record<MyRow>(
//         System::Field("id", &MyRow::id),
//         System::Field("name", &MyRow::name, "n"),          // JSON key "n"
//         System::Field("tiers", &MyRow::tiers, "t"),
//         System::Field("color", &MyRow::color, "c", System::FieldOptions::EnumAsNumber));
//   };
//
// Field kinds: bool, every integer width, float, double, std::string, enumerations (by member
// name through EnumNames.h, or as numbers with EnumAsNumber or when they have no names), nested
// records (anything with a Schema), std::vector, std::map<std::string, T>, std::optional of any
// of these, nlohmann::ordered_json as is, and types with a System::JsonConverter<T>.
// A type that cannot hold a static member (declared elsewhere) specialises
// System::RecordSchemaOf<T> with `static constexpr auto Schema = System::Record<T>(...)`.
//
// Walking the fields:  System::ForEachField<MyRow>([&](const auto& field) {
//   field.name; field.JsonKey(); field.Get(record); field.Set(record, value);
//   using V = typename std::decay_t<decltype(field)>::Value; });
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace System {

enum class FieldOptions : uint32_t {
  None = 0,
  EnumAsNumber = 1,   // write and read an enumeration (or list/map/optional of one) as its number
  OmitWhenEmpty = 2,  // leave out an empty optional, list, map or text, or a null JSON value, when writing
  ReadOnly = 4,       // read from JSON but never written
};
constexpr FieldOptions operator|(FieldOptions a, FieldOptions b) {
  return static_cast<FieldOptions>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr bool HasOption(FieldOptions set, FieldOptions o) {
  return (static_cast<uint32_t>(set) & static_cast<uint32_t>(o)) != 0;
}

template <typename C, typename M>
struct FieldInfo {
  using Class = C;
  using Value = M;
  std::string_view name;
  M C::*member;
  std::string_view jsonName;
  FieldOptions options;

  constexpr std::string_view JsonKey() const { return jsonName.empty() ? name : jsonName; }
  constexpr bool Has(FieldOptions o) const { return HasOption(options, o); }
  const M& Get(const C& record) const { return record.*member; }
  M& Ref(C& record) const { return record.*member; }
  template <typename V>
  void Set(C& record, V&& value) const {
    record.*member = std::forward<V>(value);
  }
};

template <typename C, typename M>
constexpr FieldInfo<C, M> Field(std::string_view name, M C::*member, std::string_view jsonName = {},
                                FieldOptions options = FieldOptions::None) {
  return FieldInfo<C, M>{name, member, jsonName, options};
}
template <typename C, typename M>
constexpr FieldInfo<C, M> Field(std::string_view name, M C::*member, FieldOptions options) {
  return FieldInfo<C, M>{name, member, {}, options};
}

template <typename C, typename... Fields>
struct RecordInfo {
  using Class = C;
  std::tuple<Fields...> fields;
  static constexpr size_t Count = sizeof...(Fields);
};

template <typename C, typename... Fields>
constexpr RecordInfo<C, Fields...> Record(Fields... fields) {
  return RecordInfo<C, Fields...>{std::tuple<Fields...>(fields...)};
}

// A type's schema: its own static Schema member unless specialised here.
template <typename T>
struct RecordSchemaOf {};

template <typename T>
concept HasMemberSchema = requires { T::Schema.fields; };
template <typename T>
concept HasExternalSchema = requires { RecordSchemaOf<T>::Schema.fields; };
template <typename T>
concept IsRecord = HasMemberSchema<T> || HasExternalSchema<T>;

template <IsRecord T>
constexpr const auto& SchemaOf() {
  if constexpr (HasExternalSchema<T>) {
    return RecordSchemaOf<T>::Schema;
  } else {
    return T::Schema;
  }
}

// Calls fn(field) for every field in declaration order.
template <IsRecord T, typename Fn>
constexpr void ForEachField(Fn&& fn) {
  std::apply([&](const auto&... f) { (fn(f), ...); }, SchemaOf<T>().fields);
}

template <IsRecord T>
constexpr size_t FieldCount() {
  return std::decay_t<decltype(SchemaOf<T>())>::Count;
}

}  // namespace System
