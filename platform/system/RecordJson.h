#pragma once
// JSON for records and values through their schemas (Record.h), on nlohmann ordered_json so that
// keys keep declaration order. Writing gives every field under its JSON key (the short name when
// the field has one); reading fills the fields it finds (exact key first, then the key without
// regard to letter case) and leaves the others at the values the record already holds. Reading is
// lenient the way the game's JSON library is: numbers from numeric texts, texts from numbers,
// enumerations from member names in any letter case or from numbers; a JSON null leaves a value
// as it is (an optional becomes empty). A value of the wrong shape raises FormatException.
//
//   System::Json j = System::ToJson(row);            std::string t = System::ToJsonText(row);
//   MyRow r = System::FromJson<MyRow>(j);            System::FromJson(j, r);   // into an existing one
//   MyRow r = System::FromJsonText<MyRow>(text);     bool ok = System::TryFromJsonText(text, r);
// Custom kinds: specialise System::JsonConverter<T> with static Json ToJson(const T&) and static
// void FromJson(const Json&, T&).
#include <charconv>
#include <limits>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/system/ContainerTraits.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"
#include "platform/system/Record.h"
#include "platform/system/String.h"

namespace System {

using Json = nlohmann::ordered_json;

template <typename T>
struct JsonConverter;

template <typename T>
concept HasJsonConverter = requires(const T& v, const Json& j, T& out) {
  { JsonConverter<T>::ToJson(v) } -> std::same_as<Json>;
  JsonConverter<T>::FromJson(j, out);
};

namespace JsonDetail {

// A float keeps its shortest text in the JSON (1.1f is written 1.1, not 1.100000023841858).
inline double FloatAsDouble(float f) {
  if (!std::isfinite(f)) return static_cast<double>(f);
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  std::from_chars(buf, r.ptr, d);
  return d;
}

[[noreturn]] inline void Mismatch(const Json& j, std::string_view wanted) {
  throw FormatException("JSON value " + j.dump() + " cannot be read as " + std::string(wanted));
}

template <typename K>
std::string KeyText(const K& k) {
  if constexpr (std::is_convertible_v<K, std::string_view>) {
    return std::string(std::string_view(k));
  } else if constexpr (std::is_enum_v<K>) {
    return Enum::ToString(k);
  } else {
    return Number::ToString(k);
  }
}

template <typename K>
K KeyValue(const std::string& text) {
  if constexpr (std::is_convertible_v<std::string, K>) {
    return K(text);
  } else if constexpr (std::is_enum_v<K>) {
    return Enum::Parse<K>(text, true);
  } else {
    return Number::Parse<K>(text, NumberStyles::Integer);
  }
}

template <typename T>
Json ToJsonValue(const T& v, bool enumAsNumber);
template <typename T>
void FromJsonValue(const Json& j, T& out, bool enumAsNumber);

template <typename T>
Json RecordToJson(const T& record) {
  Json obj = Json::object();
  ForEachField<T>([&](const auto& field) {
    if (field.Has(FieldOptions::ReadOnly)) return;
    const auto& v = field.Get(record);
    using V = std::decay_t<decltype(v)>;
    if (field.Has(FieldOptions::OmitWhenEmpty)) {
      if constexpr (IsOptional<V>::value) {
        if (!v.has_value()) return;
      } else if constexpr (std::is_same_v<V, Json>) {
        if (v.is_null()) return;  // an empty object or list is a value of its own
      } else if constexpr (requires { v.empty(); }) {
        if (v.empty()) return;
      }
    }
    obj[std::string(field.JsonKey())] = ToJsonValue(v, field.Has(FieldOptions::EnumAsNumber));
  });
  return obj;
}

inline const Json* FindKey(const Json& obj, std::string_view key) {
  const auto it = obj.find(std::string(key));
  if (it != obj.end()) return &*it;
  for (auto i = obj.begin(); i != obj.end(); ++i)
    if (String::EqualsIgnoreCase(i.key(), key)) return &*i;
  return nullptr;
}

template <typename T>
void RecordFromJson(const Json& j, T& record) {
  if (j.is_null()) return;
  if (!j.is_object()) Mismatch(j, "an object");
  ForEachField<T>([&](const auto& field) {
    if (const Json* v = FindKey(j, field.JsonKey())) FromJsonValue(*v, field.Ref(record), field.Has(FieldOptions::EnumAsNumber));
  });
}

template <typename T>
Json ToJsonValue(const T& v, bool enumAsNumber) {
  if constexpr (HasJsonConverter<T>) {
    return JsonConverter<T>::ToJson(v);
  } else if constexpr (std::is_same_v<T, Json>) {
    return v;
  } else if constexpr (std::is_same_v<T, bool>) {
    return Json(v);
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(FloatAsDouble(v));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return Json(v);
  } else if constexpr (std::is_enum_v<T>) {
    if (enumAsNumber || !NamedEnum<T>) return Json(static_cast<std::underlying_type_t<T>>(v));
    return Json(Enum::ToString(v));
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    return Json(std::string(std::string_view(v)));
  } else if constexpr (IsOptional<T>::value) {
    return v.has_value() ? ToJsonValue(*v, enumAsNumber) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json arr = Json::array();
    for (const auto& e : v) arr.push_back(ToJsonValue(e, enumAsNumber));
    return arr;
  } else if constexpr (IsMap<T>::value) {
    Json obj = Json::object();
    for (const auto& [k, e] : v) obj[KeyText(k)] = ToJsonValue(e, enumAsNumber);
    return obj;
  } else {
    static_assert(IsRecord<T>, "no JSON form for this type: give it a Schema or a JsonConverter");
    return RecordToJson(v);
  }
}

template <typename T>
void IntegerFromJson(const Json& j, T& out) {
  if (j.is_number_unsigned()) {
    const auto u = j.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) throw OverflowException("JSON number out of range: " + j.dump());
    out = static_cast<T>(u);
  } else if (j.is_number_integer()) {
    const auto i = j.get<int64_t>();
    if constexpr (std::is_unsigned_v<T>) {
      if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
        throw OverflowException("JSON number out of range: " + j.dump());
    } else {
      if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) || i > static_cast<int64_t>(std::numeric_limits<T>::max()))
        throw OverflowException("JSON number out of range: " + j.dump());
    }
    out = static_cast<T>(i);
  } else if (j.is_number_float()) {
    const double d = j.get<double>();
    if (d != std::trunc(d)) Mismatch(j, "a whole number");
    if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) && d <= static_cast<double>(std::numeric_limits<T>::max())))
      throw OverflowException("JSON number out of range: " + j.dump());
    out = static_cast<T>(d);
  } else if (j.is_string()) {
    out = Number::Parse<T>(j.get<std::string>(), NumberStyles::Integer);
  } else if (j.is_boolean()) {
    out = j.get<bool>() ? 1 : 0;
  } else {
    Mismatch(j, "a whole number");
  }
}

template <typename T>
void FromJsonValue(const Json& j, T& out, bool enumAsNumber) {
  if constexpr (HasJsonConverter<T>) {
    JsonConverter<T>::FromJson(j, out);
  } else if constexpr (std::is_same_v<T, Json>) {
    out = j;
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      out.reset();
    } else {
      typename T::value_type v{};
      FromJsonValue(j, v, enumAsNumber);
      out = std::move(v);
    }
  } else if (j.is_null()) {
    return;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number()) out = j.get<double>() != 0;
    else if (j.is_string() && String::EqualsIgnoreCase(String::Trim(j.get<std::string>()), "true")) out = true;
    else if (j.is_string() && String::EqualsIgnoreCase(String::Trim(j.get<std::string>()), "false")) out = false;
    else Mismatch(j, "a flag");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (j.is_number()) out = static_cast<T>(j.get<double>());
    else if (j.is_string()) out = Number::Parse<T>(j.get<std::string>());
    else Mismatch(j, "a number");
  } else if constexpr (std::is_integral_v<T>) {
    IntegerFromJson(j, out);
  } else if constexpr (std::is_enum_v<T>) {
    if (j.is_string()) {
      out = Enum::Parse<T>(j.get<std::string>(), true);
    } else {
      std::underlying_type_t<T> n{};
      IntegerFromJson(j, n);
      out = static_cast<T>(n);
    }
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_string()) out = j.get<std::string>();
    else if (j.is_boolean()) out = j.get<bool>() ? "True" : "False";
    else if (j.is_number()) out = j.dump();
    else Mismatch(j, "a text");
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Mismatch(j, "a list");
    T result;
    for (const auto& e : j) {
      typename T::value_type v{};
      FromJsonValue(e, v, enumAsNumber);
      result.push_back(std::move(v));
    }
    out = std::move(result);
  } else if constexpr (IsMap<T>::value) {
    if (!j.is_object()) Mismatch(j, "a map");
    T result;
    for (auto it = j.begin(); it != j.end(); ++it) {
      typename T::mapped_type v{};
      FromJsonValue(it.value(), v, enumAsNumber);
      result[KeyValue<typename T::key_type>(it.key())] = std::move(v);
    }
    out = std::move(result);
  } else {
    static_assert(IsRecord<T>, "no JSON form for this type: give it a Schema or a JsonConverter");
    RecordFromJson(j, out);
  }
}

}  // namespace JsonDetail

template <typename T>
Json ToJson(const T& value) {
  return JsonDetail::ToJsonValue(value, false);
}

template <typename T>
void FromJson(const Json& j, T& value) {
  JsonDetail::FromJsonValue(j, value, false);
}

template <typename T>
T FromJson(const Json& j) {
  T value{};
  FromJson(j, value);
  return value;
}

// Compact text unless an indent is given.
template <typename T>
std::string ToJsonText(const T& value, int indent = -1) {
  return ToJson(value).dump(indent);
}

// Raises FormatException for text that is not JSON or does not fit the type.
template <typename T>
T FromJsonText(std::string_view text) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw FormatException(e.what());
  }
  return FromJson<T>(j);
}

template <typename T>
bool TryFromJsonText(std::string_view text, T& value) {
  try {
    T parsed = value;
    FromJson(Json::parse(text), parsed);
    value = std::move(parsed);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace System
