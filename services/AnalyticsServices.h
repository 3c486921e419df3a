#pragma once
// Plugs the analytics hub and the session holder into the session's seams: the session events the
// game below sends, interstitials counted, and the coin tracking once a login loaded the player.
struct SessionServices;

namespace Engine {
class GameObject;
}

namespace AnalyticsServices {

void Install(SessionServices& services);
// The hub, the session holder and event forwarding, kept for the whole run.
Engine::GameObject* PlaceInScene();

}  // namespace AnalyticsServices
