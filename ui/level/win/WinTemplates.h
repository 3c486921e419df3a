#pragma once
// The templates of the win screens and the pieces the coin flight spawns. The level scene adds
// them to the popup manager's group:
//   WinTemplates::Register(*manager->popupPrefabGroup);
#include "foundation/core/PrefabGroup.h"
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::WinTemplates {

Engine::GameObject* BuildLevelCompletePopup();
Engine::GameObject* BuildDwimbleMatch();
Engine::GameObject* BuildDwimbleRescuedPopup();
inline constexpr const char* FlyingCoin = "Prefabs/Icon_Coin";
Engine::GameObject* BuildFlyingCoin();
// The reward panels' burst.
inline constexpr const char* ArrivalFlash = "Prefabs/Small_Circle_Effect";

// Adds the templates under their addresses (a label already there keeps its template) and the
// coin flight's resources (the coin, the count toast, the arrival flash).
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::WinTemplates
