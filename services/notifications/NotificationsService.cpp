/*
 * Hands three calls on to the current GameNotifications::_instance, looked up afresh on each call,
 * and answers the two push requests itself.
 */
#include "services/notifications/NotificationsService.h"

#include "services/notifications/GameNotifications.h"

void NotificationsService::CheckDailyBonusNotification() {
  if (GameNotifications* planner = GameNotifications::_instance.get()) planner->CheckDailyBonusNotification();
}

void NotificationsService::StartCheckingLocalNotifications() {
  if (GameNotifications* planner = GameNotifications::_instance.get()) planner->StartCheckingLocalNotifications();
}

void NotificationsService::OnFirebaseReady() {
  if (GameNotifications* planner = GameNotifications::_instance.get()) planner->OnFirebaseInitialized();
}

// The report runs before this call returns, so the caller's state must be ready beforehand; an
// empty callback is skipped.
void NotificationsService::SubscribePushTopic(const std::string&, TaskReport done) {
  if (done) done(false, {});
}

void NotificationsService::RequestPushPermission(TaskReport done) {
  if (done) done(false, {});
}
