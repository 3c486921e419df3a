#include "foundation/data/Utils.h"

#include <vector>

#include "platform/system/Exceptions.h"
#include "platform/system/Regex.h"
#include "platform/system/String.h"

std::string Utils::ToTitleCase(std::string_view text) {
  static const System::Regex words(R"([A-Z]{2,}(?=[A-Z][a-z]+[0-9]*|\b)|[A-Z]?[a-z]+[0-9]*|[A-Z]|[0-9]+)");
  std::vector<std::string> parts;
  for (const auto& m : words.Matches(text)) parts.push_back(m.Value);
  std::string joined = System::String::ToLowerInvariant(System::String::Join(" ", parts));
  bool wordStart = true;
  for (char& c : joined) {
    if (c == ' ') {
      wordStart = true;
    } else {
      if (wordStart && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      wordStart = false;
    }
  }
  return joined;
}

std::string Utils::CameliseClassName(std::string_view className) {
  if (className.empty()) throw System::ArgumentException("className must not be empty");
  std::string out(className);
  if (out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}
