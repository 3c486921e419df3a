#pragma once
// Plugs the notification planner into the start-up steps (start planning, push once Firebase is
// ready, the push topic and permission) and places it in the application scene.
struct StartupServices;

namespace NotificationServices {

void Install(StartupServices& services);
void PlaceInScene();

}  // namespace NotificationServices
