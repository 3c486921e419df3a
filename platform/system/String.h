#pragma once
// Text helpers with the ordinal and invariant-culture meaning the game's texts expect: trimming,
// splitting, joining, replacing and comparisons with or without letter case. Case folding is ASCII
// only, which is what keys, names and identifiers need.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace System {

enum class StringSplitOptions { None = 0, RemoveEmptyEntries = 1, TrimEntries = 2, RemoveEmptyTrimmed = 3 };

namespace String {

bool IsNullOrEmpty(std::string_view s);
bool IsNullOrWhiteSpace(std::string_view s);
bool IsWhiteSpace(char c);

std::string Trim(std::string_view s);
std::string TrimStart(std::string_view s);
std::string TrimEnd(std::string_view s);
std::string Trim(std::string_view s, std::string_view chars);
std::string TrimStart(std::string_view s, std::string_view chars);
std::string TrimEnd(std::string_view s, std::string_view chars);

// Splits at any of the separator characters.
std::vector<std::string> Split(std::string_view s, std::string_view separatorChars,
                               StringSplitOptions options = StringSplitOptions::None);
// Splits at every occurrence of a separator text; an empty separator gives the whole text.
std::vector<std::string> SplitBy(std::string_view s, std::string_view separator,
                                 StringSplitOptions options = StringSplitOptions::None);
std::string Join(std::string_view separator, const std::vector<std::string>& parts);
// Replaces every occurrence of from (which must not be empty) with to.
std::string Replace(std::string_view s, std::string_view from, std::string_view to);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view part);
bool StartsWithIgnoreCase(std::string_view s, std::string_view prefix);
bool EndsWithIgnoreCase(std::string_view s, std::string_view suffix);

std::string ToLowerInvariant(std::string_view s);
std::string ToUpperInvariant(std::string_view s);
// For a URL's query: letters, digits and "-_.~" stay, a space becomes "+", every other byte "%XX".
std::string EscapeURL(std::string_view s);

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
int CompareOrdinal(std::string_view a, std::string_view b);
int CompareOrdinalIgnoreCase(std::string_view a, std::string_view b);

}  // namespace String

// Comparers for ordered and hashed containers keyed by text.
struct StringComparer {
  struct Ordinal {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a < b; }
  };
  struct OrdinalIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const {
      return String::CompareOrdinalIgnoreCase(a, b) < 0;
    }
  };
  struct OrdinalIgnoreCaseHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const;
  };
  struct OrdinalIgnoreCaseEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return String::EqualsIgnoreCase(a, b); }
  };
};

}  // namespace System
