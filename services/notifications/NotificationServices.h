#pragma once
// Plugs the notification planner into the start-up steps (start planning, push once Firebase is
// ready, the push topic and permission) and the session (the daily bonus's re-plan after a claim),
// and places it in the application scene.
struct SessionServices;
struct StartupServices;

namespace NotificationServices {

void Install(StartupServices& services);
void Install(SessionServices& services);
void PlaceInScene();

}  // namespace NotificationServices
