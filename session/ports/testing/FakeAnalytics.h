#pragma once
// Test support: an analytics port that keeps what the game sent it. Level play's events are kept
// and also go on to the product-analytics client as in a run without the analytics services, so a
// test may read either.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "session/ports/AnalyticsPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakeAnalytics : public NullAnalytics {
 public:
  void LogEventWithinSession(const std::string& eventName, const StringProperties& properties) override {
    events.emplace_back(eventName, properties);
    if (onEvent) onEvent(eventName, properties);
  }
  void AppendDifficultyLog(StringProperties& properties) override {
    for (const auto& [key, value] : difficultyLog) properties.emplace(key, value);
  }
  void LogSpendCredits(int32_t amount, const std::string& itemName, const std::string& currencyCode) override {
    spends.push_back(std::to_string(amount) + " " + itemName + " " + currencyCode);
    if (onSpend) onSpend(amount, itemName, currencyCode);
  }
  void LogLevelEvent(const std::string& name, Properties properties) override {
    levelEvents.emplace_back(name, properties);
    NullAnalytics::LogLevelEvent(name, std::move(properties));
  }
  void LogUAEvent(const std::string& name, const Properties&) override { uaEvents.push_back(name); }
  bool CheckFirebaseDependencies(std::function<void(bool available, const std::string& status)> done) override {
    if (!firebaseAnswer) return false;
    ++firebaseChecks;
    done(firebaseAnswer->first, firebaseAnswer->second);
    return true;
  }

  std::vector<std::pair<std::string, StringProperties>> events;
  // Heard of each session event as it comes, for a test that checks the state at that moment.
  std::function<void(const std::string& eventName, const StringProperties& properties)> onEvent;
  // What AppendDifficultyLog adds.
  StringProperties difficultyLog;
  std::vector<std::string> spends;  // "amount item currency"
  std::function<void(int32_t amount, const std::string& itemName, const std::string& currencyCode)> onSpend;
  std::vector<std::pair<std::string, Properties>> levelEvents;
  std::vector<std::string> uaEvents;
  // The dependency check's answer (available, status); none stands for a run without the service.
  std::optional<std::pair<bool, std::string>> firebaseAnswer;
  int firebaseChecks = 0;
};

// A FakeAnalytics bound for the holder's scope.
using BoundFakeAnalytics = ScopedFake<FakeAnalytics, IAnalytics>;

}  // namespace Ports::Testing
