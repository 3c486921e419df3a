#pragma once
// A mutable pair, shared by reference where the caller needs it (hold it in a std::shared_ptr).
#include <utility>

namespace Harrowind::Utilities {

template <typename T1, typename T2>
class Tuple {
 public:
  Tuple() = default;
  Tuple(T1 first, T2 second) : First(std::move(first)), Second(std::move(second)) {}

  void SetFirst(T1 value) { First = std::move(value); }
  void SetSecond(T2 value) { Second = std::move(value); }

  T1 First{};
  T2 Second{};
};

}  // namespace Harrowind::Utilities
