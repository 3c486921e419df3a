#pragma once
// Text helpers: truncation, prefix tests, rich-text markup (colour, size, bold, italics), a GUID's
// first eight bytes as a number, merging of dictionaries and the missing-object test.
#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/view/Colors.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Object.h"
#include "platform/system/Format.h"
#include "platform/system/Guid.h"

namespace Harrowind::module::extension {

class StringExtensions {
 public:
  // Nothing stays nothing; otherwise the first min(length, maxLength) characters (bytes).
  static std::optional<std::string> Truncate(const std::optional<std::string>& value, int32_t maxLength);
  static bool StartsWithAny(std::string_view s, const std::vector<std::string>& items);
};

class StringExtensionMethods {
 public:
  static std::string Colored(std::string_view message, Colors color);
  static std::string Colored(std::string_view message, std::string_view colorCode);
  // The receiver's text is not part of the result.
  template <typename... Args>
  static std::string ColorFormat(std::string_view message, Colors color, std::string_view format, const Args&... args) {
    (void)message;
    return System::Format("<color={0}>{1}</color>", ColorName(color), System::Format(format, args...));
  }
  static std::string Sized(std::string_view message, int32_t size);
  static std::string Bold(std::string_view message);
  static std::string Italics(std::string_view message);

};

class GuidExtensions {
 public:
  // The first eight bytes of the GUID's 16-byte form (first field little-endian in the low half,
  // then the second and third fields) as an unsigned number.
  static uint64_t ToUInt64(const System::Guid& target);
};

class DictionaryExtensions {
 public:
  // Adds every pair of `others`, in order, whose key `me` lacks; existing entries are kept.
  template <typename K, typename V>
  static void TryAdd(std::map<K, V>& me, const std::vector<std::map<K, V>>& others) {
    for (const auto& other : others) {
      for (const auto& [key, value] : other) me.try_emplace(key, value);
    }
  }
};

class GameObjectExtention {
 public:
  // True when the object is missing or destroyed; then logs "The object is null! " + message
  // as an error when the message is not empty.
  static bool IsNull(const Engine::Object* myObject, std::string_view message = {});
  template <typename T>
  static bool IsNull(const Engine::Ref<T>& myObject, std::string_view message = {}) {
    return IsNull(static_cast<const Engine::Object*>(myObject.get()), message);
  }
};

}  // namespace Harrowind::module::extension

namespace Harrowind {
using module::extension::GameObjectExtention;
using module::extension::GuidExtensions;
using module::extension::StringExtensionMethods;
using module::extension::StringExtensions;
}  // namespace Harrowind
