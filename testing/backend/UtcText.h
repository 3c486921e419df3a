#pragma once
// The test servers' timestamps, as the backend writes them: UTC to the second, "2026-01-01T00:00:00Z".
#include <chrono>
#include <ctime>
#include <string>

namespace Testing {

inline std::string UtcText(std::chrono::system_clock::time_point t) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

}  // namespace Testing
