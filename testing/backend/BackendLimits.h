#pragma once
// The local backend's limits, kept in one place: how large a request and what it stores may be,
// and how long a login's ticket and token are good for. What is stored comes back whole in a
// login's answer, which the game reads only up to 8 MB, so the stored data stays well below that.
#include <chrono>
#include <cstddef>

namespace Testing::BackendLimits {

inline constexpr size_t MaxRequestBytes = size_t{1} << 20;
inline constexpr size_t MaxStoredValueBytes = 300 * 1024;
inline constexpr size_t MaxStoredDataBytes = size_t{4} << 20;
inline constexpr std::chrono::hours LoginLifetime{24};

}  // namespace Testing::BackendLimits
