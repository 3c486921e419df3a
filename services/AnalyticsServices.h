#pragma once
// Plugs the analytics hub, the in-house client, attribution and the session holder into the
// seams: the session events the game below sends, interstitials counted, the coin tracking and
// the in-house client once a login loaded the player, and the start-up's crash-reporting check and
// install campaign.
struct SessionServices;
struct StartupServices;

namespace Engine {
class GameObject;
}

namespace AnalyticsServices {

void Install(SessionServices& services);
void Install(StartupServices& services);
// The hub, the in-house client, attribution, the session holder and event forwarding, kept for
// the whole run.
Engine::GameObject* PlaceInScene();

}  // namespace AnalyticsServices
