#pragma once
// Regular expressions with the language's behaviour, on PCRE2: named groups (also several groups
// of one name, the group then holds whichever of them took part last), lookahead and lookbehind,
// ExplicitCapture (only named groups capture), IgnoreCase, Multiline, Singleline. Texts are UTF-8;
// Index and Length count bytes. Group numbers follow the pattern left to right (the language
// numbers unnamed groups before named ones; look groups up by name where that matters).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace System {

enum class RegexOptions : int {
  None = 0,
  IgnoreCase = 1,
  Multiline = 2,
  ExplicitCapture = 4,
  Compiled = 8,
  Singleline = 16,
  IgnorePatternWhitespace = 32,
  CultureInvariant = 512,
};
constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<int>(a) | static_cast<int>(b));
}

class Group {
 public:
  bool Success = false;
  std::string Value;
  int Index = 0;
  int Length = 0;
  std::string Name;
};

struct RegexImpl;

class Match : public Group {
 public:
  // Groups by number (0 is the whole match); a number past the groups gives a failed group.
  const Group& Groups(size_t number) const;
  // Groups by name; an unknown name gives a failed group.
  const Group& Groups(std::string_view name) const;
  const Group& operator[](std::string_view name) const { return Groups(name); }
  size_t GroupCount() const { return groups_.size(); }
  // The next match in the same text, after this one.
  Match NextMatch() const;

 private:
  friend struct RegexImpl;
  std::vector<Group> groups_;
  std::vector<Group> named_;
  std::shared_ptr<const RegexImpl> regex_;
  std::shared_ptr<const std::string> text_;
  size_t next_ = 0;
  bool lastWasEmpty_ = false;
};

class Regex {
 public:
  // Raises ArgumentException for a pattern that does not compile.
  explicit Regex(std::string_view pattern, RegexOptions options = RegexOptions::None);

  bool IsMatch(std::string_view text) const;
  System::Match Match(std::string_view text, size_t start = 0) const;
  std::vector<System::Match> Matches(std::string_view text) const;
  // Replacement patterns: $1, ${name}, $0 or $&, $$, $`, $', $+, $_.
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text, const std::function<std::string(const System::Match&)>& evaluator) const;
  // Pieces between matches, with the captured groups of each match in between them.
  std::vector<std::string> Split(std::string_view text) const;
  std::vector<std::string> GetGroupNames() const;
  const std::string& Pattern() const { return pattern_; }

  static bool IsMatch(std::string_view text, std::string_view pattern, RegexOptions options);
  static System::Match Match(std::string_view text, std::string_view pattern, RegexOptions options);
  static std::vector<System::Match> Matches(std::string_view text, std::string_view pattern, RegexOptions options);
  static std::string Replace(std::string_view text, std::string_view pattern, std::string_view replacement,
                             RegexOptions options);
  static std::vector<std::string> Split(std::string_view text, std::string_view pattern, RegexOptions options);

 private:
  std::string pattern_;
  std::shared_ptr<const RegexImpl> impl_;
};

}  // namespace System
