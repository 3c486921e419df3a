#pragma once
// Identifier texts for screens: identifiers split into capitalised words ("PowerTileHorizontal"
// to "Power Tile Horizontal") and class names with a capital first letter.
#include <string>
#include <string_view>

class Utils {
 public:
  static std::string ToTitleCase(std::string_view text);
  // Raises ArgumentException for an empty name.
  static std::string CameliseClassName(std::string_view className);
};
