/*
 * Implements the text helpers as byte-wise loops over string views that return new strings. Letter
 * case is folded for ASCII letters only, through Lower and Upper, so the bytes of multi-byte UTF-8
 * characters pass unchanged. Both split functions send their pieces through AddPiece, which
 * applies the options in one place. The case-insensitive hash and equality both fold with Lower
 * and have to stay in step.
 */
#include "platform/system/String.h"

#include <cctype>

#include <functional>
#include <stdexcept>

namespace System::String {
namespace {

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Trimming comes before the test for emptiness, so with both options a piece of blanks is dropped,
// while with RemoveEmptyEntries alone "  " is kept.
void AddPiece(std::vector<std::string>& out, std::string_view piece, StringSplitOptions options) {
  std::string p = (static_cast<int>(options) & 2) ? Trim(piece) : std::string(piece);
  if ((static_cast<int>(options) & 1) && p.empty()) return;
  out.push_back(std::move(p));
}

}  // namespace

bool IsWhiteSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsNullOrEmpty(std::string_view s) { return s.empty(); }

// An empty text counts as white space too.
bool IsNullOrWhiteSpace(std::string_view s) {
  for (char c : s)
    if (!IsWhiteSpace(c)) return false;
  return true;
}

std::string TrimStart(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsWhiteSpace(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimEnd(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsWhiteSpace(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) { return TrimEnd(TrimStart(s)); }

// `chars` is a set, not a prefix: trimming "abbac" with "ab" leaves "c".
std::string TrimStart(std::string_view s, std::string_view chars) {
  size_t b = 0;
  while (b < s.size() && chars.find(s[b]) != std::string_view::npos) ++b;
  return std::string(s.substr(b));
}

std::string TrimEnd(std::string_view s, std::string_view chars) {
  size_t e = s.size();
  while (e > 0 && chars.find(s[e - 1]) != std::string_view::npos) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s, std::string_view chars) { return TrimEnd(TrimStart(s, chars), chars); }

// Without options, n separators always give n + 1 pieces: "a,,b" at "," gives "a", "", "b", and an
// empty text gives one empty piece.
std::vector<std::string> Split(std::string_view s, std::string_view separatorChars, StringSplitOptions options) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if (separatorChars.find(s[i]) != std::string_view::npos) {
      AddPiece(out, s.substr(start, i - start), options);
      start = i + 1;
    }
  }
  AddPiece(out, s.substr(start), options);
  return out;
}

std::vector<std::string> SplitBy(std::string_view s, std::string_view separator, StringSplitOptions options) {
  std::vector<std::string> out;
  // An empty separator would be found at `start` again and again, and the loop below would never
  // advance.
  if (separator.empty()) {
    AddPiece(out, s, options);
    return out;
  }
  size_t start = 0;
  for (size_t at = s.find(separator); at != std::string_view::npos; at = s.find(separator, start)) {
    AddPiece(out, s.substr(start, at - start), options);
    // Goes on behind the separator, so occurrences do not overlap: "aaa" split by "aa" gives ""
    // and "a".
    start = at + separator.size();
  }
  AddPiece(out, s.substr(start), options);
  return out;
}

std::string Join(std::string_view separator, const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) out += separator;
    out += parts[i];
  }
  return out;
}

std::string Replace(std::string_view s, std::string_view from, std::string_view to) {
  // An empty search text would match without moving forward.
  if (from.empty()) throw std::invalid_argument("String::Replace: empty search text");
  std::string out;
  size_t start = 0;
  for (size_t at = s.find(from); at != std::string_view::npos; at = s.find(from, start)) {
    out.append(s.substr(start, at - start));
    out.append(to);
    // The search resumes in the source behind the match, so inserted text is not searched again:
    // replacing "a" with "aa" in "aa" gives "aaaa".
    start = at + from.size();
  }
  out.append(s.substr(start));
  return out;
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }
bool EndsWith(std::string_view s, std::string_view suffix) {
  // The size test must come first, because the unsigned subtraction would wrap for a shorter text.
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }
bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsIgnoreCase(s.substr(0, prefix.size()), prefix);
}
bool EndsWithIgnoreCase(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && EqualsIgnoreCase(s.substr(s.size() - suffix.size()), suffix);
}

std::string ToLowerInvariant(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Lower(c);
  return out;
}

std::string ToUpperInvariant(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = Upper(c);
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// Reduces the library's result, whose size is unspecified, to -1, 0 or 1.
int CompareOrdinal(std::string_view a, std::string_view b) {
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Folding to upper case decides where the characters between 'Z' and 'a' sort: "_" comes after
    // "a", which is compared as "A". The unsigned cast puts bytes from 0x80 up after ASCII.
    const auto x = static_cast<unsigned char>(Upper(a[i]));
    const auto y = static_cast<unsigned char>(Upper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is the start of the other, the shorter sorts first.
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::string EscapeURL(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(s.size());
  for (const char c : s) {
    // isalnum needs a value in unsigned char range; a negative char would be undefined behaviour.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      // High half first: byte 0xC3 becomes "%C3". A literal '+' becomes "%2B" and so stays
      // distinct from a space.
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    }
  }
  return out;
}

}  // namespace System::String

namespace System {

size_t StringComparer::OrdinalIgnoreCaseHash::operator()(std::string_view s) const {
  // Folds as EqualsIgnoreCase does, so texts equal there get equal hashes, which hashed containers
  // require.
  return std::hash<std::string>{}(String::ToLowerInvariant(s));
}

}  // namespace System
