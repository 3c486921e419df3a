#pragma once
// The error kinds that callers of the system layer catch by kind: a text that does not read as the
// requested value, a number that does not fit, a bad argument, a bad cast out of a boxed value.
#include <stdexcept>
#include <string>

namespace System {

class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OverflowException : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

class ArgumentException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

class InvalidOperationException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class InvalidCastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace System
