#pragma once
// Picks the singular or the plural pattern by amount and fills the amount in as "{0}".
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/data/ISerializable.h"

namespace Harrowind::Text {

class PluralFormatter : public Serialization::ISerializable {
 public:
  static constexpr std::string_view SINGLUAR_FORMATTER_KEY = "singular";
  static constexpr std::string_view PLURAL_FORMATTER_KEY = "plural";

  PluralFormatter() = default;
  PluralFormatter(std::string singular, std::string plural);

  System::Json Serialize() const override;
  void Deserialize(const System::Json& map) override;

  virtual std::string GetStringForAmount(int32_t amount) const;
  virtual std::string GetStringForAmount(int64_t amount, std::string_view numericalPattern = {}) const;
  // Singular when the amount is approximately one (float tolerance).
  virtual std::string GetStringForAmount(float amount, std::string_view numericalPattern = {}) const;
  // Singular only when the amount is exactly one.
  virtual std::string GetStringForAmount(double amount, std::string_view numericalPattern = {}) const;

 protected:
  std::string singularFormatter;
  std::string pluralFormatter;
};

}  // namespace Harrowind::Text
