#pragma once
// The colour names of rich-text tags and coloured log lines.
#include <cstdint>
#include <string>

namespace Harrowind::module::extension {

enum class Colors : int32_t {
  aqua = 0, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime,
  magenta, maroon, navy, olive, purple, red, silver, teal, white, yellow
};

enum class ColorType : int32_t { black = 0, white, red, yellow, blue, green, gray, cyan, magenta };

std::string ColorName(Colors color);
std::string ColorName(ColorType color);

}  // namespace Harrowind::module::extension

namespace Harrowind {
using module::extension::ColorType;
using module::extension::Colors;
}  // namespace Harrowind
