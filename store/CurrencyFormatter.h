#pragma once
// Writes a price in the local convention of its currency: every ISO 4217 code maps to the first
// specific locale that uses it, the player's own locale preferred for its currency. The map is
// built on first use and dropped by Reset when the localised texts reload.
#include <map>
#include <string>

class CurrencyFormatter {
 public:
  // Upper-case code -> the culture's locale in ICU form ("de_DE").
  using CultureMap = std::map<std::string, std::string>;

  // The amount in the code's local currency format; "0.00" for a code the map lacks.
  static std::string FormatCurrency(double amount, const std::string& isoCurrencyCode);
  static const CultureMap& ISOCurrenciesToACultureMap();
  static void Reset();
  // The map made anew for a language locale ("de-DE"); what the first use builds.
  static CultureMap Build(const std::string& languageLocale);
};
