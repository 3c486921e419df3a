#include "foundation/actions/Convert.h"

#include "foundation/data/ConvertHelper.h"

namespace ActionBehaviour {

bool Convert::ToBool(std::string_view text, bool defaultValue) { return ConvertHelper::ToBool(text, defaultValue); }
int16_t Convert::ToShort(std::string_view text, int16_t defaultValue) { return ConvertHelper::ToShort(text, defaultValue); }
int32_t Convert::ToInt32(std::string_view text, int32_t defaultValue) { return ConvertHelper::ToInt32(text, defaultValue); }
int64_t Convert::ToLong(std::string_view text, int64_t defaultValue) { return ConvertHelper::ToLong(text, defaultValue); }
float Convert::ToFloat32(std::string_view text, float defaultValue) { return ConvertHelper::ToFloat32(text, defaultValue); }
double Convert::ToDouble(std::string_view text, double defaultValue) { return ConvertHelper::ToDouble(text, defaultValue); }
double Convert::ToDecimal(std::string_view text, double defaultValue) { return ConvertHelper::ToDecimal(text, defaultValue); }

int32_t Convert::CastToInt32(double value) { return ConvertHelper::CastToInt32(value); }
int64_t Convert::CastToInt64(double value) { return ConvertHelper::CastToInt64(value); }

Engine::Vector2 Convert::ToVector2(std::string_view x, std::string_view y) { return ConvertHelper::ToVector2(x, y); }

std::string Convert::CurrencyToString(uint32_t value) { return ConvertHelper::CurrencyToString(value); }

}  // namespace ActionBehaviour
