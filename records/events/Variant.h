#pragma once
// One saved value of an event record: always kept as text, read and written through typed views
// that convert on every use. Flags are written "1" and "0"; numbers read with the converter's
// rules (empty text 0, a fraction cut, an unreadable text 0 with one error line).
#include <cstdint>
#include <string>

namespace Harrowind::TQV {

class Variant {
 public:
  std::string val;

  const std::string& asString() const { return val; }
  void SetasString(std::string value) { val = std::move(value); }
  int32_t asInt() const;
  void SetasInt(int32_t value) { val = std::to_string(value); }
  int64_t asLong() const;
  void SetasLong(int64_t value) { val = std::to_string(value); }
  float asFloat() const;
  void SetasFloat(float value);
  // "true" or "false" in any letter case (blanks around allowed), else a whole number above 0.
  bool asBool() const;
  void SetasBool(bool value) { val = value ? "1" : "0"; }

  void Copy(const Variant& other) { val = other.val; }
};

}  // namespace Harrowind::TQV
