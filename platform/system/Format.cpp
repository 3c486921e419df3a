/*
 * Expands a composite format in one pass from left to right, copying literal text in runs and
 * handing an item's format string to its argument. Malformed text raises FormatException as soon
 * as the scan reaches it. Alignment is applied last, once the argument's text is in the output and
 * its length is known.
 */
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

std::string FormatList(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16 * args.size());
  size_t p = 0;
  const size_t n = format.size();
  while (p < n) {
    const char c = format[p];
    if (c == '}') {
      // A closing brace outside an item is valid only when doubled; a single one is an error.
      if (p + 1 < n && format[p + 1] == '}') {
        out += '}';
        p += 2;
        continue;
      }
      Bad(format);
    }
    if (c != '{') {
      size_t end = p + 1;
      while (end < n && format[end] != '{' && format[end] != '}') ++end;
      out.append(format, p, end - p);
      p = end;
      continue;
    }
    if (p + 1 < n && format[p + 1] == '{') {
      out += '{';
      p += 2;
      continue;
    }
    ++p;
    size_t index = 0;
    // Tells "{}" from "{0}", since index is 0 in both.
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
        // Checked at every digit, so the value before the next multiplication stays below a
        // million and cannot overflow an int.
        if (width >= static_cast<int>(kItemLimit)) Bad(format);
        widthDigit = true;
        ++p;
      }
      if (!widthDigit) Bad(format);
      while (p < n && format[p] == ' ') ++p;
    }
    std::string_view itemFormat;
    if (p < n && format[p] == ':') {
      // Steps over the colon first, so the item format starts behind it and runs up to the closing
      // brace; "{0:N0}" gives "N0".
      const size_t from = ++p;
      while (p < n && format[p] != '}') {
        if (format[p] == '{') Bad(format);
        ++p;
      }
      itemFormat = format.substr(from, p - from);
    }
    if (p >= n || format[p] != '}') Bad(format);
    ++p;
    if (index >= args.size()) throw FormatException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
    // Remembers where the argument's text begins, so that padding for right alignment can be put
    // in front of it.
    const size_t start = out.size();
    args[index].AppendTo(out, itemFormat);
    const size_t length = out.size() - start;
    // The width is a minimum counted in bytes, and longer text is not cut. With "42", "{0,5}" puts
    // three spaces before it and "{0,-5}" three after it.
    if (static_cast<int>(length) < width) {
      const size_t pad = static_cast<size_t>(width) - length;
      if (left) {
        out.append(pad, ' ');
      } else {
        out.insert(start, pad, ' ');
      }
    }
  }
  return out;
}

}  // namespace System
