#pragma once
// The free-life advert's rest, which the dig advert shares: while it lasts the advert button is
// hidden and its grey stand-in shows the time left, counting down each second; then the button
// comes back.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Harrowind::TQV::AdvertRest {

// Shows the advert's state now and, while it rests, runs the countdown on `owner`.
void Show(Engine::MonoBehaviour& owner, Engine::Ref<Engine::Button> button, Engine::Ref<Engine::GameObject> resting,
          Engine::Ref<Engine::Text> counter);

}  // namespace Harrowind::TQV::AdvertRest
