#pragma once
// What the custom date-time and time-span format strings share: the error of a bad format and the
// literal parts (text in quotes, and an escaped character after a backslash).
#include <string>
#include <string_view>

#include "platform/system/Exceptions.h"

namespace System::Detail {

[[noreturn]] inline void BadFormat() { throw FormatException("Input string was not in a correct format."); }

// At f[i], a quote or a backslash: appends the literal text it opens to out and moves i past it.
inline void AppendLiteral(std::string_view f, size_t& i, std::string& out) {
  const char c = f[i];
  if (c == '\\') {
    if (i + 1 >= f.size()) BadFormat();
    out += f[i + 1];
    i += 2;
    return;
  }
  const size_t end = f.find(c, i + 1);
  if (end == std::string_view::npos) BadFormat();
  out.append(f.substr(i + 1, end - i - 1));
  i = end + 1;
}

// At f[i], text in quotes or an escaped character: appended to out with i moved past it; false,
// with nothing done, at any other character.
inline bool TakeLiteral(std::string_view f, size_t& i, std::string& out) {
  const char c = f[i];
  if (c != '\'' && c != '"' && c != '\\') return false;
  AppendLiteral(f, i, out);
  return true;
}

}  // namespace System::Detail
