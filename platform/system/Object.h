#pragma once
// A boxed value that keeps its exact type (an int32 stays an int32, never widened to int64 or
// double), for bags of named arguments and other places where the game's language passes
// "object". Object references are held as std::shared_ptr<T>.
//
//   System::Object o = int32_t{5};   o.Is<int32_t>() == true;  o.Is<int64_t>() == false;
//   o.Get<int32_t>() == 5;           o.Get<float>() raises InvalidCastException;
//   int32_t v; o.TryGet(v);          System::Object s = std::string("x");  // const char* boxes as std::string
#include <any>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/system/Exceptions.h"

namespace System {

class Object {
 public:
  Object() = default;
  template <typename T, typename D = std::decay_t<T>, typename = std::enable_if_t<!std::is_same_v<D, Object>>>
  Object(T&& value) : value_(Box(std::forward<T>(value))) {}  // NOLINT: implicit, like boxing

  bool HasValue() const { return value_.has_value(); }
  const std::type_info& Type() const { return value_.type(); }

  template <typename T>
  bool Is() const {
    return value_.type() == typeid(T);
  }

  template <typename T>
  const T& Get() const {
    if (const T* p = std::any_cast<T>(&value_)) return *p;
    throw InvalidCastException(std::string("Unable to cast object of type '") + value_.type().name() + "' to type '" +
                               typeid(T).name() + "'.");
  }

  template <typename T>
  bool TryGet(T& out) const {
    if (const T* p = std::any_cast<T>(&value_)) {
      out = *p;
      return true;
    }
    return false;
  }

  template <typename T>
  const T* As() const {
    return std::any_cast<T>(&value_);
  }

  void Reset() { value_.reset(); }

 private:
  template <typename T>
  static std::any Box(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
      return std::any(std::string(value));
    } else {
      return std::any(std::forward<T>(value));
    }
  }

  std::any value_;
};

}  // namespace System
