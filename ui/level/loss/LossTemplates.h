#pragma once
// The templates of the loss screens. The level scene adds them to the popup manager's group:
//   LossTemplates::Register(*manager->popupPrefabGroup);
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::LossTemplates {

Engine::GameObject* BuildOutofMovesPopup();
Engine::GameObject* BuildLevelTryagainPopup();
Engine::GameObject* BuildLevelQuitConfirmationPopup();
Engine::GameObject* BuildQuitConformationPopup();

// Adds the templates under their addresses (a label already there keeps its template).
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::LossTemplates
