#pragma once
// One value cell of the blackboard: a declared type and a value of exactly that type. A cell
// made without a value holds the type's default (0, false, an empty text).
#include <any>
#include <optional>
#include <typeindex>
#include <typeinfo>

#include "platform/system/Exceptions.h"

namespace Harrowind {

class Variable {
 public:
  template <typename T>
  static Variable Of(std::optional<T> value = std::nullopt) {
    return Variable(std::type_index(typeid(T)), std::any(value ? std::move(*value) : T{}));
  }

  std::type_index Type() const { return type_; }
  const std::any& Value() const { return value_; }

  // Throws System::ArgumentException "Type Missmatch or undefined !!" unless T is the declared type.
  template <typename T>
  T GetValue() const {
    if (std::type_index(typeid(T)) != type_) throw System::ArgumentException("Type Missmatch or undefined !!");
    return std::any_cast<T>(value_);
  }
  // False (and the value kept) unless T is the declared type.
  template <typename T>
  bool SetValue(T value) {
    if (std::type_index(typeid(T)) != type_) return false;
    value_ = std::move(value);
    return true;
  }

 private:
  Variable(std::type_index type, std::any value) : type_(type), value_(std::move(value)) {}

  std::type_index type_;
  std::any value_;
};

}  // namespace Harrowind
