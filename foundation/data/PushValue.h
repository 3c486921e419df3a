#pragma once
// A scope guard for a setting: it sets a new value at once and puts the old one back when it is
// disposed, or at the latest when it goes out of scope.
#include <functional>
#include <utility>

#include "platform/system/Exceptions.h"

namespace Harrowind::TQV {

template <typename T>
class PushValue {
 public:
  PushValue() = default;
  // Raises ArgumentException when the getter or the setter is missing.
  PushValue(T value, const std::function<T()>& getter, std::function<void(T)> setter) {
    if (!getter) throw System::ArgumentException("getter");
    if (!setter) throw System::ArgumentException("setter");
    setValue = std::move(setter);
    oldValue = getter();
    setValue(std::move(value));
  }
  PushValue(const PushValue&) = delete;
  PushValue& operator=(const PushValue&) = delete;
  PushValue(PushValue&& other) noexcept : setValue(std::move(other.setValue)), oldValue(std::move(other.oldValue)) {
    other.setValue = nullptr;
  }
  ~PushValue() { Dispose(); }

  // Puts the old value back (once).
  void Dispose() {
    if (!setValue) return;
    auto set = std::move(setValue);
    setValue = nullptr;
    set(oldValue);
  }

  std::function<void(T)> setValue;
  T oldValue{};
};

}  // namespace Harrowind::TQV
