// Wraps PCRE2 so that a pattern is compiled once into a shared RegexImpl, and matching, replacing
// and splitting all run through it. Regex::Match copies the text into shared storage and calls
// Run, which fills a Match with group values and the offset where the search goes on. NextMatch
// hands that Match back to RegexImpl::Next, so a Match carries both the compiled pattern and the
// text it needs. Matches follows this chain to its end, and Replace and Split stitch their output
// from the byte offsets of the matches it returns.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "platform/system/Regex.h"

#include <pcre2.h>

#include <algorithm>

#include "platform/system/Exceptions.h"

namespace System {

// The compiled pattern with its group numbers and names. It must be owned by a shared_ptr, because
// Run calls shared_from_this; no state of a single match is kept here.
struct RegexImpl : std::enable_shared_from_this<RegexImpl> {
  pcre2_code* code = nullptr;
  uint32_t captureCount = 0;
  struct NameEntry {
    std::string name;
    // More than one number when the pattern uses the same name for several groups.
    std::vector<uint32_t> numbers;
  };
  std::vector<NameEntry> names;  // in order of first appearance in the pattern

  ~RegexImpl() {
    if (code) pcre2_code_free(code);
  }

  // One match from `start`; with notEmptyAtStart an empty match at `start` is refused.
  Match Run(const std::shared_ptr<const std::string>& text, size_t start, bool notEmptyAtStart) const {
    Match m;
    // The match keeps the compiled pattern alive, so NextMatch still works after the Regex that
    // produced it is gone, as with the static helpers' temporary Regex.
    m.regex_ = shared_from_this();
    m.text_ = text;
    // A start equal to the text's length is allowed, since an empty match can sit at the very end.
    if (start > text->size()) return m;
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(code, nullptr);
    // Anchoring goes with the refusal of an empty match: this try may succeed only at `start`
    // itself, and Next does the moving on.
    const uint32_t flags = notEmptyAtStart ? (PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED) : 0;
    const int rc = pcre2_match(code, reinterpret_cast<PCRE2_SPTR>(text->data()), text->size(), start, flags, data, nullptr);
    if (rc < 0) {
      pcre2_match_data_free(data);
      if (rc != PCRE2_ERROR_NOMATCH) throw InvalidOperationException("Regular expression match failed");
      return m;
    }
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(data);
    const uint32_t pairs = pcre2_get_ovector_count(data);
    m.groups_.resize(captureCount + 1);
    for (uint32_t i = 0; i <= captureCount; ++i) {
      Group& g = m.groups_[i];
      // rc is one more than the highest group that took part, so later groups count as failed
      // without a look at their offsets. A lower group that was skipped has PCRE2_UNSET instead:
      // for "(a)|(b)" on "b", rc is 3 and group 1 is unset.
      if (i < pairs && i < static_cast<uint32_t>(rc) && ov[2 * i] != PCRE2_UNSET) {
        g.Success = true;
        g.Index = static_cast<int>(ov[2 * i]);
        g.Length = static_cast<int>(ov[2 * i + 1] - ov[2 * i]);
        g.Value = text->substr(ov[2 * i], ov[2 * i + 1] - ov[2 * i]);
      } else {
        g.Index = 0;
      }
      g.Name = std::to_string(i);
    }
    pcre2_match_data_free(data);
    for (const auto& entry : names) {
      Group chosen;
      // Among groups sharing a name, the successful one that starts furthest right wins, and the
      // later number wins a tie. If none took part, the named entry stays failed.
      for (uint32_t n : entry.numbers) {
        const Group& g = m.groups_[n];
        if (g.Success && (!chosen.Success || g.Index >= chosen.Index)) chosen = g;
        // A group takes over the name only if it is the name's single owner; groups sharing a name
        // keep their numbers as names in groups_.
        if (!entry.numbers.empty() && entry.numbers.size() == 1) m.groups_[n].Name = entry.name;
      }
      chosen.Name = entry.name;
      m.named_.push_back(chosen);
    }
    // Copies the whole match into the Group base, so Value, Index and Length can be read from the
    // Match directly.
    static_cast<Group&>(m) = m.groups_[0];
    m.Name = "0";
    m.next_ = static_cast<size_t>(m.Index + m.Length);
    m.lastWasEmpty_ = m.Length == 0;
    return m;
  }

  Match Next(const Match& previous) const {
    if (!previous.Success) return Match{};
    // After a non-empty match the search simply goes on at its end. For "a*" on "baaac" the
    // matches are empty at 0, "aaa" at 1, empty at 4 and empty at 5.
    if (!previous.lastWasEmpty_) return Run(previous.text_, previous.next_, false);
    // After an empty match, first try a non-empty one at the same place, then move on a character.
    Match m = Run(previous.text_, previous.next_, true);
    if (m.Success) return m;
    size_t p = previous.next_;
    if (p >= previous.text_->size()) return Match{};
    // Steps over UTF-8 continuation bytes (10xxxxxx) so that the next search starts on a whole
    // character: from 0 in "é" (C3 A9), p goes to 1 and then 2.
    ++p;
    while (p < previous.text_->size() && (static_cast<unsigned char>((*previous.text_)[p]) & 0xC0) == 0x80) ++p;
    return Run(previous.text_, p, false);
  }
};

namespace {

std::shared_ptr<RegexImpl> Compile(std::string_view pattern, RegexOptions options) {
  // PCRE2_MATCH_INVALID_UTF lets texts with malformed bytes be searched instead of ending in an
  // error, and PCRE2_DUPNAMES permits several groups of one name. Options not tested below, such
  // as Compiled, change nothing.
  uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_DUPNAMES;
  const int o = static_cast<int>(options);
  if (o & static_cast<int>(RegexOptions::IgnoreCase)) flags |= PCRE2_CASELESS;
  if (o & static_cast<int>(RegexOptions::Multiline)) flags |= PCRE2_MULTILINE;
  if (o & static_cast<int>(RegexOptions::Singleline)) flags |= PCRE2_DOTALL;
  if (o & static_cast<int>(RegexOptions::ExplicitCapture)) flags |= PCRE2_NO_AUTO_CAPTURE;
  if (o & static_cast<int>(RegexOptions::IgnorePatternWhitespace)) flags |= PCRE2_EXTENDED;
  int error = 0;
  PCRE2_SIZE offset = 0;
  auto impl = std::make_shared<RegexImpl>();
  impl->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &error, &offset, nullptr);
  if (!impl->code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(error, message, sizeof message);
    throw ArgumentException("Invalid pattern '" + std::string(pattern) + "' at offset " + std::to_string(offset) + ": " +
                            reinterpret_cast<const char*>(message));
  }
  // The result can be ignored: without JIT code pcre2_match falls back to its interpreter.
  pcre2_jit_compile(impl->code, PCRE2_JIT_COMPLETE);
  pcre2_pattern_info(impl->code, PCRE2_INFO_CAPTURECOUNT, &impl->captureCount);
  uint32_t nameCount = 0, entrySize = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(impl->code, PCRE2_INFO_NAMECOUNT, &nameCount);
  pcre2_pattern_info(impl->code, PCRE2_INFO_NAMEENTRYSIZE, &entrySize);
  pcre2_pattern_info(impl->code, PCRE2_INFO_NAMETABLE, &table);
  for (uint32_t i = 0; i < nameCount; ++i) {
    const PCRE2_SPTR e = table + i * entrySize;
    // A name table entry holds the group number in two bytes, high byte first, then the
    // zero-terminated name; bytes 1 and 2 give group 258.
    const uint32_t number = (static_cast<uint32_t>(e[0]) << 8) | e[1];
    const std::string name(reinterpret_cast<const char*>(e + 2));
    auto it = std::find_if(impl->names.begin(), impl->names.end(), [&](const auto& n) { return n.name == name; });
    if (it == impl->names.end()) {
      impl->names.push_back({name, {number}});
    } else {
      it->numbers.push_back(number);
    }
  }
  // PCRE2 lists names alphabetically, so sorting by each name's first number restores pattern
  // order.
  std::sort(impl->names.begin(), impl->names.end(), [](const auto& a, const auto& b) { return a.numbers[0] < b.numbers[0]; });
  return impl;
}

// A static object, so the reference handed out for a missing group stays valid after the call.
const Group& FailedGroup() {
  static const Group g;
  return g;
}

}  // namespace

const Group& Match::Groups(size_t number) const { return number < groups_.size() ? groups_[number] : FailedGroup(); }

// Real names are tried first; a text made only of digits is then read as a group number, and an
// empty name finds nothing.
const Group& Match::Groups(std::string_view name) const {
  for (const auto& g : named_)
    if (g.Name == name) return g;
  size_t n = 0;
  bool digits = !name.empty();
  for (char c : name) {
    if (c < '0' || c > '9') digits = false;
    else n = n * 10 + static_cast<size_t>(c - '0');
  }
  return digits ? Groups(n) : FailedGroup();
}

Match Match::NextMatch() const { return regex_ ? regex_->Next(*this) : Match{}; }

Regex::Regex(std::string_view pattern, RegexOptions options) : pattern_(pattern), impl_(Compile(pattern, options)) {}

Match Regex::Match(std::string_view text, size_t start) const {
  // The copy lets the match and its successors outlive the caller's text; they all share this one
  // copy.
  return impl_->Run(std::make_shared<const std::string>(text), start, false);
}

bool Regex::IsMatch(std::string_view text) const { return Match(text).Success; }

std::vector<Match> Regex::Matches(std::string_view text) const {
  std::vector<System::Match> out;
  // Ends because Next moves forward after an empty match. System::Match is spelled out since plain
  // Match names the method inside this class.
  for (System::Match m = Match(text); m.Success; m = m.NextMatch()) out.push_back(m);
  return out;
}

std::string Regex::Replace(std::string_view text, const std::function<std::string(const System::Match&)>& evaluator) const {
  std::string out;
  size_t last = 0;
  for (const auto& m : Matches(text)) {
    // Offsets refer to the copied text, but its bytes equal the caller's, so they index `text`
    // just as well.
    out.append(text.substr(last, static_cast<size_t>(m.Index) - last));
    out += evaluator(m);
    last = static_cast<size_t>(m.Index + m.Length);
  }
  out.append(text.substr(last));
  return out;
}

std::string Regex::Replace(std::string_view text, std::string_view r) const {
  return Replace(text, [&](const System::Match& m) {
    std::string out;
    for (size_t i = 0; i < r.size(); ++i) {
      // Ordinary characters, and a '$' with nothing after it, are copied as they are.
      if (r[i] != '$' || i + 1 >= r.size()) {
        out += r[i];
        continue;
      }
      const char c = r[i + 1];
      if (c == '$') {
        out += '$';
        ++i;
      } else if (c == '&') {
        out += m.Value;
        ++i;
      } else if (c == '`') {
        out.append(text.substr(0, static_cast<size_t>(m.Index)));
        ++i;
      } else if (c == '\'') {
        out.append(text.substr(static_cast<size_t>(m.Index + m.Length)));
        ++i;
      } else if (c == '_') {
        out.append(text);
        ++i;
      } else if (c == '+') {
        if (m.GroupCount() > 1) out += m.Groups(m.GroupCount() - 1).Value;
        ++i;
      } else if (c == '{') {
        const size_t end = r.find('}', i + 2);
        const std::string_view name = end == std::string_view::npos ? std::string_view{} : r.substr(i + 2, end - i - 2);
        const Group& g = m.Groups(name);
        bool known = false;
        // Separates a known group that took no part, which inserts nothing, from an unknown name,
        // which leaves the "${...}" text standing.
        for (const auto& n : GetGroupNames()) known = known || n == name;
        if (end == std::string_view::npos || !known) {
          out += '$';
          continue;
        }
        out += g.Value;
        i = end;
      } else if (c >= '0' && c <= '9') {
        // The longest run of digits that names a group.
        size_t j = i + 1;
        size_t number = 0, bestEnd = 0, best = 0;
        while (j < r.size() && r[j] >= '0' && r[j] <= '9') {
          number = number * 10 + static_cast<size_t>(r[j] - '0');
          ++j;
          // With two groups, "$12" accepts 1 but not 12, so group 1 is written and the "2" follows
          // as plain text. "$9" finds no group and stays as written.
          if (number < m.GroupCount()) {
            best = number;
            bestEnd = j;
          }
        }
        if (bestEnd == 0) {
          out += '$';
          continue;
        }
        out += m.Groups(best).Value;
        // The loop's own ++i then lands on the first character not used.
        i = bestEnd - 1;
      } else {
        out += '$';
      }
    }
    return out;
  });
}

std::vector<std::string> Regex::Split(std::string_view text) const {
  std::vector<std::string> out;
  size_t last = 0;
  for (const auto& m : Matches(text)) {
    // Adjacent or leading matches give empty pieces. Splitting "a-b" by "(-)" gives "a", "-", "b";
    // a text without a match comes back whole.
    out.emplace_back(text.substr(last, static_cast<size_t>(m.Index) - last));
    for (size_t g = 1; g < m.GroupCount(); ++g)
      if (m.Groups(g).Success) out.push_back(m.Groups(g).Value);
    last = static_cast<size_t>(m.Index + m.Length);
  }
  out.emplace_back(text.substr(last));
  return out;
}

std::vector<std::string> Regex::GetGroupNames() const {
  std::vector<std::string> out;
  // Numbers of unnamed groups come first, starting with "0", then the names: "(?<x>a)(b)" gives
  // "0", "2", "x".
  for (uint32_t i = 0; i <= impl_->captureCount; ++i) {
    bool named = false;
    for (const auto& n : impl_->names)
      for (uint32_t k : n.numbers) named = named || k == i;
    if (!named) out.push_back(std::to_string(i));
  }
  for (const auto& n : impl_->names) out.push_back(n.name);
  return out;
}

// The static forms compile the pattern on each call; a kept Regex object avoids that cost.
bool Regex::IsMatch(std::string_view text, std::string_view pattern, RegexOptions options) {
  return Regex(pattern, options).IsMatch(text);
}
Match Regex::Match(std::string_view text, std::string_view pattern, RegexOptions options) {
  return Regex(pattern, options).Match(text);
}
std::vector<Match> Regex::Matches(std::string_view text, std::string_view pattern, RegexOptions options) {
  return Regex(pattern, options).Matches(text);
}
std::string Regex::Replace(std::string_view text, std::string_view pattern, std::string_view replacement,
                           RegexOptions options) {
  return Regex(pattern, options).Replace(text, replacement);
}
std::vector<std::string> Regex::Split(std::string_view text, std::string_view pattern, RegexOptions options) {
  return Regex(pattern, options).Split(text);
}

}  // namespace System
