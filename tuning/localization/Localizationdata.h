#pragma once
// The localised texts: a table from text id to the text of the language it was built for, with
// the English text standing in where that language has none. Built from the JSON list of records
// of the text asset "TextFiles/Localizationdata" by the tuning store; the application singleton
// owns the chosen language and fronts every lookup. What the table needs of the session (the
// current language, the level editor, the player's country) comes through hooks the session sets.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/system/EnumNames.h"
#include "platform/system/Record.h"

namespace Engine {
class Text;
}

namespace Harrowind::TQV {

class Localizationdata {
 public:
  DW_NESTED_ENUM(Languages, int32_t, English = 0, French = 1, German = 2, Spanish = 3, Italian = 4, Portuguese = 5,
                 Korean = 6, Japanese = 7)

  // One text id with its text in every language; any text may be missing or empty.
  struct Data {
    std::string id;
    std::string English;
    std::string French;
    std::string Spanish;
    std::string Italian;
    std::string German;
    std::string Portuguese;
    std::string Korean;
    std::string Japanese;

    // The text of one language.
    const std::string& TextOf(Languages language) const;

    static constexpr auto Schema = System::Record<Data>(
        System::Field("id", &Data::id), System::Field("English", &Data::English), System::Field("French", &Data::French),
        System::Field("Spanish", &Data::Spanish), System::Field("Italian", &Data::Italian),
        System::Field("German", &Data::German), System::Field("Portuguese", &Data::Portuguese),
        System::Field("Korean", &Data::Korean), System::Field("Japanese", &Data::Japanese));
  };

  // What the table asks of the session; each may be left empty.
  struct Hooks {
    std::function<std::string()> currentLanguage;  // the selected language name; empty: "English"
    std::function<bool()> isLevelEditorEnabled;
    // The player's two-letter country code as the account service reports it, or nothing.
    std::function<std::optional<std::string>()> playerCountryCode;
    // Stores the language name, writes the settings and makes it the current language.
    std::function<void(const std::string& language)> saveLanguage;
    // Drops the currency formatter's cached cultures after the texts are rebuilt.
    std::function<void()> resetCurrencyCultures;
    // The application singleton's text lookup into a component; empty while there is none.
    std::function<void(const std::string& id, Engine::Text* component)> localizeText;
  };
  static void SetHooks(Hooks hooks);
  static const Hooks& CurrentHooks();

  // The locales that get localised time-unit words.
  static const std::vector<std::string> ValidLocales;

  // Reads a JSON array of records and keeps, per id, the current language's text over the
  // English one. Bad JSON raises FormatException.
  static std::shared_ptr<Localizationdata> Create(std::string_view json);

  // Adds the pair unless the id or the text is empty or the id is there already.
  void AddToDefaultDictionary(const std::string& id, const std::string& text);
  // Sets the id's text (adding the id) unless the id or the text is empty.
  void OverrideInDictionary(const std::string& id, const std::string& text);
  bool HasLocalizationKey(const std::string& id) const;

  // The id's text with backslash-n as a line break; a missing id is logged and gives the fallback
  // the same way, or nothing without one. Nothing while the level editor runs.
  std::optional<std::string> GetlocalizeString(const std::string& id,
                                               const std::optional<std::string>& fallback = std::nullopt) const;
  // Writes the id's text (line breaks and the escaped double quote resolved) into the component;
  // a missing id writes the fallback as it stands. Nothing for no component or in the level editor.
  void LocalizeText(const std::string& id, Engine::Text* component,
                    const std::optional<std::string>& fallback = std::nullopt) const;
  // The same, with the text as a format whose "{0}" takes the parameter.
  void LocalizeTextFormat(const std::string& id, Engine::Text* component, const std::string& parameter,
                          const std::optional<std::string>& fallback = std::nullopt) const;

  // Rebuilds the table from its text asset for the current language, then calls back.
  static void reloadAllStringsData(std::function<void(bool)> callback);

  // The member of that name, English when none has it.
  static Languages ConvertToLanguage(std::string_view languageName);
  // "en", "fr", ...; "en" for a value outside the list.
  static std::string GetLocale(Languages language);
  // The locale of the named language, lower-cased.
  static std::string GetLocale(std::string_view languageName);
  // The current language's locale, "-", the player's country code; nothing without a country.
  static std::optional<std::string> GetLangLocale();
  // The current language's locale while the player's country is known, else "en".
  static std::string GetGameLangLocale();
  // The language's own name for its button ("Français"); empty outside the list.
  static std::string GetTitle(Languages language);

  // The current language name the hooks give ("English" without them).
  static std::string CurrentLanguageName();

  // Registers the localised time-unit words of the current language when the table has them, and
  // selects the words for that language in every case.
  void RegisterTimeTexts() const;


 private:
  static bool LevelEditorEnabled();
  static std::string ReplaceLineBreaks(std::string text);

  std::unordered_map<std::string, std::string> stringsDic;
};

}  // namespace Harrowind::TQV
