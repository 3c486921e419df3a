/*
 * Turns the two colour enums into tag names by using the enum value as a table index, so each
 * table must keep the exact order of its enum.
 */
#include "foundation/view/Colors.h"

namespace Harrowind::module::extension {

std::string ColorName(Colors color) {
  static const char* const names[] = {"aqua",  "black",  "blue",   "brown", "cyan",   "darkblue", "fuchsia",
                                      "green", "grey",   "lightblue", "lime", "magenta", "maroon",  "navy",
                                      "olive", "purple", "red",    "silver", "teal",  "white",    "yellow"};
  const auto index = static_cast<int32_t>(color);
  // The bound must match the table's length; a value outside it comes back as its decimal number,
  // so 21 gives "21".
  return index >= 0 && index < 21 ? names[index] : std::to_string(index);
}

std::string ColorName(ColorType color) {
  static const char* const names[] = {"black", "white", "red", "yellow", "blue", "green", "gray", "cyan", "magenta"};
  const auto index = static_cast<int32_t>(color);
  return index >= 0 && index < 9 ? names[index] : std::to_string(index);
}

}  // namespace Harrowind::module::extension
