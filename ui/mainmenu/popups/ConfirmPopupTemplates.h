#pragma once
// The templates of the main menu's confirmation and notice popups, added to the popup manager's
// template group by the application scene, so that they open from start-up on.
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::ConfirmPopupTemplates {

Engine::GameObject* BuildGenericConfirmPopup();

// Adds the templates to the group (a label already there keeps its template).
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::ConfirmPopupTemplates
