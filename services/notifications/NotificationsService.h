#pragma once
// The notification planner answering for the session and the start-up steps; before the planner
// is placed its calls are no-ops. The stand-in push service takes every topic and permission
// request.
#include "session/ports/NotificationsPort.h"

class NotificationsService : public Ports::INotifications {
 public:
  void CheckDailyBonusNotification() override;
  void StartCheckingLocalNotifications() override;
  void OnFirebaseReady() override;
  void SubscribePushTopic(const std::string& topic, TaskReport done) override;
  void RequestPushPermission(TaskReport done) override;
};
