/*
 * Keeps two statics: a map from currency code to ICU locale name, and a table of ready formatters
 * under the same codes. FormatCurrency asks for the map, which is built if it is absent, finds the
 * code in it and then takes or makes the formatter for that code. When the lookup or ICU fails,
 * the amount comes out as a plain number with two decimals.
 */
#include "store/CurrencyFormatter.h"

#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/ucurr.h>
#include <unicode/unistr.h>

#include <map>
#include <memory>
#include <optional>

#include "platform/engine/Debug.h"
#include "platform/system/Number.h"
#include "platform/system/String.h"
#include "tuning/localization/Localizationdata.h"

namespace {

std::optional<CurrencyFormatter::CultureMap>& Cached() {
  static std::optional<CurrencyFormatter::CultureMap> map;
  return map;
}

// One currency format per code, made on its first use and dropped with the map.
std::map<std::string, std::unique_ptr<icu::NumberFormat>>& Formats() {
  static std::map<std::string, std::unique_ptr<icu::NumberFormat>> formats;
  return formats;
}

// ICU writes the code as UTF-16. A length other than three, such as zero for a region without a
// currency, counts as no currency.
std::optional<std::string> CurrencyOf(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  UChar buffer[8] = {};
  const int32_t length = ucurr_forLocale(locale.getName(), buffer, 8, &status);
  if (U_FAILURE(status) || length != 3) return std::nullopt;
  std::string code;
  icu::UnicodeString(buffer, length).toUTF8String(code);
  return System::String::ToUpperInvariant(code);
}

}  // namespace

CurrencyFormatter::CultureMap CurrencyFormatter::Build(const std::string& languageLocale) {
  CultureMap map;
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  for (int32_t i = 0; i < count; ++i) {
    if (locales[i].getCountry()[0] == '\0') continue;  // only specific cultures have a region
    const auto code = CurrencyOf(locales[i]);
    // try_emplace keeps the first entry, so EUR, which de_DE and fr_FR share, stays with whichever
    // locale ICU lists first.
    if (code) map.try_emplace(*code, locales[i].getName());
  }
  if (!languageLocale.empty()) {
    std::string name = languageLocale;
    for (char& c : name)
      if (c == '-') c = '_';
    const icu::Locale own(name.c_str());
    if (own.isBogus()) {
      Engine::Debug::Log("Culture error " + languageLocale + " is no locale");
    } else if (const auto code = CurrencyOf(own)) {
      // This replaces an entry and adds none: with "fr-FR" the EUR entry becomes fr_FR and the
      // other currencies keep theirs.
      if (const auto it = map.find(*code); it != map.end()) it->second = own.getName();
    }
  }
  return map;
}

const CurrencyFormatter::CultureMap& CurrencyFormatter::ISOCurrenciesToACultureMap() {
  auto& cached = Cached();
  if (!cached) cached = Build(Harrowind::TQV::Localizationdata::GetLangLocale().value_or(""));
  return *cached;
}

void CurrencyFormatter::Reset() {
  Cached().reset();
  // The formatters are keyed by code alone, so one that was kept would go on using the former
  // map's locale.
  Formats().clear();
}

std::string CurrencyFormatter::FormatCurrency(double amount, const std::string& isoCurrencyCode) {
  const CultureMap& map = ISOCurrenciesToACultureMap();
  const auto it = map.find(System::String::ToUpperInvariant(isoCurrencyCode));
  if (it == map.end()) return System::Number::ToString(amount, "0.00");
  // A new code gets a null slot here. If creation fails below, the slot stays null and the next
  // call tries again.
  auto& format = Formats()[it->first];
  if (!format) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> made(icu::NumberFormat::createCurrencyInstance(icu::Locale(it->second.c_str()), status));
    if (U_FAILURE(status) || !made) return System::Number::ToString(amount, "0.00");
    icu::UnicodeString code = icu::UnicodeString::fromUTF8(it->first);
    made->setCurrency(code.getTerminatedBuffer(), status);
    format = std::move(made);
  }
  icu::UnicodeString text;
  format->format(amount, text);
  std::string out;
  text.toUTF8String(out);
  return out;
}
