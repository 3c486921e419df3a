/*
 * Creates the planner's game object unless GameNotifications::_instance is already set, in which
 * case a call changes nothing.
 */
#include "services/notifications/NotificationServices.h"

#include "platform/engine/GameObject.h"
#include "services/notifications/GameNotifications.h"

namespace NotificationServices {

void PlaceInScene() {
  if (!GameNotifications::_instance) Engine::GameObject::Create("GameNotifications")->AddComponent<GameNotifications>();
}

}  // namespace NotificationServices
