#include "foundation/data/TimeLocalizationTimeTextInfo.h"

#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

#include "platform/system/String.h"

namespace {

TimeUnitTexts Make(std::string code, TimeUnitTexts::Pair week, TimeUnitTexts::Pair day, TimeUnitTexts::Pair hour,
                   TimeUnitTexts::Pair minute, TimeUnitTexts::Pair second, TimeUnitTexts::Pair millisecond, std::string w,
                   std::string d, std::string lessThan) {
  TimeUnitTexts t;
  t.languageCode = std::move(code);
  t.week = std::move(week);
  t.day = std::move(day);
  t.hour = std::move(hour);
  t.minute = std::move(minute);
  t.second = std::move(second);
  t.millisecond = std::move(millisecond);
  t.w = std::move(w);
  t.d = std::move(d);
  t.h = "{0}h";
  t.m = "{0}m";
  t.s = "{0}s";
  t.ms = "{0}ms";
  t.lessThan = std::move(lessThan);
  return t;
}

// "one" or another plural category of the language for a whole count.
std::string PluralCategory(const std::string& code, int64_t count) {
  static std::mutex lock;
  static std::map<std::string, std::unique_ptr<icu::PluralRules>> rules;
  const std::lock_guard<std::mutex> guard(lock);
  auto it = rules.find(code);
  if (it == rules.end()) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::PluralRules> r(icu::PluralRules::forLocale(icu::Locale(code.c_str()), status));
    if (U_FAILURE(status)) r.reset();
    it = rules.emplace(code, std::move(r)).first;
  }
  if (!it->second) return (count == 1 || count == -1) ? "one" : "other";
  std::string out;
  it->second->select(static_cast<int32_t>(count)).toUTF8String(out);
  return out;
}

}  // namespace

std::string TimeUnitTexts::LongForm(const Pair& unit, int64_t count) const {
  const std::string& pattern = PluralCategory(languageCode, count) == "one" ? unit.singular : unit.plural;
  return System::String::Replace(pattern, "{0}", std::to_string(count));
}

TimeUnitTexts TimeLocalizationTimeTextInfo::English() {
  return Make("en", {"{0} week", "{0} weeks"}, {"{0} day", "{0} days"}, {"{0} hour", "{0} hours"},
              {"{0} minute", "{0} minutes"}, {"{0} second", "{0} seconds"}, {"{0} millisecond", "{0} milliseconds"},
              "{0}w", "{0}d", "less than {0}");
}
TimeUnitTexts TimeLocalizationTimeTextInfo::French() {
  return Make("fr", {"{0} semaine", "{0} semaines"}, {"{0} jour", "{0} jours"}, {"{0} heure", "{0} heures"},
              {"{0} minute", "{0} minutes"}, {"{0} seconde", "{0} secondes"},
              {"{0} milliseconde", "{0} millisecondes"}, "{0}sem", "{0}j", "moins que {0}");
}
TimeUnitTexts TimeLocalizationTimeTextInfo::Spanish() {
  return Make("es", {"{0} semana", "{0} semanas"}, {"{0} d\xC3\xAD" "a", "{0} d\xC3\xAD" "as"}, {"{0} hore", "{0} horas"},
              {"{0} minuto", "{0} minutos"}, {"{0} segundo", "{0} segundos"}, {"{0} milisegundo", "{0} milisegundos"},
              "{0}sem", "{0}d", "menos que {0}");
}
TimeUnitTexts TimeLocalizationTimeTextInfo::Portuguese() {
  return Make("pt", {"{0} semana", "{0} semanas"}, {"{0} dia", "{0} dias"}, {"{0} hora", "{0} horas"},
              {"{0} minuto", "{0} minutos"}, {"{0} segundo", "{0} segundos"},
              {"{0} milissegundo", "{0} milissegundos"}, "{0}sem", "{0}d", "menos do que {0}");
}
TimeUnitTexts TimeLocalizationTimeTextInfo::Italian() {
  return Make("it", {"{0} settimana", "{0} settimane"}, {"{0} giorno", "{0} giorni"}, {"{0} ora", "{0} ore"},
              {"{0} minuto", "{0} minuti"}, {"{0} secondo", "{0} secondi"}, {"{0} millisecondo", "{0} millisecondi"},
              "{0}set", "{0}g", "meno di {0}");
}
TimeUnitTexts TimeLocalizationTimeTextInfo::German() {
  return Make("de", {"{0} Woche", "{0} Wochen"}, {"{0} Tag", "{0} Tage"}, {"{0} Stunde", "{0} Stunden"},
              {"{0} Minute", "{0} Minuten"}, {"{0} Sekunde", "{0} Sekunden"}, {"{0} Millisekunde", "{0} Millisekunden"},
              "{0}w", "{0}t", "weniger als {0}");
}

std::map<std::string, TimeUnitTexts>& TimeLocalizationTimeTextInfo::_customLanguage() {
  static std::map<std::string, TimeUnitTexts> languages;
  return languages;
}

TimeUnitTexts& TimeLocalizationTimeTextInfo::Selected() {
  static TimeUnitTexts selected = English();
  return selected;
}

const TimeUnitTexts& TimeLocalizationTimeTextInfo::SelectedInfo() { return Selected(); }
void TimeLocalizationTimeTextInfo::SetSelectedInfo(const TimeUnitTexts& info) { Selected() = info; }

void TimeLocalizationTimeTextInfo::SetSelectedTimeTextInfo(const std::optional<TimeUnitTexts>& info) {
  if (info) Selected() = *info;
}

void TimeLocalizationTimeTextInfo::AddLanguage(std::string_view code, const TimeUnitTexts& info) {
  _customLanguage()[System::String::ToLowerInvariant(code)] = info;
}

TimeUnitTexts TimeLocalizationTimeTextInfo::GetTimeTextInfo(std::string_view code) {
  const auto it = _customLanguage().find(std::string(code));
  if (it != _customLanguage().end()) return it->second;
  if (code == "en") return English();
  if (code == "fr") return French();
  if (code == "es") return Spanish();
  if (code == "pt") return Portuguese();
  if (code == "it") return Italian();
  if (code == "de") return German();
  return English();
}

void TimeLocalizationTimeTextInfo::Reset() {
  _customLanguage().clear();
  Selected() = English();
}

