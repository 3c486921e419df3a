#pragma once
// The event reward panel's template ("_TQVEventRewardPanel"), which the UI manager spawns for
// every event reward: the reward panels' frame, the dimmed background and five layouts of one to
// five reward cells.
#include "platform/engine/GameObject.h"

namespace Harrowind::TQV::EventSystem::EventRewardPanelTemplate {

inline constexpr const char* Name = "_TQVEventRewardPanel";

Engine::GameObject* Build();
// Registers the template (a name already there keeps its template).
void Register();

}  // namespace Harrowind::TQV::EventSystem::EventRewardPanelTemplate
