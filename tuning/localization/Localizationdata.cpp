#include "tuning/localization/Localizationdata.h"

#include <algorithm>
#include <utility>

#include "foundation/data/TimeLocalizationTimeTextInfo.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ui/Text.h"
#include "platform/system/Exceptions.h"
#include "platform/system/Format.h"
#include "platform/system/RecordJson.h"
#include "platform/system/String.h"
#include "tuning/store/TuningData.h"
#include "tuning/store/TuningLog.h"

namespace Harrowind::TQV {

namespace {

struct LanguageInfo {
  Localizationdata::Languages language;
  const char* name;
  const char* locale;
  const char* title;
};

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
constexpr std::string_view kLineBreakEscape = "\\n";

}  // namespace

const std::vector<std::string> Localizationdata::ValidLocales = {"en", "fr", "de", "it", "ja", "ko", "pt", "es"};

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

// Reads the table straight from its text, keeping only the id, the English text and the current
// language's, as the table is laid out: an array of records (or nulls) whose keys are the record's
// own names, each a text. Anything else stops it, and the table is read the general way, which
// knows every other form and the errors.
class PlainTableReader : public nlohmann::json_sax<System::Json> {
 public:
  struct Entry {
    std::string id;
    std::string english;
    std::string current;
  };

  explicit PlainTableReader(Localizationdata::Languages current) : current_(current) {}

  std::vector<Entry> entries;
  size_t records = 0;

  bool null() override { return depth_ == 1 ? (++records, true) : false; }
  bool boolean(bool) override { return false; }
  bool number_integer(number_integer_t) override { return false; }
  bool number_unsigned(number_unsigned_t) override { return false; }
  bool number_float(number_float_t, const string_t&) override { return false; }
  bool binary(binary_t&) override { return false; }
  bool string(string_t& value) override {
    if (depth_ != 2 || field_ == nullptr) return false;
    *field_ = std::move(value);
    field_ = nullptr;
    return true;
  }
  bool start_object(std::size_t) override {
    if (depth_ != 1) return false;
    ++depth_;
    ++records;
    entries.emplace_back();
    seen_ = 0;
    return true;
  }
  bool key(string_t& name) override {
    field_ = nullptr;
    for (size_t i = 0; i < kLanguages.size() + 1; ++i) {
      const std::string_view known = i == 0 ? std::string_view("id") : std::string_view(kLanguages[i - 1].name);
      if (name != known) continue;
      if ((seen_ & (1u << i)) != 0) return false;  // a key twice
      seen_ |= 1u << i;
      Entry& entry = entries.back();
      if (i == 0) {
        field_ = &entry.id;
      } else if (kLanguages[i - 1].language == Localizationdata::Languages::English) {
        field_ = &entry.english;
      } else if (kLanguages[i - 1].language == current_) {
        field_ = &entry.current;
      } else {
        field_ = &ignored_;
      }
      return true;
    }
    return false;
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
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  Localizationdata::Languages current_;
  int depth_ = 0;
  uint32_t seen_ = 0;
  std::string* field_ = nullptr;
  std::string ignored_;
};

}  // namespace

std::shared_ptr<Localizationdata> Localizationdata::Create(std::string_view json) {
  const std::string languageName = CurrentLanguageName();
  const Languages current = ConvertToLanguage(languageName);
  {
    PlainTableReader reader(current);
    if (System::Json::sax_parse(json.begin(), json.end(), &reader)) {
      auto table = std::make_shared<Localizationdata>();
      for (const PlainTableReader::Entry& entry : reader.entries) {
        table->AddToDefaultDictionary(entry.id, entry.english);
        if (current != Languages::English) table->OverrideInDictionary(entry.id, entry.current);
      }
      TuningLog::Info(" TuningData :: Language Contains" + std::to_string(reader.records) + "--" + languageName);
      return table;
    }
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

void Localizationdata::OverrideInDictionary(const std::string& id, const std::string& text) {
  if (id.empty() || text.empty()) return;
  stringsDic[id] = text;
}

bool Localizationdata::HasLocalizationKey(const std::string& id) const { return stringsDic.contains(id); }

std::string Localizationdata::ReplaceLineBreaks(std::string text) {
  return System::String::Replace(text, kLineBreakEscape, "\n");
}

std::optional<std::string> Localizationdata::GetlocalizeString(const std::string& id,
                                                               const std::optional<std::string>& fallback) const {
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
    const std::string text = System::String::Replace(ReplaceLineBreaks(it->second), kQuoteEscape, "\"");
    component->text = FormatOrKeep(text, parameter);
    return;
  }
  if (fallback) component->text = *fallback;
  Engine::Debug::LogError("Loc Text Missing" + id);
}

void Localizationdata::reloadAllStringsData(std::function<void(bool)> callback) {
  TuningData::Instance().LoadLocalizationTextAsset([callback = std::move(callback)](bool success) {
    if (const auto& hooks = CurrentHooks(); hooks.resetCurrencyCultures) hooks.resetCurrencyCultures();
    if (callback) callback(success);
  });
}

Localizationdata::Languages Localizationdata::ConvertToLanguage(std::string_view languageName) {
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
  return GetLocale(ConvertToLanguage(CurrentLanguageName())) + "-" + *country;
}

std::string Localizationdata::GetGameLangLocale() {
  const auto& hooks = CurrentHooks();
  const std::optional<std::string> country = hooks.playerCountryCode ? hooks.playerCountryCode() : std::nullopt;
  if (!country || country->empty()) return "en";
  return GetLocale(ConvertToLanguage(CurrentLanguageName()));
}

void Localizationdata::RegisterTimeTexts() const {
  if (!HasLocalizationKey("id_timer_1")) return;
  const std::string code = GetLocale(CurrentLanguageName());
  if (std::find(ValidLocales.begin(), ValidLocales.end(), code) != ValidLocales.end()) {
    const auto word = [this](const char* id, const char* fallback) {
      return GetlocalizeString(id, std::string(fallback)).value_or(fallback);
    };
    TimeUnitTexts texts;
    texts.languageCode = code;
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
  TimeLocalizationTimeTextInfo::SetSelectedTimeTextInfo(TimeLocalizationTimeTextInfo::GetTimeTextInfo(code));
}

}  // namespace Harrowind::TQV
