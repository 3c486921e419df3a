#pragma once
// One edge (from, to) of a transition-driven state machine, used as a value key: two transitions
// are equal when both ends are equal, and the hash mixes both ends the way the game's tables do.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace Harrowind::Utilities {

template <typename T>
class StateTransition {
 public:
  StateTransition() = default;
  StateTransition(T init, T end) : mInitState(init), mEndState(end) {}

  T GetInitState() const { return mInitState; }
  T GetEndState() const { return mEndState; }

  bool Equals(const StateTransition& other) const {
    return mInitState == other.mInitState && mEndState == other.mEndState;
  }
  bool operator==(const StateTransition& other) const { return Equals(other); }

  // 8993 + 23 * hash(init) + hash(end), wrapping in 32 bits.
  int32_t GetHashCode() const {
    const uint32_t h = (17u * 23u + HashOf(mInitState)) * 23u + HashOf(mEndState);
    return static_cast<int32_t>(h);
  }

 private:
  static uint32_t HashOf(const T& v) {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<uint32_t>(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<uint32_t>(v);
    } else {
      return static_cast<uint32_t>(std::hash<T>{}(v));
    }
  }

  T mInitState{};
  T mEndState{};
};

}  // namespace Harrowind::Utilities

template <typename T>
struct std::hash<Harrowind::Utilities::StateTransition<T>> {
  size_t operator()(const Harrowind::Utilities::StateTransition<T>& t) const noexcept {
    return static_cast<size_t>(static_cast<uint32_t>(t.GetHashCode()));
  }
};
