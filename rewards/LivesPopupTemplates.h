#pragma once
// The out-of-lives popup ("OutofLifesPopup"): a broken heart, the lives line of the add-lives
// form, the refill-for-coins button with its price, and the free-life advert button with its
// resting twin that counts down; the no-advert notice ("NoAdAvailablePopup"); and the lives mailbox
// ("LivesMailBoxPopup"): lives, stars and coins in three rows, each with its button.
#include "platform/engine/GameObject.h"
#include "ui/framework/popups/PopupTemplates.h"

namespace Harrowind::TQV::LivesPopupTemplates {

Engine::GameObject* BuildOutofLifesPopup();
Engine::GameObject* BuildNoAdAvailablePopup();
Engine::GameObject* BuildLivesMailBoxPopup();
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::LivesPopupTemplates
