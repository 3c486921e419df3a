/*
 * Builds cut, tested and tagged text, packs a GUID's leading bytes into a number and tests for
 * missing objects. The helpers keep no state, and the null test is the only one that logs.
 */
#include "foundation/view/StringExtensions.h"

namespace Harrowind::module::extension {

std::optional<std::string> StringExtensions::Truncate(const std::optional<std::string>& value, int32_t maxLength) {
  if (!value) return std::nullopt;
  // A negative maxLength becomes 0 before the cast; cast directly, -1 would turn into a huge size
  // and keep the whole text.
  const size_t keep = std::min(value->size(), static_cast<size_t>(std::max(0, maxLength)));
  return value->substr(0, keep);
}

bool StringExtensions::StartsWithAny(std::string_view s, const std::vector<std::string>& items) {
  // An empty list gives false, while an empty item matches every text.
  return std::any_of(items.begin(), items.end(), [&](const std::string& item) { return s.starts_with(item); });
}

std::string StringExtensionMethods::Colored(std::string_view message, Colors color) {
  return System::Format("<color={0}>{1}</color>", ColorName(color), std::string(message));
}

std::string StringExtensionMethods::Colored(std::string_view message, std::string_view colorCode) {
  return System::Format("<color={0}>{1}</color>", std::string(colorCode), std::string(message));
}

std::string StringExtensionMethods::Sized(std::string_view message, int32_t size) {
  return System::Format("<size={0}>{1}</size>", size, std::string(message));
}

std::string StringExtensionMethods::Bold(std::string_view message) { return "<b>" + std::string(message) + "</b>"; }

std::string StringExtensionMethods::Italics(std::string_view message) { return "<i>" + std::string(message) + "</i>"; }

uint64_t GuidExtensions::ToUInt64(const System::Guid& target) {
  const auto& b = target.Bytes();  // text order: the fields big-endian
  // Each byte is widened before its shift, so a first byte of 0x80 or more cannot spill into an
  // int's sign bit. Leading bytes 00 00 00 01, 00 02, 00 03 give 0x0003000200000001.
  const uint64_t first = (uint64_t{b[0]} << 24) | (uint64_t{b[1]} << 16) | (uint64_t{b[2]} << 8) | b[3];
  const uint64_t second = (uint64_t{b[4]} << 8) | b[5];
  const uint64_t third = (uint64_t{b[6]} << 8) | b[7];
  return first | (second << 32) | (third << 48);
}

bool GameObjectExtention::IsNull(const Engine::Object* myObject, std::string_view message) {
  // The null test must come first, since IsAlive is called through the pointer.
  const bool missing = myObject == nullptr || !myObject->IsAlive();
  if (missing && !message.empty()) Engine::Debug::LogError("The object is null! " + std::string(message));
  return missing;
}

}  // namespace Harrowind::module::extension
