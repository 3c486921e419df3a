#include "services/notifications/NotificationServices.h"

#include "backend/loader/StartupServices.h"
#include "platform/engine/GameObject.h"
#include "services/notifications/GameNotifications.h"
#include "session/hub/GameData.h"
#include "session/hub/SessionServices.h"

namespace NotificationServices {

void Install(StartupServices& services) {
  services.startCheckingLocalNotifications = [] {
    if (GameNotifications* planner = GameNotifications::_instance.get()) planner->StartCheckingLocalNotifications();
  };
  services.onFirebaseReady = [] {
    if (GameNotifications* planner = GameNotifications::_instance.get()) planner->OnFirebaseInitialized();
  };
  // The stand-in push service takes every topic and permission request.
  services.subscribePushTopic = [](const std::string&, StartupServices::TaskReport done) {
    if (done) done(false, {});
  };
  services.requestPushPermission = [](StartupServices::TaskReport done) {
    if (done) done(false, {});
  };
}

void Install(SessionServices& services) {
  services.checkDailyBonusNotification = [] {
    if (GameNotifications* planner = GameNotifications::_instance.get()) planner->CheckDailyBonusNotification();
  };
}

void PlaceInScene() {
  GameNotifications::sessionUserId = [] {
    const GameData* hub = GameData::Instance();
    return hub != nullptr ? hub->UserId.Value().value_or("") : std::string();
  };
  if (!GameNotifications::_instance) Engine::GameObject::Create("GameNotifications")->AddComponent<GameNotifications>();
}

}  // namespace NotificationServices
