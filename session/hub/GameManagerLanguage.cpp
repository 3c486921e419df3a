// The application singleton's language and localised texts.
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/system/String.h"
#include "session/hub/GameManager.h"
#include "tuning/localization/Localizationdata.h"
#include "tuning/titledata/TuningData.h"
#include "tuning/tables/DwimblesData.h"

namespace {

using Harrowind::TQV::Localizationdata;
using Harrowind::TQV::TuningData;

// The preference key for the chosen language; another spelling would lose the choice that players
// have already saved.
constexpr const char* kLanguageKey = "language";
// A plain name and not a text id, so it can be returned even while no texts are loaded.
constexpr const char* kDefaultSpeaker = "Wobbert";

// The localised texts, once the tuning store holds them.
std::shared_ptr<const Localizationdata> Texts() {
  // Asked for on each call instead of being kept, because a language change rebuilds the texts.
  // The shared pointer keeps the table alive while a caller uses it.
  TuningData* store = TuningData::InstanceOrNull();
  return store ? store->Get<Localizationdata>() : nullptr;
}

struct HabitatSpeaker {
  const char* speakerId;
  const char* textId;
};
// Several speakers may share one text: the three dwimblette ids all lead to id_string_9. Ids must
// match exactly, including case.
constexpr HabitatSpeaker kHabitatSpeakers[] = {
    {"wobbert", "id_string_7"},          {"dwimblette", "id_string_9"},       {"dwimblette_outdoor", "id_string_9"},
    {"dwimblette_zen", "id_string_9"},   {"specklow_indoor", "id_string_8"},  {"brawnick_outdoor", "id_string_10"},
    {"crustwin_outdoor", "id_string_11"}, {"nibblord_indoor", "id_string_12"}, {"dwimbleblossom_outdoor", "id_string_13"},
};

}  // namespace

// The choice is stored and flushed before the switch, so code that runs during SetLanguage already
// finds the new language in the preferences.
void GameManager::SaveLanguage(const std::string& language) {
  Engine::PlayerPrefs::SetString(kLanguageKey, language);
  Engine::PlayerPrefs::Save();
  SetLanguage(language);
}

std::optional<std::string> GameManager::GetlocalizeString(const std::string& id,
                                                          const std::optional<std::string>& fallback) const {
  if (const auto texts = Texts()) return texts->GetlocalizeString(id, fallback);
  // Before the texts are loaded the caller gets its fallback, or else the id itself, so the result
  // is not empty here.
  return fallback ? fallback : std::optional<std::string>(id);
}

void GameManager::LocalizeText(const std::string& id, Engine::Text* component,
                               const std::optional<std::string>& fallback) const {
  // Without texts the component keeps the text it was designed with; the fallback is not applied
  // either.
  if (const auto texts = Texts()) texts->LocalizeText(id, component, fallback);
}

void GameManager::LocalizeTextFormat(const std::string& id, Engine::Text* component, const std::string& parameter,
                                     const std::optional<std::string>& fallback) const {
  if (const auto texts = Texts()) texts->LocalizeTextFormat(id, component, parameter, fallback);
}

std::string GameManager::FormattedLocalisedSting(const std::string& format, const std::string& parameter) {
  // Fills only the {0} placeholder: "Level {0} of {1}" with "7" gives "Level 7 of {1}", and a
  // format without it comes back unchanged.
  return System::String::Replace(format, "{0}", parameter);
}

// The table holds a text id as the name, so a match still goes through the localised lookup. A
// missing store, a missing table and an unknown speaker all give the default name.
std::optional<std::string> GameManager::GetStorySpeakerName(const std::string& speakerId) const {
  TuningData* store = TuningData::InstanceOrNull();
  if (const auto characters = store ? store->Get<Harrowind::TQV::DwimblesData>() : nullptr) {
    if (const auto it = characters->dwimblesData.find(speakerId); it != characters->dwimblesData.end())
      return GetlocalizeString(it->second.DwimbleName);
  }
  return std::string(kDefaultSpeaker);
}

std::optional<std::string> GameManager::GetHabitatStorySpeakerName(const std::string& speakerId) const {
  for (const HabitatSpeaker& speaker : kHabitatSpeakers)
    if (speakerId == speaker.speakerId) return GetlocalizeString(speaker.textId);
  return std::string(kDefaultSpeaker);
}

std::optional<std::string> GameManager::GetCountryName(const std::optional<std::string>& regionCode) {
  // A missing code is an ordinary case and is not logged, unlike an unknown one.
  if (!regionCode) return std::nullopt;
  // ICU lists its country codes in upper case, so "de" has to become "DE" before the comparison.
  const std::string code = System::String::ToUpperInvariant(*regionCode);
  bool known = false;
  // The list ends with a null pointer. The check is needed because ICU gives back the code itself
  // when it has no name for a region, and an unknown code would pass for a country name.
  for (const char* const* country = icu::Locale::getISOCountries(); *country; ++country) {
    if (code == *country) {
      known = true;
      break;
    }
  }
  if (!known) {
    Engine::Debug::LogError("Country Name Not found");
    return std::nullopt;
  }
  icu::UnicodeString name;
  // "und" stands for an undetermined language, so only the region counts. The name is in English
  // whatever language the game uses, for example "Germany" for "DE".
  icu::Locale(("und_" + code).c_str()).getDisplayCountry(icu::Locale::getEnglish(), name);
  std::string out;
  name.toUTF8String(out);
  return out;
}

std::optional<std::string> GameManager::GetcurrentPlayerCountryName() const {
  const auto& hooks = Localizationdata::CurrentHooks();
  // Calling an empty hook would throw, so an unconnected one is treated as a player without a
  // country code.
  return GetCountryName(hooks.playerCountryCode ? hooks.playerCountryCode() : std::nullopt);
}
