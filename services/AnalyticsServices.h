#pragma once
// Places the analytics hub, the in-house client, attribution and the session holder, and plugs
// the session's interstitial count and tutorial report into its seams.
struct SessionServices;

namespace Engine {
class GameObject;
}

namespace AnalyticsServices {

void Install(SessionServices& services);
// The hub, the in-house client, attribution, the session holder and event forwarding, kept for
// the whole run.
Engine::GameObject* PlaceInScene();

}  // namespace AnalyticsServices
