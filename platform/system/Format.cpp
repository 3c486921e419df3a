#include "platform/system/Format.h"

#include "platform/system/Exceptions.h"

namespace System {
namespace {

// Item indexes and widths stay below a million.
constexpr size_t kItemLimit = 1000000;

[[noreturn]] void Bad(std::string_view format) {
  throw FormatException("Input string was not in a correct format: \"" + std::string(format) + "\"");
}

}  // namespace

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  size_t p = 0;
  const size_t n = format.size();
  while (p < n) {
    const char c = format[p];
    if (c == '}') {
      if (p + 1 < n && format[p + 1] == '}') {
        out += '}';
        p += 2;
        continue;
      }
      Bad(format);
    }
    if (c != '{') {
      out += c;
      ++p;
      continue;
    }
    if (p + 1 < n && format[p + 1] == '{') {
      out += '{';
      p += 2;
      continue;
    }
    ++p;
    size_t index = 0;
    bool anyDigit = false;
    while (p < n && format[p] >= '0' && format[p] <= '9') {
      index = index * 10 + static_cast<size_t>(format[p] - '0');
      // Past the limit an index or width is a bad format, not a number that wraps around.
      if (index >= kItemLimit) Bad(format);
      anyDigit = true;
      ++p;
    }
    if (!anyDigit) Bad(format);
    while (p < n && format[p] == ' ') ++p;
    int width = 0;
    bool left = false;
    if (p < n && format[p] == ',') {
      ++p;
      while (p < n && format[p] == ' ') ++p;
      if (p < n && format[p] == '-') {
        left = true;
        ++p;
      }
      bool widthDigit = false;
      while (p < n && format[p] >= '0' && format[p] <= '9') {
        width = width * 10 + (format[p] - '0');
        if (width >= static_cast<int>(kItemLimit)) Bad(format);
        widthDigit = true;
        ++p;
      }
      if (!widthDigit) Bad(format);
      while (p < n && format[p] == ' ') ++p;
    }
    std::string itemFormat;
    if (p < n && format[p] == ':') {
      ++p;
      while (p < n && format[p] != '}') {
        if (format[p] == '{') Bad(format);
        itemFormat += format[p++];
      }
    }
    if (p >= n || format[p] != '}') Bad(format);
    ++p;
    if (index >= args.size()) throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    std::string text = args[index].ToString(itemFormat);
    if (static_cast<int>(text.size()) < width) {
      const std::string pad(static_cast<size_t>(width) - text.size(), ' ');
      text = left ? text + pad : pad + text;
    }
    out += text;
  }
  return out;
}

}  // namespace System
