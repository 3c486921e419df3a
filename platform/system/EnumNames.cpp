/*
 * Builds tables of enumeration names from declaration text and converts between values and names.
 * FromDeclaration splits the member list and has ValueExpression work out each explicit value from
 * the members before it. The finished table keeps declaration order, which decides the name or
 * value used when entries repeat. ToString and TryParse also handle combined flags, as names
 * joined by commas.
 */
#include "platform/system/EnumNames.h"

#include <algorithm>
#include <cctype>

#include "platform/system/Number.h"
#include "platform/system/String.h"

namespace System {
namespace {

// Evaluates the value expressions of a member list: literals, earlier names, | + - << ~ ( ).
class ValueExpression {
 public:
  ValueExpression(std::string_view text, const std::vector<EnumTable::Entry>& names) : s_(text), names_(names) {}

  // Text left over after a full expression is an error, so "1 2" throws and does not give 1.
  int64_t Evaluate() {
    const int64_t v = Or();
    Skip();
    if (p_ != s_.size()) Fail();
    return v;
  }

 private:
  [[noreturn]] void Fail() const {
    throw ArgumentException("Enumeration value not understood: " + std::string(s_));
  }
  void Skip() {
    while (p_ < s_.size() && String::IsWhiteSpace(s_[p_])) ++p_;
  }
  // White space is skipped even when the token does not match; the other readers rely on p_
  // otherwise staying put.
  bool Eat(std::string_view tok) {
    Skip();
    if (s_.substr(p_, tok.size()) == tok) {
      p_ += tok.size();
      return true;
    }
    return false;
  }
  // Each level calls the tighter one, in the order of C++: | binds loosest, then <<, then + and -,
  // then the signs. So "1 << 2 + 1" is 8.
  int64_t Or() {
    int64_t v = Shift();
    while (Eat("|")) v |= Shift();
    return v;
  }
  int64_t Shift() {
    int64_t v = Add();
    while (Eat("<<")) v = static_cast<int64_t>(static_cast<uint64_t>(v) << Add());
    return v;
  }
  int64_t Add() {
    int64_t v = Unary();
    for (;;) {
      if (Eat("+")) v += Unary();
      else if (Eat("-")) v -= Unary();
      else return v;
    }
  }
  int64_t Unary() {
    if (Eat("-")) return -Unary();
    if (Eat("~")) return ~Unary();
    return Primary();
  }
  int64_t Primary() {
    Skip();
    if (Eat("(")) {
      const int64_t v = Or();
      if (!Eat(")")) Fail();
      return v;
    }
    const size_t start = p_;
    while (p_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[p_])) || s_[p_] == '_' || s_[p_] == ':' || s_[p_] == '\''))
      ++p_;
    std::string tok(s_.substr(start, p_ - start));
    if (tok.empty()) Fail();
    if (std::isdigit(static_cast<unsigned char>(tok[0]))) {
      // Digit separators and the u and l suffixes go before parsing; neither suffix letter is a
      // hex digit, so no digit is lost.
      tok.erase(std::remove(tok.begin(), tok.end(), '\''), tok.end());
      while (!tok.empty() && (tok.back() == 'u' || tok.back() == 'U' || tok.back() == 'l' || tok.back() == 'L')) tok.pop_back();
      uint64_t v = 0;
      const bool hex = tok.size() > 2 && tok[0] == '0' && (tok[1] == 'x' || tok[1] == 'X');
      if (!(hex ? Number::TryParse(std::string_view(tok).substr(2), NumberStyles::HexNumber, v)
                : Number::TryParse(tok, NumberStyles::None, v)))
        Fail();
      // Read unsigned and then cast, so 0xFFFFFFFFFFFFFFFF is accepted and becomes -1.
      return static_cast<int64_t>(v);
    }
    const size_t colon = tok.rfind(':');
    // A qualified name such as Color::Red is looked up by its last part.
    if (colon != std::string::npos) tok = tok.substr(colon + 1);
    // A name given twice stands for its later value.
    for (auto it = names_.rbegin(); it != names_.rend(); ++it)
      if (it->name == tok) return it->value;
    Fail();
  }

  std::string_view s_;
  size_t p_ = 0;
  // A reference to the caller's growing list, so only members already added can be named.
  const std::vector<EnumTable::Entry>& names_;
};

// The text without its white space at either end, as String::Trim gives it, without a copy.
std::string_view TrimmedView(std::string_view s) {
  while (!s.empty() && String::IsWhiteSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && String::IsWhiteSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

EnumTable::EnumTable(std::vector<Entry> entries, bool flags) : entries_(std::move(entries)), flags_(flags) {}

// A member without a value takes the one before it plus one: "A, B = A | 4, C" gives 0, 4 and 5.
EnumTable EnumTable::FromDeclaration(std::string_view declaration, bool flags) {
  // Read without copies but the names kept: a table of hundreds of members is read at its first use.
  std::vector<Entry> entries;
  int64_t next = 0;
  size_t start = 0;
  int depth = 0;
  // Runs one step past the end and sees a comma there, so the last member is stored like the
  // others. Commas inside parentheses do not split.
  for (size_t i = 0; i <= declaration.size(); ++i) {
    const char c = i < declaration.size() ? declaration[i] : ',';
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c != ',' || depth > 0) continue;
    const std::string_view item = TrimmedView(declaration.substr(start, i - start));
    start = i + 1;
    if (item.empty()) continue;
    const size_t eq = item.find('=');
    const std::string_view name = TrimmedView(item.substr(0, eq));
    int64_t value = next;
    if (eq != std::string_view::npos) value = ValueExpression(item.substr(eq + 1), entries).Evaluate();
    entries.push_back({value, std::string(name)});
    next = value + 1;
  }
  return EnumTable(std::move(entries), flags);
}

// The first entry with the value wins. The pointer refers into the table and must not outlive it.
const std::string* EnumTable::NameOf(int64_t value) const {
  for (const auto& e : entries_)
    if (e.value == value) return &e.name;
  return nullptr;
}

std::string EnumTable::ToString(int64_t value) const {
  if (const std::string* name = NameOf(value)) return *name;
  if (flags_ && value != 0) {
    std::vector<Entry> sorted = entries_;
    // Compared unsigned, so values with the top bit set come first. Larger values go first so that
    // a combined name is used before its parts.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
      return static_cast<uint64_t>(a.value) > static_cast<uint64_t>(b.value);
    });
    uint64_t rest = static_cast<uint64_t>(value);
    std::vector<std::string> parts;
    for (const auto& e : sorted) {
      const auto bits = static_cast<uint64_t>(e.value);
      if (bits != 0 && (rest & bits) == bits) {
        rest &= ~bits;
        // Put in front, so the text runs from low to high. With A=1, B=2, AB=3 and C=4, the value
        // 7 takes C, then AB, and reads "AB, C".
        parts.insert(parts.begin(), e.name);
      }
    }
    // Bits that no name covers make the whole value a number.
    if (rest == 0) return String::Join(", ", parts);
  }
  return std::to_string(value);
}

// Read without copies: the tables and sheets read at start-up parse thousands of names.
bool EnumTable::TryParse(std::string_view text, bool ignoreCase, int64_t& value) const {
  const std::string_view t = TrimmedView(text);
  if (t.empty()) return false;
  if (std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '-' || t[0] == '+') {
    return Number::TryParse(t, NumberStyles::Integer, value);
  }
  int64_t result = 0;
  for (size_t start = 0;;) {
    const size_t comma = t.find(',', start);
    const std::string_view name = TrimmedView(t.substr(start, comma == std::string_view::npos ? comma : comma - start));
    bool found = false;
    for (const auto& e : entries_) {
      // The length first: the sheets parse tens of thousands of names against tables of hundreds.
      if (e.name.size() != name.size()) continue;
      if (ignoreCase ? String::EqualsIgnoreCase(e.name, name) : e.name == name) {
        result |= e.value;
        found = true;
        // The first of two equal names wins here, while a value expression takes the later one.
        break;
      }
    }
    if (!found) {
      int64_t number = 0;
      // A piece that is no name may still be a number and is combined with the rest, as in "Read,
      // 8".
      if (!Number::TryParse(name, NumberStyles::Integer, number)) return false;
      result |= number;
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Set only once every piece is read, so an unknown name leaves the caller's value alone.
  value = result;
  return true;
}

}  // namespace System
