#pragma once
// The reward fly-in layer's template ("_CoinsHolder": the anchors over the counters the screens
// show) and the icons and bursts its fly-ins are made of ("Prefabs/Icon_Heart", "Prefabs/Icon_Star",
// "Prefabs/Icon_SpellBook", "Prefabs/AvatarReward", "Prefabs/Circle_Effect"; the coin is the win
// screen's).
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::CoinsHolderTemplates {

inline constexpr const char* CoinsHolderTemplate = "_CoinsHolder";

Engine::GameObject* BuildCoinsHolder();
// Registers the layer and its icons (a name already there keeps its template).
void Register();

}  // namespace Harrowind::TQV::CoinsHolderTemplates
