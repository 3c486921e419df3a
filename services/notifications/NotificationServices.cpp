#include "services/notifications/NotificationServices.h"

#include "platform/engine/GameObject.h"
#include "services/notifications/GameNotifications.h"
#include "session/hub/GameData.h"

namespace NotificationServices {

void PlaceInScene() {
  GameNotifications::sessionUserId = [] {
    const GameData* hub = GameData::Instance();
    return hub != nullptr ? hub->UserId.Value().value_or("") : std::string();
  };
  if (!GameNotifications::_instance) Engine::GameObject::Create("GameNotifications")->AddComponent<GameNotifications>();
}

}  // namespace NotificationServices
