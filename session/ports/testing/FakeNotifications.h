#pragma once
// Test support: a notifications port that counts what the game asked of it; push tasks end at once.
#include <memory>
#include <string>
#include <vector>

#include "session/ports/NotificationsPort.h"
#include "session/ports/testing/ScopedFake.h"

namespace Ports::Testing {

class FakeNotifications : public INotifications {
 public:
  void CheckDailyBonusNotification() override { ++dailyBonusChecks; }
  void StartCheckingLocalNotifications() override { ++localChecks; }
  void OnFirebaseReady() override { ++firebaseReady; }
  void SubscribePushTopic(const std::string& topic, TaskReport done) override {
    topics.push_back(topic);
    if (done) done(false, {});
  }
  void RequestPushPermission(TaskReport done) override {
    ++permissionRequests;
    if (done) done(false, {});
  }

  int dailyBonusChecks = 0, localChecks = 0, firebaseReady = 0, permissionRequests = 0;
  std::vector<std::string> topics;
};

using BoundFakeNotifications = ScopedFake<FakeNotifications, INotifications>;

}  // namespace Ports::Testing
