#include "foundation/data/PluralFormatter.h"

#include <cmath>
#include <cstdlib>

#include "foundation/data/MathUtils.h"
#include "foundation/data/SerializationUtils.h"
#include "platform/system/Format.h"

namespace Harrowind::Text {

PluralFormatter::PluralFormatter(std::string singular, std::string plural)
    : singularFormatter(std::move(singular)), pluralFormatter(std::move(plural)) {}

System::Json PluralFormatter::Serialize() const {
  System::Json map = System::Json::object();
  map[std::string(SINGLUAR_FORMATTER_KEY)] = singularFormatter;
  map[std::string(PLURAL_FORMATTER_KEY)] = pluralFormatter;
  return map;
}

void PluralFormatter::Deserialize(const System::Json& map) {
  using Serialization::SerializationUtils;
  singularFormatter = SerializationUtils::AssertValueForKey<std::string>(map, SINGLUAR_FORMATTER_KEY);
  pluralFormatter = SerializationUtils::AssertValueForKey<std::string>(map, PLURAL_FORMATTER_KEY);
}

std::string PluralFormatter::GetStringForAmount(int32_t amount) const {
  return System::Format(std::abs(static_cast<int64_t>(amount)) == 1 ? singularFormatter : pluralFormatter, amount);
}

std::string PluralFormatter::GetStringForAmount(int64_t amount, std::string_view) const {
  const bool one = amount == 1 || amount == -1;
  return System::Format(one ? singularFormatter : pluralFormatter, amount);
}

std::string PluralFormatter::GetStringForAmount(float amount, std::string_view) const {
  return System::Format(MathUtils::Approximately(std::fabs(amount), 1.0f) ? singularFormatter : pluralFormatter, amount);
}

std::string PluralFormatter::GetStringForAmount(double amount, std::string_view) const {
  return System::Format(MathUtils::Approximately(std::fabs(amount), 1.0) ? singularFormatter : pluralFormatter, amount);
}

}  // namespace Harrowind::Text
