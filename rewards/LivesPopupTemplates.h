#pragma once
// The out-of-lives popup ("OutofLifesPopup"): a broken heart, the lives line of the add-lives
// form, the refill-for-coins button with its price, and the free-life advert button with its
// resting twin that counts down; and the no-advert notice ("NoAdAvailablePopup").
#include "platform/engine/GameObject.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace Harrowind::TQV::LivesPopupTemplates {

Engine::GameObject* BuildOutofLifesPopup();
Engine::GameObject* BuildNoAdAvailablePopup();
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::LivesPopupTemplates
