#pragma once
// Test support: how long a test may wait on a program it started. A run's budget is given in the
// time an unsanitised build takes and stretched under the sanitisers, and no run goes past the
// test's own share of its ctest time-out (DW_TEST_TIMEOUT_SECONDS): a program that hangs or crawls
// is stopped by the test, which then says how far it got, instead of ctest killing the test
// without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>

#ifndef DW_TEST_TIMEOUT_SECONDS
#define DW_TEST_TIMEOUT_SECONDS 300
#endif

namespace Dwimbles::Testing {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr int kSanitiserSlowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr int kSanitiserSlowdown = 5;
#else
inline constexpr int kSanitiserSlowdown = 1;
#endif
#else
inline constexpr int kSanitiserSlowdown = 1;
#endif

using BudgetClock = std::chrono::steady_clock;

// When the running test began; the budget of its runs counts from there.
class TestStartClock : public ::testing::EmptyTestEventListener {
 public:
  static BudgetClock::time_point& Started() {
    static BudgetClock::time_point started = BudgetClock::now();
    return started;
  }
  void OnTestStart(const ::testing::TestInfo& /*test*/) override { Started() = BudgetClock::now(); }
};
inline const bool kTestStartClockListening = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new TestStartClock);
  return true;
}();

// The moment a run started now must end by: its plain budget, stretched under the sanitisers, cut
// to what is left of nine tenths of the test's time-out.
inline BudgetClock::time_point RunDeadline(std::chrono::seconds plain) {
  const auto now = BudgetClock::now();
  const auto own = now + plain * kSanitiserSlowdown;
  const auto test = TestStartClock::Started() + std::chrono::seconds(DW_TEST_TIMEOUT_SECONDS) * 9 / 10;
  return std::min(own, test);
}

// The last lines of what a program printed.
inline std::string LastLines(const std::string& printed, int lines = 20) {
  size_t from = printed.size();
  if (from > 0 && printed[from - 1] == '\n') --from;
  for (int i = 0; i < lines; ++i) {
    const size_t at = from == 0 ? std::string::npos : printed.rfind('\n', from - 1);
    if (at == std::string::npos) return printed;
    from = at;
  }
  return printed.substr(from + 1);
}

// Fails the test with where the program stood when its time ran out.
inline void ReportOverBudget(const std::string& command, BudgetClock::time_point started, const std::string& printed,
                             const std::string& waitingFor = {}) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(BudgetClock::now() - started).count();
  std::ostringstream what;
  what << "the program ran out of its time budget after " << seconds << " s";
  if (!waitingFor.empty()) what << " without printing \"" << waitingFor << "\"";
  what << " and was stopped: " << command << "\nits last lines:\n" << LastLines(printed);
  ADD_FAILURE() << what.str();
}

}  // namespace Dwimbles::Testing
