#pragma once
// The templates of the win screens and the pieces the coin flight spawns. The level scene adds
// them to the popup manager's group:
//   WinTemplates::Register(*manager->popupPrefabGroup);
#include "foundation/core/PrefabGroup.h"
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace Harrowind::TQV::WinTemplates {

Engine::GameObject* BuildLevelCompletePopup();
Engine::GameObject* BuildDwimbleMatch();
Engine::GameObject* BuildDwimbleRescuedPopup();
inline constexpr const char* FlyingCoin = "Prefabs/Icon_Coin";
Engine::GameObject* BuildFlyingCoin();
// The reward panels' burst.
inline constexpr const char* ArrivalFlash = "Prefabs/Small_Circle_Effect";

// One firework: its burst picture (of that size and sprite) shows while its particle system plays.
Engine::ParticleSystem* BuildFirework(Engine::Transform* parent, const std::string& name, Engine::Vector2 offset,
                                      Engine::Vector2 size, const char* sprite);

// Adds the templates under their addresses (a label already there keeps its template) and the
// coin flight's resources (the coin, the count toast, the arrival flash).
void Register(PrefabGroup& group);

}  // namespace Harrowind::TQV::WinTemplates
