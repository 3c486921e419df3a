#pragma once
// Assertions for debug code: a false condition throws, with the message when one is given.
#include <stdexcept>
#include <string>

class DebugUtil {
 public:
  static void Assert(bool condition) {
    if (!condition) throw std::logic_error("Assertion failed");
  }
  static void Assert(bool condition, const std::string& message) {
    if (!condition) throw std::logic_error(message);
  }
};
