#pragma once
// Places the notification planner in the application scene.
namespace NotificationServices {

void PlaceInScene();

}  // namespace NotificationServices
