#pragma once
// Typed values out of the plain JSON object model (maps, lists, texts, numbers, flags) with
// fallbacks, lists and maps of typed values, self-saving objects (ISerializable), the fixed map
// forms of vectors, transforms and colours, and a small CSV row reader and writer of its own
// (separate from the CSV sheets of CsvUtil).
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/data/ISerializable.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/system/EnumNames.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Number.h"
#include "platform/system/RecordJson.h"
#include "platform/system/String.h"

namespace Engine {
class Transform;
}

namespace Harrowind::Serialization {

class SerializationUtils {
 public:
  static constexpr std::string_view VECTOR_X = "x";
  static constexpr std::string_view VECTOR_Y = "y";
  static constexpr std::string_view VECTOR_Z = "z";
  static constexpr std::string_view VECTOR_W = "w";
  static constexpr std::string_view TRANSFORM_POSITION = "pos";
  static constexpr std::string_view TRANSFORM_ROTATION = "rot";
  static constexpr std::string_view TRANSFORM_SCALE = "scale";
  static constexpr std::string_view COLOUR_SERIALIZATION_FORMATTER = "#{0}";
  static const std::vector<char> CSV_SPLIT_CHAR;

  // A value converted to T: enumerations by member name in any letter case (or number), numbers
  // between number kinds and from texts, texts from numbers and flags, records through their
  // schema. A missing value gives T{} for texts, lists, maps and records and raises
  // InvalidCastException for numbers, flags and enumerations; an unconvertible value raises
  // InvalidCastException, or FormatException for an unreadable text.
  template <typename T>
  static T DeserializeValue(const System::Json& value) {
    if constexpr (std::is_same_v<T, System::Json>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_enum_v<T>) {
      if (value.is_null()) throw System::InvalidCastException("Null object cannot be converted to a value type.");
      if constexpr (std::is_same_v<T, bool>) {
        if (value.is_boolean()) return value.get<bool>();
        if (value.is_number()) return value.get<double>() != 0;
        if (value.is_string()) {
          const std::string t = System::String::Trim(value.get<std::string>());
          if (System::String::EqualsIgnoreCase(t, "true")) return true;
          if (System::String::EqualsIgnoreCase(t, "false")) return false;
          throw System::FormatException("String '" + t + "' was not recognized as a valid Boolean.");
        }
      } else if constexpr (std::is_enum_v<T>) {
        if (value.is_string()) return System::Enum::Parse<T>(value.get<std::string>(), true);
        if (value.is_number_integer()) return static_cast<T>(value.get<int64_t>());
      } else if constexpr (std::is_floating_point_v<T>) {
        if (value.is_number()) return static_cast<T>(value.get<double>());
        if (value.is_boolean()) return value.get<bool>() ? T(1) : T(0);
        if (value.is_string()) return System::Number::Parse<T>(value.get<std::string>());
      } else {
        if (value.is_number_unsigned()) return CheckedWhole<T>(static_cast<long double>(value.get<uint64_t>()), value.get<uint64_t>(), true);
        if (value.is_number_integer()) return CheckedWhole<T>(static_cast<long double>(value.get<int64_t>()), static_cast<uint64_t>(value.get<int64_t>()), value.get<int64_t>() >= 0);
        if (value.is_number_float()) {
          // Between number kinds a fraction rounds to the nearest whole number, halves to even.
          const double r = std::nearbyint(value.get<double>());
          if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) && r <= static_cast<double>(std::numeric_limits<T>::max())))
            throw System::OverflowException("Value was either too large or too small.");
          return static_cast<T>(r);
        }
        if (value.is_boolean()) return value.get<bool>() ? T(1) : T(0);
        if (value.is_string()) return System::Number::Parse<T>(value.get<std::string>());
      }
      throw System::InvalidCastException("Cannot convert " + value.dump());
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (value.is_null()) return {};
      if (value.is_string()) return value.get<std::string>();
      if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
      if (value.is_number_float()) return System::Number::ToString(value.get<double>());
      if (value.is_number()) return value.dump();
      throw System::InvalidCastException("Cannot convert " + value.dump() + " to a text");
    } else {
      if (value.is_null()) return T{};
      try {
        return System::FromJson<T>(value);
      } catch (const System::FormatException& e) {
        throw System::InvalidCastException(e.what());
      }
    }
  }

  template <typename T>
  static T GetValueForKey(const System::Json& map, std::string_view key, T fallback) {
    if (map.is_object()) {
      const auto it = map.find(std::string(key));
      if (it != map.end()) return DeserializeValue<T>(*it);
    }
    return fallback;
  }
  template <typename T>
  static T AssertValueForKey(const System::Json& map, std::string_view key) {
    return GetValueForKey<T>(map, key, T{});
  }
  template <typename T>
  static T GetValue(const System::Json& list, int32_t index, T fallback) {
    if (list.is_array() && index >= 0 && static_cast<size_t>(index) < list.size() && !list[static_cast<size_t>(index)].is_null())
      return DeserializeValue<T>(list[static_cast<size_t>(index)]);
    return fallback;
  }
  static bool HasValue(const System::Json& list, int32_t index);
  // A text that is missing or empty.
  static bool IsEmptyCell(const System::Json& value);

  template <typename T>
  static std::vector<T> ConvertObjectList(const System::Json& list) {
    std::vector<T> out;
    for (const auto& e : list) out.push_back(DeserializeValue<T>(e));
    return out;
  }
  template <typename T>
  static std::vector<T> DeserializeList(const System::Json& map, std::string_view key) {
    const System::Json* v = Find(map, key);
    if (!v || !v->is_array()) {
      LogError(System::String::Replace("Deserialization of list with key {0} failed.", "{0}", key));
      return {};
    }
    return ConvertObjectList<T>(*v);
  }
  template <typename K, typename V>
  static std::map<K, V> DeserializeDictionary(const System::Json& map, std::string_view key) {
    const System::Json* v = Find(map, key);
    if (!v || !v->is_object()) {
      LogError(System::String::Replace("Deserialzation of dictionary with key {0} failed.", "{0}", key));
      return {};
    }
    std::map<K, V> out;
    for (auto it = v->begin(); it != v->end(); ++it) out[DeserializeValue<K>(System::Json(it.key()))] = DeserializeValue<V>(it.value());
    return out;
  }
  // The nested map under the key, as a JSON object (an empty one, with the error line, when missing).
  static System::Json DeserializeMap(const System::Json& map, std::string_view key);

  template <typename T>
  static T CreateSerializedObject(const System::Json& map) {
    static_assert(std::is_base_of_v<ISerializable, T>);
    T object{};
    object.Deserialize(map);
    return object;
  }
  template <typename T>
  static T CreateSerializedObject(const System::Json& parent, std::string_view key) {
    return CreateSerializedObject<T>(DeserializeMap(parent, key));
  }
  template <typename T>
  static std::vector<T> DeserializeObjectList(const System::Json& map, std::string_view key) {
    std::vector<T> out;
    for (const auto& m : DeserializeList<System::Json>(map, key)) out.push_back(CreateSerializedObject<T>(m));
    return out;
  }
  template <typename T>
  static System::Json SerializeObjectList(const std::vector<T>& list) {
    System::Json out = System::Json::array();
    for (const auto& e : list) out.push_back(e.Serialize());
    return out;
  }
  template <typename Range>
  static System::Json SerializeObjectEnumerable(const Range& sequence, size_t /*count*/) {
    System::Json out = System::Json::array();
    for (const auto& e : sequence) out.push_back(e.Serialize());
    return out;
  }

  static System::Json SerializeVector2(Engine::Vector2 v);
  static System::Json SerializeVector3(Engine::Vector3 v);
  static Engine::Vector2 DeserializeVector2(const System::Json& map, std::string_view key);
  static Engine::Vector3 DeserializeVector3(const System::Json& map, std::string_view key);
  static System::Json SerializeTransform(const Engine::Transform& transform);
  static void DeserializeTransform(const System::Json& map, Engine::Transform& transform, std::string_view key);
  static std::string SerializeColour(Engine::Color colour);
  // HTML colour notation ("#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name); a text that
  // does not read logs "Cannot parse colour string: " and gives a clear colour.
  static Engine::Color DeserializeRGBColour(std::string_view text);

  static std::vector<std::vector<std::string>> ParseCSV(std::string_view text, char separator = ',');
  static std::vector<std::string> ParseCSVLine(std::string_view text, size_t& position, char separator = ',');
  static std::vector<std::string> ParseSimpleCSVLine(std::string_view text);
  static std::string WriteCSVLine(const std::vector<std::string>& fields, char separator = ',');
  static std::string WriteCSV(const std::vector<std::vector<std::string>>& rows);

 private:
  template <typename T>
  static T CheckedWhole(long double asReal, uint64_t bits, bool nonNegative) {
    if constexpr (std::is_signed_v<T>) {
      if (asReal < static_cast<long double>(std::numeric_limits<T>::min()) || asReal > static_cast<long double>(std::numeric_limits<T>::max()))
        throw System::OverflowException("Value was either too large or too small.");
    } else {
      if (!nonNegative || asReal > static_cast<long double>(std::numeric_limits<T>::max()))
        throw System::OverflowException("Value was either too large or too small.");
    }
    return static_cast<T>(bits);
  }
  static const System::Json* Find(const System::Json& map, std::string_view key);
  static void LogError(const std::string& message);
};

}  // namespace Harrowind::Serialization
