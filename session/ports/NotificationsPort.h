#pragma once
// The notification planner and push messages as the session and the start-up steps reach them.
#include <functional>
#include <string>
#include <vector>

#include "session/ports/Port.h"

namespace Ports {

class INotifications {
 public:
  static constexpr const char* kPortName = "Notifications";
  // A push task's end: cancelled, or the errors it failed with, or neither.
  using TaskReport = std::function<void(bool cancelled, const std::vector<std::string>& errors)>;

  virtual ~INotifications() = default;

  // The daily bonus was claimed: its notification is planned again for the next day.
  virtual void CheckDailyBonusNotification() = 0;
  virtual void StartCheckingLocalNotifications() = 0;
  // Firebase is ready: the push token and message listeners start.
  virtual void OnFirebaseReady() = 0;
  // `done` hears of the task's end; without a push service it never runs.
  virtual void SubscribePushTopic(const std::string& topic, TaskReport done) = 0;
  virtual void RequestPushPermission(TaskReport done) = 0;
};

class NullNotifications : public INotifications {
 public:
  void CheckDailyBonusNotification() override {}
  void StartCheckingLocalNotifications() override {}
  void OnFirebaseReady() override {}
  void SubscribePushTopic(const std::string&, TaskReport) override {}
  void RequestPushPermission(TaskReport) override {}
};

inline INotifications& Notifications() { return Port<INotifications>::Get(); }

}  // namespace Ports
