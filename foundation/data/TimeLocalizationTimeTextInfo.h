#pragma once
// The per-language time-unit words of the compact duration text: six built-in languages,
// languages added at run time from the localised texts, and the selected record.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// One language's words; every text holds "{0}" where the number goes.
struct TimeUnitTexts {
  struct Pair {
    std::string singular;
    std::string plural;
  };
  std::string languageCode;  // the plural rule is the language's, taken from ICU by this code
  Pair week, day, hour, minute, second, millisecond;
  std::string w, d, h, m, s, ms;
  std::string lessThan;

  // The long form for a count, singular or plural by the language's plural rule.
  std::string LongForm(const Pair& unit, int64_t count) const;
};

class TimeLocalizationTimeTextInfo {
 public:
  static const TimeUnitTexts& SelectedInfo();
  static void SetSelectedInfo(const TimeUnitTexts& info);
  // No record keeps the selection.
  static void SetSelectedTimeTextInfo(const std::optional<TimeUnitTexts>& info);
  // Stored under the lower-cased code, replacing a record already there.
  static void AddLanguage(std::string_view code, const TimeUnitTexts& info);
  // The added record under the code as given, else the built-in record of "en", "fr", "es", "pt",
  // "it" or "de", else English.
  static TimeUnitTexts GetTimeTextInfo(std::string_view code);

  static TimeUnitTexts English();
  static TimeUnitTexts French();
  static TimeUnitTexts Spanish();
  static TimeUnitTexts Portuguese();
  static TimeUnitTexts Italian();
  static TimeUnitTexts German();

  // Back to the state at start: no added languages, English selected.
  static void Reset();

 private:
  static std::map<std::string, TimeUnitTexts>& _customLanguage();
  static TimeUnitTexts& Selected();
};

