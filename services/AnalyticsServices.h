#pragma once
// Places the analytics hub, the in-house client, attribution and the session holder.
namespace Engine {
class GameObject;
}

namespace AnalyticsServices {

// The hub, the in-house client, attribution, the session holder and event forwarding, kept for
// the whole run.
Engine::GameObject* PlaceInScene();

}  // namespace AnalyticsServices
