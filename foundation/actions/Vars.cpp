/*
 * Converts the stored text on each access; no number is cached, so the text is the only state.
 * Empty text reads as the fallback 0.
 */
#include "foundation/actions/Vars.h"

#include "foundation/actions/Convert.h"
#include "platform/system/Number.h"
#include "platform/system/String.h"

namespace ActionBehaviour {

int32_t StringVar::asInt() const { return Convert::ToInt32(Value, 0); }
void StringVar::SetAsInt(int32_t value) { Value = System::Number::ToString(value); }
int64_t StringVar::asLong() const { return Convert::ToLong(Value, 0); }
void StringVar::SetAsLong(int64_t value) { Value = System::Number::ToString(value); }
float StringVar::asFloat() const { return Convert::ToFloat32(Value, 0.0f); }
void StringVar::SetAsFloat(float value) { Value = System::Number::ToString(value); }

bool StringVar::asBool() const {
  const std::string trimmed = System::String::Trim(Value);
  // Truth words go first, because the number conversion cannot read them. Fractions are cut off
  // before the comparison: "5.5" is true, but "0.5" becomes 0 and so false.
  if (System::String::EqualsIgnoreCase(trimmed, "true")) return true;
  if (System::String::EqualsIgnoreCase(trimmed, "false")) return false;
  return Convert::ToInt32(Value, 0) > 0;
}

}  // namespace ActionBehaviour
