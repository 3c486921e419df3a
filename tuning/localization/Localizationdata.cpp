/*
 * Turns the JSON list of texts into one id-to-text map for the current language and answers
 * lookups from it. Create tries three parsers, from fastest to most general; the first two give up
 * on any unusual form and leave the verdict to the next. The language is fixed when the map is
 * built, so a change means saving the new name first and then reloading. Session data comes
 * through one process-wide set of hooks, read at each use. RegisterTimeTexts passes the duration
 * words on to a separate store and must run after the map is filled.
 */
#include "tuning/localization/Localizationdata.h"

#include <algorithm>
#include <array>
#include <utility>

#include "foundation/data/TimeLocalizationTimeTextInfo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"
#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/titledata/TuningLog.h"

namespace Harrowind::TQV {

namespace {

// One row per language: `name` is both the key in the JSON records and the name the session saves,
// `locale` the code for time words and locale strings, `title` the text for the language's button.
struct LanguageInfo {
  Localizationdata::Languages language;
  const char* name;
  const char* locale;
  const char* title;
};

// FieldOf turns a row's position into a bit number, and the count is fixed at 8. A further
// language also needs a member in Data, its schema and TextOf.
constexpr std::array<LanguageInfo, 8> kLanguages = {{
    {Localizationdata::Languages::English, "English", "en", "English"},
    {Localizationdata::Languages::French, "French", "fr", "Français"},
    {Localizationdata::Languages::German, "German", "de", "Deutsch"},
    {Localizationdata::Languages::Spanish, "Spanish", "es", "Español"},
    {Localizationdata::Languages::Italian, "Italian", "it", "Italiano"},
    {Localizationdata::Languages::Portuguese, "Portuguese", "pt", "Português"},
    {Localizationdata::Languages::Korean, "Korean", "ko", "한국어"},
    {Localizationdata::Languages::Japanese, "Japanese", "ja", "日本語"},
}};

const LanguageInfo* Find(Localizationdata::Languages language) {
  const auto it = std::find_if(kLanguages.begin(), kLanguages.end(),
                               [&](const LanguageInfo& info) { return info.language == language; });
  return it == kLanguages.end() ? nullptr : &*it;
}

Localizationdata::Hooks& HookStore() {
  static Localizationdata::Hooks hooks;
  return hooks;
}

// The table's own escape for a double quote mark: backslash, backslash, d.
constexpr std::string_view kQuoteEscape = "\\\\d";
// Two characters, a backslash and an n, as left in a text when the JSON holds an escaped
// backslash; a plain JSON line-break escape is already a real line break after parsing.
constexpr std::string_view kLineBreakEscape = "\\n";

}  // namespace

const std::vector<std::string> Localizationdata::ValidLocales = {"en", "fr", "de", "it", "ja", "ko", "pt", "es"};

// Returns a reference into this record, so the record must outlive its use. A value outside the
// enum passes the switch and gets the English text.
const std::string& Localizationdata::Data::TextOf(Languages language) const {
  switch (language) {
    case Languages::English: return English;
    case Languages::French: return French;
    case Languages::German: return German;
    case Languages::Spanish: return Spanish;
    case Languages::Italian: return Italian;
    case Languages::Portuguese: return Portuguese;
    case Languages::Korean: return Korean;
    case Languages::Japanese: return Japanese;
  }
  return English;
}

void Localizationdata::SetHooks(Hooks hooks) { HookStore() = std::move(hooks); }
const Localizationdata::Hooks& Localizationdata::CurrentHooks() { return HookStore(); }

std::string Localizationdata::CurrentLanguageName() {
  const auto& hooks = CurrentHooks();
  return hooks.currentLanguage ? hooks.currentLanguage() : std::string("English");
}

bool Localizationdata::LevelEditorEnabled() {
  const auto& hooks = CurrentHooks();
  return hooks.isLevelEditorEnabled && hooks.isLevelEditorEnabled();
}

namespace {

// One record of the plain layout: its id, its English text and the current language's.
struct PlainEntry {
  std::string id;
  std::string english;
  // Stays empty when the current language is English, because FieldOf sends that text to `english`
  // first.
  std::string current;
};

// The field of `entry` that a key names: null for a key the plain layout does not have or one the
// record has had already (`seen` holds the keys had so far).
std::string* FieldOf(std::string_view name, PlainEntry& entry, Localizationdata::Languages current, uint32_t& seen,
                     std::string& ignored) {
  // Bit 0 stands for the id and bit i for kLanguages[i - 1]: "German" matches at i = 3 and sets
  // bit value 8. Nine keys fit easily in the 32 bits.
  for (size_t i = 0; i < kLanguages.size() + 1; ++i) {
    const std::string_view known = i == 0 ? std::string_view("id") : std::string_view(kLanguages[i - 1].name);
    if (name != known) continue;
    // Giving up on a repeat leaves it to the general parser which of the two values counts.
    if ((seen & (1u << i)) != 0) return nullptr;  // a key twice
    seen |= 1u << i;
    if (i == 0) return &entry.id;
    if (kLanguages[i - 1].language == Localizationdata::Languages::English) return &entry.english;
    if (kLanguages[i - 1].language == current) return &entry.current;
    return &ignored;
  }
  return nullptr;
}

// Reads the table straight from its text, keeping only the id, the English text and the current
// language's, as the table is laid out: an array of records (or nulls) whose keys are the record's
// own names, each a text. Anything else stops it, and the table is read the general way, which
// knows every other form and the errors.
class PlainTableReader : public nlohmann::json_sax<System::Json> {
 public:
  using Entry = PlainEntry;

  explicit PlainTableReader(Localizationdata::Languages current) : current_(current) {}

  std::vector<Entry> entries;
  size_t records = 0;

  // A null is accepted only as a whole record; as the value of a text, at depth 2, it stops this
  // reader.
  bool null() override { return depth_ == 1 ? (++records, true) : false; }
  bool boolean(bool) override { return false; }
  bool number_integer(number_integer_t) override { return false; }
  bool number_unsigned(number_unsigned_t) override { return false; }
  bool number_float(number_float_t, const string_t&) override { return false; }
  bool binary(binary_t&) override { return false; }
  // A text is taken only inside a record and right after a key. Clearing field_ afterwards means
  // no pointer into `entries` is left when the next record makes the vector grow.
  bool string(string_t& value) override {
    if (depth_ != 2 || field_ == nullptr) return false;
    *field_ = std::move(value);
    field_ = nullptr;
    return true;
  }
  // Records are accepted only directly inside the outer array, so an object at the top or nested
  // in a record ends the read.
  bool start_object(std::size_t) override {
    if (depth_ != 1) return false;
    ++depth_;
    ++records;
    entries.emplace_back();
    seen_ = 0;
    return true;
  }
  bool key(string_t& name) override {
    field_ = FieldOf(name, entries.back(), current_, seen_, ignored_);
    return field_ != nullptr;
  }
  bool end_object() override {
    --depth_;
    return true;
  }
  bool start_array(std::size_t) override {
    if (depth_ != 0) return false;
    ++depth_;
    return true;
  }
  bool end_array() override {
    --depth_;
    return true;
  }
  // Returns false instead of throwing, so broken JSON goes on to the general parser, which raises
  // the error.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  Localizationdata::Languages current_;
  // 0 outside the table, 1 in the outer array, 2 inside a record.
  int depth_ = 0;
  uint32_t seen_ = 0;
  std::string* field_ = nullptr;
  std::string ignored_;
};

// The same plain layout read straight off the text, some ten times faster than the JSON lexer:
// a first start reads the whole table of every language. It knows only what the plain layout
// and its texts need (the short escapes, well-formed UTF-8); at anything else it gives up, and the
// table is read by the reader above, which decides.
class PlainTableScanner {
  // The bytes a text holds as they are: ASCII but for quote marks, backslashes and controls.
  static constexpr std::array<bool, 256> kPlainByte = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[static_cast<size_t>(c)] = c != '"' && c != '\\';
    return plain;
  }();

 public:
  PlainTableScanner(std::string_view text, Localizationdata::Languages current) : s_(text), current_(current) {}

  std::vector<PlainEntry> entries;
  size_t records = 0;

  // Walks the array in one pass without going back. False means only that this scanner gives up,
  // not that the JSON is bad; `entries` may then be half filled and must not be used.
  bool Read() {
    SkipSpace();
    if (!Take('[')) return false;
    SkipSpace();
    if (Take(']')) return End();
    for (;;) {
      SkipSpace();
      if (s_.substr(p_, 4) == "null") {
        p_ += 4;
        ++records;
      } else if (!Record()) {
        return false;
      }
      SkipSpace();
      if (Take(']')) return End();
      if (!Take(',')) return false;
    }
  }

 private:
  bool Record() {
    if (!Take('{')) return false;
    ++records;
    PlainEntry& entry = entries.emplace_back();
    uint32_t seen = 0;
    SkipSpace();
    if (Take('}')) return true;
    for (;;) {
      SkipSpace();
      key_.clear();
      if (!String(&key_)) return false;
      std::string* field = FieldOf(key_, entry, current_, seen, ignored_);
      if (field == nullptr) return false;
      SkipSpace();
      if (!Take(':')) return false;
      SkipSpace();
      field->clear();
      // A text in a language not wanted is still checked, but with null it is not copied.
      if (!String(field == &ignored_ ? nullptr : field)) return false;
      SkipSpace();
      if (Take('}')) return true;
      if (!Take(',')) return false;
    }
  }

  // A text in quotes into `into` (or only checked, when null).
  bool String(std::string* into) {
    if (!Take('"')) return false;
    for (;;) {
      // Plain stretches are appended in one go, not byte by byte: for an a, an escaped line break
      // and a b, the loop appends the a, then the line break, then the b.
      const size_t start = p_;
      while (p_ < s_.size()) {
        const auto c = static_cast<unsigned char>(s_[p_]);
        if (kPlainByte[c]) {
          ++p_;
          continue;
        }
        if (c == '"' || c == '\\' || c < 0x20) break;
        if (const size_t length = Utf8Length(p_)) {
          p_ += length;
        } else {
          return false;
        }
      }
      if (into != nullptr) into->append(s_.substr(start, p_ - start));
      if (p_ >= s_.size() || static_cast<unsigned char>(s_[p_]) < 0x20) return false;
      if (s_[p_++] == '"') return true;
      if (p_ >= s_.size()) return false;
      char escaped = 0;
      switch (s_[p_++]) {
        case '"': escaped = '"'; break;
        case '\\': escaped = '\\'; break;
        case '/': escaped = '/'; break;
        case 'b': escaped = '\b'; break;
        case 'f': escaped = '\f'; break;
        case 'n': escaped = '\n'; break;
        case 'r': escaped = '\r'; break;
        case 't': escaped = '\t'; break;
        default: return false;  // a u-escape or anything unknown: the reader above decides
      }
      if (into != nullptr) into->push_back(escaped);
    }
  }

  // The length of the well-formed UTF-8 sequence at `at` (RFC 3629), or 0.
  size_t Utf8Length(size_t at) const {
    // Past the end this gives 0, which lies in no continuation range, so a sequence cut off by the
    // end of the text yields length 0.
    const auto byte = [&](size_t i) { return at + i < s_.size() ? static_cast<unsigned char>(s_[at + i]) : 0; };
    const auto in = [](unsigned char c, unsigned char low, unsigned char high) { return c >= low && c <= high; };
    const unsigned char c = byte(0);
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII. "é" is C3
    // A9 and gives 2.
    if (in(c, 0xC2, 0xDF)) return in(byte(1), 0x80, 0xBF) ? 2 : 0;
    if (in(c, 0xE0, 0xEF)) {
      // After E0 a second byte below A0 would be an overlong form; after ED one above 9F would
      // encode a surrogate. Korean texts do use ED: "한" is ED 95 9C and gives 3.
      const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
      const unsigned char high = c == 0xED ? 0x9F : 0xBF;
      return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    }
    if (in(c, 0xF0, 0xF4)) {
      // The same for four bytes: F0 needs 90 or more to rule out overlong forms, and F4 stops at
      // 8F because code points end at U+10FFFF.
      const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
      const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
      return in(byte(1), low, high) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    return 0;
  }

  void SkipSpace() {
    while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\n' || s_[p_] == '\r' || s_[p_] == '\t')) ++p_;
  }
  bool Take(char c) {
    if (p_ >= s_.size() || s_[p_] != c) return false;
    ++p_;
    return true;
  }
  bool End() {
    SkipSpace();
    return p_ == s_.size();
  }

  // A view, not a copy: the JSON text must outlive the scanner.
  std::string_view s_;
  size_t p_ = 0;
  Localizationdata::Languages current_;
  std::string key_;
  std::string ignored_;
};

}  // namespace

std::shared_ptr<Localizationdata> Localizationdata::Create(std::string_view json) {
  // The name is read once, so parsing, overrides and the log line agree on the language throughout
  // the build.
  const std::string languageName = CurrentLanguageName();
  const Languages current = ConvertToLanguage(languageName);
  const auto plainTable = [&](const std::vector<PlainEntry>& entries, size_t records) {
    auto table = std::make_shared<Localizationdata>();
    for (const PlainEntry& entry : entries) {
      // The English text goes in first and the current language's replaces it if not empty. In
      // French, an id with "Retry" and "Réessayer" ends as "Réessayer"; with no French text it
      // stays "Retry".
      table->AddToDefaultDictionary(entry.id, entry.english);
      if (current != Languages::English) table->OverrideInDictionary(entry.id, entry.current);
    }
    TuningLog::Info(" TuningData :: Language Contains" + std::to_string(records) + "--" + languageName);
    return table;
  };
  {
    PlainTableScanner scanner(json, current);
    if (scanner.Read()) return plainTable(scanner.entries, scanner.records);
  }
  {
    PlainTableReader reader(current);
    // Reached when the scanner gave up, for example on a u-escape, which the JSON library decodes
    // itself. A false result here, too, only hands the text on.
    if (System::Json::sax_parse(json.begin(), json.end(), &reader)) return plainTable(reader.entries, reader.records);
  }
  const System::Json records = System::FromJsonText<System::Json>(json);
  if (!records.is_array()) throw System::FormatException("the localised texts must be a JSON array of records");

  auto table = std::make_shared<Localizationdata>();
  for (const System::Json& entry : records) {
    if (entry.is_null()) continue;
    const Data record = System::FromJson<Data>(entry);
    table->AddToDefaultDictionary(record.id, record.English);
    if (current != Languages::English) table->OverrideInDictionary(record.id, record.TextOf(current));
  }
  TuningLog::Info(" TuningData :: Language Contains" + std::to_string(records.size()) + "--" + languageName);
  return table;
}

void Localizationdata::AddToDefaultDictionary(const std::string& id, const std::string& text) {
  if (id.empty() || text.empty()) return;
  stringsDic.try_emplace(id, text);
}

// With the same id in two records, the later non-empty text wins here, while
// AddToDefaultDictionary keeps the earlier one.
void Localizationdata::OverrideInDictionary(const std::string& id, const std::string& text) {
  if (id.empty() || text.empty()) return;
  stringsDic[id] = text;
}

bool Localizationdata::HasLocalizationKey(const std::string& id) const { return stringsDic.contains(id); }

std::string Localizationdata::ReplaceLineBreaks(std::string text) {
  return System::String::Replace(text, kLineBreakEscape, "\n");
}

// Unlike LocalizeText, this resolves only line breaks; the quote escape stays in the result.
std::optional<std::string> Localizationdata::GetlocalizeString(const std::string& id,
                                                               const std::optional<std::string>& fallback) const {
  // Gives nothing even when a fallback was passed, so callers that need a text must supply their
  // own default, as RegisterTimeTexts does.
  if (LevelEditorEnabled()) return std::nullopt;
  if (id.empty()) {
    Engine::Debug::LogError("Loc id is null");
    return fallback;
  }
  try {
    if (const auto it = stringsDic.find(id); it != stringsDic.end()) return ReplaceLineBreaks(it->second);
  } catch (const std::exception&) {
    // Handled as a missing id below.
  }
  Engine::Debug::LogError("Loc Text Missing" + id);
  if (!fallback) return std::nullopt;
  return ReplaceLineBreaks(*fallback);
}

void Localizationdata::LocalizeText(const std::string& id, Engine::Text* component,
                                    const std::optional<std::string>& fallback) const {
  if (!component || LevelEditorEnabled()) return;
  if (id.empty()) {
    if (fallback) component->text = *fallback;
    Engine::Debug::LogError("Loc id is null");
    return;
  }
  if (const auto it = stringsDic.find(id); it != stringsDic.end()) {
    component->text = System::String::Replace(ReplaceLineBreaks(it->second), kQuoteEscape, "\"");
    return;
  }
  if (fallback) component->text = *fallback;
  Engine::Debug::LogError("Loc Text Missing" + id);
}

namespace {

// A text whose placeholders do not fit the one parameter is shown as it stands rather than
// taking the screen down.
std::string FormatOrKeep(const std::string& format, const std::string& parameter) {
  try {
    return System::Format(format, parameter);
  } catch (const System::FormatException& e) {
    Engine::Debug::LogException(e);
    return format;
  }
}

}  // namespace

void Localizationdata::LocalizeTextFormat(const std::string& id, Engine::Text* component, const std::string& parameter,
                                          const std::optional<std::string>& fallback) const {
  if (!component || LevelEditorEnabled()) return;
  if (id.empty()) {
    if (fallback) component->text = FormatOrKeep(*fallback, parameter);
    Engine::Debug::LogError("Loc id is null");
    return;
  }
  if (const auto it = stringsDic.find(id); it != stringsDic.end()) {
    // Escapes are resolved before the parameter goes in, so backslashes within the parameter are
    // left alone.
    const std::string text = System::String::Replace(ReplaceLineBreaks(it->second), kQuoteEscape, "\"");
    component->text = FormatOrKeep(text, parameter);
    return;
  }
  if (fallback) component->text = *fallback;
  Engine::Debug::LogError("Loc Text Missing" + id);
}

void Localizationdata::reloadAllStringsData(std::function<void(bool)> callback) {
  // The callback is moved into the lambda, so it does not depend on this call still running when
  // the load finishes.
  TuningData::Instance().LoadLocalizationTextAsset([callback = std::move(callback)](bool success) {
    // Runs on failure as well, and before the caller's callback, so currency texts built there
    // come after the reset.
    if (const auto& hooks = CurrentHooks(); hooks.resetCurrencyCultures) hooks.resetCurrencyCultures();
    if (callback) callback(success);
  });
}

Localizationdata::Languages Localizationdata::ConvertToLanguage(std::string_view languageName) {
  // The match is exact and case-sensitive: "French" is found, "french" gives English.
  for (const LanguageInfo& info : kLanguages)
    if (languageName == info.name) return info.language;
  return Languages::English;
}

std::string Localizationdata::GetLocale(Languages language) {
  const LanguageInfo* info = Find(language);
  return info ? info->locale : "en";
}

std::string Localizationdata::GetLocale(std::string_view languageName) {
  return System::String::ToLowerInvariant(GetLocale(ConvertToLanguage(languageName)));
}

std::string Localizationdata::GetTitle(Languages language) {
  const LanguageInfo* info = Find(language);
  return info ? info->title : "";
}

std::optional<std::string> Localizationdata::GetLangLocale() {
  const auto& hooks = CurrentHooks();
  const std::optional<std::string> country = hooks.playerCountryCode ? hooks.playerCountryCode() : std::nullopt;
  if (!country || country->empty()) return std::nullopt;
  // For French and a country code of "CA" this gives "fr-CA"; the country's letters are kept as
  // the hook returns them.
  return GetLocale(ConvertToLanguage(CurrentLanguageName())) + "-" + *country;
}

std::string Localizationdata::GetGameLangLocale() {
  const auto& hooks = CurrentHooks();
  const std::optional<std::string> country = hooks.playerCountryCode ? hooks.playerCountryCode() : std::nullopt;
  if (!country || country->empty()) return "en";
  return GetLocale(ConvertToLanguage(CurrentLanguageName()));
}

void Localizationdata::RegisterTimeTexts() const {
  // id_timer_1 marks a table that has duration words at all; without it the method ends and the
  // selected words stay as they were.
  if (!HasLocalizationKey("id_timer_1")) return;
  const std::string code = GetLocale(CurrentLanguageName());
  if (std::find(ValidLocales.begin(), ValidLocales.end(), code) != ValidLocales.end()) {
    // A missing word is logged by GetlocalizeString and replaced by the English default. value_or
    // covers the level editor, where that method gives nothing despite the fallback.
    const auto word = [this](const char* id, const char* fallback) {
      return GetlocalizeString(id, std::string(fallback)).value_or(fallback);
    };
    TimeUnitTexts texts;
    texts.languageCode = code;
    // Each pair is singular, then plural. A French table with id_timer_1 but no id_timer_2 gives
    // "{0} semaine" and "{0} weeks".
    texts.week = {word("id_timer_1", "{0} week"), word("id_timer_2", "{0} weeks")};
    texts.day = {word("id_timer_3", "{0} day"), word("id_timer_4", "{0} days")};
    texts.hour = {word("id_timer_5", "{0} hour"), word("id_timer_6", "{0} hours")};
    texts.minute = {word("id_timer_7", "{0} minute"), word("id_timer_8", "{0} minutes")};
    texts.second = {word("id_timer_9", "{0} second"), word("id_timer_10", "{0} seconds")};
    texts.millisecond = {word("id_timer_11", "{0} millisecond"), word("id_timer_12", "{0} milliseconds")};
    texts.w = word("id_timer_13", "{0}w");
    texts.d = word("id_timer_14", "{0}d");
    texts.h = word("id_timer_15", "{0}h");
    texts.m = word("id_timer_16", "{0}m");
    texts.s = word("id_timer_17", "{0}s");
    texts.ms = word("id_timer_18", "{0}ms");
    texts.lessThan = "less than {0}";
    TimeLocalizationTimeTextInfo::AddLanguage(code, texts);
  }
  // Must follow AddLanguage, since the words are looked up by the code just registered.
  TimeLocalizationTimeTextInfo::SetSelectedTimeTextInfo(TimeLocalizationTimeTextInfo::GetTimeTextInfo(code));
}

}  // namespace Harrowind::TQV
